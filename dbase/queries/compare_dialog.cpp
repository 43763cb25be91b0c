/*
 * Asks for one condition on a field and returns it as a query node, or nothing when cancelled. The
 * field is first reduced to a definition, which decides the controls that the shared field
 * functions show, fill and read. The chosen test, the field's position and the entered text then
 * make up the node.
 */
#include "dbase/queries/compare_dialog.h"

#include "dbase/team/field_controls.h"
#include "winpp/ui/dialog.h"

namespace dbase {
namespace {

using namespace ui::layout;

constexpr int kHelpCompare = 333;
// Must agree with the number of labels in the "Test for" group.
constexpr int kTestCount = 3;
constexpr FieldIds kValueIds = field_ids(0);

// clang-format off
const ui::DialogTemplate kCompareDialog{"DLGQUERYCOMPARE", "Compare", {
    form({label("Field name:"), value(kIdComparedName, 32), label("Field Type:"), value(kIdComparedType, 32)}),
    radio_group(kIdTestFor, "Test for", {"Equal", "Not Equal", "Contains"}),
    group("With", {row({field_label(kValueIds), field_value_controls(kValueIds, 32)})}),
    check(kIdCompareMatchCase, "Match upper/lower case"),
    buttons({ok(), cancel(), help("Help")}),
}};
// clang-format on

// Whatever isn't chosen is compared as a string.
FieldDef definition_for(const FieldAccessor& field) {
    FieldDef definition = field.kind == FieldKind::Choice ? field.definition : FieldDef{FieldType::String};
    // Set separately because the plain string definition starts without a name.
    definition.name = field.name;
    return definition;
}

class CompareDialog : public WLModalDialog {
public:
    CompareDialog(WLWin* owner, const FieldAccessor& field, const std::string& value)
        : WLModalDialog(kCompareDialog, owner, kHelpCompare),
          position_(field.position),
          definition_(definition_for(field)),
          value_{0, value} {
        // Replaces the value passed in. Choices are separated by ';', so "Low;High" gives "Low";
        // without a ';' the find returns npos and the whole text is taken.
        if (definition_.type == FieldType::ChoiceList)
            value_.text = definition_.choices.substr(0, definition_.choices.find(';'));
        Bind({make_radio_group(kIdTestFor, test_, kTestCount),
              make_button(kIdCompareMatchCase, query_match_case)});
    }

    std::optional<QueryNode> Ask() {
        if (!Run()) return std::nullopt;
        // The number of the radio button is cast directly, so the order of the buttons must match
        // the values of QueryOp.
        return QueryNode{static_cast<QueryOp>(test_), position_, value_.text};
    }

private:
    void OnInitDialog() override {
        SetItemText(kIdComparedName, definition_.PlainName());
        SetItemText(kIdComparedType, field_type_name(definition_.type));
        show_field_controls(definition_, *this, kValueIds);
        set_field_value(definition_, *this, kValueIds, value_);
    }

    // Puts the focus on the control that belongs to the type; string fields use the edit box.
    void OnReady() override {
        switch (definition_.type) {
        case FieldType::ChoiceList: return FocusItem(kValueIds.Combo());
        case FieldType::CheckBox: return FocusItem(kValueIds.CheckBox());
        default: return FocusItem(kValueIds.Edit());
        }
    }

    // Reads the controls while the dialog still exists, because Ask uses value_ after Run has
    // returned. No input is refused here.
    bool OnOk() override {
        get_field_value(definition_, *this, kValueIds, value_);
        return true;
    }

    int position_;
    FieldDef definition_;
    CustomValue value_;
    int test_ = static_cast<int>(QueryOp::OpEqual);
};

}  // namespace

std::optional<QueryNode> run_compare_dialog(WLWin* owner, const FieldAccessor& field,
                                            const std::string& value) {
    return CompareDialog(owner, field, value).Ask();
}

}  // namespace dbase
