// The changes that people make to the users file, each checked and saved at once under the lock.
//
// A change is given as the record that the editor began with and what became of it. Only the differences
// are applied to the record as it is by then, so two workstations editing at once keep both their changes.
#pragma once

#include <string>

#include "dbase/store/user_database.h"

namespace dbase {

// Why a change was not made, in words for the user. True when it was made.
struct [[nodiscard]] Verdict {
    std::string refusal;

    explicit operator bool() const { return refusal.empty(); }
};

// A record whose index is kNewRecord is added. The id of one that exists never changes.
Verdict save_group(UserDatabase& users, GroupEntry original, GroupEntry edited);
// Keeps the session's current user up to date.
Verdict save_user(UserDatabase& users, UserRecord original, UserRecord edited);
Verdict save_user_field_names(UserDatabase& users, UserFields original, UserFields edited);
// Sub-projects are left as they are.
Verdict save_project(UserDatabase& users, ProjectRecord original, ProjectRecord edited);
Verdict save_sub_project(UserDatabase& users, int project_index, int sub_project, SubProjectEntry edited);

// Refuses an id that is not a plain name.
Verdict check_id(const std::string& id);

// Whether the current user sees the project in the list of projects.
bool may_see_project(const UserDatabase& users, const ProjectRecord& project);
bool may_edit_user(const UserRecord& user);

}  // namespace dbase
