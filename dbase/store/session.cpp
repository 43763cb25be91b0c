#include "dbase/store/session.h"

#include "checker/symbols/scrambler.h"
#include "dbase/store/team_files.h"
#include "platform/os/drives.h"
#include "winpp/base/file.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {

namespace {

// Teammates write in the team directory, so no file call follows a link there, whoever set the directory.
struct TeamDirectoryIsShared {
    TeamDirectoryIsShared() {
        os::set_shared_directory([] { return session().team_settings.directory; });
    }
    ~TeamDirectoryIsShared() { os::set_shared_directory({}); }
};

}  // namespace

Session& session() {
    // The rule comes first so that it lasts until the session's own last save is done.
    static const TeamDirectoryIsShared rule;
    static Session instance;
    return instance;
}

bool has_permission(Permission permission) {
    return session().current_user.permissions.Has(permission);
}

bool is_current_user(std::string_view id) {
    return !id.empty() && equal_ignoring_case(id, session().team_settings.user_id);
}

bool is_network_available() {
    const TeamSettings& team = session().team_settings;
    return session().mail.mail_enable && !team.user_id.empty() && !team.directory.empty() &&
           directory_exists(team.directory);
}

std::string users_file_path() {
    return join_path(session().team_settings.directory, kUsersFileName);
}

os::Result<std::string> user_directory(std::string_view user_id) {
    return path_for_id(session().team_settings.directory, user_id);
}

void close_user_database() {
    session().user_database.reset();
}

std::string scramble_password(std::string_view password) {
    std::string scrambled = unscramble_password(password.substr(0, kPasswordWidth - 1));
    // The file can't tell these from the zeros that fill the field.
    scrambled.erase(scrambled.find_last_not_of('\0') + 1);
    return scrambled;
}

std::string unscramble_password(std::string_view scrambled) {
    std::string password(scrambled);
    checker::scramble_text(password, session().team_settings.password_key);
    return password;
}

}  // namespace dbase
