// Headings Setup and Sort Setup.
#pragma once

#include <optional>
#include <string>

#include "dbase/queries/field_table.h"
#include "dbase/queries/sub_project.h"

class WLWin;

namespace dbase {

inline constexpr int kIdDescending = 1300;

// The path of the headings setup to use; none when cancelled.
std::optional<std::string> run_headings_dialog(WLWin* owner, const SubProject& target);
// The columns to sort by.
std::optional<Columns> run_sort_dialog(WLWin* owner, const SubProject& target);

}  // namespace dbase
