// Putting records in the order of their values.
#pragma once

#include <vector>

#include "dbase/queries/field_table.h"
#include "dbase/store/record_database.h"
#include "dbase/store/user_database.h"

namespace dbase {

// The first column decides first, and one whose value is not 0 descends. Records that are alike go by their
// index, in the first column's direction: reversing every column reverses the list. Records that no longer
// exist are left out.
os::Result<std::vector<int>> build_sorted_list(const std::vector<int>& records, const Columns& columns,
                                               RecordDatabase& database, const UserDatabase& users);

}  // namespace dbase
