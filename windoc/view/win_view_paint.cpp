// What the text view draws, and which parts of it need drawing again.
#include <algorithm>

#include "windoc/view/win_view.h"
#include "winpp/ui/dc.h"

void set_window_colors(WLDC& dc) {
    dc.SetTextColor(ui::system_color(ui::COLOR_WINDOWTEXT));
    dc.SetBkColor(ui::system_color(ui::COLOR_WINDOW));
}

void set_highlight_colors(WLDC& dc) {
    dc.SetTextColor(ui::system_color(ui::COLOR_HIGHLIGHTTEXT));
    dc.SetBkColor(ui::system_color(ui::COLOR_HIGHLIGHT));
}

bool WinView::OnPaint(WLPaintDC& dc) {
    PaintLines(dc);
    return true;
}

void WinView::PaintLines(WLPaintDC& dc) {
    dc.Canvas().tools.font = text_.Font();
    const ui::Rect& area = dc.PaintRect();
    // The left edge rounds down and the right edge up, so cells that the area cuts are painted
    // whole. With cells 8 pixels wide, an area from 20 to 50 starts at column 2 and takes 7 - 2 =
    // 5 cells, which are pixels 16 to 56.
    const int first_column = area.left / cell_.width;
    const int width = (area.right + cell_.width - 1) / cell_.width - first_column;
    const bool selection_shows =
        HasSelection() && (HasFocus() || text_.Options().show_selection_without_focus);

    for (int row_number = area.top / cell_.height; row_number * cell_.height < area.bottom; ++row_number) {
        TextRow row{.line = viewport_.top_line + row_number,
                    .origin = {first_column * cell_.width, row_number * cell_.height},
                    .first_cell = viewport_.first_column + first_column,
                    .width = width};
        if (selection_shows) MarkSelection(row);
        PaintRow(dc, row);
    }
}

// The text is formatted once for the whole row, one entry to a cell, so each run is cut out by its
// cell numbers. A row that MarkSelection left alone has both selection ends at 0, and then only
// the last run draws anything.
void WinView::PaintRow(WLPaintDC& dc, const TextRow& row) {
    const std::u32string cells = FormatLine(text_.LineText(row.line), row.first_cell, row.width);
    const auto draw = [&](int start, int end, void (*set_colors)(WLDC&)) {
        if (start == end) return;
        set_colors(dc);
        dc.TextOut({row.origin.x + start * cell_.width, row.origin.y},
                   std::u32string_view(cells).substr(start, end - start));
    };
    draw(0, row.selection_start, set_window_colors);
    draw(row.selection_start, row.selection_end, set_highlight_colors);
    draw(row.selection_end, row.width, set_window_colors);
}

// A wide character cut by the window's left edge shows as a blank.
std::u32string WinView::FormatLine(std::string_view text, int first_cell, int width) const {
    std::u32string cells(width, U' ');
    const TabStops tabs = text_.Tabs();
    // The walk starts at the beginning of the text even when the view is scrolled to the right,
    // because the width of a tab depends on the column where it stands.
    int column = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = tabs.CharacterEnd(text, offset)) {
        const int cell = column + Viewport::kMargin - first_cell;
        if (cell >= width) break;
        const int next = tabs.ColumnAfter(text, offset, column);
        // Characters left of first_cell get negative cells and only move the column on. A tab
        // leaves the blanks that the string was filled with.
        if (cell >= 0 && text[offset] != '\t') {
            cells[cell] = code_point(text.substr(offset), tabs.CharacterSet());
            // The marker keeps one entry to a cell. At the right edge it is dropped, since the
            // string must stay `width` long.
            if (next - column > 1 && cell + 1 < width) cells[cell + 1] = ui::Canvas::kSecondHalf;
        }
        column = next;
    }
    return cells;
}

// A selected line break shows as selected cells up to the window's edge.
void WinView::MarkSelection(TextRow& row) const {
    const TextRange range = cursor_.selection.Normalized();
    if (row.line < range.start.line || row.line > range.end.line) return;
    const auto cell_of = [&](int column) {
        // With first_cell at kMargin + 5 and a width of 20, columns 3 and 12 give -2, clamped to
        // 0, and 7.
        return std::clamp(column + Viewport::kMargin - row.first_cell, 0, row.width);
    };
    row.selection_start = cell_of(row.line == range.start.line ? range.start.column : 0);
    row.selection_end = row.line == range.end.line ? cell_of(range.end.column) : row.width;
}

bool WinView::InvalidateText(int first_column, int first_line, int columns, int lines) {
    if (first_line < 0) {
        first_line = ~first_line;
        lines = kToEnd;
    }
    // The row and the column behind the visible ones show in part.
    const int row = first_line - viewport_.top_line;
    const int last_row =
        lines < 0 ? viewport_.visible_lines : std::min(row + lines - 1, viewport_.visible_lines);
    const int column = columns < 0 ? 0 : first_column - viewport_.first_column;
    const int last_column =
        columns < 0 ? viewport_.visible_columns : std::min(column + columns - 1, viewport_.visible_columns);
    if (viewport_.visible_columns == 0 || last_row < std::max(row, 0) || last_column < std::max(column, 0))
        return false;
    ui::invalidate(Handle(), CellRect(std::max(column, 0), std::max(row, 0), last_column, last_row));
    return true;
}

void WinView::InvalidateRange(TextRange range) {
    range = range.Normalized();
    if (!range.IsEmpty()) InvalidateText(0, range.start.line, kToEnd, range.end.line - range.start.line + 1);
}
