// The window that charts a sub-project's records.
#pragma once

#include "dbase/store/user_records.h"

namespace dbase {

// Opens the sub-project's report, or brings it up afresh. Its statistics are worked out once in a run.
// False, with the user told, when the records can't be read.
bool open_report(const ProjectRecord& project, int sub_project);

void close_all_reports();

}  // namespace dbase
