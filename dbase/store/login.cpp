#include "dbase/store/login.h"

#include <utility>

#include "dbase/store/administration.h"
#include "dbase/store/refusal.h"
#include "dbase/store/retry.h"
#include "dbase/store/session.h"
#include "platform/os/directory.h"
#include "winpp/base/file.h"
#include "winpp/base/message.h"

namespace dbase {
namespace {

constexpr int kOpenAttempts = 9;

// A damaged file won't mend by waiting.
os::Status open_patiently(UserDatabase& users) {
    os::Status status = users.Open();
    for (int attempt = 1; attempt < kOpenAttempts && is_busy(status); ++attempt) {
        wait_for_others(kRetryWaitMilliseconds);
        status = users.Open();
    }
    return status;
}

void forget_user() {
    session().team_settings.user_id.clear();
    session().current_user = {};
}

// The file becomes the session's only afterwards: while the prompt is up, nobody is logged in yet.
Login check_user(UserDatabase& users, const char* caption, const PasswordPrompt& prompt) {
    const std::string id = session().team_settings.user_id;
    const UserRecord* found = users.FindUser(id);
    if (!found) {
        forget_user();
        warning_box(caption, "Can't find user %s in database.", id.c_str());
        return Login::UnknownUser;
    }
    const UserRecord stored = *found;
    const UserRecord cached = std::exchange(session().current_user, {});
    const bool is_known =
        cached.password == stored.password && (stored.password.empty() || is_current_user(cached.id));
    const std::optional<std::string> password = is_known ? stored.password : prompt(stored.password);
    if (!password) return Login::Failed;

    session().current_user = stored;
    if (*password != stored.password) {
        UserRecord changed = stored;
        changed.password = *password;
        if (const Verdict saved = save_user(users, stored, changed); !saved) {
            warning_box(caption, "Your password has not been changed. %s", saved.refusal.c_str());
        }
    }
    return Login::Done;
}

}  // namespace

Login open_user_database(const char* caption) {
    if (session().user_database) return Login::Done;
    const TeamSettings& team = session().team_settings;
    if (team.directory.empty() || team.user_id.empty()) return Login::NoTeam;
    // A users file that can't even be looked at is there all the same, for someone outside the team's group.
    if (const os::Result<os::FileInfo> found = os::file_info(users_file_path());
        !found && found.error() != os::Error::AccessDenied)
        return Login::NoTeam;
    auto users = std::make_unique<UserDatabase>(users_file_path(), team.user_id);
    if (const os::Status opened = open_patiently(*users); !opened) {
        forget_user();
        warning_box(caption, "%s",
                    with_cause("Can't open user database.", users_file_path(), opened).c_str());
        return Login::Failed;
    }
    session().user_database = std::move(users);
    return Login::Done;
}

Login authenticate(const char* caption, const PasswordPrompt& prompt) {
    if (session().user_database) return Login::Done;
    if (const Login opened = open_user_database(caption); opened != Login::Done) return opened;
    std::unique_ptr<UserDatabase> users = std::move(session().user_database);
    const Login result = check_user(*users, caption, prompt);
    if (result == Login::Done) session().user_database = std::move(users);
    return result;
}

void log_out() {
    close_user_database();
    if (session().admin_mode || session().mail.forget_password) session().current_user.password.clear();
}

}  // namespace dbase
