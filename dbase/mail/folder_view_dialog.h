// The list of the messages in one mail folder.
#pragma once

#include "dbase/mail/mail_folder.h"
#include "dbase/store/user_database.h"

namespace dbase {

// The In Basket collects new mail whenever it is shown.
void run_folder_view(const UserDatabase& users, const FolderName& name);

}  // namespace dbase
