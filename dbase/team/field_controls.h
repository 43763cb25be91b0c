// The controls by which a dialog shows a custom field: a label, and whichever of a check box, an edit and
// a combo box suits the field's type.
#pragma once

#include "dbase/store/problem_record.h"
#include "platform/ui/dialog_template.h"

class WLDialog;

namespace dbase {

// The five consecutive ids of one field.
struct FieldIds {
    int first;

    constexpr int InUse() const { return first; }  // only the designer has this one
    constexpr int Label() const { return first + 1; }
    constexpr int CheckBox() const { return first + 2; }
    constexpr int Edit() const { return first + 3; }
    constexpr int Combo() const { return first + 4; }
};

// Fields count from 0.
constexpr FieldIds field_ids(int field) {
    return {1312 + 5 * field};
}

// For templates: two cells of a grid.
ui::DialogItem field_label(FieldIds ids);
ui::DialogItem field_value_controls(FieldIds ids, int width);

void show_field_controls(const FieldDef& field, WLDialog& dialog, FieldIds ids);
// Also shows the field's name.
void set_field_value(const FieldDef& field, WLDialog& dialog, FieldIds ids, const CustomValue& value);
// The value of an unassigned field is left as it is.
void get_field_value(const FieldDef& field, const WLDialog& dialog, FieldIds ids, CustomValue& value);
void show_example_field(const FieldDef& field, WLDialog& dialog, FieldIds ids);

}  // namespace dbase
