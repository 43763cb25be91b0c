// Case and blanks in 8-bit text. Only A-Z have a case, so bytes above 127 (UTF-8 too) are never changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace os {

constexpr char to_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char to_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr bool is_letter(char c) {
    return to_lower(c) >= 'a' && to_lower(c) <= 'z';
}
constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string to_lower(std::string_view text);
std::string to_upper(std::string_view text);

// Below, equal to or above zero, as strcmp on the lower-case texts.
int compare_ignoring_case(std::string_view a, std::string_view b);
bool equal_ignoring_case(std::string_view a, std::string_view b);
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix);
bool ends_with_ignoring_case(std::string_view text, std::string_view suffix);

// Without the blanks, tabs and line ends at both ends.
std::string_view trim(std::string_view text);

// The non-empty pieces between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators);

// The signed decimal number that the text begins with (after blanks), 0 when there is none. Saturates.
int leading_int(std::string_view text);

}  // namespace os
