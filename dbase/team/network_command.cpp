#include "dbase/team/network_command.h"

#include <utility>

#include "dbase/store/session.h"
#include "dbase/team/password_dialog.h"

namespace dbase {

Login log_in(WLWin* owner, const char* caption, Identify identify) {
    if (identify == Identify::Nobody) return open_user_database(caption);
    return authenticate(caption,
                        [&](const std::string& stored) { return ask_password(owner, caption, stored); });
}

NetworkCommand::NetworkCommand(const char* caption, Identify identify, WhenMailIsOff when_off)
    : is_outermost_(!std::exchange(session().network_busy, true)), identify_(identify) {
    if (is_outermost_) close_user_database();
    if (session().mail.mail_enable || when_off == WhenMailIsOff::Run)
        outcome_ = log_in(nullptr, caption, identify);
}

NetworkCommand::~NetworkCommand() {
    if (!is_outermost_) return;
    if (identify_ == Identify::User) {
        log_out();
    } else {
        close_user_database();
    }
    session().network_busy = false;
}

UserDatabase& NetworkCommand::Users() const {
    return *session().user_database;
}

}  // namespace dbase
