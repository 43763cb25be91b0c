// Character classes for the scanning loops, and the bytes that mean something only in macro texts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace checker {

// A loaded file has no CR or ^Z, and no use for ^A outside its literals, which leaves them free for these
// jobs.
inline constexpr char kLineBreakMark = '\r';   // a blank that preprocessed output shows as a new line
inline constexpr char kGapMark = '\x1A';       // keeps two tokens apart, yet is no blank to the # operator
inline constexpr char kNoExpandMark = '\x01';  // precedes a name that was met inside its own expansion

inline constexpr std::uint8_t kBlankClass = 0x01;  // not the line feed
inline constexpr std::uint8_t kLetterClass = 0x02;
inline constexpr std::uint8_t kDigitClass = 0x04;
inline constexpr std::uint8_t kDollarClass = 0x08;
inline constexpr std::uint8_t kLineEndClass = 0x10;  // of a line of a file, or of a text
inline constexpr std::uint8_t kOpenerClass = 0x20;   // may begin a literal or a comment
inline constexpr std::uint8_t kCallPunctuationClass = 0x40;
inline constexpr std::uint8_t kCommentMarkClass = 0x80;

inline constexpr std::array<std::uint8_t, 256> kCharClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    const auto add = [&](std::string_view characters, std::uint8_t bits) {
        for (const char c : characters)
            classes[static_cast<unsigned char>(c)] |= bits;
    };
    add(" \t\v\f\r\x1A", kBlankClass);
    add("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_", kLetterClass);
    add("0123456789", kDigitClass);
    add("$", kDollarClass);
    add({"\n\0", 2}, kLineEndClass);
    add("\"'/", kOpenerClass);
    add("(),", kCallPunctuationClass);
    add("*/", kCommentMarkClass);
    return classes;
}();

inline bool has_class(char c, unsigned classes) {
    return (kCharClasses[static_cast<unsigned char>(c)] & classes) != 0;
}

inline bool is_blank(char c) {
    return has_class(c, kBlankClass);
}

inline bool is_digit(char c) {
    return has_class(c, kDigitClass);
}

inline bool is_line_end(char c) {
    return has_class(c, kLineEndClass);
}

inline bool is_one_of(char c, std::string_view characters) {
    return characters.find(c) != std::string_view::npos;
}

inline bool is_quote(char c) {
    return c == '"' || c == '\'';
}

inline bool starts_comment(const char* text) {
    return text[0] == '/' && (text[1] == '*' || text[1] == '/');
}

inline const char* skip_class(const char* text, unsigned classes) {
    while (has_class(*text, classes))
        ++text;
    return text;
}

inline const char* find_class(const char* text, unsigned classes) {
    while (!has_class(*text, classes))
        ++text;
    return text;
}

}  // namespace checker
