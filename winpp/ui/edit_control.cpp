/*
 * Implements the edit controls: exchanging text or a number with a bound variable, the clipboard
 * and undo commands, and loading and saving whole files. The commands go straight to the
 * platform's edit functions, and those that return a result return true whether or not the text
 * changed. WLMultiEdit takes its text from a path or from an open FileBuff; both ways replace the
 * whole text and keep to kMaxFileSize.
 */
#include "winpp/ui/edit_control.h"

#include "platform/os/directory.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/controls.h"
#include "winpp/base/error_handler.h"
#include "winpp/base/file.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

WLEdit::WLEdit(ui::WindowKind kind, WLWin* parent, int id, ui::Style style)
    : WLControl(kind, "Edit", parent, id, style) {
    SetFlags(kWinReplaceable | kWinEditable);
}

void WLEdit::ReadValue() {
    // The variant holds one pointer at a time, so at most one of these two lines acts; the same
    // goes for WriteValue.
    if (std::string* text = Variable<std::string>()) *text = Text();
    if (int* number = Variable<int>()) *number = leading_int(Text());
}

void WLEdit::WriteValue() {
    if (const std::string* text = Variable<std::string>()) SetText(*text);
    if (const int* number = Variable<int>()) SetText(std::to_string(*number));
    // A length of 0 means no limit was asked for, so the control's own is left as it is.
    if (Length() > 0) ui::edit_limit_text(Handle(), Length());
}

bool WLEdit::OnSetFocus(WLWin*) {
    ui::edit_select_all(Handle());
    return false;
}

bool WLEdit::CanUndo() const {
    return ui::edit_can_undo(Handle());
}

bool WLEdit::IsModified() const {
    return ui::edit_is_modified(Handle());
}

void WLEdit::SetModified(bool modified) {
    ui::edit_set_modified(Handle(), modified);
}

bool WLEdit::Cut() {
    ui::edit_cut(Handle());
    return true;
}

bool WLEdit::Copy() {
    ui::edit_copy(Handle());
    return true;
}

bool WLEdit::Paste(bool empty_clipboard) {
    // Taken before the paste moves the selection. Pasting five characters at position 3 leaves the
    // end at 8, and 3 to 8 is then selected to show what arrived.
    const int start = ui::edit_selection(Handle()).start;
    ui::edit_paste(Handle());
    // Emptied only after the paste, which needs the contents.
    if (empty_clipboard) ui::empty_clipboard();
    ui::edit_select(Handle(), {start, ui::edit_selection(Handle()).end});
    return true;
}

bool WLEdit::Undo() {
    ui::edit_undo(Handle());
    return true;
}

void WLEdit::Clear() {
    ui::edit_clear(Handle());
}

void WLEdit::EmptyUndoBuffer() {
    ui::edit_empty_undo_buffer(Handle());
}

bool WLMultiEdit::OpenDocument(const std::string& path, const DocumentPlacement*) {
    const os::Result<os::FileInfo> info = os::file_info(path);
    // A missing path or a directory fails without a message, unlike the failures below.
    if (!info || info->is_directory) return false;
    // Checked before reading, so that a file over the limit is never loaded.
    if (info->size > kMaxFileSize) {
        warning_box(nullptr, "File '%s' is too big to edit.", path.c_str());
        return false;
    }
    const os::Result<std::string> text = os::read_file(path, os::Share::DenyWrite);
    if (!text) {
        warning_box(nullptr, "Can't open file '%s'.", path.c_str());
        return false;
    }
    // The text and path_ change only after a successful read, so a failed open leaves the current
    // document in place.
    SetText(*text);
    path_ = to_lower(canonical_path(path));
    return true;
}

SaveResult WLMultiEdit::SaveDocument(const std::string& path, SaveMode) {
    if (!wl_assert(!path.empty(), "*fname")) return SaveResult::Failed;
    if (os::replace_file(path, Text())) return SaveResult::Written;
    warning_box(nullptr, "Can't create file '%s'.", path.c_str());
    return SaveResult::Failed;
}

bool WLMultiEdit::ReadFrom(FileBuff& file, size_t count) {
    if (!file.IsOpen()) return false;
    // A count of 0, or one above the limit, means as much as the limit allows; 100 reads at most
    // 100 bytes. The resize then cuts the buffer to what was really read, so no padding zeros
    // reach the control.
    std::string text(count == 0 || count > kMaxFileSize ? kMaxFileSize : count, '\0');
    text.resize(file.Read(text.data(), text.size()));
    SetText(text);
    // Whatever was read is shown even if the read failed partway; the file's status tells the
    // caller which it was.
    return static_cast<bool>(file.status());
}
