/*
 * Compares, trims, splits and converts 8-bit text. The comparisons rest on compare_ignoring_case,
 * which folds each byte with the header's to_lower, and the prefix and suffix tests cut a piece of
 * the right length and compare that.
 */
#include "platform/os/ascii.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace os {

std::string to_lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = to_lower(c);
    }
    return result;
}

std::string to_upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = to_upper(c);
    }
    return result;
}

int compare_ignoring_case(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        // Going through unsigned char puts bytes above 127 after the ASCII ones, even where char
        // is signed.
        const int difference =
            static_cast<unsigned char>(to_lower(a[i])) - static_cast<unsigned char>(to_lower(b[i]));
        if (difference != 0) return difference;
    }
    // When the common part is equal, the longer text is the greater: "ab" against "abc" gives 0 -
    // 1 = -1.
    return (a.size() > common) - (b.size() > common);
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && compare_ignoring_case(a, b) == 0;
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    // substr stops at the end of a shorter text, and the sizes then differ.
    return equal_ignoring_case(text.substr(0, prefix.size()), prefix);
}

bool ends_with_ignoring_case(std::string_view text, std::string_view suffix) {
    // The size is tested first because the subtraction would otherwise wrap around.
    return text.size() >= suffix.size() &&
           equal_ignoring_case(text.substr(text.size() - suffix.size()), suffix);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const size_t end = text.find_first_of(separators, start);
        // For the last piece end is npos. The length is then far too large and substr cuts it to
        // what is left, and the next search, starting at npos, ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

int leading_int(std::string_view text) {
    // strtoll needs the terminating null that a string_view may lack, hence the copy. It saturates
    // at its own range and the clamp at that of int: "3000000000" gives 2147483647.
    const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace os
