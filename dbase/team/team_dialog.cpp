#include "dbase/team/team_dialog.h"

#include <algorithm>

#include "winpp/base/message.h"

namespace dbase {

bool accepted(const Verdict& verdict, const char* caption) {
    if (!verdict) warning_box(caption, "%s", verdict.refusal.c_str());
    return static_cast<bool>(verdict);
}

ui::DialogItem password_edit(int id) {
    return ui::layout::edit(id, kPasswordWidth).With(ui::ES_PASSWORD);
}

void SortedList::Show(StringPairArray rows, std::optional<int> select) {
    if (!select) select = Selected();
    rows_ = std::move(rows);
    rows_.Sort();
    const auto found =
        std::ranges::find_if(rows_, [&](const StringPair& row) { return row.value == select; });
    dialog_.FillList(id_, rows_, found == rows_.end() ? 0 : static_cast<int>(found - rows_.begin()));
}

std::optional<int> SortedList::Selected() const {
    const int row = dialog_.SelectedRow(id_);
    if (row < 0 || row >= static_cast<int>(rows_.Count())) return std::nullopt;
    return static_cast<int>(rows_[row].value);
}

}  // namespace dbase
