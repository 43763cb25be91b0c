// The Work Group List, and the dialog that edits one group.
#pragma once

#include "dbase/store/user_database.h"

namespace dbase {

void run_group_list(UserDatabase& users);

}  // namespace dbase
