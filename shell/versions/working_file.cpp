#include "shell/versions/working_file.h"

#include "platform/os/file.h"
#include "shell/edit/backup.h"
#include "shell/frame/edit_main_frame.h"
#include "shell/versions/comments_dialog.h"
#include "shell/versions/version_control.h"
#include "windoc/frame/document_frame.h"
#include "windoc/view/view.h"
#include "winpp/base/file.h"
#include "winpp/base/message.h"

namespace shell {

// The head revision may be newer than the window's text, which would undo it at the next check-in. But a file
// that was writable without a lock may have held the user's own changes, and then only the window has them.
void WorkingFile::CheckOut() const {
    const bool was_writable = file_exists(path_) && !is_read_only(path_);
    const std::string before = os::read_file(path_).value_or("");
    if (!check_out_for_edit(path_)) return;

    DocumentFrame* window = Window();
    if (!window || window->IsModified()) return;
    if (!was_writable || os::read_file(path_).value_or("") == before) return Reload();
    window->SetModified(true);
    window->UpdateCaption();
}

void WorkingFile::CheckIn(WLWin& parent) const {
    if (Save() && check_in_file(parent, path_)) Reload();
}

void WorkingFile::PlaceUnderControl(WLWin& parent) const {
    if (Save() && place_under_control(parent, path_)) Reload();
}

void WorkingFile::DeleteRevision(const std::string& revision) const {
    set_writable(path_, true);
    const bool deleted = Save() && delete_revision(path_, revision);
    set_writable(path_, false);
    if (deleted) Reload();
}

void WorkingFile::Unlock() const {
    const DocumentFrame* window = Window();
    if (window && window->IsModified() &&
        show_message("Unlock", {Buttons::YesNo, Icon::None, kNoByDefault},
                     "'%s' holds changes that are not saved. Removing the lock makes the file read-only, "
                     "with the archived revision in it. Remove the lock and lose the changes?",
                     path_.c_str()) != Answer::Yes) {
        return;
    }
    if (unlock_file(path_)) Reload();
}

bool WorkingFile::Save() const {
    DocumentFrame* window = Window();
    if (!window || (!window->IsModified() && file_exists(path_))) return true;
    return window->SaveFile(SaveMode::WithoutPrompts) == SaveResult::Written;
}

// A file that has gone would load as an empty text, in place of the only copy left.
void WorkingFile::Reload() const {
    DocumentFrame* window = Window();
    if (!window || !file_exists(path_)) return;
    const DocumentPlacement placement = window->Placement();
    window->OpenDocument(window->GetFileName());
    window->UpdateCaption();
    if (WLView* view = window->View()) {
        view->SetTopLine(placement.top_line);
        view->SetCaret(placement.caret);
        view->SetSelection(EditKind::Visible, placement.selection);
    }
}

DocumentFrame* WorkingFile::Window() const {
    return main_frame() ? main_frame()->FindDocumentFrame(path_) : nullptr;
}

}  // namespace shell
