// The edit view's exchanges of text with the clipboard and with other files.
#include <new>

#include "platform/os/file.h"
#include "platform/ui/clipboard.h"
#include "windoc/document/refresh_flags.h"
#include "windoc/edit/line_breaks.h"
#include "windoc/text/text_encoding.h"
#include "windoc/view/win_edit.h"
#include "winpp/base/message.h"

namespace {

constexpr char kNoMemoryToCopy[] =
    "There is not enough memory to copy this selection to the clipboard. You should free up some memory "
    "byclosing other applicationns.";
constexpr char kCopyFailed[] =
    "Your attempt to copy this selection to the clipboard failed, perhaps because the clipboard is in use by "
    "another application.";
constexpr char kNoMemoryToPaste[] =
    "There is not enough memory to paste from the clipboard. You should free up some memory by closing other "
    "applicationns.";
constexpr char kPasteFailed[] =
    "Your attempt to paste from the clipboard failed, perhaps because the clipboard is in use by another "
    "application.";

void show_error(const char* text) {
    // The text is passed as an argument, so a percent sign in it would be shown and not taken as a
    // format.
    show_message("Error", Icon::Stop, "%s", text);
}

// A clipboard without text gives an empty one. Nothing, when the user has been told of a failure.
std::optional<std::string> read_clipboard(ui::TextEncoding encoding) {
    try {
        // Line breaks become LF on the way in; Copy makes them CRLF on the way out.
        if (const auto text = ui::clipboard_text(encoding)) return with_lf_breaks(*text);
        // Getting no text has two causes: the clipboard holds none, which is no error, or it holds
        // some that couldn't be read.
        if (!ui::clipboard_has_text()) return std::string();
        show_error(kPasteFailed);
    } catch (const std::bad_alloc&) {
        show_error(kNoMemoryToPaste);
    }
    return std::nullopt;
}

}  // namespace

// False without a message means that nothing was selected; the other failures are shown to the
// user.
bool WinEdit::Copy() {
    menu_refresh_flag = true;
    const std::string text = editing_.SelectedText();
    if (text.empty()) return false;
    try {
        if (ui::set_clipboard_text(with_crlf_breaks(text), TextDocument().Encoding())) return true;
        show_error(kCopyFailed);
    } catch (const std::bad_alloc&) {
        show_error(kNoMemoryToCopy);
    }
    return false;
}

// Cut and Paste add FinishCommand to the inner forms, which DoAction also runs and finishes by
// itself.
bool WinEdit::Cut() {
    const bool done = CutToClipboard();
    FinishCommand();
    return done;
}

bool WinEdit::Paste(bool empty_clipboard) {
    const bool done = PasteClipboard(empty_clipboard);
    FinishCommand();
    return done;
}

bool WinEdit::DeleteSelection() {
    menu_refresh_flag = true;
    editing_.DeleteSelectionRange(TextEditing::Removal::Cut);
    FinishCommand();
    // True even when there was no selection to delete.
    return true;
}

bool WinEdit::InsertFile(const std::string& path) {
    const auto text = read_text_file(path);
    if (!text) return WLTextDocument::Check(Editor::Result::CannotRead, path);
    const bool done = editing_.InsertLines(*text);
    // Runs even if the insertion failed, so the window shows the state of the text in either case.
    FinishCommand();
    return done;
}

bool WinEdit::SaveSelection(const std::string& path) {
    // Check is reached only when the file couldn't be replaced, and its result becomes the answer.
    return os::replace_file(path, with_crlf_breaks(editing_.SelectedText())) ||
           WLTextDocument::Check(Editor::Result::CannotWrite, path);
}

bool WinEdit::CutToClipboard() {
    // Nothing is deleted unless the text has reached the clipboard, so a failed copy loses
    // nothing.
    if (!Copy()) return false;
    editing_.DeleteSelectionRange(TextEditing::Removal::Cut);
    return true;
}

bool WinEdit::PasteClipboard(bool empty_clipboard) {
    menu_refresh_flag = true;
    // A Latin-1 text takes pasted characters as Latin-1, all or none, so that it never holds UTF-8 as well.
    auto text = read_clipboard(ui::TextEncoding::Utf8);
    if (!text || !TextDocument().CanTake(*text, "Paste")) return false;
    if (TextDocument().InputEncoding() == ui::TextEncoding::Latin1) text = latin1_of_utf8(*text);
    if (!editing_.ReplaceSelection(*text)) return false;
    // Emptied only once the text has taken the paste. After a failure the clipboard still holds
    // its text for another try.
    if (empty_clipboard) ui::empty_clipboard();
    return true;
}
