// The Report Format dialog: a chart's title, states and kind, kept for the whole team.
#pragma once

#include "dbase/reports/report_format.h"

class WLWin;

namespace dbase {

// True when the user chose a format, which has been saved by then.
bool run_report_format_dialog(WLWin& owner, const std::string& key, const std::vector<std::string>& states,
                              ReportFormat& format);

}  // namespace dbase
