// Founding a team: a new users file with its administrator and the four usual work groups.
#pragma once

#include <string>

namespace dbase {

// Works in the session's team directory, with the session's user as the administrator, who is then logged
// in. A failure is reported, and leaves no users file behind; one that exists is never touched.
[[nodiscard]] bool create_team(const std::string& full_name, const std::string& password,
                               const char* caption);

}  // namespace dbase
