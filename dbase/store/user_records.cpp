/*
 * Translates work groups, users, projects and addresses between their structs and the fixed byte
 * layouts of the users file. The encoders append values to a ByteWriter in file order and pad to
 * fixed offsets; the decoders read the same order back, so a change on one side needs its match on
 * the other. Small templates share the id and name pair and the two masks among the record kinds.
 * Tables start with a count, which encoding caps and decoding checks before it reads the entries.
 */
#include "dbase/store/user_records.h"

#include <algorithm>

#include "dbase/store/bytes.h"

namespace dbase {
namespace {

constexpr std::size_t kTypeLength = 2;
// The count takes 2 bytes and 16 groups take 50 each (9 + 32 + 1 + 4 + 4), so a full table ends at
// 802, just short of this offset.
constexpr std::size_t kFieldNamesOffset = 803;
// Counted from the start of the record: type 2, names 41, count 2 and 172 users of 2 bytes end at
// 389, so a full user table stays clear of it.
constexpr std::size_t kSubProjectsOffset = 391;

template <typename Named>
void write_names(ByteWriter& out, const Named& named) {
    out.Text(named.id, kIdWidth);
    out.Text(named.name, kNameWidth);
}

template <typename Named>
void read_names(ByteReader& in, Named& named) {
    named.id = in.Text(kIdWidth);
    named.name = in.Text(kNameWidth);
}

template <typename Holder>
void write_masks(ByteWriter& out, const Holder& holder) {
    out.U32(holder.permissions.mask);
    out.U32(holder.notifications.mask);
}

template <typename Holder>
void read_masks(ByteReader& in, Holder& holder) {
    holder.permissions.mask = in.U32();
    holder.notifications.mask = in.U32();
}

void write_fields(ByteWriter& out, const UserFields& fields) {
    for (const std::string& field : fields)
        out.Text(field, kNameWidth);
}

void read_fields(ByteReader& in, UserFields& fields) {
    for (std::string& field : fields)
        field = in.Text(kNameWidth);
}

// Writes the count of a table, which never exceeds the room that the table has.
template <typename Entry>
int write_count(ByteWriter& out, const std::vector<Entry>& table, int room) {
    // Callers must loop to the returned count, not to the table's size: with 18 groups and room
    // for 16, both the stored count and the loop stop at 16.
    const int count = std::min(static_cast<int>(table.size()), room);
    out.U16(count);
    return count;
}

// Scrambling turns some accented letters into zero, so only the zeros at the end are filling.
std::string read_password(ByteReader& in) {
    // The last byte is left out as the terminator's place. If the rest is zeros, find_last_not_of
    // gives npos, and npos + 1 wraps to 0, which makes the password empty.
    const std::string_view field = in.Bytes(kPasswordWidth).substr(0, kPasswordWidth - 1);
    return std::string(field.substr(0, field.find_last_not_of('\0') + 1));
}

}  // namespace

// The pointer leads into sub_projects, so it holds only until that vector changes.
const SubProjectEntry* ProjectRecord::SubProjectAt(int sub_project) const {
    return sub_project >= 0 && sub_project < std::ssize(sub_projects) ? &sub_projects[sub_project] : nullptr;
}

// The number is cast unchecked, so the result may be none of the enumerators.
UserRecordType user_record_type(std::string_view record) {
    return static_cast<UserRecordType>(u16_at(record, 0));
}

std::string encode(const UserDatabaseHeader& header) {
    ByteWriter out;
    const int count = write_count(out, header.groups, kMaxGroups);
    for (int i = 0; i < count; ++i) {
        write_names(out, header.groups[i]);
        out.Zeros(1);
        write_masks(out, header.groups[i]);
    }
    // Covers the unused group slots, so the field names land at the same offset for 0 groups as
    // for 16.
    out.FillTo(kFieldNamesOffset);
    write_fields(out, header.field_names);
    out.FillTo(kUserHeaderLength);
    return out.Take();
}

// Needs at least 803 bytes, since substr throws std::out_of_range when the offset lies past the
// end.
std::optional<UserDatabaseHeader> decode_user_header(std::string_view bytes) {
    ByteReader in(bytes);
    UserDatabaseHeader header;
    const int count = in.U16();
    // Refused before the loop: a 17th group would be read from bytes that belong to the field
    // names.
    if (count > kMaxGroups) return std::nullopt;
    for (int i = 0; i < count; ++i) {
        // The index is the group's position in the table; the bytes don't hold it.
        GroupEntry& group = header.groups.emplace_back(GroupEntry{.index = i});
        read_names(in, group);
        in.Skip(1);
        read_masks(in, group);
    }
    ByteReader names(bytes.substr(kFieldNamesOffset));
    read_fields(names, header.field_names);
    return header;
}

std::string encode(const UserRecord& user) {
    ByteWriter out;
    // The disabled flag has no byte of its own: it is carried by the record type, and decode_user
    // gets it back from there.
    out.U16(static_cast<int>(user.disabled ? UserRecordType::DisabledUser : UserRecordType::User));
    write_names(out, user);
    out.Text(user.password, kPasswordWidth);
    write_fields(out, user.fields);
    write_masks(out, user);
    out.U8(user.group);
    out.FillTo(kUserRecordLength);
    return out.Take();
}

UserRecord decode_user(std::string_view record, int index) {
    UserRecord user{.disabled = user_record_type(record) == UserRecordType::DisabledUser, .index = index};
    ByteReader in(record.substr(kTypeLength));
    read_names(in, user);
    user.password = read_password(in);
    read_fields(in, user.fields);
    read_masks(in, user);
    user.group = in.U8();
    return user;
}

std::string encode(const ProjectRecord& project) {
    ByteWriter out;
    out.U16(static_cast<int>(UserRecordType::Project));
    write_names(out, project);
    const int users = write_count(out, project.users, kMaxProjectUsers);
    for (int i = 0; i < users; ++i)
        out.U16(project.users[i]);
    out.FillTo(kSubProjectsOffset);
    const int sub_projects = write_count(out, project.sub_projects, kMaxSubProjects);
    for (int i = 0; i < sub_projects; ++i) {
        write_names(out, project.sub_projects[i]);
        out.Zeros(1);
    }
    out.FillTo(kUserRecordLength);
    return out.Take();
}

std::optional<ProjectRecord> decode_project(std::string_view record, int index) {
    ProjectRecord project{.index = index};
    ByteReader in(record.substr(kTypeLength));
    read_names(in, project);
    const int users = in.U16();
    if (users > kMaxProjectUsers) return std::nullopt;
    for (int i = 0; i < users; ++i)
        project.users.push_back(in.U16());

    // A second reader is needed because the user table is rarely full: after 3 users the first
    // reader stands at byte 51, while this table starts at 391.
    ByteReader table(record.substr(kSubProjectsOffset));
    const int sub_projects = table.U16();
    if (sub_projects > kMaxSubProjects) return std::nullopt;
    for (int i = 0; i < sub_projects; ++i) {
        read_names(table, project.sub_projects.emplace_back());
        table.Skip(1);
    }
    return project;
}

AddressEntry decode_address(std::string_view record) {
    AddressEntry address;
    ByteReader in(record.substr(kTypeLength));
    read_names(in, address);
    return address;
}

}  // namespace dbase
