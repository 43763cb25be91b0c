/*
 * Show fills the list and remembers what it displayed; UserId compares the combo's present
 * contents with that memory to get back to an id. The two depend on the list's rows and row_ids_
 * staying in step.
 */
#include "dbase/records/user_combo.h"

#include "dbase/records/user_names.h"
#include "winpp/base/string_array.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace dbase {

void UserCombo::Show(const std::string& user_id) {
    StringArray names{kNobody};
    // Row 0 is kNobody and its id is empty, so each later index fits its row in names.
    row_ids_ = {""};
    shown_row_ = ui::kNoRow;
    for (const UserRecord* user : context_.users.UsersOf(context_.project)) {
        if (user->disabled) continue;
        if (equal_ignoring_case(user->id, user_id)) shown_row_ = std::ssize(row_ids_);
        names.Add(user_display_name(context_.users, user->id));
        row_ids_.push_back(user->id);
    }
    shown_id_ = user_id;
    shown_text_ = user_display_name(context_.users, user_id);
    dialog_.FillList(control_, names, shown_row_);
    dialog_.SetItemText(control_, shown_text_);
}

std::string UserCombo::UserId() const {
    const std::string text = dialog_.ItemText(control_);
    // The row, not its text, says who is meant: two users may have the same name.
    const int row = dialog_.SelectedRow(control_);
    // The row set by Show is left to the last line, which returns the id in the very spelling it
    // was given.
    if (row != ui::kNoRow && row != shown_row_ && dialog_.SelectedText(control_) == text)
        return row_ids_[row];
    return text == shown_text_ ? shown_id_ : user_id_for(context_.users, text);
}

}  // namespace dbase
