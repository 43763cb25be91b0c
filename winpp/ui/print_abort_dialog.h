// The dialog that shows a print job's progress and lets the user cancel it.
#pragma once

#include <string>

#include "winpp/ui/dialog.h"

class WLPrintAbortDialog : public WLModelessDialog {
public:
    // Cancel sets `aborted`. The dialog is not deleted with its window.
    WLPrintAbortDialog(WLWin* parent, std::string document_name, int page_count, bool& aborted);

    void ShowPage(int page);
    bool OnCommand(int id, int code) override;

private:
    void OnInitDialog() override;

    std::string document_name_;
    int page_count_;
    bool& aborted_;
};
