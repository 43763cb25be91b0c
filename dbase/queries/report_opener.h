// How the query and in-tray windows open a sub-project's report. The reports, which read their records
// through the queries' scans, lie above them and supply it.
#pragma once

#include "dbase/store/user_records.h"

namespace dbase {

// Opens the sub-project's report, or brings it up afresh. Its statistics are worked out once in a run.
// False, with the user told, when the records can't be read.
bool open_report(const ProjectRecord& project, int sub_project);

}  // namespace dbase
