// The definitions of a sub-project's sixteen custom fields.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/store/bytes.h"

namespace dbase {

inline constexpr int kFieldCount = 16;
// The fields with a meaning of their own, counted from 0.
inline constexpr int kDispositionField = 0;
inline constexpr int kClassificationField = 1;
inline constexpr int kRecordNumberField = 2;

inline constexpr int kMaxEditLength = 63;
inline constexpr std::size_t kFieldNameWidth = 32;
inline constexpr std::size_t kChoicesWidth = 256;

// A DateTime field holds a time of day only.
enum class FieldType { Unassigned, String, Date, DateTime, ChoiceList, CheckBox };

struct FieldDef {
    FieldType type = FieldType::Unassigned;
    std::string name;  // an '&' marks the access key
    int size = 0;      // the edit length of a string, or the number of values to choose from
    std::string choices;

    int EditLength() const { return size == 0 || size > kMaxEditLength ? kMaxEditLength : size; }
    // The name without its '&', for logs, printouts and headings.
    std::string PlainName() const;
    // Joins the choices in order, leaving out each one that no longer fits.
    void SetChoices(const std::vector<std::string>& list);

    bool operator==(const FieldDef&) const = default;
};

using FieldDefs = std::array<FieldDef, kFieldCount>;

FieldDefs default_fields();
std::vector<std::string> split_choices(std::string_view choices);
// The place of the text among split_choices, without making the list; -1 when it is none of them.
int choice_place(std::string_view choices, std::string_view text);
// "String", "Date" and so on; empty for an unassigned field.
const char* field_type_name(FieldType type);

void write_field_def(ByteWriter& out, const FieldDef& field);
// Fails for a type that does not exist.
std::optional<FieldDef> read_field_def(ByteReader& in);

}  // namespace dbase
