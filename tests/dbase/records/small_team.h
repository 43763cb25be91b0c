// A team of four with one project, for the tests of records and mail.
#pragma once

#include <gmock/gmock.h>

#include "dbase/store/administration.h"
#include "dbase/store/new_team.h"
#include "dbase/store/session.h"
#include "winpp/base/path.h"

namespace dbase {

// In the session's team directory. Nobody has a password; BOB may close his own records and OLD is
// disabled. ADMIN stays logged in.
inline ProjectRecord found_small_team() {
    session().team_settings.user_id = "ADMIN";
    EXPECT_TRUE(make_directories(session().team_settings.directory) && create_team("Ada Admin", "", "Setup"));
    UserDatabase& users = *session().user_database;
    const char* const kPeople[][3] = {{"BOB", "Bob Builder;room 12", "ENGINEER"},
                                      {"TESS", "Tess Tester", "TESTER"},
                                      {"OLD", "Old Hand", "MANAGER"}};
    for (const auto& [id, name, group_id] : kPeople) {
        const GroupEntry group = *users.FindGroup(group_id);
        const bool disabled = id == std::string("OLD");
        EXPECT_TRUE(save_user(
            users, {}, {id, name, "", {}, group.permissions, group.notifications, group.index, disabled}));
    }
    UserRecord bob = *users.FindUser("BOB");
    bob.permissions.Set(Permission::AssigneeChangeDisposition);
    EXPECT_TRUE(save_user(users, *users.FindUser("BOB"), bob));
    EXPECT_TRUE(save_project(users, {}, {.id = "APOLLO", .name = "Apollo", .users = {0, 1, 2, 3}}));
    EXPECT_TRUE(save_sub_project(users, users.FindProject("APOLLO")->index, kNewRecord, {"CORE", "Core"}));
    return *users.FindProject("APOLLO");
}

inline void become(const std::string& id) {
    session().team_settings.user_id = id;
    session().current_user = *session().user_database->FindUser(id);
}

inline std::string every_byte(int rounds) {
    std::string bytes;
    for (int i = 0; i < rounds * 256; ++i)
        bytes += static_cast<char>(i);
    return bytes;
}

}  // namespace dbase
