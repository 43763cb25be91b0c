// Where one view of a text stands: its caret and its selection.
#pragma once

#include "winpp/base/text_position.h"

struct TextCursor {
    TextPosition caret;
    int desired_column = 0;  // what moves up and down try to keep
    TextRange selection;
    bool insert_mode = true;

    bool HasSelection() const { return !selection.IsEmpty(); }
    void PlaceCaret(TextPosition position) {
        caret = position;
        desired_column = position.column;
    }
};

// Where a position goes when lines are inserted (count > 0) or deleted (count < 0) at the first line.
constexpr TextPosition after_lines_changed(TextPosition position, int first_line, int count) {
    if (position.line < first_line) return position;
    if (position.line + count < first_line) return {first_line, 0};
    return {position.line + count, position.column};
}
