/*
 * Walks a line from its start, adding up the width of each character, to turn an offset into a
 * column or a column into an offset. The walks step with the ColumnAfter overloads, because the
 * width of a tab depends on the column where it starts. Latin-1 goes byte by byte, UTF-8 from one
 * CharacterEnd to the next.
 */
#include "windoc/text/tab_stops.h"

#include <algorithm>

// The width ends up between 1 and 31, so NextStop never divides by zero: 0 or -3 gives 4, and 40
// gives 31.
TabStops::TabStops(int width, Charset charset)
    : width_(width > 0 ? std::min(width, kMaxWidth) : kDefaultWidth), charset_(charset) {}

int TabStops::ColumnAfter(std::string_view text, std::size_t offset, int column) const {
    const char c = text[offset];
    if (charset_ == Charset::Latin1 || static_cast<unsigned char>(c) < 0x80) return ColumnAfter(c, column);
    return column + cell_width(code_point(text.substr(offset), charset_));
}

// Latin-1 takes the short way: a document of it never pays for UTF-8.
int TabStops::ColumnOfOffset(std::string_view text, std::size_t offset) const {
    int column = 0;
    if (charset_ == Charset::Latin1) {
        for (const char c : text.substr(0, offset))
            column = ColumnAfter(c, column);
        return column;
    }
    offset = std::min(offset, text.size());
    for (std::size_t at = 0; at < offset;) {
        const std::size_t end = CharacterEnd(text, at);
        // An offset inside a sequence gives the column where its character starts.
        if (end > offset) break;
        column = ColumnAfter(text, at, column);
        at = end;
    }
    return column;
}

std::size_t TabStops::OffsetOfColumn(std::string_view text, int column) const {
    std::size_t offset = 0;
    if (charset_ == Charset::Latin1) {
        for (int start = 0; start < column && offset < text.size(); ++offset)
            start = ColumnAfter(text[offset], start);
        return offset;
    }
    for (int start = 0; start < column && offset < text.size(); offset = CharacterEnd(text, offset))
        start = ColumnAfter(text, offset, start);
    return offset;
}

int TabStops::SnapColumn(std::string_view text, int column) const {
    int start = 0;
    if (charset_ == Charset::Latin1) {
        for (const char c : text) {
            const int end = ColumnAfter(c, start);
            // With a width of 4, a leading tab spans columns 0 to 4: column 2 snaps to 0, column 3
            // to 4.
            if (column < end) return column - start <= end - column ? start : end;
            start = end;
        }
        return start;
    }
    for (std::size_t offset = 0; offset < text.size(); offset = CharacterEnd(text, offset)) {
        const int end = ColumnAfter(text, offset, start);
        if (column < end) return column - start <= end - column ? start : end;
        start = end;
    }
    // A column at or past the end snaps to the line's width.
    return start;
}
