// The window that charts a sub-project's records; open_report makes it.
#pragma once

#include "dbase/queries/report_opener.h"

namespace dbase {

void close_all_reports();

}  // namespace dbase
