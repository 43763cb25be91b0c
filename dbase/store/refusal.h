// Why a file of the team could not be opened, in words that let the user act: the file, and who or what
// keeps them out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dbase/store/lock_file.h"
#include "platform/os/status.h"

namespace dbase {

// Who holds the lock of a data file, from the lock's first line.
std::optional<LockHolder> lock_holder(std::string_view data_path);

// Why the file could not be opened, as in "access to 't:\users.ddb' is denied"; empty where the file is
// damaged or foreign, or names a file that it may not, or where there is no path.
std::string refusal_cause(std::string_view path, os::Status status);

// The message, which ends in a '.', with the cause after a colon:
//   "Can't open user database: access to 't:\users.ddb' is denied."
//   "Can't open database for 'Apollo': 't:\apollo.~pr\core.~db' is in use by BOB since Mon Jan 01 ..."
// A damaged or foreign file keeps the message as it is.
std::string with_cause(std::string_view message, std::string_view path, os::Status status);

}  // namespace dbase
