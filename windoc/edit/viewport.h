// The part of a text that a window shows, and the arithmetic of scrolling it.
#pragma once

#include <algorithm>

#include "winpp/base/text_position.h"

enum class ScrollStep { LineBack, LineForward, PageBack, PageForward, Thumb, Start, End };

// Every line is drawn one column to the right, which leaves a margin while first_column is 0.
struct Viewport {
    static constexpr int kMargin = 1;
    static constexpr int kColumnRange = 1024;  // of the scroll bar; the caret can take the view further
    static constexpr int kThumbRange = 3200;

    int top_line = 0;
    int first_column = 0;
    int visible_lines = 1;
    int visible_columns = 0;

    int HalfPage() const { return std::max(visible_lines / 2, 1); }
    int BottomLine() const { return top_line + visible_lines - 1; }
    bool ShowsLine(int line) const { return line >= top_line && line <= BottomLine(); }
    bool CaretVisible(TextPosition caret) const;
    // Scrolling stops with half a page of text left in the window.
    int MaxTopLine(int line_count) const { return std::max(line_count - 1 - HalfPage(), 0); }

    void ScrollVertically(ScrollStep step, int thumb, int line_count);
    void ScrollHorizontally(ScrollStep step, int thumb);
    int VerticalThumb(int line_count) const;

    void CentreLine(int line) { top_line = std::max(line - HalfPage(), 0); }
    // Scrolls just far enough to a caret nearby, and centres a distant one.
    void FollowCaret(TextPosition caret);
    // Leaves more room ahead of the caret at the right edge.
    void FollowTyping(TextPosition caret);

private:
    void FollowLine(int line);
    bool IsPastRightEdge(int column) const;
};
