// The team database as the workbench sees it: its start and end, and the commands of its menus.
//
// The switches /A, /D and /U go straight into session() before start_team. is_network_available() says
// whether to enable the Network menu.
#pragma once

#include "dbase/store/host.h"
#include "dbase/store/session.h"
#include "dbase/team/team_settings.h"

namespace dbase {

// Reads the team and mail settings, except what a switch has given, and the user's date order.
void start_team(Host& host);
// Closes the users file and lets go of the host.
void end_team();

void options_mail_setup();
void network_work_groups();
void network_users();
void network_projects();
void network_new_mail();
void network_in_basket();
void network_mail_folders();
void network_notifications();

}  // namespace dbase
