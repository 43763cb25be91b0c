// A dialog whose business is one choice from a list, so that a double click on a row is as good as OK.
#pragma once

#include "winpp/ui/dialog.h"

class ListChoiceDialog : public WLModalDialog {
public:
    using WLModalDialog::WLModalDialog;

    bool OnCommand(int id, int code) override {
        return code == ui::LBN_DBLCLK ? WLModalDialog::OnCommand(kIdOk, ui::BN_CLICKED)
                                      : WLModalDialog::OnCommand(id, code);
    }
};
