/*
 * Finds the partner of a bracket by counting nesting across the lines of the text.
 * find_matching_bracket picks the bracket and the direction; one of the two scans then walks from
 * that bracket until its Nesting count is back at zero, or gives nullopt when the text runs out.
 */
#include "windoc/text/brackets.h"

#include <string_view>

#include "windoc/text/editor.h"

namespace {

// Partners lie three places apart: "(" at 1 pairs with (1 + 3) % 6 = 4, which is ")", and "]" at 3
// with 0, which is "[".
constexpr std::string_view kBrackets = "[({])}";
constexpr std::size_t kPairs = kBrackets.size() / 2;

bool is_bracket_at(std::string_view line, std::size_t offset) {
    return offset < line.size() && kBrackets.find(line[offset]) != std::string_view::npos;
}

// Counts the brackets passed on the way from one bracket to its partner.
struct Nesting {
    char own;
    char partner;
    int depth = 0;

    // A scan must begin on the bracket itself, which brings the depth to 1; on an ordinary
    // character the depth would be 0 at once. In "(a(b)c)" it runs 1, 2, 1, 0 and ends at offset
    // 6.
    bool IsClosedBy(char c) {
        depth += (c == own) - (c == partner);
        return depth == 0;
    }
};

std::optional<TextSpot> scan_forward(const Editor& text, TextSpot spot, Nesting nesting) {
    for (; spot.line < text.LineCount(); spot = {spot.line + 1, 0}) {
        const std::string_view line = text.LineText(spot.line);
        for (; spot.offset < line.size(); ++spot.offset) {
            if (nesting.IsClosedBy(line[spot.offset])) return spot;
        }
    }
    return std::nullopt;
}

std::optional<TextSpot> scan_backward(const Editor& text, TextSpot spot, Nesting nesting) {
    for (int n = spot.line; n >= 0; --n) {
        const std::string_view line = text.LineText(n);
        // `end` is one past the character looked at, so the unsigned count stops at 0 without
        // wrapping.
        for (std::size_t end = n == spot.line ? spot.offset + 1 : line.size(); end > 0; --end) {
            if (nesting.IsClosedBy(line[end - 1])) return TextSpot{n, end - 1};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<TextSpot> find_matching_bracket(const Editor& text, TextSpot spot) {
    const std::string_view line = text.LineText(spot.line);
    if (!is_bracket_at(line, spot.offset) && spot.offset > 0) --spot.offset;
    if (!is_bracket_at(line, spot.offset)) return std::nullopt;

    const std::size_t index = kBrackets.find(line[spot.offset]);
    const Nesting nesting{kBrackets[index], kBrackets[(index + kPairs) % kBrackets.size()]};
    return index < kPairs ? scan_forward(text, spot, nesting) : scan_backward(text, spot, nesting);
}
