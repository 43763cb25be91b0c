/*
 * Runs the dialog that edits one custom field definition. The dialog works on its own copy of the
 * definition, with the length and the list of choices held apart from it until OK folds them back
 * in. Changes of type, name or choices pass through the Show methods, which refresh the controls
 * and redraw the example. The caller's definition is replaced when the dialog is accepted.
 */
#include "dbase/team/configure_field_dialog.h"

#include <algorithm>

#include "dbase/team/field_controls.h"
#include "dbase/team/team_dialog.h"

namespace dbase {
namespace {

using namespace ui::layout;

constexpr FieldIds kExample = field_ids(0);
constexpr int kMaxLengthDigits = 3;
// In the order of the list of types.
constexpr FieldType kTypes[] = {FieldType::String, FieldType::Date, FieldType::DateTime,
                                FieldType::ChoiceList, FieldType::CheckBox};

// clang-format off
const ui::DialogTemplate kChoiceNameDialog{"DLGEDITCHOICE", "Choice Name", {
    form({label("&Choice:"), edit(kIdChoiceName, 32)}),
    buttons({ok(), cancel(), help()}),
}};

const ui::DialogTemplate kConfigureFieldDialog{"DLGCONFIGFIELD", "Configure Field", {
    form({label("Field &type:"), drop_list(kIdFieldType, 16),
          label("Field &name:"), edit(kIdFieldName, 32),
          label(kIdEditLengthLabel, "Edit &length:"), row({edit(kIdEditLength, 4), stretch()})}),
    group(kIdChoiceGroup, "Choices", {
        row({list(kIdChoices, 30, 7),
             button_column({button(kIdNewChoice, "New"), button(kIdEditChoice, "Edit"),
                            button(kIdDeleteChoice, "Delete"), button(kIdChoiceUp, "Up"),
                            button(kIdChoiceDown, "Down")})})}),
    group("Example", {form({field_label(kExample), field_value_controls(kExample, 20)})}),
    buttons({ok("Set"), cancel(), help()}),
}};
// clang-format on

// A choice must fit the value of a record, and can't hold the character that ends it in the definition.
std::optional<std::string> ask_choice_name(WLWin* parent, std::string name) {
    // The edit is bound to the local copy of the name, so the caller's string is untouched. An
    // empty name counts as Cancel.
    WLModalDialog dialog(kChoiceNameDialog, parent, kHelpChoiceName,
                         {make_edit(kIdChoiceName, name, kMaxEditLength)});
    if (!dialog.Run() || name.empty()) return std::nullopt;
    // "Red;Blue" becomes "Red,Blue"; left alone, it would split into two choices when the
    // definition is read back.
    std::ranges::replace(name, ';', ',');
    return name;
}

class ConfigureFieldDialog : public WLModalDialog {
public:
    ConfigureFieldDialog(WLWin* parent, const FieldDef& field)
        : WLModalDialog(kConfigureFieldDialog, parent, kHelpConfigureField), field_(field) {
        Bind({make_edit(kIdFieldName, field_.name, kFieldNameWidth - 1),
              make_edit(kIdEditLength, length_, kMaxLengthDigits)});
    }

    const FieldDef& Field() const { return field_; }

private:
    void OnReady() override {
        StringArray types;
        for (const FieldType type : kTypes)
            types.Add(field_type_name(type));
        // The row is the type's position in kTypes. The field must already have one of those
        // types: for another, find returns the end, which gives 5, one past the last row.
        FillList(kIdFieldType, types, static_cast<int>(std::ranges::find(kTypes, field_.type) - kTypes));
        ShowChoices(0);
        ShowType();
        FocusItem(kIdFieldType);
    }

