// The team and mail settings in the program's settings file.
#pragma once

namespace dbase {

void read_team_settings();
// The team directory and the user id, which only Mail Setup writes.
void write_team_membership();
// The mail settings, which Mail Setup and the frame's settings write.
void write_mail_settings();

}  // namespace dbase
