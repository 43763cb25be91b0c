/*
 * Sets up mail for this user: it founds a team when the session is in admin mode, and otherwise
 * joins an existing one. The first successful OK logs in, stores the settings and leaves the
 * dialog open in its logged-in form, where a further OK just stores the mail options and closes.
 * The directory and user ID are written straight into the session's team settings during entry,
 * while the mail options stay in a copy until they are accepted.
 */
#include "dbase/team/mail_setup_dialog.h"

#include <algorithm>

#include "dbase/store/host.h"
#include "dbase/store/new_team.h"
#include "dbase/store/session.h"
#include "dbase/team/network_command.h"
#include "dbase/team/team_dialog.h"
#include "dbase/team/team_settings.h"
#include "platform/os/directory.h"
#include "platform/os/drives.h"
#include "winpp/base/file.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

using namespace ui::layout;

constexpr int kIdNameLabel = 1189;
constexpr int kIdPasswordLabel = 1190;
constexpr int kResultLoginFailed = 2;

// clang-format off
const ui::DialogTemplate kMailSetupDialog{"DLGADMIN", "Mail Setup", {
    group("Team", {
        form({label("Team &directory:"), edit(kIdTeamDirectory, 40),
              label(kIdNameLabel, "Full &name:"), edit(kIdSetupName, 32),
              label("User &ID:"), row({edit(kIdSetupId, 12), stretch()}),
              label(kIdPasswordLabel, "Administrator &Password"), password_edit(kIdPassword)})}),
    group("Options", {
        row({label("&Minutes between checks for mail:"), edit(kIdMailInterval, 2), stretch()}),
        check(kIdSaveRead, "Autosave read mail"),
        check(kIdSaveSent, "Autosave sent mail"),
        check(kIdDiscardPassword, "Discard password")}),
    buttons({ok(), cancel(), help()}),
}};
// clang-format on

bool is_logged_in() {
    // An open user database is the sign of a login, and it decides both how the dialog looks and
    // what OK does.
    return session().user_database != nullptr;
}

class MailSetupDialog : public WLModalDialog {
public:
    MailSetupDialog() : WLModalDialog(kMailSetupDialog, nullptr, kHelpMailSetup) {
        // The default ID must be in place before Bind ties the variable to its control.
        if (id_.empty()) id_ = founds_ ? "ADMIN" : "USER";
        Bind({make_edit(kIdTeamDirectory, directory_, os::kMaxPath).Focus(),
              make_edit(kIdSetupName, name_, kMaxNameLength), make_edit(kIdSetupId, id_, kMaxIdLength),
              make_edit(kIdPassword, password_, kMaxPasswordLength),
              make_edit(kIdMailInterval, mail_.interval_minutes, 1),
              make_button(kIdSaveRead, mail_.save_read), make_button(kIdSaveSent, mail_.save_sent),
              make_button(kIdDiscardPassword, mail_.forget_password)});
    }

private:
    const char* Caption() const { return founds_ ? "Mail Directory Setup" : "Mail Setup"; }

    void OnReady() override {
        SetText(Caption());
        // Someone who joins gives neither a name nor a password here, so those controls are for
        // the founder.
        HideItems({kIdNameLabel, kIdSetupName, kIdPasswordLabel, kIdPassword}, !founds_);
        if (is_logged_in()) ShowLoggedIn();
    }

    void ShowLoggedIn() {
        SetItemText(kIdTeamDirectory, team_.directory);
        SetItemText(kIdSetupName, session().current_user.name);
        // Written back because OnOk may have raised the interval above what was typed.
        SetItemText(kIdMailInterval, std::to_string(mail_.interval_minutes));
        SetItemText(kIdOk, "Close");
        FocusItem(kIdOk);
        // Brings back the name that OnReady hides from someone who joins, now filled from the
        // logged-in user.
        HideItems({kIdNameLabel, kIdSetupName}, false);
        HideItems({kIdPasswordLabel, kIdPassword});
        EnableItems({kIdTeamDirectory, kIdSetupName, kIdSetupId}, false);
    }

    bool OnOk() override {
        mail_.interval_minutes = std::max(mail_.interval_minutes, 1);
        if (is_logged_in()) {
            session().mail = mail_;
            return true;
        }
        if (!Enter()) {
            // Enter stores the ID before the login is settled, so a failure must take it out of
            // the session again.
            team_.user_id.clear();
            return false;
        }
        mail_.mail_enable = true;
        // The session is updated before write_team_membership, which is given no settings as
        // arguments.
        session().mail = mail_;
        write_team_membership();
        host().RefreshMenus();
        ShowLoggedIn();
        // False keeps the dialog open after a successful login, so the user sees the result and
        // leaves with Close.
        return false;
    }

    bool Enter() {
        // The entries are checked first, so no directory is created for an incomplete form.
        if (!accepted(CheckEntries(), Caption()) || !accepted(FindDirectory(), Caption())) return false;
        // Set before the next step, because neither create_team nor Join is handed the ID.
        team_.user_id = id_;
        return founds_ ? create_team(name_, password_, Caption()) : Join();
    }

    Verdict CheckEntries() const {
        const char* person = founds_ ? "an administrator" : "a user";
        if (trim(directory_).empty()) return {format_text("You must enter %s directory.", person)};
        if (founds_ && name_.empty()) return {format_text("You must enter %s name.", person)};
        if (id_.empty()) return {format_text("You must enter %s ID.", person)};
        return check_id(id_);
    }

    // The directories above it are the founder's own; the team's own lets the group in, whatever the umask.
    static bool make_team_directory(std::string path) {
        if (directory_exists(path)) return true;
        while (path.ends_with('\\') && path.size() > 1)
            path.pop_back();
        const std::string above = directory_part(path);
        return (above.empty() || make_directories(above)) &&
               (os::make_team_directory(path) || directory_exists(path));
    }

    // The directory may be typed in the host's notation too.
    Verdict FindDirectory() {
        const os::Result<std::string> path = os::path_from_argument(trim(directory_));
        // Just the founder creates a missing directory; for someone who joins, the test below
        // refuses it.
        if (founds_ && !(path && make_team_directory(*path))) {
            return {format_text("Can't create directory %s.", directory_.c_str())};
        }
        if (!path || !directory_exists(*path))
            return {format_text("Can't find directory %s.", directory_.c_str())};
        // Stores the converted path, not the text as typed.
        team_.directory = *path;
        return {};
    }

    bool Join() {
        const Login login = log_in(this, Caption());
        if (login == Login::NoTeam) return accepted({"Can't open user database."}, Caption());
        // A missing team leaves the dialog open for another directory, while any other failed
        // login ends it with this result.
        if (login != Login::Done) End(kResultLoginFailed);
        return login == Login::Done;
    }

    TeamSettings& team_ = session().team_settings;
    // Fixed when the dialog is made. It must come before name_ and password_, whose initial values
    // depend on it, as team_ must come before directory_ and id_.
    const bool founds_ = session().admin_mode;
    MailSettings mail_ = session().mail;
    std::string directory_ = team_.directory;
    std::string id_ = team_.user_id;
    std::string name_ = founds_ ? "Administrator" : "";
    std::string password_ = founds_ ? team_.initial_password : "";
};

}  // namespace

void run_mail_setup() {
    MailSetupDialog().Run();
}

}  // namespace dbase
