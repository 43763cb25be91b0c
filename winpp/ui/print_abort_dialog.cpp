/*
 * Shows a print job's document name and page, and turns Cancel into a flag that belongs to the
 * caller. The flag is held by reference, so it must outlive the dialog. Setting it stops nothing
 * by itself; the printing code has to test it.
 */
#include "winpp/ui/print_abort_dialog.h"

#include <algorithm>

#include "winpp/base/text.h"

namespace {

using namespace ui::layout;

enum AbortItem { kDocumentName = 564, kProgress = 565 };

const ui::DialogTemplate kAbortDialog{"DLGPRINTABORT",
                                      "Printing",
                                      {
                                          value(kDocumentName, 40).With(ui::SS_CENTER),
                                          value(kProgress, 40).With(ui::SS_CENTER),
                                          buttons({default_button(kIdCancel, "Cancel")}),
                                      }};

}  // namespace

WLPrintAbortDialog::WLPrintAbortDialog(WLWin* parent, std::string document_name, int page_count,
                                       bool& aborted)
    : WLModelessDialog(kAbortDialog, parent),
      document_name_(std::move(document_name)),
      page_count_(page_count),
      aborted_(aborted) {
    OutliveWindow();
}

void WLPrintAbortDialog::OnInitDialog() {
    SetItemText(kDocumentName, document_name_);
    ShowPage(1);
}

void WLPrintAbortDialog::ShowPage(int page) {
    // A count of 0 leaves the text alone. The page is capped, because the caller announces the
    // next page after each one: after the third of 3 pages, ShowPage(4) still shows 3 of 3.
    if (page_count_ > 0)
        SetItemText(kProgress, format_text("Page %d of %d", std::min(page, page_count_), page_count_));
}

bool WLPrintAbortDialog::OnCommand(int id, int code) {
    if (id != kIdCancel) return false;
    aborted_ = true;
    return WLModelessDialog::OnCommand(id, code);
}
