/*
 * Prints a query as a ruled table, and works out and draws the cells of a row. print_table starts
 * the job and builds a TablePages, which measures the document's font to get the row height, and
 * from that the rows on a page and the number of pages. Each page is then begun by the printer,
 * drawn on the canvas and ended. cell_rects decides where the cells lie, and draw_cells fills
 * exactly those.
 */
#include "dbase/queries/table_painter.h"

#include <algorithm>

#include "dbase/queries/query_document.h"
#include "windoc/frame/print_job.h"
#include "winpp/base/text.h"
#include "winpp/ui/app.h"
#include "winpp/ui/main_win.h"

namespace dbase {
namespace {

// Far more than the widest cell shows.
constexpr std::size_t kMaxCellLength = 2048;
// The rows that a page's header takes, however small the top margin.
constexpr int kHeaderRows = 2;

// Turns the layout's characters and lines into canvas units. Raising the top to kHeaderRows leaves
// the bottom where it is: with no header lines, 60 body lines and a line height of 10, the body
// runs from 20 to 600.
ui::Rect body_rect(const WLTextPrinter& printer) {
    const PageLayout& page = printer.Body();
    return {page.left_margin * printer.CharWidth(),
            std::max(page.header_lines, kHeaderRows) * printer.LineHeight(),
            (page.left_margin + page.body_columns) * printer.CharWidth(),
            (page.header_lines + page.body_lines) * printer.LineHeight()};
}

// Leaves the printer's own font selected, which its headers and footers need.
class TablePages {
public:
    TablePages(WLTextPrinter& printer, const QueryDocument& document)
        : canvas_(printer.Canvas()), document_(document), area_(body_rect(printer)) {
        // area_ has been measured by now, before the font changes. The tools are put back at the
        // end of the constructor, and the table's own are kept in tools_ for Draw.
        const ui::Canvas::Tools page_tools = canvas_.tools;
        printer.SelectScreenFont(document.Font().Description());
        // The printer dots that make up one screen pixel, and at least 1. At six times the
        // screen's resolution it is 6: the lines are 3 dots thick, and a row is 12 dots higher
        // than the font.
        pixel_ = std::max(canvas_.DotsPerInch() / kScreenDotsPerInch, 1);
        row_height_ = canvas_.Metrics().height + 2 * pixel_;
        tools_ = {canvas_.tools.font, {ui::kBlack, std::max(pixel_ / 2, 1)}, std::nullopt};
        canvas_.tools = page_tools;
    }

    // Rounds up, so 101 lines at 50 to a page take 3 pages. An empty query still gets one, with
    // the column titles.
    int Count() const { return std::max((document_.LineCount() + RowsPerPage() - 1) / RowsPerPage(), 1); }

    void Draw(int page) {
        const ui::Canvas::Tools page_tools = std::exchange(canvas_.tools, tools_);
        int top = DrawRow(area_.top, document_.ColumnTitles());
        // Two rules under the titles, each followed by a gap. RowsPerPage sets aside the same two
        // gaps.
        for (int rule = 0; rule < 2; ++rule, top += RuleGap())
            canvas_.Line({area_.left, top}, {area_.right, top});
        const int first = page * RowsPerPage();
        for (int line = first; line < std::min(first + RowsPerPage(), document_.LineCount()); ++line)
            top = DrawRow(top, document_.Cells(line));
        // Drawn last, because only now is the bottom of the last row known: on a page that isn't
        // full the frame ends there.
        canvas_.Rectangle({area_.left, area_.top, area_.right, top});
        canvas_.tools = page_tools;
    }

private:
    int RuleGap() const { return 2 * pixel_; }
    // The 1 taken off is the title row. A height of 1000 with gaps of 12 and rows of 60 gives 976
    // / 60 = 16, less 1 is 15. Never below 1, since Count divides by it.
    int RowsPerPage() const { return std::max((area_.Height() - 2 * RuleGap()) / row_height_ - 1, 1); }

    // Returns its bottom.
    int DrawRow(int top, const std::vector<std::string>& cells) {
        const ui::Rect row{area_.left, top, area_.right, top + row_height_};
        draw_cells(canvas_, cell_rects(row, document_.ShownColumns(), canvas_.DotsPerInch()), cells);
        return row.bottom;
    }

    ui::Canvas& canvas_;
    const QueryDocument& document_;
    ui::Rect area_;
    ui::Canvas::Tools tools_;
    int pixel_ = 1;
    int row_height_ = 1;
};

}  // namespace

// Widths are scaled from screen pixels, the last column stretches to the row's end, and columns
// beyond it get no rectangle. At screen resolution, in a row from 0 to 300, widths of 100, 100 and
// 50 end at 100, 200 and 300, while 200, 200 and 50 give only two cells, ending at 200 and 300.
std::vector<ui::Rect> cell_rects(const ui::Rect& row, const Columns& columns, int dots_per_inch) {
    std::vector<ui::Rect> rects;
    for (int left = row.left; rects.size() < columns.size() && left < row.right; left = rects.back().right) {
        const bool is_last = rects.size() + 1 == columns.size();
        const int right = left + columns[rects.size()].value * dots_per_inch / kScreenDotsPerInch;
        rects.push_back({left, row.top, is_last ? row.right : std::min(right, row.right), row.bottom});
    }
    return rects;
}

// `cells` needs an entry for each rectangle. There may be more of them, which are not drawn.
void draw_cells(ui::Canvas& canvas, const std::vector<ui::Rect>& rects,
                const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < rects.size(); ++i) {
        ui::Rect rect = rects[i];
        // Keeps the last dot of the cell for the line that parts it from the next, so the text
        // doesn't run into it.
        --rect.right;
        canvas.DrawText(rect, ' ' + cells[i].substr(0, kMaxCellLength));
        if (i + 1 < rects.size()) canvas.Line({rect.right, rect.top}, {rect.right, rect.bottom});
    }
}

bool print_table(WLTextPrinter& printer, const QueryDocument& document) {
    const std::string title = format_text("Query %s", document.Key().c_str());
    if (!start_print_job(printer, title)) return false;
    TablePages pages(printer, document);
    printer.format.line_numbers = false;
    // The page count is known before printing starts, since the constructor has already measured
    // the rows.
    printer.format.last_page = pages.Count();
    printer.BeginPrinting(main_window(), title, pages.Count());
    // An empty line begins the page, with its header.
    for (int page = 0; page < pages.Count() && printer.PrintLine(""); ++page) {
        pages.Draw(page);
        printer.EndPage();
    }
    return end_print_job(printer);
}

}  // namespace dbase
