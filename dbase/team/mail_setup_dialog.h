// Mail Setup: founds a team in administrator mode, joins one otherwise, and sets the mail options.
#pragma once

namespace dbase {

// With the session's users file open, only the options can be changed. It is open afterwards if the user
// founded or joined a team.
void run_mail_setup();

}  // namespace dbase
