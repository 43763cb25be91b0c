// View Mail: reading one message, and answering, filing or deleting it.
#pragma once

#include "dbase/mail/mail_folder.h"
#include "dbase/store/user_database.h"

class WLWin;

namespace dbase {

// A message that has been read leaves the In Basket.
void run_view_mail(WLWin* parent, const UserDatabase& users, MailFolder& folder, int index);

}  // namespace dbase
