/*
 * Builds the table through which a field position leads to a name, a kind and a way to read the
 * value from a record. The fixed fields come first and the custom ones follow in the order of
 * their definitions, so a position is also the index of its entry. A caller looks at the kind of
 * an entry and then asks TimeStamp or Text for the value; both choose the record's member by
 * position.
 */
#include "dbase/queries/field_table.h"

#include <algorithm>

#include "winpp/base/text.h"

namespace dbase {
namespace {

struct FieldStyle {
    const char* name;
    FieldKind kind;
};

// In the order of FieldPosition, because build_field_table takes each position from the row's
// place here. A row moved on its own would read another field's value under its name.
constexpr FieldStyle kFixedFields[kFirstCustomPosition] = {
    {"Originator", FieldKind::User},         {"Originated", FieldKind::TimeStamp},
    {"Description", FieldKind::Description}, {"Assignee", FieldKind::User},
    {"Assigner", FieldKind::User},           {"Assigned", FieldKind::TimeStamp},
    {"Closed", FieldKind::TimeStamp},        {"Modified", FieldKind::TimeStamp},
};

// By FieldType. The names are for fields that have none of their own.
constexpr FieldStyle kCustomFields[] = {
    {"Unassigned field %d", FieldKind::Text}, {"String field %d", FieldKind::Text},
    {"Date field %d", FieldKind::Date},       {"Time field %d", FieldKind::TimeOfDay},
    {"Choice field %d", FieldKind::Choice},   {"Check field %d", FieldKind::Choice},
};

// A stored definition has none, or those left over from when the field was a choice list.
constexpr char kCheckBoxChoices[] = "0;1";

}  // namespace

std::string FieldAccessor::PlainName() const {
    return FieldDef{.name = name}.PlainName();
}

// A fixed field that has no text falls to the default and gives an empty view: Closed, at position
// 6, has the custom index 6 - 8 = -2.
std::string_view FieldAccessor::Text(const ProblemRecordView& record) const {
    switch (position) {
    case kOriginatorPosition: return record.Originator();
    case kAssigneePosition: return record.Assignee();
    case kAssignerPosition: return record.Assigner();
    default: return CustomField() >= 0 ? record.Value(CustomField()) : std::string_view();
    }
}

Time FieldAccessor::TimeStamp(const ProblemRecordView& record) const {
    switch (position) {
    case kOriginatedPosition: return record.Originated();
    case kAssignedPosition: return record.Assigned();
    case kClosedPosition: return record.Closed();
    case kModifiedPosition: return record.Modified();
    default: return 0;
    }
}

FieldTable build_field_table(const FieldDefs& definitions) {
    FieldTable table;
    for (const FieldStyle& field : kFixedFields)
        table.push_back({static_cast<int>(table.size()), field.name, field.kind});
    for (int i = 0; i < kFieldCount; ++i) {
        FieldDef definition = definitions[i];
        if (definition.type == FieldType::CheckBox) definition.choices = kCheckBoxChoices;
        // The type is used as an index, so kCustomFields needs a row for each FieldType, in the
        // same order.
        const FieldStyle& style = kCustomFields[static_cast<int>(definition.type)];
        // An unassigned field gets the numbered name even if its definition still holds one. At i
        // = 2 that is "Unassigned field 3", at position 10.
        const bool is_named = definition.type != FieldType::Unassigned && !definition.name.empty();
        table.push_back({kFirstCustomPosition + i,
                         is_named ? definition.name : format_text(style.name, i + 1), style.kind,
                         definition});
    }
    return table;
}

bool has_field(const Columns& columns, int position) {
    return std::ranges::find(columns, position, &Column::field) != columns.end();
}

}  // namespace dbase
