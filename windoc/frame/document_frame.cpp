/*
 * Runs the life of a document's child window: it takes on a saved placement, opens the document
 * through a view, keeps the caption up to date and asks before closing. AttachView does the main
 * work after construction and must have set the view before anything can be passed on to it. Name,
 * title and modified state come from the document if there is one; otherwise the name and title
 * are those of the base class.
 */
#include "windoc/frame/document_frame.h"

#include <utility>

#include "platform/os/drives.h"
#include "platform/ui/clipboard.h"
#include "windoc/view/view.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"
#include "winpp/ui/app.h"

namespace {

constexpr char kModifiedMarker = '\xBB';

// As the number of a document for OpenOrCreate.
constexpr int kAlreadyOpen = -1;

// Counts from 1 for the whole run of the program. A number is used up even if opening the document
// then fails.
int next_untitled_number() {
    static int count = 0;
    return ++count;
}

std::string without_current_directory(const std::string& path) {
    std::string directory = os::current_directory();
    if (!directory.ends_with('\\')) directory += '\\';
    return starts_with_ignoring_case(path, directory) ? path.substr(directory.size()) : path;
}

}  // namespace

DocumentFrame::DocumentFrame(std::string class_name, WLMDIFrame& main_frame, WLDocument* document,
                             const DocumentPlacement* placement)
    : WLMDIDocChild(std::move(class_name), main_frame), document_(document) {
    if (!placement) return;
    // The rectangle and the styles must be set before Create makes the window.
    ui::WindowSpec& params = CreateParams();
    params.rect = placement->rect;
    if (placement->maximized) params.style |= ui::WS_MAXIMIZE;
    if (placement->minimized) params.style |= ui::WS_MINIMIZE;
}

WLView* DocumentFrame::View() const {
    return dynamic_cast<WLView*>(ActiveView());
}

bool DocumentFrame::AttachView(WLWin& view, const std::string& name, const DocumentPlacement* placement) {
    Create();
    view.Create();
    // The frame knows its view by window handle, so the view's window has to exist first. Until
    // this call, ToView has nothing to forward to.
    SetActiveView(view);
    // A view with a number joins a document that is open already, an empty name takes the next
    // untitled number, and 0 stands for a document to be loaded by name.
    const int number = view.ViewNumber() != 0 ? kAlreadyOpen : name.empty() ? next_untitled_number() : 0;
    bool opened = false;
    try {
        opened = OpenOrCreate(name, app().Options().name, number);
    } catch (...) {
        // An empty window named after a file that could not be loaded, as one too large for the memory,
        // would write the file away at its next save.
        Destroy();
        throw;
    }
    if (!opened) {
        Destroy();
        return false;
    }

    // Sizes reported before the view was set never reached it, so it gets the client area now.
    // This also writes the caption, as the document has its name by this point.
    OnSize(ClientRect(), ui::SIZE_RESTORED);
    if (WLView* placed = placement ? View() : nullptr) {
        placed->SetTopLine(placement->top_line);
        placed->SetCaret(placement->caret);
        placed->SetSelection(EditKind::Visible, placement->selection);
    }
    // The frame may have received the focus before it had a view to hand it to.
    if (HasFocus()) view.SetFocus();
    return true;
}

DocumentPlacement DocumentFrame::Placement() const {
    // The rectangle is the one for the normal state, even if the window is now an icon or
    // maximized; the two flags record that state for the constructor to apply again.
    DocumentPlacement placement{ui::normal_rect(Handle()), ui::is_iconic(Handle()), ui::is_zoomed(Handle())};
    if (const WLView* view = View()) {
        placement.top_line = view->TopLine();
        placement.caret = view->GetCaret();
        placement.selection = view->GetSelection();
    }
    return placement;
}

// The first view of a document asks for all of them.
bool DocumentFrame::CanClose() {
    // Of views numbered 1 and 2, closing the second asks nothing. A number of 0, from a sole view
    // or no view at all, asks as well.
    return ToView(&WLWin::ViewNumber) > 1 || QuerySave(false);
}

bool DocumentFrame::OnSetFocus(WLWin*) {
    ToView(&WLWin::SetFocus);
    return true;
}

bool DocumentFrame::OnSize(const ui::Rect& client, ui::SizeKind) {
    // The caption depends on whether the window is an icon, so each change of size writes it anew.
    UpdateCaption();
    ToView(&WLWin::Move, client);
    return true;
}

bool DocumentFrame::OnMenuSelect(int item, int flags, std::string_view text) {
    return Frame() && Frame()->OnMenuSelect(item, flags, text);
}

void DocumentFrame::UpdateCaption() {
    SetText(FormatCaption());
}

std::string DocumentFrame::GetFileName() const {
    return document_ ? document_->FileName() : WLMDIDocChild::GetFileName();
}

std::string DocumentFrame::GetTitle() const {
    return document_ ? document_->Title() : WLMDIDocChild::GetTitle();
}

// A document names itself as it is loaded, made or saved, in the spelling that it found.
void DocumentFrame::SetName(const std::string& path) {
    if (!document_) WLMDIDocChild::SetName(path);
}

void DocumentFrame::SetUntitledName(std::string name) {
    if (!document_) WLMDIDocChild::SetUntitledName(std::move(name));
}

void DocumentFrame::SetModified(bool modified) {
    if (!document_) return;
    document_->SetModified(modified);
    // The state belongs to the document, so its other views have to hear of it too.
    document_->UpdateAllViews();
}

bool DocumentFrame::CanPaste() const {
    return ui::clipboard_has_text();
}

std::string DocumentFrame::FormatCaption() const {
    // The blank holds the marker's place, so the title starts at the same character either way.
    std::string caption(1, IsModified() ? kModifiedMarker : ' ');
    caption += ui::is_iconic(Handle()) ? file_name_part(GetTitle()) : without_current_directory(GetTitle());
    // A second view of a.txt ends in a.txt:2. With a number of 0 nothing is added.
    if (const int number = ToView(&WLWin::ViewNumber); number != 0) caption += format_text(":%d", number);
    return caption;
}
