// The users file: the team's work groups, users and projects, held in memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dbase/store/record_file.h"
#include "dbase/store/user_records.h"

namespace dbase {

// What the lookups return is valid until the file is changed or read again: copy what must last longer.
// The changing members are for use inside RecordFile::Change; administration.h has the checked changes.
// They change only the copy in memory: nothing reaches the disk until Save writes the whole file.
class UserDatabase : public RecordFile {
public:
    static constexpr RecordFormat kFormat{"0017", kUserHeaderLength, kUserRecordLength};

    UserDatabase(std::string path, std::string user_id)
        : RecordFile(std::move(path), std::move(user_id), kFormat, kInMemoryLocked) {}

    // All in file order.
    const std::vector<GroupEntry>& Groups() const { return header_.groups; }
    const std::vector<UserRecord>& Users() const { return users_; }
    const std::vector<ProjectRecord>& Projects() const { return projects_; }
    const std::vector<AddressEntry>& Addresses() const { return addresses_; }
    const UserFields& FieldNames() const { return header_.field_names; }

    // Null when the index is out of range, or that of another kind of record.
    const GroupEntry* GroupAt(int index) const;
    const UserRecord* UserAt(int index) const;
    const ProjectRecord* ProjectAt(int index) const;

    // By id, ignoring case. Disabled users are not found.
    const GroupEntry* FindGroup(std::string_view id) const;
    const UserRecord* FindUser(std::string_view id) const;
    const ProjectRecord* FindProject(std::string_view id) const;
    // The user, even a disabled one, with that id; else with that name; else with either containing it.
    const UserRecord* MatchUser(std::string_view pattern) const;
    // The enabled and disabled users of the project, in its order.
    std::vector<const UserRecord*> UsersOf(const ProjectRecord& project) const;

    os::Status AddGroup(const GroupEntry& group);
    os::Status SetGroup(int index, const GroupEntry& group);
    void SetFieldNames(const UserFields& names);
    // These replace the record of that index, or add one for kNewRecord, and return the index.
    os::Result<int> PutUser(const UserRecord& user) { return Put(user.index, encode(user)); }
    os::Result<int> PutProject(const ProjectRecord& project) { return Put(project.index, encode(project)); }

private:
    bool OnRead() override;
    os::Result<int> Put(int index, std::string_view record);

    UserDatabaseHeader header_;
    std::vector<UserRecord> users_;
    std::vector<ProjectRecord> projects_;
    std::vector<AddressEntry> addresses_;
};

os::Status create_user_database(std::string_view path, std::string_view creator);

}  // namespace dbase
