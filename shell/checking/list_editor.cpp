/*
 * Turns the commands of a list and its buttons into changes of the caller's vector, then fills the
 * list box from it again. OnCommand picks the action, a Prompt supplies the text, and Show or
 * ShowEntry refreshes the box and its selection. The row number in the box is the index in the
 * vector, so whoever changes the vector elsewhere has to call Show.
 */
#include "shell/checking/list_editor.h"

#include <algorithm>
#include <utility>

#include "shell/checking/option_ids.h"
#include "winpp/base/string_array.h"
#include "winpp/base/text.h"

namespace shell {
namespace {

constexpr int kLongestEntry = 255;

}  // namespace

ListEditor::ListEditor(WLDialog& dialog, int list_id, ListButtons buttons, std::vector<std::string>& entries,
                       Prompt prompt, Order order)
    : dialog_(dialog),
      list_id_(list_id),
      buttons_(buttons),
      entries_(entries),
      prompt_(std::move(prompt)),
      order_(order) {}

void ListEditor::Show(int selection) {
    // The selection is held to the last entry: removing row 2 of three selects row 1, and an empty
    // list gives -1.
    dialog_.FillList(list_id_, StringArray(entries_), std::min<int>(selection, std::ssize(entries_) - 1));
}

bool ListEditor::OnCommand(int id, int code) {
    if (id == buttons_.add)
        Add();
    else if (id == buttons_.edit || (id == list_id_ && code == ui::LBN_DBLCLK))
        Edit();
    else if (id == buttons_.remove)
        Remove();
    else
        return false;
    return true;
}

void ListEditor::Add() {
    std::string text;
    if (!prompt_(text) || text.empty()) return;
    entries_.push_back(std::move(text));
    ShowEntry(entries_.size() - 1);
}

void ListEditor::Edit() {
    const int row = dialog_.SelectedRow(list_id_);
    if (row == ui::kNoRow) return;
    std::string text = entries_[row];
    // An empty text leaves the old entry in place; only Remove takes one out.
    if (!prompt_(text) || text.empty()) return;
    entries_[row] = std::move(text);
    ShowEntry(row);
}

void ListEditor::Remove() {
    const int row = dialog_.SelectedRow(list_id_);
    if (row == ui::kNoRow) return;
    entries_.erase(entries_.begin() + row);
    Show(row);
}

void ListEditor::ShowEntry(size_t index) {
    if (order_ == Order::Sorted) {
        // Sorting moves the entry, so it is looked up again by its text: "a" added behind "b" and
        // "c" goes from index 2 to 0.
        const std::string text = entries_[index];
        std::ranges::sort(entries_);
        index = std::ranges::find(entries_, text) - entries_.begin();
    }
    Show(static_cast<int>(index));
}

ui::DialogItem editable_list(std::string caption, int list_id, ListButtons buttons, int width, int lines) {
    using namespace ui::layout;
    return column({label(std::move(caption)),
                   row({list(list_id, width, lines),
                        button_column({button(buttons.add, "&New"), button(buttons.edit, "&Edit"),
                                       button(buttons.remove, "&Delete")})})});
}

ListEditor::Prompt text_prompt(WLWin& parent, std::string template_name, std::string caption,
                               std::string field) {
    using namespace ui::layout;
    const ui::DialogTemplate layout{
        std::move(template_name),
        std::move(caption),
        {form({label(std::move(field)), edit(option_id::kEntryText, 44)}), buttons({ok(), cancel()})}};
    // The layout is copied into the prompt, but parent is held by reference and must outlive it.
    return [&parent, layout](std::string& text) {
        WLModalDialog dialog(layout, &parent, WLDialog::kNoHelp,
                             {make_edit(option_id::kEntryText, text, kLongestEntry)});
        if (!dialog.Run()) return false;
        // Blanks alone become an empty text, which Add and Edit ignore.
        text = std::string(trim(text));
        return true;
    };
}

}  // namespace shell
