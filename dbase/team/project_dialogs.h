// The dialogs that edit one project and one sub-project. Both save, and return whether they did.
#pragma once

#include "dbase/store/user_database.h"

class WLWin;

namespace dbase {

bool edit_project(WLWin* parent, UserDatabase& users, const ProjectRecord& project);
// kNewRecord adds a sub-project.
bool edit_sub_project(WLWin* parent, UserDatabase& users, const ProjectRecord& project, int sub_project);

}  // namespace dbase
