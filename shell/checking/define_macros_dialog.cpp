/*
 * Shows the defines and undefines of one configuration layer as two editable lists in a modal
 * dialog. Each list has a ListEditor that is tied to its own control ids and its own prompt, and
 * the dialog passes commands on to them.
 */
#include "shell/checking/define_macros_dialog.h"

#include "shell/checking/list_editor.h"
#include "shell/checking/option_ids.h"

namespace shell {
namespace {

using namespace option_id;
using namespace ui::layout;

constexpr int kHelpDefines = 301;
constexpr ListButtons kDefineButtons{kFirstNew, kFirstEdit, kFirstDelete};
constexpr ListButtons kUndefineButtons{kSecondNew, kSecondEdit, kSecondDelete};

// There is no Cancel button, because changes reach the layer at once and closing has nothing left
// to confirm.
const ui::DialogTemplate kDefineDialog{"DFLTDEFINE",
                                       "Define Macros",
                                       {
                                           editable_list("De&fines:", kFirstList, kDefineButtons, 44, 6),
                                           editable_list("&Undefines:", kSecondList, kUndefineButtons, 44, 6),
                                           buttons({ok("Close"), help()}),
                                       }};

class DefineMacrosDialog : public WLModalDialog {
public:
    DefineMacrosDialog(WLWin& parent, checker::ConfigLayer& layer)
        : WLModalDialog(kDefineDialog, &parent, kHelpDefines),
          defines_(*this, kFirstList, kDefineButtons, layer.defines,
                   text_prompt(*this, "DLGEDDEFINE", "Edit Define", "&Define:")),
          undefines_(*this, kSecondList, kUndefineButtons, layer.undefines,
                     text_prompt(*this, "DLGEDUNDEFINE", "Edit UnDefine", "&Undefine:")) {}

    // Each editor gets the command in turn and the first to return true ends the search. What
    // neither takes, such as Close and Help, goes to the base class.
    bool OnCommand(int id, int code) override {
        return defines_.OnCommand(id, code) || undefines_.OnCommand(id, code) ||
               WLModalDialog::OnCommand(id, code);
    }

private:
    // The lists are filled here because their controls don't exist yet while the constructor runs.
    void OnInitDialog() override {
        defines_.Show();
        undefines_.Show();
    }

    ListEditor defines_;
    ListEditor undefines_;
};

}  // namespace

void edit_defines(WLWin& parent, checker::ConfigLayer& layer) {
    DefineMacrosDialog(parent, layer).Run();
}

}  // namespace shell
