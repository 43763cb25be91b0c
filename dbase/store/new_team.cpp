#include "dbase/store/new_team.h"

#include "dbase/store/session.h"
#include "platform/os/directory.h"
#include "winpp/base/message.h"

namespace dbase {
namespace {

struct DefaultGroup {
    const char* id;
    const char* name;
    PermissionBits permissions;
    NotificationBits notifications;
    const char* failure;
};

constexpr DefaultGroup kDefaultGroups[] = {
    {"ADMIN", "Administrator", {0xFFFFFFFF}, {0xFFFFFFFF}, "Error creating Adminstrator group."},
    {"MANAGER", "Manager", {0xFFFFFF7F}, {0x000001FC}, "Error creating Manager group."},
    {"ENGINEER", "Engineer", {0x1E801F40}, {0x000001E0}, "Error creating Engineer group."},
    {"TESTER", "Tester", {0x00000040}, {0x00000002}, "Error creating Tester group."},
};

bool report(const char* caption, const char* failure) {
    warning_box(caption, "%s", failure);
    return false;
}

bool fill_users_file(UserDatabase& users, const UserRecord& administrator) {
    if (!users.PutUser(administrator)) return report("Admin Setup", "Error creating administrator user.");
    for (const DefaultGroup& group : kDefaultGroups) {
        if (!users.AddGroup({group.id, group.name, group.permissions, group.notifications})) {
            return report("AdminSetup", group.failure);
        }
    }
    return users.Save() || report("AdminSetup", "Error updating database.");
}

}  // namespace

bool create_team(const std::string& full_name, const std::string& password, const char* caption) {
    const std::string path = users_file_path();
    const UserRecord administrator{.id = session().team_settings.user_id,
                                   .name = full_name,
                                   .password = scramble_password(password),
                                   .permissions = PermissionBits::All(),
                                   .notifications = NotificationBits::All()};
    auto users = std::make_unique<UserDatabase>(path, administrator.id);
    const os::Status created = create_user_database(path, administrator.id);
    {
        const LockHold held = created ? users->Lock() : LockHold(created);
        if (!held) warning_box(caption, "Can't create user database %s.", path.c_str());
        if (!held || !fill_users_file(*users, administrator)) {
            // Nobody could log in to the empty file, and it would be in the way of the next try.
            if (created) static_cast<void>(os::remove_file(path));
            return false;
        }
    }
    session().current_user = users->Users().front();
    session().user_database = std::move(users);
    return true;
}

}  // namespace dbase
