// The named fields of a problem record, through which queries, columns, sorting, import and export reach it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dbase/store/problem_record.h"

namespace dbase {

// Saved setups name a field by its position.
enum FieldPosition {
    kOriginatorPosition,
    kOriginatedPosition,
    kDescriptionPosition,
    kAssigneePosition,
    kAssignerPosition,
    kAssignedPosition,
    kClosedPosition,
    kModifiedPosition,
    kFirstCustomPosition,
    kFieldTableSize = kFirstCustomPosition + kFieldCount,
};

// A check box counts as a Choice.
enum class FieldKind { Text, Choice, Date, TimeOfDay, User, Description, TimeStamp };

struct FieldAccessor {
    int position = 0;
    std::string name;  // with its '&', as queries spell it
    FieldKind kind = FieldKind::Text;
    FieldDef definition;  // of a custom field

    // Counted from 0; negative for the fixed fields.
    int CustomField() const { return position - kFirstCustomPosition; }
    std::string PlainName() const;

    // The stored id of a User, or the value of a custom field.
    std::string_view Text(const ProblemRecordView& record) const;
    Time TimeStamp(const ProblemRecordView& record) const;
};

// Indexed by position.
using FieldTable = std::vector<FieldAccessor>;

FieldTable build_field_table(const FieldDefs& definitions);

// One field of an arrangement.
struct Column {
    // Passes over one field of an imported line.
    static constexpr int kSkip = -1;

    int field = kSkip;  // else a valid position
    int value = 0;      // the width of a heading, or whether a sort is descending

    bool IsSkip() const { return field == kSkip; }
    bool operator==(const Column&) const = default;
};

using Columns = std::vector<Column>;

bool has_field(const Columns& columns, int position);

}  // namespace dbase
