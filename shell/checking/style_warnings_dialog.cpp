// Style Warnings, with the size from which a function counts as large.
#include "shell/checking/option_ids.h"
#include "shell/checking/switches_dialog.h"
#include "shell/checking/warnings_dialogs.h"

namespace shell {
namespace {

using namespace option_id;
using namespace ui::layout;
using checker::Switch;

constexpr int kHelpStyleWarnings = 322;
// Has a name because the size field follows this box, both in the layout and in
// FollowLargeFunctions.
constexpr int kLargeFunctions = 829;
// The first eight entries make the left column and the rest the right one. Moving an entry in the
// table can therefore move it to the other column.
constexpr size_t kLayoutBoxes = 8;

// The order matters in two places. The refining box 850 must stay directly behind 825, the box it
// depends on, and kLargeFunctions must stay last so that the size field below the column continues
// its text.
constexpr SwitchBox kBoxes[] = {
    {820, "'{' advised after '&for'", Switch::ForBraces},
    {821, "'{' advised after '&else'", Switch::ElseBraces},
    {822, "'{' advised after '&while'", Switch::WhileBraces},
    {823, "'{' advised after '&if'", Switch::IfBraces},
    {824, "' ' advised after &operator", Switch::Spacing},
    {825, "Empty body of &loop or condition", Switch::EmptyBodies},
    {850, "&Legal empty body is {} not ;", Switch::AllowEmptyBraces, SwitchBox::Kind::Refining},
    {826, "Use of '&register'", Switch::RegisterUse},
    {831, "Suggest symbols which should be &static", Switch::SuggestStatic},
    {841, "&Note static names matching globals", Switch::StaticsMatchingGlobals},
    {832, "Report symbols defined but never &used", Switch::UnusedNames},
    {833, "Report &redefined library symbols", Switch::LibraryRedefinitions},
    {834, "Report possible unintended &assignments", Switch::UnintendedAssignments},
    {828, "Report nested &comments", Switch::NestedComments},
    {827, "Report ANSI &trigraphs", Switch::Trigraphs},
    {kLargeFunctions, "Function &body larger than:", Switch::LargeFunctions},
};

const ui::DialogTemplate kStyleDialog{
    "STYLEWARNINGS",
    "Style Warnings",
    {
        row({column({switch_column(std::span(kBoxes).first(kLayoutBoxes)), stretch()}),
             column({switch_column(std::span(kBoxes).subspan(kLayoutBoxes)),
                     row({label("").Width(2), edit(kLargeFunctionLines, 7), label("lines"), stretch()})})}),
        buttons({ok("Close"), help()}),
    }};

class StyleWarningsDialog : public SwitchesDialog {
public:
    StyleWarningsDialog(WLWin& parent, checker::WarningSwitchTable& switches)
        : SwitchesDialog(kStyleDialog, parent, kHelpStyleWarnings, kBoxes, switches) {
        // The size is a number and not a switch, so it is bound to its field here instead of
        // having an entry in the table.
        Bind({make_edit(kLargeFunctionLines, switches.large_function_lines, 6)});
    }

    bool OnCommand(int id, int code) override {
        // The box is also in the table, so the command still goes on to the base class after the
        // size field has been updated.
        if (id == kLargeFunctions) FollowLargeFunctions();
        return SwitchesDialog::OnCommand(id, code);
    }

private:
    void OnReady() override {
        // The base class sets the check marks, so it must run before FollowLargeFunctions reads
        // one of them.
        SwitchesDialog::OnReady();
        FollowLargeFunctions();
    }

    void FollowLargeFunctions() { EnableItem(kLargeFunctionLines, IsChecked(kLargeFunctions)); }
};

}  // namespace

void edit_style_warnings(WLWin& parent, checker::ConfigLayer& layer) {
    // The result of Run isn't needed, since SwitchesDialog::OnOk writes the switches into the
    // layer itself.
    StyleWarningsDialog(parent, layer.switches).Run();
}

}  // namespace shell
