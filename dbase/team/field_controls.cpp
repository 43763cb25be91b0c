/*
 * Shows a custom field in a dialog and reads its value back. A field owns a label, an edit, a
 * combo box and a check box at fixed ids, and its type decides which of them are visible. Showing
 * the controls and filling them are separate steps; the example display does both with a sample
 * value. Reading back picks the control by the same types.
 */
#include "dbase/team/field_controls.h"

#include "dbase/store/field_values.h"
#include "winpp/base/string_array.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace dbase {
namespace {

using namespace ui::layout;

bool is_typed_in(FieldType type) {
    return type == FieldType::String || type == FieldType::Date || type == FieldType::DateTime;
}

std::string example_text(const FieldDef& field) {
    switch (field.type) {
    case FieldType::String: return "Example entry";
    case FieldType::Date: return "1/1/95";
    case FieldType::DateTime: return "1/1/95 00:00:00";
    // "Red;Blue" gives "Red". Without a semicolon, find returns npos and the whole text is taken.
    case FieldType::ChoiceList: return field.choices.substr(0, field.choices.find(';'));
    case FieldType::CheckBox: return "0";
    case FieldType::Unassigned: break;
    }
    return {};
}

void set_value_text(WLDialog& dialog, int id, const std::string& text) {
    dialog.SetItemText(id, text);
    ui::edit_limit_text(dialog.Item(id), kMaxEditLength);
}

}  // namespace

ui::DialogItem field_label(FieldIds ids) {
    return label(ids.Label(), "");
}

ui::DialogItem field_value_controls(FieldIds ids, int width) {
    // The three controls share one grid cell. The edit starts visible and the others hidden, until
    // show_field_controls applies the type.
    return row(
        {edit(ids.Edit(), width), combo(ids.Combo(), width).Hidden(), check(ids.CheckBox(), "").Hidden()});
}

void show_field_controls(const FieldDef& field, WLDialog& dialog, FieldIds ids) {
    const bool is_choice = field.type == FieldType::ChoiceList;
    // A check box carries the field's name itself, so the separate label is hidden for it. An
    // unassigned field hides all four controls.
    dialog.HideItem(ids.Label(), !is_choice && !is_typed_in(field.type));
    dialog.HideItem(ids.CheckBox(), field.type != FieldType::CheckBox);
    dialog.HideItem(ids.Edit(), !is_typed_in(field.type));
    dialog.HideItem(ids.Combo(), !is_choice);
}

void set_field_value(const FieldDef& field, WLDialog& dialog, FieldIds ids, const CustomValue& value) {
    if (field.type == FieldType::ChoiceList) {
        const int choice = find_choice(field, value.text);
        dialog.FillList(ids.Combo(), StringArray(split_choices(field.choices)),
                        choice == kNoChoice ? ui::kNoRow : choice);
        // Set after the list is filled, so a text that is none of the present choices is still
        // shown.
        set_value_text(dialog, ids.Combo(), value.text);
    } else if (field.type == FieldType::CheckBox) {
        // "0" clears the box and any other leading number checks it, which matches the "0" and "1"
        // that get_field_value writes.
        dialog.SetChecked(ids.CheckBox(), leading_int(value.text) != 0);
    } else {
        set_value_text(dialog, ids.Edit(), value.text);
    }
    dialog.SetItemText(field.type == FieldType::CheckBox ? ids.CheckBox() : ids.Label(), field.name);
}

void get_field_value(const FieldDef& field, const WLDialog& dialog, FieldIds ids, CustomValue& value) {
    if (field.type == FieldType::ChoiceList) {
        const std::string text = dialog.ItemText(ids.Combo());
        // The value keeps both the choice's number and its text; the number is looked up from the
        // full text, before the cut to kMaxEditLength.
        value = {find_choice(field, text), text.substr(0, kMaxEditLength)};
    } else if (field.type == FieldType::CheckBox) {
        const int checked = dialog.IsChecked(ids.CheckBox());
        value = {checked, std::to_string(checked)};
    } else if (is_typed_in(field.type)) {
        value = {0, dialog.ItemText(ids.Edit()).substr(0, kMaxEditLength)};
    }
}

void show_example_field(const FieldDef& field, WLDialog& dialog, FieldIds ids) {
    show_field_controls(field, dialog, ids);
    set_field_value(field, dialog, ids, {0, example_text(field)});
}

}  // namespace dbase
