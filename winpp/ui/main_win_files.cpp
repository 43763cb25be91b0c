// The life of a window's document: opening, saving, naming, and the question before it is given up.
#include "platform/ui/desktop.h"
#include "winpp/base/message.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"
#include "winpp/ui/app.h"
#include "winpp/ui/main_win.h"

namespace {

// "Untitled - 2" and "notes-2" become "Untitled.2" and "notes.2".
std::string with_dots_for_gaps(std::string_view title) {
    std::string name;
    for (size_t i = 0; i < title.size(); ++i) {
        const bool numbering = title[i] == '-' && i + 1 < title.size() && is_digit(title[i + 1]) &&
                               title.find('.', i) == title.npos;
        if (!numbering && title[i] != ' ' && title[i] != '\t') {
            name += title[i];
            continue;
        }
        name += '.';
        i = std::min(title.find_first_not_of(" \t-", i), title.size()) - 1;
    }
    return name;
}

}  // namespace

// The host's names are not cut to eight and three, and may hold blanks.
std::string suggested_file_name(std::string_view title, bool untitled) {
    const std::string name = file_name_part(title);
    return to_lower(untitled ? with_dots_for_gaps(name) : name);
}

bool WLMainWin::OpenOrCreate(const std::string& name, std::string title, int number,
                             const DocumentPlacement* placement) {
    SetTitle(std::move(title));
    if (number < 0 || !name.empty()) {
        const bool opened = number < 0 || OpenDocument(name, placement);
        SetFileName(name);
        return opened;
    }
    std::string untitled_name;
    const bool made = NewDocument(untitled_name, number);
    SetUntitledName(std::move(untitled_name));
    UpdateCaption();
    return made;
}

void WLMainWin::Rename(const std::string& path) {
    SetName(path);
    UpdateCaption();
}

std::string WLMainWin::AskFileToOpen(const std::string& initial_path) const {
    std::string path;
    WLFileDialog dialog(path);
    dialog.AllowNewName();
    dialog.StartBeside(initial_path);
    dialog.SetFilter(filter_);
    return dialog.Execute() ? to_lower(path) : std::string();
}

void WLMainWin::OpenWithDialog(const std::string& initial_path) {
    if (!QuerySave(true)) return;
    const std::string path = AskFileToOpen(initial_path);
    if (!path.empty() && OpenDocument(path)) Rename(path);
}

SaveResult WLMainWin::WriteDocument(const std::string& path, SaveMode mode) {
    const SaveResult result = SaveDocument(path, mode);
    if (result == SaveResult::Failed) {
        ui::message_beep();
        show_message("Save Error", Icon::Stop, "Error writing %s, file not saved.", path.c_str());
        SetModified(true);
    }
    return result;
}

SaveResult WLMainWin::SaveFile(SaveMode mode) {
    const std::string path = GetFileName();
    // A copy is a precaution taken in the background: it neither asks nor complains.
    if (mode == SaveMode::Copy) return path.empty() ? SaveResult::Cancelled : SaveDocument(path, mode);
    if (path.empty()) return SaveFileAs();
    const SaveResult result = WriteDocument(path, mode);
    if (result == SaveResult::Written) SetModified(false);
    return result;
}

SaveResult WLMainWin::SaveFileAs() {
    std::string path = suggested_file_name(GetTitle(), GetFileName().empty());
    WLSaveFileDialog dialog(path);
    dialog.StartBeside(GetFileName());
    dialog.SetFilter(filter_);
    if (!dialog.Execute()) return SaveResult::Cancelled;
    path = to_lower(path);
    const SaveResult result = WriteDocument(path, SaveMode::Plain);
    if (result == SaveResult::Written) Rename(path);
    return result;
}

bool WLMainWin::AskSaveChanges() {
    if (!IsModified()) return true;
    const std::string name = GetTitle();
    const std::string question = "Save changes" + (name.empty() ? "" : " to " + name) + "?";
    const std::string& caption = title_.empty() && WLApp::Current() ? app().Options().name : title_;
    ui::message_beep();
    const Answer answer = show_message(caption.c_str(), Buttons::YesNoCancel, "%s", question.c_str());
    return answer == Answer::No || (answer == Answer::Yes && SaveFile() == SaveResult::Written);
}
