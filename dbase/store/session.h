// This workstation's place in the team: its settings, and who is logged in.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dbase/store/user_database.h"

namespace dbase {

struct TeamSettings {
    std::string directory;
    std::string user_id;
    // The same on every workstation of a team.
    std::string password_key;
    // What Mail Setup offers the administrator of a new team.
    std::string initial_password;
};

struct MailSettings {
    bool mail_enable = false;
    int interval_minutes = 1;
    bool save_read = true;
    bool save_sent = true;
    bool reply_to_recipients = false;
    bool reply_to_cc = false;
    bool reply_includes_text = false;
    bool forget_password = false;
};

struct Session {
    TeamSettings team_settings;
    MailSettings mail;
    bool admin_mode = false;
    bool network_busy = false;
    // Kept between commands. While its password is the one in the users file, none is asked for.
    UserRecord current_user;
    // Open for the length of a command.
    std::unique_ptr<UserDatabase> user_database;
};

Session& session();

bool has_permission(Permission permission);
bool is_current_user(std::string_view id);

// Whether the network commands can be offered: mail is on, there is a user, and the directory is there.
bool is_network_available();

std::string users_file_path();
// Where a user's mail and notifications are dropped; BadName unless the id is plain.
os::Result<std::string> user_directory(std::string_view user_id);

void close_user_database();

// With the session's key. Passwords are compared in their scrambled form.
std::string scramble_password(std::string_view password);
std::string unscramble_password(std::string_view scrambled);

}  // namespace dbase
