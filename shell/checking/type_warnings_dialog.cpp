// Type Warnings, with the list of the type names that are exempt from them.
#include "shell/checking/list_editor.h"
#include "shell/checking/option_ids.h"
#include "shell/checking/switches_dialog.h"
#include "shell/checking/warnings_dialogs.h"

namespace shell {
namespace {

using namespace option_id;
using namespace ui::layout;
using checker::Switch;

constexpr int kHelpTypeWarnings = 323;
constexpr ListButtons kNameButtons{kFirstNew, kFirstEdit, kFirstDelete};

// Box 798 must stay directly behind 787, which it refines. Its value is a pointer to a bool member
// instead of a Switch, so is_checked and store reach it through the other alternative of the
// variant.
constexpr SwitchBox kBoxes[] = {
    {786, "'en&um' was typedefed", Switch::EnumTypedefs},
    {787, "'&struct' was typedefed in lowercase", Switch::StructTypedefs},
    {798, "'&struct' typedefs should be uppercase", &checker::WarningSwitchTable::upper_case_struct_typedefs,
     SwitchBox::Kind::Refining},
    {788, "P&rimitive type was typedefed", Switch::PrimitiveTypedefs},
    {789, "&Pointer type was typedefed", Switch::PointerTypedefs},
    {790, "&Complex type was typedefed", Switch::GeneralTypedefs},
    {791, "&Mixing pointers to signed/unsigned char", Switch::MixedCharPointers},
    {792, "Constant is &long (requires 'L' suffix)", Switch::LongConstants},
    {793, "&Report enumeration misuse", Switch::EnumMisuse},
};

const ui::DialogTemplate kTypeDialog{
    "TYPEWARNINGS",
    "Type Warnings",
    {
        row({switch_column(kBoxes), editable_list("Don't &warn about:", kIgnoredTypes, kNameButtons, 24, 8)}),
        buttons({ok("Close"), help()}),
    }};

// Joins two independent editors of one configuration layer: the base class handles the check
// boxes, and names_ handles the list of exempt type names with its three buttons.
class TypeWarningsDialog : public SwitchesDialog {
public:
    TypeWarningsDialog(WLWin& parent, checker::ConfigLayer& layer)
        : SwitchesDialog(kTypeDialog, parent, kHelpTypeWarnings, kBoxes, layer.switches),
          names_(*this, kIgnoredTypes, kNameButtons, layer.exempt_type_names,
                 text_prompt(*this, "DLGEDIGNORE", "Edit Type Name", "&Name:"), ListEditor::Order::Sorted) {}

    bool OnCommand(int id, int code) override {
        // The list editor sees each command first. What it takes ends there, and the rest, clicks
        // on the check boxes included, goes to the base class.
        return names_.OnCommand(id, code) || SwitchesDialog::OnCommand(id, code);
    }

private:
    // Fills the list here and leaves OnReady to the base class, which loads the check boxes there.
    // An override of OnReady in this class would have to call the base version.
    void OnInitDialog() override { names_.Show(); }

    ListEditor names_;
};

}  // namespace

// The layer must outlive the dialog, which works on its switches through a reference.
void edit_type_warnings(WLWin& parent, checker::ConfigLayer& layer) {
    TypeWarningsDialog(parent, layer).Run();
}

}  // namespace shell
