// The User List, and the dialogs that edit one user and name the custom user fields.
#pragma once

#include "dbase/store/user_database.h"

namespace dbase {

void run_user_list(UserDatabase& users);

}  // namespace dbase
