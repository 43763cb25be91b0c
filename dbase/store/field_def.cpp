/*
 * Keeps a field's choices as one text joined by semicolons and moves whole definitions to and from
 * their fixed-width form. Splitting, counting and finding choices all go through visit_choices, so
 * they agree on which ones exist and in what order. The reader and the writer must stay in step,
 * byte for byte.
 */
#include "dbase/store/field_def.h"

#include <algorithm>

namespace dbase {
namespace {

constexpr char kChoiceSeparator = ';';
constexpr std::size_t kGapAfterSize = 16;

// Visits the choices that are not empty, in order, until the visitor returns true.
template <class Visitor>
void visit_choices(std::string_view choices, Visitor visit) {
    while (!choices.empty()) {
        const std::string_view choice = choices.substr(0, choices.find(kChoiceSeparator));
        if (!choice.empty() && visit(choice)) return;
        // The last choice has no separator behind it, so stepping one past it has to be cut to
        // what is left.
        choices.remove_prefix(std::min(choice.size() + 1, choices.size()));
    }
}

}  // namespace

std::string FieldDef::PlainName() const {
    std::string plain = name;
    std::erase(plain, '&');
    return plain;
}

void FieldDef::SetChoices(const std::vector<std::string>& list) {
    choices.clear();
    for (const std::string& choice : list) {
        const std::string joined = choices.empty() ? choice : choices + kChoiceSeparator + choice;
        // The joined text must stay below the field's width to leave room for the terminator. A
        // choice too long to fit is passed over, but a shorter one after it may still go in.
        if (joined.size() < kChoicesWidth) choices = joined;
    }
    // Counted from the joined text, so dropped and empty choices are not included.
    size = static_cast<int>(split_choices(choices).size());
}

FieldDefs default_fields() {
    // The other twelve fields stay Unassigned. The two strings have size 0, which EditLength turns
    // into the longest length allowed.
    return {{
        {FieldType::ChoiceList, "&Disposition", 3, "Closed;Open;Deferred"},
        {FieldType::ChoiceList, "&Severity", 4, "Low;Normal;Urgent;Critical"},
        {FieldType::String, "&Record #"},
        {FieldType::String, "&Comment"},
    }};
}

std::vector<std::string> split_choices(std::string_view choices) {
    std::vector<std::string> list;
    visit_choices(choices, [&](std::string_view choice) {
        list.emplace_back(choice);
        return false;
    });
    return list;
}

int choice_place(std::string_view choices, std::string_view text) {
    int place = 0;
    bool found = false;
    visit_choices(choices, [&](std::string_view choice) {
        found = choice == text;
        // Counts the choices passed before the match. In "Low;;High" the empty one is not visited,
        // so "High" is at place 1, just as in split_choices.
        place += !found;
        return found;
    });
    return found ? place : -1;
}

const char* field_type_name(FieldType type) {
    // In the order of FieldType, whose value is the index, so a new type needs its name at the
    // same place.
    static constexpr const char* kNames[] = {"", "String", "Date", "Date-time", "Choice list", "Check box"};
    return kNames[static_cast<int>(type)];
}

void write_field_def(ByteWriter& out, const FieldDef& field) {
    // A definition takes 308 bytes: 2 + 32 + 1 + 16 + 256 + 1.
    out.U16(static_cast<int>(field.type));
    out.Text(field.name, kFieldNameWidth);
    out.U8(field.size);
    out.Zeros(kGapAfterSize);
    out.Text(field.choices, kChoicesWidth);
    out.Zeros(1);
}

std::optional<FieldDef> read_field_def(ByteReader& in) {
    FieldDef field{.type = static_cast<FieldType>(in.U16())};
    // The number is read unsigned, so only its upper end needs checking. After a failure the
    // reader stands just behind the type, not at the next definition.
    if (field.type > FieldType::CheckBox) return std::nullopt;
    field.name = in.Text(kFieldNameWidth);
    field.size = in.U8();
    in.Skip(kGapAfterSize);
    field.choices = in.Text(kChoicesWidth);
    in.Skip(1);
    return field;
}

}  // namespace dbase
