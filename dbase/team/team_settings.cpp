#include "dbase/team/team_settings.h"

#include "dbase/store/date_text.h"
#include "dbase/store/session.h"
#include "winpp/ui/settings.h"

namespace dbase {
namespace {

constexpr char kDirectoryKey[] = "AdminDir";
constexpr char kUserKey[] = "UserID";
constexpr char kIntervalKey[] = "MailInterval";

constexpr std::pair<const char*, bool MailSettings::*> kMailSwitches[] = {
    {"MailEnable", &MailSettings::mail_enable},     {"MailSaveRead", &MailSettings::save_read},
    {"MailSaveSent", &MailSettings::save_sent},     {"MailReplyrecip", &MailSettings::reply_to_recipients},
    {"MailReplycc", &MailSettings::reply_to_cc},    {"MailReplyinc", &MailSettings::reply_includes_text},
    {"MailForget", &MailSettings::forget_password},
};

}  // namespace

void read_team_settings() {
    set_user_date_order(static_cast<DateOrder>(os::get_profile_int(os::kWinIniPath, "intl", "iDate", 0)));

    TeamSettings& team = session().team_settings;
    if (team.directory.empty()) team.directory = WLSettings::GetString(kDirectoryKey);
    if (team.user_id.empty()) team.user_id = WLSettings::GetString(kUserKey).substr(0, kIdWidth - 1);
    team.password_key = WLSettings::GetString("PasswordKey");
    team.initial_password = WLSettings::GetString("InitialPassword").substr(0, kPasswordWidth - 1);

    MailSettings& mail = session().mail;
    mail = {};
    mail.interval_minutes = WLSettings::GetInt(kIntervalKey, mail.interval_minutes);
    for (const auto& [key, member] : kMailSwitches)
        mail.*member = WLSettings::GetInt(key, mail.*member) != 0;
}

void write_team_membership() {
    const SettingsBatch batch;
    WLSettings::WriteString(kDirectoryKey, session().team_settings.directory);
    WLSettings::WriteString(kUserKey, session().team_settings.user_id);
    write_mail_settings();
}

void write_mail_settings() {
    const SettingsBatch batch;
    const MailSettings& mail = session().mail;
    WLSettings::WriteInt(kIntervalKey, mail.interval_minutes);
    for (const auto& [key, member] : kMailSwitches)
        WLSettings::WriteInt(key, mail.*member);
}

}  // namespace dbase
