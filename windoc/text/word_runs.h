// The characters that make words and blanks for the caret, and runs of them around an offset.
#pragma once

#include <cstddef>
#include <string_view>

using CharTest = bool (*)(char);

constexpr bool is_word_char(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '$' ||
           c == '@' || c == '_';
}

constexpr bool is_blank_char(char c) {
    return c == ' ' || c == '\t';
}

// Where the run that ends at the offset starts, and where the one that starts there ends.
// The "not" forms take the characters that fail the test.
std::size_t run_start(std::string_view text, std::size_t offset, CharTest test);
std::size_t run_end(std::string_view text, std::size_t offset, CharTest test);
std::size_t run_start_not(std::string_view text, std::size_t offset, CharTest test);
std::size_t run_end_not(std::string_view text, std::size_t offset, CharTest test);
