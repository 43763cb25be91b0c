#include "dbase/store/field_def.h"

#include <algorithm>

namespace dbase {
namespace {

constexpr char kChoiceSeparator = ';';
constexpr std::size_t kGapAfterSize = 16;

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
        if (joined.size() < kChoicesWidth) choices = joined;
    }
    size = static_cast<int>(split_choices(choices).size());
}

FieldDefs default_fields() {
    return {{
        {FieldType::ChoiceList, "&Disposition", 3, "Closed;Open;Deferred"},
        {FieldType::ChoiceList, "&Severity", 4, "Low;Normal;Urgent;Critical"},
        {FieldType::String, "&Record #"},
        {FieldType::String, "&Comment"},
    }};
}

std::vector<std::string> split_choices(std::string_view choices) {
    std::vector<std::string> list;
    while (!choices.empty()) {
        const std::string_view choice = choices.substr(0, choices.find(kChoiceSeparator));
        if (!choice.empty()) list.emplace_back(choice);
        choices.remove_prefix(std::min(choice.size() + 1, choices.size()));
    }
    return list;
}

const char* field_type_name(FieldType type) {
    static constexpr const char* kNames[] = {"", "String", "Date", "Date-time", "Choice list", "Check box"};
    return kNames[static_cast<int>(type)];
}

void write_field_def(ByteWriter& out, const FieldDef& field) {
    out.U16(static_cast<int>(field.type));
    out.Text(field.name, kFieldNameWidth);
    out.U8(field.size);
    out.Zeros(kGapAfterSize);
    out.Text(field.choices, kChoicesWidth);
    out.Zeros(1);
}

std::optional<FieldDef> read_field_def(ByteReader& in) {
    FieldDef field{.type = static_cast<FieldType>(in.U16())};
    if (field.type > FieldType::CheckBox) return std::nullopt;
    field.name = in.Text(kFieldNameWidth);
    field.size = in.U8();
    in.Skip(kGapAfterSize);
    field.choices = in.Text(kChoicesWidth);
    in.Skip(1);
    return field;
}

}  // namespace dbase
