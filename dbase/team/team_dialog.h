// What the dialogs that administer a team have in common.
#pragma once

#include <optional>

#include "dbase/store/administration.h"
#include "dbase/team/team_ids.h"
#include "winpp/base/string_array.h"
#include "winpp/ui/dialog.h"

namespace dbase {

inline constexpr int kMaxIdLength = kIdWidth - 1;
inline constexpr int kMaxNameLength = kNameWidth - 1;
inline constexpr int kMaxPasswordLength = kPasswordWidth - 1;

// Shows the refusal, if that is what it is.
bool accepted(const Verdict& verdict, const char* caption);

ui::DialogItem password_edit(int id);

template <typename Record>
std::optional<int> index_of(const Record* record) {
    return record ? std::optional(record->index) : std::nullopt;
}

// A list box whose rows are sorted by their text, and each stand for a number such as a record index.
class SortedList {
public:
    SortedList(WLDialog& dialog, int id) : dialog_(dialog), id_(id) {}

    // Selects the row of that value, or else the one that was selected, or else the first.
    void Show(StringPairArray rows, std::optional<int> select = {});
    const StringPairArray& Rows() const { return rows_; }
    std::optional<int> Selected() const;

private:
    WLDialog& dialog_;
    int id_;
    StringPairArray rows_;
};

}  // namespace dbase
