// What the users file holds: work groups, users and projects, and their bytes (docs/file-formats.md).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/store/permissions.h"

namespace dbase {

// Widths include the terminator.
inline constexpr std::size_t kIdWidth = 9;
inline constexpr std::size_t kNameWidth = 32;
inline constexpr std::size_t kPasswordWidth = 16;

inline constexpr std::size_t kUserHeaderLength = 932;
inline constexpr std::size_t kUserRecordLength = 562;
inline constexpr int kUserFieldCount = 4;
inline constexpr int kMaxGroups = 16;
inline constexpr int kMaxProjectUsers = 172;
inline constexpr int kMaxSubProjects = 4;

// The index of a record or group that is not in the file yet.
inline constexpr int kNewRecord = -1;

using UserFields = std::array<std::string, kUserFieldCount>;

struct GroupEntry {
    std::string id;
    std::string name;
    PermissionBits permissions;
    NotificationBits notifications;
    int index = kNewRecord;

    bool operator==(const GroupEntry&) const = default;
};

struct UserDatabaseHeader {
    std::vector<GroupEntry> groups;
    UserFields field_names;
};

struct UserRecord {
    std::string id;
    std::string name;
    std::string password;  // scrambled
    UserFields fields;
    PermissionBits permissions;
    NotificationBits notifications;
    int group = 0;  // look it up with UserDatabase::GroupAt: the group may not exist
    bool disabled = false;
    int index = kNewRecord;

    bool operator==(const UserRecord&) const = default;
};

struct SubProjectEntry {
    std::string id;  // the short name
    std::string name;

    bool operator==(const SubProjectEntry&) const = default;
};

struct ProjectRecord {
    std::string id;
    std::string name;
    std::vector<int> users;  // record indexes, for UserDatabase::UserAt
    std::vector<SubProjectEntry> sub_projects;
    int index = kNewRecord;

    // Null when there is no such sub-project.
    const SubProjectEntry* SubProjectAt(int sub_project) const;
    bool operator==(const ProjectRecord&) const = default;
};

// A mail address that is no user of the team.
struct AddressEntry {
    std::string id;
    std::string name;
};

enum class UserRecordType { User = 1, DisabledUser = 2, Project = 3, Address = 5 };
UserRecordType user_record_type(std::string_view record);

std::string encode(const UserDatabaseHeader& header);
std::string encode(const UserRecord& user);
std::string encode(const ProjectRecord& project);

// Those that can fail do so when a count is out of range.
std::optional<UserDatabaseHeader> decode_user_header(std::string_view bytes);
UserRecord decode_user(std::string_view record, int index);
std::optional<ProjectRecord> decode_project(std::string_view record, int index);
AddressEntry decode_address(std::string_view record);

}  // namespace dbase
