/*
 * Keeps a decoded copy of the users file beside the raw records of RecordFile. OnRead builds the
 * copy from the header data and the records, and the lookups return pointers into it. A changed
 * user or project is stored as a raw record first and the copy is then rebuilt, while a changed
 * group or field name is made in the decoded header and encoded back. Either way both forms must
 * agree, because Save knows only the raw one.
 */
#include "dbase/store/user_database.h"

#include <algorithm>
#include <limits>

#include "winpp/base/text.h"

namespace dbase {
namespace {

// A project names its users by 16-bit record indexes.
constexpr int kMaxRecords = std::numeric_limits<std::uint16_t>::max() + 1;

// The result points into the vector, so it lasts only until the entries change.
template <typename Entry, typename Test>
const Entry* first_where(const std::vector<Entry>& entries, Test test) {
    const auto found = std::ranges::find_if(entries, test);
    return found == entries.end() ? nullptr : &*found;
}

template <typename Entry>
const Entry* with_index(const std::vector<Entry>& entries, int index) {
    // A binary search, so the entries must be in rising order of index. With indexes 0, 2 and 5, a
    // search for 3 stops at 5, which is not equal, and gives null.
    const auto found = std::ranges::lower_bound(entries, index, {}, &Entry::index);
    return found == entries.end() || found->index != index ? nullptr : &*found;
}

// Where several entries share an id, the first in the file wins.
template <typename Entry>
const Entry* with_id(const std::vector<Entry>& entries, std::string_view id) {
    return first_where(entries, [&](const Entry& entry) { return equal_ignoring_case(entry.id, id); });
}

bool contains_ignoring_case(std::string_view text, std::string_view part) {
    return to_lower(text).find(to_lower(part)) != std::string::npos;
}

}  // namespace

bool UserDatabase::OnRead() {
    const std::optional<UserDatabaseHeader> header = decode_user_header(HeaderData());
    if (!header) return false;
    header_ = *header;
    // Put runs this again on a filled copy, so the old entries must go. Pointers from earlier
    // lookups end here.
    users_.clear();
    projects_.clear();
    addresses_.clear();
    // All kinds share one numbering: a user, a project and a user give users with indexes 0 and 2.
    // Going through the records in order keeps each list sorted for with_index.
    for (int index = 0; index < Count(); ++index) {
        const os::Result<std::string> record = GetRecord(index);
        if (!record) return false;
        switch (user_record_type(*record)) {
        case UserRecordType::User:
        case UserRecordType::DisabledUser: users_.push_back(decode_user(*record, index)); break;
        case UserRecordType::Address: addresses_.push_back(decode_address(*record)); break;
        case UserRecordType::Project:
            const std::optional<ProjectRecord> project = decode_project(*record, index);
            // A single bad project makes the whole file count as damaged.
            if (!project) return false;
            projects_.push_back(*project);
            break;
        }
    }
    return true;
}

const GroupEntry* UserDatabase::GroupAt(int index) const {
    return with_index(header_.groups, index);
}

const UserRecord* UserDatabase::UserAt(int index) const {
    return with_index(users_, index);
}

const ProjectRecord* UserDatabase::ProjectAt(int index) const {
    return with_index(projects_, index);
}

const GroupEntry* UserDatabase::FindGroup(std::string_view id) const {
    return with_id(header_.groups, id);
}

const UserRecord* UserDatabase::FindUser(std::string_view id) const {
    return first_where(
        users_, [&](const UserRecord& user) { return !user.disabled && equal_ignoring_case(user.id, id); });
}

const ProjectRecord* UserDatabase::FindProject(std::string_view id) const {
    return with_id(projects_, id);
}

const UserRecord* UserDatabase::MatchUser(std::string_view pattern) const {
    // An empty pattern would be contained in every id and name.
    if (pattern.empty()) return nullptr;
    // A disabled user's id may have been given to someone else.
    if (const UserRecord* user = FindUser(pattern)) return user;
    // Only a disabled user can still match here.
    if (const UserRecord* user = with_id(users_, pattern)) return user;
    const auto has_name = [&](const UserRecord& user) { return equal_ignoring_case(user.name, pattern); };
    // A full name goes before a partial one, so "Ann" finds the user of that name even when
    // "Joanna" comes earlier in the file.
    if (const UserRecord* user = first_where(users_, has_name)) return user;
    return first_where(users_, [&](const UserRecord& user) {
        return contains_ignoring_case(user.id, pattern) || contains_ignoring_case(user.name, pattern);
    });
}

std::vector<const UserRecord*> UserDatabase::UsersOf(const ProjectRecord& project) const {
    std::vector<const UserRecord*> users;
    for (const int index : project.users) {
        // Indexes that lead to no user are passed over, so the result can be shorter than the
        // project's list.
        if (const UserRecord* user = UserAt(index)) users.push_back(user);
    }
    return users;
}

os::Status UserDatabase::AddGroup(const GroupEntry& group) {
    // A group's index is also its position in the vector, which SetGroup relies on.
    const int index = static_cast<int>(header_.groups.size());
    if (index == kMaxGroups) return os::Error::DiskFull;
    // An empty entry, so that SetGroup finds the index it is to fill.
    header_.groups.push_back({.index = index});
    return SetGroup(index, group);
}

os::Status UserDatabase::SetGroup(int index, const GroupEntry& group) {
    if (!GroupAt(index)) return os::Error::NotFound;
    header_.groups[index] = group;
    // The caller's group may carry another index, which must not replace that of its place.
    header_.groups[index].index = index;
    SetHeaderData(encode(header_));
    return {};
}

void UserDatabase::SetFieldNames(const UserFields& names) {
    header_.field_names = names;
    SetHeaderData(encode(header_));
}

os::Result<int> UserDatabase::Put(int index, std::string_view record) {
    if (index == kNewRecord) {
        // Records of every kind count towards the limit; the highest index is 65535.
        if (Count() >= kMaxRecords) return os::Error::DiskFull;
        const os::Result<int> added = AddRecord(record);
        if (!added) return added;
        index = *added;
    } else if (const os::Status replaced = PutRecord(index, record); !replaced) {
        return replaced;
    }
    // Decodes what was really stored, so the copy is what a later read would give. The caller's
    // record is no longer needed by now, even if it came from an entry that this clears.
    if (!OnRead()) return os::Error::BadFormat;
    return index;
}

os::Status create_user_database(std::string_view path, std::string_view creator) {
    // The default header is stored encoded, so that the first OnRead has one to decode.
    return RecordFile::Create(path, creator, UserDatabase::kFormat, encode(UserDatabaseHeader{}));
}

}  // namespace dbase
