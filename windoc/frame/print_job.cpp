/*
 * Prints text with the user's page settings. print_lines runs a whole job: start_print_job opens
 * the document and lays out the page, the pages are counted, the lines are printed and
 * end_print_job closes the document.
 */
#include "windoc/frame/print_job.h"

#include <algorithm>

#include "windoc/document/editor_settings.h"
#include "winpp/base/message.h"
#include "winpp/base/text.h"
#include "winpp/ui/app.h"
#include "winpp/ui/main_win.h"

namespace {

constexpr int kWidestMarginInches = 999;

void report_printer_failure() {
    show_message("Printer", Icon::Stop, "The printer is not responding.");
}

double inches(std::string_view margin) {
    return margin_hundredths(margin) / 100.0;
}

}  // namespace

// Digit by digit: as a binary fraction 0.29 would be cut to 0.28.
int margin_hundredths(std::string_view inches) {
    // Without a point the decimals are empty, and the added "00" ensures that two characters can
    // be read. "1.5" gives 100 + 50 = 150, and "2" gives 200.
    const size_t point = std::min(inches.find('.'), inches.size());
    const std::string decimals = std::string(inches.substr(std::min(point + 1, inches.size()))) + "00";
    int hundredths = std::clamp(leading_int(inches), 0, kWidestMarginInches) * 100;
    if (is_digit(decimals[0]))
        hundredths += (decimals[0] - '0') * 10 + (is_digit(decimals[1]) ? decimals[1] - '0' : 0);
    return hundredths;
}

bool start_print_job(WLTextPrinter& printer, const std::string& file_name) {
    printer.SelectScreenFont(shared_font(SharedFont::Print).Description());
    const ui::Printer::Start start = printer.StartDoc(file_name);
    if (start == ui::Printer::Start::Failed) report_printer_failure();
    // A cancelled start ends here without a message.
    if (start != ui::Printer::Start::Started) return false;

    // The settings go in after the defaults, so that they prevail, and before Layout, which works
    // from them.
    printer.SetDefaults(file_name);
    PageFormat& format = printer.format;
    format.header = print_settings.header;
    format.footer = print_settings.footer;
    format.line_numbers = print_settings.number_lines;
    format.wrap = print_settings.wrap_lines;
    format.left_margin = printer.InchesToColumns(inches(print_settings.left_margin));
    format.right_margin = printer.InchesToColumns(inches(print_settings.right_margin));
    format.header_lines = printer.InchesToLines(inches(print_settings.top_margin));
    format.footer_lines = printer.InchesToLines(inches(print_settings.bottom_margin));
    printer.Layout();
    return true;
}

bool end_print_job(WLPrinterDC& printer) {
    const bool printed = printer.EndDoc();
    // An abort is no failure to report, though the result is still false.
    if (!printed && !printer.IsAborted()) report_printer_failure();
    return printed;
}

bool print_lines(WLTextPrinter& printer, const std::string& file_name, int tab_width, int line_count,
                 const std::function<std::string(int)>& line_at) {
    if (!start_print_job(printer, file_name)) return false;
    printer.SetTabWidth(tab_width);
    // line_at serves both the count and the printing, so it must give the same text for a line
    // each time.
    printer.format.last_page = printer.CountPages(line_count, line_at);
    printer.BeginPrinting(main_window(), file_name, printer.format.last_page);
    // An empty text still prints one line, a single space. Leaving the loop early also goes
    // through end_print_job.
    for (int line = 0; line < std::max(line_count, 1) && printer.CanGoOn(); ++line) {
        printer.PrintLine(line < line_count ? line_at(line) : " ");
    }
    return end_print_job(printer);
}
