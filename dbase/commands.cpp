/*
 * Runs the menu commands of the team database between start_team and end_team. Most commands build
 * a NetworkCommand, go on only if it tests true, and pass its users to a dialog. The command
 * object lives until the dialog has returned.
 */
#include "dbase/commands.h"

#include "dbase/mail/folder_dialogs.h"
#include "dbase/mail/folder_view_dialog.h"
#include "dbase/mail/send_mail_dialog.h"
#include "dbase/project_list_dialog.h"
#include "dbase/records/in_tray.h"
#include "dbase/reports/report_window.h"
#include "dbase/store/retry.h"
#include "dbase/team/group_dialogs.h"
#include "dbase/team/mail_setup_dialog.h"
#include "dbase/team/network_command.h"
#include "dbase/team/team_settings.h"
#include "dbase/team/user_dialogs.h"
#include "platform/os/clock.h"
#include "winpp/ui/hourglass.h"

namespace dbase {
namespace {

// Set from start_team to end_team; host() dereferences it unchecked, so it must not be called
// outside that span.
Host* current_host = nullptr;

// A pause that nobody notices isn't worth a flickering cursor.
void wait_visibly(int milliseconds) {
    if (milliseconds < kRetryWaitMilliseconds) {
        os::sleep_milliseconds(milliseconds);
    } else {
        wait_with_hourglass(milliseconds);
    }
}

}  // namespace

Host& host() {
    return *current_host;
}

void start_team(Host& host) {
    current_host = &host;
    read_team_settings();
    set_waiter(wait_visibly);
}

void end_team() {
    close_all_reports();
    close_user_database();
    set_waiter({});
    // Cleared last, so that host() still works while the reports and the users file are being
    // closed.
    current_host = nullptr;
}

void options_mail_setup() {
    // A reference, so it shows any directory filled in while the command or the setup runs.
    std::string& directory = session().team_settings.directory;
    const bool had_directory = !directory.empty();
    const NetworkCommand command(session().admin_mode ? "Admin" : "Mail Setup", Identify::User,
                                 WhenMailIsOff::Run);
    // Only a failed login stops here. Any other outcome goes on to the setup, even if the command
    // tests false, but mail is enabled only if it tests true.
    if (command.Outcome() == Login::Failed) {
        host().RefreshMenus();
        return;
    }
    if (command) session().mail.mail_enable = true;
    run_mail_setup();
    // A directory that was empty at the start is kept only if a user database is open by now.
    if (!had_directory && !session().user_database) directory.clear();
    host().RefreshMenus();
}

void network_work_groups() {
    if (const NetworkCommand command("Work Groups"); command) run_group_list(command.Users());
}

void network_users() {
    if (const NetworkCommand command("Users"); command) run_user_list(command.Users());
}

void network_projects() {
    FollowUp follow_up;
    if (const NetworkCommand command("Projects"); command) follow_up = run_project_list(command.Users());
    // Called after the if statement has ended, so the project command is already destroyed and a
    // follow-up can start a command of its own. It stays empty if the command didn't run.
    if (follow_up) follow_up();
}

void network_new_mail() {
    if (const NetworkCommand command("Send Mail"); command) run_send_mail(nullptr, command.Users());
}

void network_in_basket() {
    if (const NetworkCommand command("In Basket"); command) run_folder_view(command.Users(), kInBasket);
}

void network_mail_folders() {
    const NetworkCommand command("Mail Folders");
    if (!command) return;
    if (const std::optional<FolderName> folder = choose_folder_to_open())
        run_folder_view(command.Users(), *folder);
}

void network_notifications() {
    collect_notifications();
}

}  // namespace dbase
