/*
 * Turns window positions into lines of text and back. A line starts with five numbers, the
 * rectangle and its flags; a window's record adds the name and seven view fields. Parsing allows
 * for damaged text: coordinates are clamped, negative view fields become 0, and a line that ends
 * too early gives nullopt. Records are numbered from Win0 without gaps, and reading stops at the
 * first that fails.
 */
#include "shell/frame/window_records.h"

#include <algorithm>
#include <array>

#include "winpp/base/joined_list.h"
#include "winpp/base/text.h"
#include "winpp/ui/settings.h"

namespace shell {
namespace {

constexpr char kSection[] = "Positions";
constexpr int kMinimized = 1;
constexpr int kMaximized = 2;
constexpr int kRectValid = 4;
constexpr size_t kViewFields = 7;
constexpr int kLargestCoordinate = 32767;

struct Outline {
    ui::Rect rect;
    int flags;
};

std::string record_key(size_t number) {
    return "Win" + std::to_string(number);
}

// Moves the caller's cursor past what it reads, so that parsing can go on behind the fifth number.
std::optional<Outline> take_outline(std::string_view& cursor) {
    std::array<int, 5> numbers;
    for (int& number : numbers) {
        if (cursor.empty()) return std::nullopt;
        number = std::clamp(leading_int(next_token(cursor, ",")), -kLargestCoordinate, kLargestCoordinate);
    }
    return Outline{{numbers[0], numbers[1], numbers[2], numbers[3]}, numbers[4]};
}

std::string format_outline(const ui::Rect& rect, int flags) {
    return format_text("%d,%d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom, flags);
}

// A name may hold commas, so its end is found from the back, past the numbers that may follow it.
size_t name_length(std::string_view text) {
    // For "a,b.c,10,4,0" the end moves back over 0, 4 and 10, then stops at the c, leaving
    // "a,b.c". The limit of seven keeps a name that itself ends in a comma and digits whole when
    // all the fields are there.
    size_t end = text.size();
    for (size_t field = 0; field < kViewFields; ++field) {
        const size_t comma = text.substr(0, end).find_last_not_of("-0123456789");
        if (comma == std::string_view::npos || text[comma] != ',') break;
        end = comma;
    }
    return end;
}

std::optional<WindowRecord> parse_window_record(std::string_view cursor) {
    const auto outline = take_outline(cursor);
    if (!outline || cursor.empty()) return std::nullopt;

    WindowRecord record{std::string(cursor.substr(0, name_length(cursor)))};
    // A name without fields has no comma behind it; the min keeps the cursor from running past the
    // end.
    cursor.remove_prefix(std::min(record.name.size() + 1, cursor.size()));
    DocumentPlacement& placement = record.placement;
    const ui::Rect rect{std::max(outline->rect.left, 0), std::max(outline->rect.top, 0), outline->rect.right,
                        outline->rect.bottom};
    // Without a usable rectangle the placement goes without one, and the rest of the record still
    // counts.
    if ((outline->flags & kRectValid) && !rect.IsEmpty()) placement.rect = rect;
    placement.minimized = outline->flags & kMinimized;
    placement.maximized = outline->flags & kMaximized;
    // The order must match that of format_window_record.
    for (int* field : {&placement.top_line, &placement.caret.line, &placement.caret.column,
                       &placement.selection.start.line, &placement.selection.start.column,
                       &placement.selection.end.line, &placement.selection.end.column}) {
        *field = std::max(leading_int(next_token(cursor, ",")), 0);
    }
    return record;
}

std::string format_window_record(const WindowRecord& record) {
    const DocumentPlacement& placement = record.placement;
    // Minimized wins over maximized, so the flags come to 5, 6 or, with neither, 4.
    const int flags = kRectValid | (placement.minimized ? kMinimized : placement.maximized ? kMaximized : 0);
    return format_outline(placement.rect.value_or(ui::Rect{}), flags) +
           format_text(",%s,%d,%d,%d,%d,%d,%d,%d", record.name.c_str(), placement.top_line,
                       placement.caret.line, placement.caret.column, placement.selection.start.line,
                       placement.selection.start.column, placement.selection.end.line,
                       placement.selection.end.column);
}

}  // namespace

std::optional<FramePosition> parse_frame_position(std::string_view text) {
    const auto outline = take_outline(text);
    if (!outline || outline->rect.IsEmpty()) return std::nullopt;
    return FramePosition{outline->rect, outline->flags == kMaximized};
}

std::string format_frame_position(const FramePosition& position) {
    return format_outline(position.rect, position.maximized ? kMaximized : 0);
}

std::vector<WindowRecord> read_window_records() {
    std::vector<WindowRecord> records;
    while (auto record =
               parse_window_record(WLSettings::GetString(record_key(records.size()), {}, kSection))) {
        records.push_back(std::move(*record));
    }
    return records;
}

void write_window_records(const std::vector<WindowRecord>& records) {
    // Without this, going from five records to three would leave Win3 and Win4 behind, and reading
    // would bring them back.
    WLSettings::DeleteSection(kSection);
    for (size_t number = 0; number < records.size(); ++number) {
        WLSettings::WriteString(record_key(number), format_window_record(records[number]), kSection);
    }
}

}  // namespace shell
