// Mail Address: choosing the recipients of one of a message's three lists.
#pragma once

#include "dbase/mail/mail_record.h"
#include "dbase/store/user_database.h"

class WLWin;

namespace dbase {

// Cancel leaves the list as it is.
void choose_recipients(WLWin* parent, const UserDatabase& users, const char* list_name, Recipients& list);

}  // namespace dbase
