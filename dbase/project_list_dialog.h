// The Project List: projects and their sub-projects, and the way to everything that can be done with one.
#pragma once

#include <functional>

#include "dbase/store/user_database.h"

namespace dbase {

// Opens the window that the user asked for. It logs in for itself, so it runs once the command has ended.
using FollowUp = std::function<void()>;

[[nodiscard]] FollowUp run_project_list(UserDatabase& users);

}  // namespace dbase
