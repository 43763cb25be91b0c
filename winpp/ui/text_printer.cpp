/*
 * Prints source lines on pages with header, footer, margins, wrapping and line numbers, for a
 * chosen range of pages. PrintLine cuts a line into rows, and PrintRow closes and opens pages
 * around them. Pages are laid out and numbered whether wanted or not; only drawing and NewFrame
 * depend on IsPageWanted, which lets CountPages run the same code without output. A current line
 * of 0 means that no page is open. The font must be selected before Layout, which measures with
 * it.
 */
#include "winpp/ui/text_printer.h"

#include <algorithm>

#include "platform/os/clock.h"
#include "winpp/base/text.h"

namespace {

constexpr int kSmallestBody = 2;
constexpr int kTabWidthForZero = 4;
constexpr int kHeaderRow = 1;
// Six characters, as wide as the line number prefix up to 9999, so that wrapped text lines up with
// the first row.
constexpr char kContinuationMarker[] = "----> ";

int even_body(int room) {
    // Rounds down to an even number: 57 gives 56, and anything below 2, negative included, gives
    // 2.
    return std::max(kSmallestBody, room - room % 2);
}

std::string date_text() {
    const os::LocalTime today = os::to_local_time(os::now());
    return format_text("%d/%d/%d", today.month, today.day, today.year % 100);
}

}  // namespace

PageLayout PageLayout::For(const PageFormat& format, int lines_per_page, int columns) {
    PageLayout layout;
    // The row lost to rounding goes to the header: 60 lines with a header of 3 and a footer of 2
    // leave 55, so the body gets 54, the footer 2 and the header 4.
    layout.body_lines = even_body(lines_per_page - format.header_lines - format.footer_lines);
    const int spare_lines = std::max(0, lines_per_page - layout.body_lines);
    layout.footer_lines = std::min(format.footer_lines, spare_lines);
    layout.header_lines = spare_lines - layout.footer_lines;
    layout.body_columns = even_body(columns - format.left_margin - format.right_margin);
    layout.left_margin = std::min(format.left_margin, std::max(0, columns - layout.body_columns));
    return layout;
}

void WLTextPrinter::SetDefaults(std::string file_name) {
    // Resets the rest of the format too, so changes belong after this call, and new margins need
    // another Layout.
    format = {.file_name = std::move(file_name)};
    tab_width_ = kDefaultTabWidth;
    page_ = 1;
    source_line_ = 0;
    Layout();
}

void WLTextPrinter::Layout() {
    MeasurePage();
    layout_ = PageLayout::For(format, LinesPerPage(), Columns());
}

void WLTextPrinter::SetTabWidth(int width) {
    // The width must stay above zero, because ExpandTabs divides by it.
    tab_width_ = width > 0 ? width : kTabWidthForZero;
}

std::string WLTextPrinter::ExpandTabs(std::string_view text) const {
    std::string expanded;
    for (const char c : text) {
        // Fills up to the next tab stop: with a width of 8, a tab after 3 characters gives 5
        // blanks, and one after 8 gives 8.
        if (c == '\t')
            expanded.append(tab_width_ - expanded.size() % tab_width_, ' ');
        else
            expanded += c;
    }
    return expanded;
}

// Goes through the motions of printing, so that the count can't differ from the real thing.
int WLTextPrinter::CountPages(int line_count, const std::function<std::string(int)>& line_at) {
    counting_ = true;
    for (int i = 0; i < line_count; ++i)
        PrintLine(line_at(i));
    EndPage();
    // EndPage has already moved on to the next number, so three pages leave page_ at 4. Text
    // without any rows counts as one page.
    const int pages = std::max(1, page_ - 1);
    counting_ = false;
    page_ = 1;
    source_line_ = 0;
    return pages;
}

bool WLTextPrinter::IsPageWanted() const {
    return !counting_ && CanGoOn() && page_ >= format.first_page && page_ <= format.last_page;
}

