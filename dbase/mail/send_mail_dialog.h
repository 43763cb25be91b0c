// Send Mail: writing a message, choosing its recipients and files, and sending it.
#pragma once

#include "dbase/mail/delivery.h"

class WLWin;

namespace dbase {

void run_send_mail(WLWin* parent, const UserDatabase& users, Draft draft = {});

// Names joined by ',', as far as a line of a dialog takes them.
std::string list_text(const std::vector<std::string>& names);

}  // namespace dbase
