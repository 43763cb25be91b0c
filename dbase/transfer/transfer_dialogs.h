// The Export and Import dialogs. The user is logged in.
#pragma once

#include "dbase/store/user_records.h"

class WLWin;

namespace dbase {

void run_export_dialog(WLWin* owner, const ProjectRecord& project, int sub_project);
void run_import_dialog(WLWin* owner, const ProjectRecord& project, int sub_project);

}  // namespace dbase
