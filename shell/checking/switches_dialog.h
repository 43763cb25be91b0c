// The base of the three dialogs of warning switches: a table of check boxes, some of which refine another.
#pragma once

#include <span>
#include <variant>

#include "checker/config/warning_switches.h"
#include "winpp/ui/dialog.h"

namespace shell {

struct SwitchBox {
    enum class Kind {
        Plain,
        Inverted,  // checked while the switch is off
        Refining,  // can be on only while the box before it is
    };
    using Flag = bool checker::WarningSwitchTable::*;

    int id;
    const char* text;
    std::variant<checker::Switch, Flag> value;
    Kind kind = Kind::Plain;
};

// A column of the boxes, the refining ones indented.
ui::DialogItem switch_column(std::span<const SwitchBox> boxes);

// The table of switches changes only when the dialog ends with its Close button.
class SwitchesDialog : public WLModalDialog {
public:
    SwitchesDialog(const ui::DialogTemplate& layout, WLWin& parent, int help_context,
                   std::span<const SwitchBox> boxes, checker::WarningSwitchTable& switches);

    bool OnCommand(int id, int code) override;

protected:
    void OnReady() override;
    bool OnOk() override;

private:
    void FollowMasters();

    std::span<const SwitchBox> boxes_;
    checker::WarningSwitchTable& switches_;
};

}  // namespace shell
