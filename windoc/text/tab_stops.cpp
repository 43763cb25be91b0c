#include "windoc/text/tab_stops.h"

#include <algorithm>

TabStops::TabStops(int width) : width_(width > 0 ? std::min(width, kMaxWidth) : kDefaultWidth) {}

int TabStops::ColumnOfOffset(std::string_view text, std::size_t offset) const {
    int column = 0;
    for (const char c : text.substr(0, offset))
        column = ColumnAfter(c, column);
    return column;
}

std::size_t TabStops::OffsetOfColumn(std::string_view text, int column) const {
    std::size_t offset = 0;
    for (int start = 0; start < column && offset < text.size(); ++offset)
        start = ColumnAfter(text[offset], start);
    return offset;
}

int TabStops::SnapColumn(std::string_view text, int column) const {
    int start = 0;
    for (const char c : text) {
        const int end = ColumnAfter(c, start);
        if (column < end) return column - start <= end - column ? start : end;
        start = end;
    }
    return start;
}
