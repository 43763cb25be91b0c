/*
 * Each save hands a piece of work to change, which runs it inside UserDatabase::Change. There the
 * stored record is looked up afresh, merged lays the editor's differences over it, and a put
 * function checks the result and writes it back. Because the merged record is checked, not the one
 * typed, rules that two workstations break only together are caught as well. A refusal leaves as a
 * Verdict captured by reference, while the os::Status that Change gives back tells whether the
 * saving itself worked. After a user is saved, the session's copy may have to follow.
 */
#include "dbase/store/administration.h"

#include <algorithm>
#include <functional>

#include "dbase/store/session.h"
#include "dbase/store/team_files.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

Verdict verdict_of(os::Status status) {
    return status ? Verdict()
                  : Verdict{format_text("Error updating database.\n\nThe reason: %s.", status.Text())};
}

const os::Error kGone = os::Error::NotFound;

// The change runs under the lock, on the file as it is by then; after a refusal nothing is saved.
Verdict change(UserDatabase& users, const std::function<Verdict()>& action) {
    // Still empty, and so true, if Change fails before it gets to run the action.
    Verdict verdict;
    const os::Status status = users.Change([&] {
        verdict = action();
        // The error only makes Change give up. Its text is not shown, since the refusal kept in
        // verdict is returned in its place.
        return verdict ? os::Status() : os::Error::AccessDenied;
    });
    // An action that went well can still fail to reach the file, so the status has the last word
    // unless there is a refusal.
    return verdict ? verdict_of(status) : verdict;
}

// For values that can only be taken whole. When two editors changed the same one, the later save
// wins; an untouched value keeps whatever is stored by now.
template <typename Value>
void merge(Value& stored, const Value& original, const Value& edited) {
    if (edited != original) stored = edited;
}

template <typename Bit>
void merge(BitSet<Bit>& stored, const BitSet<Bit>& original, const BitSet<Bit>& edited) {
    // Merges bit by bit, so two editors may change different bits of one set. With original 0110,
    // edited 0011 and stored 1110, changed is 0101; the stored bits outside it give 1010, the
    // edited bits inside it 0001, and the result is 1011. The highest bit, set elsewhere,
    // survives.
    const std::uint32_t changed = original.mask ^ edited.mask;
    stored.mask = (stored.mask & ~changed) | (edited.mask & changed);
}

void merge(UserFields& stored, const UserFields& original, const UserFields& edited) {
    for (int i = 0; i < kUserFieldCount; ++i)
        merge(stored[i], original[i], edited[i]);
}

// The id and index are not merged here or in the overloads below, so they stay those of the stored
// record.
void merge(GroupEntry& stored, const GroupEntry& original, const GroupEntry& edited) {
    merge(stored.name, original.name, edited.name);
    merge(stored.permissions, original.permissions, edited.permissions);
    merge(stored.notifications, original.notifications, edited.notifications);
}

void merge(UserRecord& stored, const UserRecord& original, const UserRecord& edited) {
    merge(stored.name, original.name, edited.name);
    merge(stored.password, original.password, edited.password);
    merge(stored.fields, original.fields, edited.fields);
    merge(stored.permissions, original.permissions, edited.permissions);
    merge(stored.notifications, original.notifications, edited.notifications);
    merge(stored.group, original.group, edited.group);
    merge(stored.disabled, original.disabled, edited.disabled);
}

bool is_allocated(const ProjectRecord& project, int user) {
    return std::ranges::count(project.users, user) > 0;
}

void merge(ProjectRecord& stored, const ProjectRecord& original, const ProjectRecord& edited) {
    merge(stored.name, original.name, edited.name);
    // Starts from the edited list, drops users removed elsewhere since the editor began, then
    // appends those added elsewhere. With original {1, 2, 3}, edited {1, 2, 3, 4} and stored {1,
    // 3, 5}, user 2 is dropped and 5 appended, which gives {1, 3, 4, 5}. Sub-projects are not
    // touched, so the stored ones remain.
    std::vector<int> users = edited.users;
    std::erase_if(users,
                  [&](int user) { return is_allocated(original, user) && !is_allocated(stored, user); });
    for (const int user : stored.users) {
        if (!is_allocated(original, user) && !is_allocated(edited, user)) users.push_back(user);
    }
    stored.users = users;
}

