#include "dbase/store/field_values.h"

#include <algorithm>

#include "dbase/store/date_text.h"
#include "winpp/base/message.h"

namespace dbase {

int find_choice(const FieldDef& field, std::string_view text) {
    const int place = choice_place(field.choices, text);
    return place < 0 ? kNoChoice : place;
}

bool validate_field_value(const FieldDef& field, const CustomValue& value) {
    std::string_view text = value.text;
    const char* name = field.name.c_str();
    if (field.type == FieldType::Date && !text.empty() && !parse_date(text)) {
        warning_box("Date Error", "Field '%s' date is not valid.", name);
        return false;
    }
    if (field.type == FieldType::DateTime && !text.empty() && !parse_time(text, current_time())) {
        warning_box("Time Error", "Field '%s' time is not valid.", name);
        return false;
    }
    return field.type != FieldType::ChoiceList || find_choice(field, text) != kNoChoice ||
           show_message("Choice Error", Buttons::YesNo, "Field '%s' value is not in choice list. Use anyway?",
                        name) == Answer::Yes;
}

}  // namespace dbase