bool WLTextPrinter::PrintLine(std::string_view text) {
    // Lines that hold only a form feed use up a number too; continuation rows don't.
    ++source_line_;
    // A form feed ends the page, and whatever follows it on the line starts the next one.
    if (text.starts_with('\f')) {
        EndPage();
        // The feeds after the first would each end an empty page, which ends nothing.
        text.remove_prefix(std::min(text.find_first_not_of('\f'), text.size()));
        if (text.empty() || !CanGoOn()) return CanGoOn();
    }

    // Expanded before the prefix is added, so tab stops count from the start of the text and not
    // from the line number.
    const std::string expanded = ExpandTabs(text);
    std::string_view rest = expanded;
    std::string prefix = format.line_numbers ? format_text("%4d  ", source_line_) : "";
    // With 20 body columns and a prefix of 6, a line of 30 characters becomes rows of 14, 14 and
    // 2. Without wrapping the loop runs once and the rest is dropped.
    do {
        // At least one character, or a page narrower than the prefix would never end.
        const size_t room = std::max(1, layout_.body_columns - static_cast<int>(prefix.size()));
        PrintRow(prefix.append(rest.substr(0, room)));
        rest.remove_prefix(std::min(room, rest.size()));
        prefix = format.line_numbers ? kContinuationMarker : "";
    } while (format.wrap && !rest.empty() && CanGoOn());
    return CanGoOn();
}

void WLTextPrinter::PrintRow(std::string_view row) {
    // A full page is closed only when another row arrives. EndPage sets the current line to 0,
    // which makes the next test open a new page.
    if (CurrentLine() >= layout_.header_lines + layout_.body_lines) EndPage();
    if (CurrentLine() == 0) StartPage();
    if (IsPageWanted()) TextOut({layout_.left_margin * CharWidth(), CurrentLine() * LineHeight()}, row);
    SetCurrentLine(CurrentLine() + 1);
}

// A header takes its two rows even from a margin that has fewer.
void WLTextPrinter::StartPage() {
    SetCurrentLine(kHeaderRow);
    PrintHeading(format.header);
    SetCurrentLine(std::max(layout_.header_lines, kHeaderRow + 1));
}

bool WLTextPrinter::EndPage() {
    if (CurrentLine() == 0) return CanGoOn();
    // Moves to the last footer row: with 4, 54 and 2 rows that is row 59, counted from 0. A footer
    // without rows of its own goes below the last printed row if the page is full.
    SetCurrentLine(
        std::max(CurrentLine(), layout_.header_lines + layout_.body_lines + layout_.footer_lines - 1));
    PrintHeading(format.footer);
    // Must come before the page number goes up, as the test concerns the page being ended.
    if (IsPageWanted()) NewFrame();
    ++page_;
    SetCurrentLine(0);
    return CanGoOn();
}

void WLTextPrinter::PrintHeading(std::string_view heading_format) {
    if (!IsPageWanted()) return;
    const std::string text = ExpandHeading(heading_format);
    const int spare_columns = std::max(0, Columns() - static_cast<int>(text.size()));
    // Multiplying before halving keeps the half column: 59 spare columns of 7 dots give 206, not
    // 203.
    TextOut({spare_columns * CharWidth() / 2, CurrentLine() * LineHeight()}, text);
}

std::string WLTextPrinter::ExpandHeading(std::string_view heading_format) const {
    std::string text;
    for (size_t i = 0; i < heading_format.size(); ++i) {
        // A percent sign at the very end has no code after it and is printed as it is.
        if (heading_format[i] != '%' || i + 1 == heading_format.size()) {
            text += heading_format[i];
            continue;
        }
        switch (const char code = heading_format[++i]) {
        case 'd': text += date_text(); break;
        case 'f': text += format.file_name; break;
        case 'l': text += std::to_string(format.last_page); break;
        case 'p': text += std::to_string(page_); break;
        // An unknown code stays as written, so a doubled percent sign prints as two.
        default: text += {'%', code};
        }
    }
    return text;
}