// What is to be stored; nothing when the record is no longer there.
template <typename Record>
std::optional<Record> merged(const Record* stored, const Record& original, const Record& edited) {
    // A new record has no stored counterpart, so whatever was looked up for it is ignored.
    if (original.index == kNewRecord) return edited;
    // The index alone is not enough: the place may hold a different record by now, and the
    // differences would land on that one.
    if (!stored || stored->id != original.id) return std::nullopt;
    Record result = *stored;
    merge(result, original, edited);
    return result;
}

// Only new records are checked, so an existing one whose id would be refused today can still be
// edited.
template <typename Record>
Verdict check_new_id(const Record& record) {
    return record.index == kNewRecord ? check_id(record.id) : Verdict();
}

// Saving an existing record finds that record itself under its id, which is no clash. Only a
// different index means that the id is taken.
template <typename Record>
bool is_another(const Record* found, const Record& record) {
    return found && found->index != record.index;
}

Verdict put_group(UserDatabase& users, const GroupEntry& group) {
    const char* id = group.id.c_str();
    // The empty id comes first because the messages after it quote the id.
    if (group.id.empty()) return {"You must enter a Group ID for the group."};
    if (group.name.empty()) return {format_text("You must enter a Work Group for %s.", id)};
    if (Verdict plain = check_new_id(group); !plain) return plain;
    if (is_another(users.FindGroup(id), group)) {
        return {format_text("%s is the Group ID of another group. Please try again.", id)};
    }
    if (group.index != kNewRecord) return verdict_of(users.SetGroup(group.index, group));
    if (!users.AddGroup(group))
        return {format_text("You may not have more than %d work groups.", kMaxGroups)};
    return {};
}

Verdict put_user(UserDatabase& users, const UserRecord& user) {
    const char* id = user.id.c_str();
    if (user.id.empty()) return {"You must enter a User ID for the user."};
    if (user.name.empty()) return {format_text("You must enter a Full Name for %s.", id)};
    if (Verdict plain = check_new_id(user); !plain) return plain;
    if (is_another(users.FindUser(id), user)) {
        return {format_text("%s is the User ID of another user. Please try again.", id)};
    }
    return verdict_of(users.PutUser(user).status());
}

Verdict put_project(UserDatabase& users, const ProjectRecord& project) {
    const char* id = project.id.c_str();
    // The count is that of the merged list: two workstations may each stay within the limit and
    // yet exceed it together.
    if (std::ssize(project.users) > kMaxProjectUsers) {
        return {format_text(
            "You may not have more than %d users assigned to any project. Delete one or more to continue.",
            kMaxProjectUsers)};
    }
    if (project.id.empty()) return {"You must enter a Project ID for the project."};
    if (project.name.empty()) return {format_text("You must enter a Full Name for %s.", id)};
    if (Verdict plain = check_new_id(project); !plain) return plain;
    if (is_another(users.FindProject(id), project)) {
        return {format_text("%s is the short name of another Project. Please try again.", id)};
    }
    return verdict_of(users.PutProject(project).status());
}

// Changes only the caller's copy of the project, and only after all checks have passed. The caller
// still has to store it.
Verdict add_sub_project(ProjectRecord& project, const SubProjectEntry& entry) {
    if (Verdict plain = check_id(entry.id); !plain) return plain;
    // Ids that differ only in case count as the same.
    const auto has_same_id = [&](const SubProjectEntry& other) {
        return equal_ignoring_case(other.id, entry.id);
    };
    if (std::ranges::any_of(project.sub_projects, has_same_id)) {
        return {
            format_text("%s is the short name of another Subproject. Please try again.", entry.id.c_str())};
    }
    if (std::ssize(project.sub_projects) == kMaxSubProjects) {
        return {format_text("A project may not have more than %d subprojects.", kMaxSubProjects)};
    }
    project.sub_projects.push_back(entry);
    return {};
}

}  // namespace

