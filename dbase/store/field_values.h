// Whether a custom field can hold what was typed into it.
#pragma once

#include "dbase/store/problem_record.h"

namespace dbase {

// The choice of a value whose text is none of its field's choices.
inline constexpr int kNoChoice = 0xFF;

int find_choice(const FieldDef& field, std::string_view text);

// Tells the user what is wrong, or asks about a value that is not among the choices.
[[nodiscard]] bool validate_field_value(const FieldDef& field, const CustomValue& value);

}  // namespace dbase
