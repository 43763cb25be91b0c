/*
 * Works out which line and column come first in a window, after a scroll bar step or a move of the
 * caret. The scroll functions keep within the range of their bar, while the follow functions go
 * wherever the caret is. All results are left in top_line and first_column.
 */
#include "windoc/edit/viewport.h"

#include <cstdint>

namespace {

constexpr int kColumnsPerPage = 8;

}  // namespace

bool Viewport::CaretVisible(TextPosition caret) const {
    // The margin shifts the caret one cell to the right: with 80 columns shown from 0, column 78
    // is the last visible one.
    const int cell = caret.column + kMargin - first_column;
    return ShowsLine(caret.line) && cell >= 0 && cell < visible_columns;
}

void Viewport::ScrollVertically(ScrollStep step, int thumb, int line_count) {
    // A page keeps one line of the previous one in sight, but moves by at least one line.
    const int page = std::max(visible_lines - 1, 1);
    const int last = MaxTopLine(line_count);
    switch (step) {
    case ScrollStep::LineBack: top_line -= 1; break;
    case ScrollStep::LineForward: top_line += top_line < last; break;
    case ScrollStep::PageBack: top_line -= page; break;
    case ScrollStep::PageForward: top_line = std::min(top_line + page, last); break;
    // The product is taken in 64 bits, as a long text times the thumb could overflow an int.
    case ScrollStep::Thumb: top_line = static_cast<int>(std::int64_t{last} * thumb / kThumbRange); break;
    case ScrollStep::Start: top_line = 0; break;
    case ScrollStep::End: top_line = last; break;
    }
    top_line = std::max(top_line, 0);
}

void Viewport::ScrollHorizontally(ScrollStep step, int thumb) {
    // The caret may have taken the view past the range. Widening the limit lets a step back move
    // from there instead of jumping to column 1024.
    const int last = std::max(kColumnRange, first_column);
    switch (step) {
    case ScrollStep::LineBack: first_column -= 1; break;
    case ScrollStep::LineForward: first_column += first_column < kColumnRange - 1; break;
    case ScrollStep::PageBack: first_column -= kColumnsPerPage; break;
    case ScrollStep::PageForward:
        // Short of the last column that a step reaches, a page jumps to the end.
        first_column = first_column + kColumnsPerPage < kColumnRange - 1
                           ? first_column + kColumnsPerPage
                           : std::max(first_column, kColumnRange);
        break;
    // Thumb positions count from 1; a thumb of 0 gives -1, which the clamp turns into 0.
    case ScrollStep::Thumb: first_column = thumb - 1; break;
    case ScrollStep::Start: first_column = 0; break;
    case ScrollStep::End: first_column = kColumnRange; break;
    }
    first_column = std::clamp(first_column, 0, last);
}

int Viewport::VerticalThumb(int line_count) const {
    const int last = MaxTopLine(line_count);
    // Also avoids dividing by zero below.
    if (last == 0) return 0;
    return static_cast<int>(
        std::min<std::int64_t>(std::int64_t{top_line} * kThumbRange / last + 1, kThumbRange));
}

void Viewport::FollowCaret(TextPosition caret) {
    FollowLine(caret.line);
    if (caret.column < first_column)
        first_column = std::max(caret.column - visible_columns / 4, 0);
    else if (IsPastRightEdge(caret.column))
        first_column = caret.column - visible_columns * 3 / 4;
}

void Viewport::FollowTyping(TextPosition caret) {
    // Must come before FollowCaret, which would otherwise put the caret at three quarters of the
    // width instead of half.
    if (IsPastRightEdge(caret.column)) first_column = caret.column - visible_columns / 2;
    FollowCaret(caret);
}

void Viewport::FollowLine(int line) {
    const bool far_above = top_line - line > visible_lines && line > HalfPage();
    const bool far_below = line - (top_line + visible_lines) > visible_lines;
    if (far_above || far_below)
        CentreLine(line);
    else
        top_line = std::clamp(top_line, line - visible_lines + 1, line);
}

// A window that hasn't been given its size yet has no edge to pass.
bool Viewport::IsPastRightEdge(int column) const {
    return visible_columns > kMargin && column >= first_column + visible_columns - kMargin;
}