Verdict save_group(UserDatabase& users, GroupEntry original, GroupEntry edited) {
    return change(users, [&] {
        const std::optional<GroupEntry> group = merged(users.GroupAt(original.index), original, edited);
        return group ? put_group(users, *group) : verdict_of(kGone);
    });
}

Verdict save_user(UserDatabase& users, UserRecord original, UserRecord edited) {
    // Kept outside the action because the session's copy is updated from it once the change has
    // been saved.
    std::optional<UserRecord> user;
    const Verdict verdict = change(users, [&] {
        user = merged(users.UserAt(original.index), original, edited);
        return user ? put_user(users, *user) : verdict_of(kGone);
    });
    UserRecord& current = session().current_user;
    // A true verdict means that the action got as far as put_user, so user holds a value here. A
    // user who was just added still has kNewRecord as index and can't be the current one.
    if (verdict && user->index != kNewRecord && user->index == current.index) {
        // A password that was set elsewhere meanwhile is one that this user has yet to type.
        if (edited.password == original.password) user->password = current.password;
        // This is the merged record, so the session also picks up what other workstations changed
        // in it.
        current = *user;
    }
    return verdict;
}

Verdict save_user_field_names(UserDatabase& users, UserFields original, UserFields edited) {
    return change(users, [&] {
        // The names are read inside the action, so that a name changed elsewhere in the meantime
        // is merged and not overwritten.
        UserFields names = users.FieldNames();
        merge(names, original, edited);
        users.SetFieldNames(names);
        return Verdict();
    });
}

Verdict save_project(UserDatabase& users, ProjectRecord original, ProjectRecord edited) {
    return change(users, [&] {
        const std::optional<ProjectRecord> project =
            merged(users.ProjectAt(original.index), original, edited);
        return project ? put_project(users, *project) : verdict_of(kGone);
    });
}

Verdict save_sub_project(UserDatabase& users, int project_index, int sub_project, SubProjectEntry edited) {
    // These two checks need nothing from the file, so they are made before the lock is taken.
    if (edited.id.empty()) return {"The Short name may not be empty."};
    if (edited.name.empty()) return {"The Full name may not be empty."};
    return change(users, [&] {
        const ProjectRecord* stored = users.ProjectAt(project_index);
        if (!stored) return verdict_of(kGone);
        // The work is done on a copy, and the stored project changes only through PutProject.
        ProjectRecord project = *stored;
        if (sub_project == kNewRecord) {
            if (Verdict added = add_sub_project(project, edited); !added) return added;
        } else {
            // The sub-project is looked for in the project as it is now, since the list may have
            // changed after the editor opened. Of the edited entry only the name is used, so the
            // id stays as stored.
            if (!project.SubProjectAt(sub_project)) return verdict_of(kGone);
            project.sub_projects[sub_project].name = edited.name;
        }
        return verdict_of(users.PutProject(project).status());
    });
}

Verdict check_id(const std::string& id) {
    // An id has to be shorter than the width of its field, which is why the message gives one
    // character less than kIdWidth.
    if (is_plain_name(id) && id.size() < kIdWidth) return {};
    return {
        format_text("%s can't be used as an ID. An ID has up to %zu characters, no blank at either end, and "
                    "none of these: \\ / : . , * ? \" < > |",
                    id.c_str(), kIdWidth - 1)};
}

// Those who may edit projects see every one; others see a project only if they are among its
// users.
bool may_see_project(const UserDatabase& users, const ProjectRecord& project) {
    return has_permission(Permission::EditProjects) ||
           std::ranges::any_of(users.UsersOf(project),
                               [](const UserRecord* user) { return is_current_user(user->id); });
}

// Users may edit their own record unless it is disabled. With the EditUsers permission, disabled
// records can be edited too.
bool may_edit_user(const UserRecord& user) {
    return has_permission(Permission::EditUsers) || (!user.disabled && is_current_user(user.id));
}

}  // namespace dbase
