// What a user or work group may do, and what a user wants to hear about.
#pragma once

#include <cstdint>

namespace dbase {

// The values are bit numbers in the users file.
enum class Permission {
    CreateProjects,
    EditProjects,
    CreateUsers,
    EditUsers,
    CreateGroups,
    EditGroups,
    OriginateReports,
    SpecifyFieldNames,
    // When a record is submitted.
    SetOriginator,
    SetOriginationDate,
    SetAssignee,
    SetDisposition,
    SetClassification,
    // On any record.
    ChangeOriginator,
    ChangeOriginationDate,
    ChangeAssignee,
    ChangeDisposition,
    ChangeClassification,
    ChangeReports,
    ChangeNotes,
    AddAttachments,
    // On the records assigned to the user.
    AssigneeChangeOriginator,
    AssigneeChangeOriginationDate,
    AssigneeChangeAssignee,
    AssigneeChangeDisposition,
    AssigneeChangeClassification,
    AssigneeChangeReports,
    AssigneeChangeNotes,
    AssigneeAddAttachments,
};

enum class Notification {
    OriginatedRecordChanges,
    OriginatedRecordClosed,
    AnyRecordOriginated,
    AnyRecordChanged,
    AnyRecordClosed,
    AssignedRecordChanges,
    AssignedRecordClosed,
    NewlyAssigned,
    Reassigned,
    OriginatedByYou,
    // Kept with the others, though nothing shows or tests it.
    Reserved,
};

template <typename Bit>
struct BitSet {
    std::uint32_t mask = 0;

    constexpr bool Has(Bit bit) const { return (mask & MaskOf(bit)) != 0; }
    constexpr void Set(Bit bit, bool on = true) { mask = on ? mask | MaskOf(bit) : mask & ~MaskOf(bit); }
    bool operator==(const BitSet&) const = default;

    static constexpr BitSet All() { return {0xFFFFFFFF}; }
    static constexpr std::uint32_t MaskOf(Bit bit) { return std::uint32_t{1} << static_cast<int>(bit); }
};

using PermissionBits = BitSet<Permission>;
using NotificationBits = BitSet<Notification>;

}  // namespace dbase
