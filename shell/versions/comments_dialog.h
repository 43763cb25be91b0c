// Checking a file in and making its archive, each after the user has seen what will be stored.
// Both are true when the file on disk is now the archive's, and so wants reloading.
#pragma once

#include <string>

class WLWin;

namespace shell {

// Also true when the file has no archive, or the user gives up the lock instead.
[[nodiscard]] bool check_in_file(WLWin& parent, const std::string& file);

// False when it has an archive already.
[[nodiscard]] bool place_under_control(WLWin& parent, const std::string& file);

}  // namespace shell
