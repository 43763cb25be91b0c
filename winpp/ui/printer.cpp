/*
 * Prints a document page by page, with an optional dialog for cancelling, and builds a printer of
 * plain text lines on top. The order is StartDoc, drawing with NewFrame after each page, then
 * EndDoc; BeginPrinting comes before the pages if the dialog is wanted. A cancel and a printer
 * failure are kept apart in two flags, and CanGoOn is true while neither is set.
 */
#include "winpp/ui/printer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "winpp/base/error_handler.h"
#include "winpp/ui/app.h"
#include "winpp/ui/print_abort_dialog.h"

namespace {

constexpr double kScreenDotsPerInch = 96;

// Margins come from the user, and may be anything.
int whole_cells(double dots, int cell, int limit) {
    // The limit is applied before the cast, since converting a double too large for an int is
    // undefined. Zero, negative and NaN all fail the test and give 0; 48 dots in cells of 10 give
    // 4.
    return dots > 0 ? static_cast<int>(std::min<double>(dots / cell, limit)) : 0;
}

}  // namespace

WLPrinterDC::WLPrinterDC() : WLPrinterDC(std::make_shared<ui::Printer>()) {}

// The aliasing pointer refers to the page but shares ownership of the printer, which keeps the
// printer alive while the canvas is held.
WLPrinterDC::WLPrinterDC(const std::shared_ptr<ui::Printer>& printer)
    : WLDC(std::shared_ptr<ui::Canvas>(printer, &printer->Page())), printer_(*printer) {}

WLPrinterDC::~WLPrinterDC() {
    if (started_) printer_.AbortDoc();
    EndPrinting();
}

void WLPrinterDC::SelectScreenFont(ui::LogFont description) {
    // A height of 16 becomes 100 on a printer with 600 dots per inch: 16 * 600 / 96.
    description.height =
        static_cast<int>(std::lround(description.height * Canvas().DotsPerInch() / kScreenDotsPerInch));
    SelectObject(WLFont(description));
}

void WLPrinterDC::BeginPrinting(WLWin* owner, std::string_view document_name, int page_count) {
    if (!wl_assert(!abort_dialog_, "DlgAbort == 0")) return;
    aborted_ = false;
    focus_ = ui::get_focus();
    abort_dialog_ =
        std::make_unique<WLPrintAbortDialog>(owner, std::string(document_name), page_count, aborted_);
    abort_dialog_->Create();
    // Not just a document window: no command at all may run while the pages are drawn.
    owner_ = owner ? owner->Handle() : ui::Window{};
    while (ui::parent_window(owner_) && ui::window_kind(owner_) != ui::WindowKind::Dialog)
        owner_ = ui::parent_window(owner_);
    ui::enable_window(owner_, false);
}

void WLPrinterDC::EndPrinting() {
    if (!abort_dialog_) return;
    // The owner is enabled before the dialog goes, and the focus returns last, only if its window
    // still exists.
    ui::enable_window(std::exchange(owner_, {}), true);
    abort_dialog_.reset();
    if (ui::is_window(focus_)) ui::set_focus(focus_);
}

void WLPrinterDC::LetUserAbort() {
    if (!abort_dialog_) return;
    abort_dialog_->ShowPage(frames_ + 1);
    // Cancel can take effect here, while pending messages are pumped: the dialog then sets
    // aborted_ through its reference.
    if (WLApp::Current() && app().PumpPending()) aborted_ = true;
}

ui::Printer::Start WLPrinterDC::StartDoc(std::string_view name) {
    const ui::Printer::Start start = printer_.StartDoc(name);
    frames_ = 0;
    started_ = start == ui::Printer::Start::Started;
    aborted_ = start == ui::Printer::Start::Cancelled;
    failed_ = start == ui::Printer::Start::Failed;
    return start;
}

bool WLPrinterDC::NewFrame() {
    if (!CanGoOn()) return false;
    failed_ = !printer_.EndPage();
    ++frames_;
    LetUserAbort();
    return CanGoOn();
}

bool WLPrinterDC::EndDoc() {
    // Ending a document that never started is a failure, unless the user cancelled. Clearing
    // started_ also keeps the destructor from aborting a document that has been dealt with.
    if (!std::exchange(started_, false))
        failed_ = !aborted_;
    else if (CanGoOn())
        failed_ = !printer_.EndDoc();
    else
        printer_.AbortDoc();
    EndPrinting();
    return CanGoOn();
}

void WLLinePrinter::MeasurePage() {
    const ui::TextMetrics metrics = Metrics();
    const ui::Size page = Canvas().Extent();
    line_height_ = std::max(1, metrics.height + metrics.external_leading);
    char_width_ = std::max(1, metrics.average_width);
    // One row is held back: a page of 600 dots with lines of 20 gives 29 rows, not 30.
    lines_per_page_ = std::max(1, page.height / line_height_ - 1);
    columns_ = std::max(1, page.width / char_width_ - 1);
    current_line_ = 0;
}

int WLLinePrinter::InchesToColumns(double inches) const {
    return whole_cells(inches * Canvas().DotsPerInch(), char_width_, columns_);
}

int WLLinePrinter::InchesToLines(double inches) const {
    return whole_cells(inches * Canvas().DotsPerInch(), line_height_, lines_per_page_);
}

bool WLLinePrinter::PrintLine(std::string_view text) {
    if (text.starts_with('\f')) {
        NewPage();
        text.remove_prefix(std::min(text.find_first_not_of('\f'), text.size()));
        if (text.empty()) return CanGoOn();
    }
    // The break waits for the next line, so text that exactly fills its last page is not followed
    // by an empty one.
    if (current_line_ >= lines_per_page_) NewPage();
    if (CanGoOn()) TabbedTextOut({0, line_height_ * current_line_++}, text);
    return CanGoOn();
}

bool WLLinePrinter::NewPage() {
    current_line_ = 0;
    return NewFrame();
}

bool WLLinePrinter::EndDoc() {
    if (current_line_ > 0) NewPage();
    return WLPrinterDC::EndDoc();
}
