// Converts between the byte offsets of a line and its display columns, both counted from 0.
#pragma once

#include <cstddef>
#include <limits>
#include <string_view>

#include "windoc/text/text_encoding.h"

// A column beyond the end of every line.
constexpr int kLineEndColumn = std::numeric_limits<int>::max();

// A character takes one column, or two when it is wide; a tab reaches the next stop.
class TabStops {
public:
    static constexpr int kDefaultWidth = 4;
    static constexpr int kMaxWidth = 31;

    // A width of 0 means the default.
    explicit TabStops(int width, Charset charset = Charset::Latin1);

    int Width() const { return width_; }
    Charset CharacterSet() const { return charset_; }
    TabStops With(Charset charset) const { return TabStops(width_, charset); }

    int NextStop(int column) const { return column + width_ - column % width_; }
    int ColumnAfter(char c, int column) const { return c == '\t' ? NextStop(column) : column + 1; }

    // The bytes of the character at the offset, which lies inside the text.
    std::size_t CharacterEnd(std::string_view text, std::size_t offset) const {
        return offset + character_length(text.substr(offset), charset_);
    }
    // Where the character before the offset begins; the offset is above 0.
    std::size_t CharacterStart(std::string_view text, std::size_t offset) const {
        return character_start(text, offset, charset_);
    }
    // The column after the character that begins at the offset and starts at the column.
    int ColumnAfter(std::string_view text, std::size_t offset, int column) const;

    // The column at which the character at the offset starts; the line's width for one past its end.
    int ColumnOfOffset(std::string_view text, std::size_t offset) const;
    // The first character that starts at or after the column: the one behind a tab that spans it.
    std::size_t OffsetOfColumn(std::string_view text, int column) const;
    // The character boundary nearest the column; a tie goes left.
    int SnapColumn(std::string_view text, int column) const;

private:
    int width_;
    Charset charset_;
};
