// Logging in, and the frame of every command that works in the team directory:
//
//     if (const NetworkCommand command("Users"); command) run_user_list(command.Users());
#pragma once

#include "dbase/store/login.h"
#include "dbase/store/user_database.h"

class WLWin;

namespace dbase {

// A command that only reads need not know who is there.
enum class Identify { User, Nobody };
enum class WhenMailIsOff { DoNothing, Run };

// Opens the session's users file, and asks for the password unless it is known.
[[nodiscard]] Login log_in(WLWin* owner, const char* caption, Identify identify = Identify::User);

// Logs in afresh, holds back the polling for mail while it exists, and logs out. One that is made inside
// another shares that one's login.
class NetworkCommand {
public:
    explicit NetworkCommand(const char* caption, Identify identify = Identify::User,
                            WhenMailIsOff when_off = WhenMailIsOff::DoNothing);
    NetworkCommand(const NetworkCommand&) = delete;
    ~NetworkCommand();

    Login Outcome() const { return outcome_; }
    explicit operator bool() const { return outcome_ == Login::Done; }
    UserDatabase& Users() const;

private:
    bool is_outermost_;
    Identify identify_;
    Login outcome_ = Login::NoTeam;
};

}  // namespace dbase
