// Converts between the byte offsets of a line and its display columns, both counted from 0.
#pragma once

#include <cstddef>
#include <limits>
#include <string_view>

// A column beyond the end of every line.
constexpr int kLineEndColumn = std::numeric_limits<int>::max();

class TabStops {
public:
    static constexpr int kDefaultWidth = 4;
    static constexpr int kMaxWidth = 31;

    // A width of 0 means the default.
    explicit TabStops(int width);

    int Width() const { return width_; }
    int NextStop(int column) const { return column + width_ - column % width_; }
    int ColumnAfter(char c, int column) const { return c == '\t' ? NextStop(column) : column + 1; }

    // The column at which the character at the offset starts; the line's width for one past its end.
    int ColumnOfOffset(std::string_view text, std::size_t offset) const;
    // The first character that starts at or after the column: the one behind a tab that spans it.
    std::size_t OffsetOfColumn(std::string_view text, int column) const;
    // The character boundary nearest the column; a tie goes left.
    int SnapColumn(std::string_view text, int column) const;

private:
    int width_;
};