    bool OnCommand(int id, int code) override {
        if (id == kIdFieldType && code == ui::CBN_SELCHANGE) {
            ChooseType(SelectedRow(kIdFieldType));
        } else if (id == kIdFieldName && code == ui::EN_CHANGE) {
            ShowExample();
        } else if (id == kIdNewChoice) {
            // A double click on a choice is turned into the Edit button. Ids that ChangeChoice
            // doesn't take, and its buttons while no choice is selected, go on to the base class.
            NewChoice();
        } else if (!ChangeChoice(id == kIdChoices && code == ui::LBN_DBLCLK ? kIdEditChoice : id)) {
            return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

    bool OnOk() override {
        // Three digits allow up to 999, so the length is capped here. Date and DateTime leave the
        // size as it was.
        if (field_.type == FieldType::String) field_.size = std::min(length_, kMaxEditLength);
        if (field_.type == FieldType::ChoiceList) field_.SetChoices(choices_);
        if (field_.type == FieldType::CheckBox) field_.size = 2;
        return true;
    }

    void ChooseType(int row) {
        if (row == ui::kNoRow) return;
        // Rows of the list and entries of kTypes share one order, so the row serves directly as
        // the index.
        field_.type = kTypes[row];
        // A size kept for another type says nothing about a text length, so a switch to String
        // starts from the maximum.
        if (field_.type == FieldType::String) SetItemText(kIdEditLength, std::to_string(kMaxEditLength));
        ShowType();
    }

    void NewChoice() {
        // The new choice goes below the selected one: with the first of three selected, it is
        // inserted at index 1. The row is taken before the name dialog runs.
        const int row = SelectedRow(kIdChoices) + 1;
        const std::optional<std::string> name = ask_choice_name(this, "");
        if (!name) return;
        choices_.insert(choices_.begin() + row, *name);
        ShowChoices(row);
    }

    // False when the button is none of those that work on the selected choice.
    bool ChangeChoice(int button) {
        int row = SelectedRow(kIdChoices);
        if (row == ui::kNoRow) return false;
        switch (button) {
        case kIdEditChoice:
            // On Cancel, value_or puts the old name back, so the choice stays as it was.
            choices_[row] = ask_choice_name(this, choices_[row]).value_or(choices_[row]);
            break;
        // The row number is kept, so the selection passes to the choice that moves up into the
        // gap, if there is one.
        case kIdDeleteChoice: choices_.erase(choices_.begin() + row); break;
        case kIdChoiceUp: row = MoveChoice(row, row - 1); break;
        case kIdChoiceDown: row = MoveChoice(row, row + 1); break;
        default: return false;
        }
        ShowChoices(row);
        return true;
    }

    // Returns the row where the choice ends up, so the selection follows it. At either end of the
    // list nothing moves and the old row comes back.
    int MoveChoice(int from, int to) {
        if (to < 0 || to >= std::ssize(choices_)) return from;
        std::swap(choices_[from], choices_[to]);
        return to;
    }

    void ShowType() {
        HideItems({kIdEditLengthLabel, kIdEditLength}, field_.type != FieldType::String);
        HideItems({kIdChoiceGroup, kIdChoices, kIdNewChoice, kIdEditChoice, kIdDeleteChoice, kIdChoiceUp,
                   kIdChoiceDown},
                  field_.type != FieldType::ChoiceList);
        ShowExample();
    }

    void ShowChoices(int selected) {
        FillList(kIdChoices, StringArray(choices_), selected);
        ShowExample();
    }

    void ShowExample() {
        // Takes the name from the control, so the example follows the typing. The temporary
        // definition keeps unconfirmed choices out of field_.
        FieldDef example{field_.type, ItemText(kIdFieldName)};
        example.SetChoices(choices_);
        show_example_field(example, *this, kExample);
    }

    // Must be declared before length_ and choices_, whose initial values are computed from it.
    FieldDef field_;
    int length_ = field_.EditLength();
    std::vector<std::string> choices_ = split_choices(field_.choices);
};

}  // namespace

void configure_field(WLWin* parent, FieldDef& field) {
    ConfigureFieldDialog dialog(parent, field);
    if (dialog.Run()) field = dialog.Field();
}

}  // namespace dbase
