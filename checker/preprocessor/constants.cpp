/*
 * Turns the characters at the cursor into values. scan_number looks past the leading digits
 * without moving the cursor to choose between hexadecimal, floating and decimal or octal. The
 * helpers take the cursor by reference and leave it behind what they read, so the suffix is parsed
 * where the digits ended. Integers are held in 32 bits. A malformed number is reported and still
 * gets a kind and a value.
 */
#include "checker/preprocessor/constants.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cstdint>

#include "checker/module_context.h"
#include "platform/os/ascii.h"

namespace checker {
namespace {

constexpr std::uint32_t kLargestInt = 0x7FFF;
constexpr std::uint32_t kLargestUnsigned = 0xFFFF;
constexpr std::uint32_t kLargestLong = 0x7FFFFFFF;
// Not below 8, 10 or 16, the bases in use, so one comparison with the base rejects both letters
// and digits that are too large.
constexpr unsigned kNoDigit = 16;

unsigned digit_value(char c) {
    if (is_digit(c)) return static_cast<unsigned>(c - '0');
    const char lower = os::to_lower(c);
    return lower >= 'a' && lower <= 'f' ? static_cast<unsigned>(lower - 'a' + 10) : kNoDigit;
}

// Wraps at 32 bits.
std::uint32_t read_digits(const char*& cursor, unsigned base, int most = INT32_MAX) {
    std::uint32_t value = 0;
    // `most` caps the count of digits, not the value: 4294967297 comes out as 1.
    for (; most > 0 && digit_value(*cursor) < base; --most)
        value = value * base + digit_value(*cursor++);
    return value;
}

bool accept_letter(const char*& cursor, char lower) {
    if (os::to_lower(*cursor) != lower) return false;
    ++cursor;
    return true;
}

// digits [. digits] [e [sign] digits] [f | l]
void scan_floating(const char*& cursor, Token& token) {
    const char* const start = cursor;
    cursor = skip_class(cursor, kDigitClass);
    // Digits may be missing on one side of the point, as in "5." or ".5".
    if (*cursor == '.') cursor = skip_class(cursor + 1, kDigitClass);
    bool is_tiny = false;
    if (accept_letter(cursor, 'e')) {
        is_tiny = *cursor == '-';
        cursor = skip_class(cursor + (*cursor == '-' || *cursor == '+'), kDigitClass);
    }
    // Unlike strtod, from_chars pays no heed to the host's locale.
    if (std::from_chars(start, cursor, token.real).ec != std::errc{}) token.real = is_tiny ? 0 : DBL_MAX;
    token.kind = TokenKind::Double;
    // An 'f' is consumed but the token stays a double; only 'l' changes the kind.
    if (!accept_letter(cursor, 'f') && accept_letter(cursor, 'l')) token.kind = TokenKind::LongDouble;
}

// [u] [l] [u]
void finish_integer(ModuleContext& module, Token& token, std::uint32_t value, bool is_decimal) {
    const char*& cursor = module.reader.cursor;
    // The u may stand on either side of the l, so both "UL" and "LU" are read whole. The second u
    // is tried only if the first was absent.
    bool has_u = accept_letter(cursor, 'u');
    const bool has_l = accept_letter(cursor, 'l');
    has_u = has_u || accept_letter(cursor, 'u');

    token.kind = TokenKind::Integer;
    token.value = value;
    token.is_unsigned = has_u || value > kLargestLong;
    if (module.options.int_is_32_bits) return;

    if (has_l || value > kLargestLong) token.kind = TokenKind::Long;
    const std::uint32_t largest = is_decimal && !has_u ? kLargestInt : kLargestUnsigned;
    if (value > largest && !has_l && module.IsOn(Switch::LongConstants))
        checker_warning(Message::ConstantIsLong);
}

void scan_hexadecimal(ModuleContext& module, Token& token) {
    const char*& cursor = module.reader.cursor;
    cursor += 2;
    if (digit_value(*cursor) == kNoDigit) checker_error(Message::NumberSyntax);
    // The argument is evaluated before the call, so finish_integer finds the cursor on the suffix.
    finish_integer(module, token, read_digits(cursor, 16), false);
}

// The cursor is past the backslash.
char read_escape(const char*& cursor) {
    constexpr std::string_view kLetters = "abfnrtv";
    constexpr std::string_view kMeanings = "\a\b\f\n\r\t\v";
    // Octal stops after three digits: \1234 is the character \123 and then a '4'. Hexadecimal
    // takes all the digits there are and keeps the low byte, so \x141 gives 0x41.
    if (digit_value(*cursor) < 8) return static_cast<char>(read_digits(cursor, 8, 3));
    if (accept_letter(cursor, 'x')) return static_cast<char>(read_digits(cursor, 16));
    const char c = *cursor++;
    const std::size_t index = kLetters.find(c);
    return index == std::string_view::npos ? c : kMeanings[index];
}

}  // namespace

void scan_number(ModuleContext& module, Token& token) {
    const char*& cursor = module.reader.cursor;
    if (cursor[0] == '0' && os::to_lower(cursor[1]) == 'x') return scan_hexadecimal(module, token);

    const char* const end = skip_class(cursor, kDigitClass);
    // Hexadecimal is already dealt with, so an 'e' or 'f' here cannot be a digit.
    if (*end == '.' || os::to_lower(*end) == 'e' || os::to_lower(*end) == 'f')
        return scan_floating(cursor, token);

    const bool is_decimal = *cursor != '0';
    const char* digits = cursor;
    const std::uint32_t value = is_decimal ? read_digits(digits, 10) : read_digits(digits, 8);
    cursor = end;
    // Reading stops at a digit the base lacks. In 089 it stops at the 8, short of end; the cursor
    // passes the whole number regardless.
    if (digits != end) checker_error(Message::NumberSyntax);
    finish_integer(module, token, value, is_decimal);
}

bool read_literal(ModuleContext& module, std::string& text) {
    const char* cursor = module.reader.cursor;
    const char quote = *cursor++;
    text.clear();
    while (*cursor != quote && !is_line_end(*cursor)) {
        const char c = *cursor++;
        // A backslash at the line's end is kept as it is, because read_escape would step over the
        // terminator.
        text += c == '\\' && !is_line_end(*cursor) ? read_escape(cursor) : c;
    }
    const bool closed = *cursor == quote;
    // Steps over the closing quote. An unclosed literal leaves the cursor on the line end.
    module.reader.cursor = cursor + closed;
    return closed;
}

std::int64_t char_constant_value(std::string_view characters) {
    // A single character is sign-extended: '\xFF' is -1.
    if (characters.size() == 1) return static_cast<signed char>(characters[0]);
    std::uint32_t value = 0;
    // Runs from the last character down to the first, so 'AB' gives 0x4241. Characters after the
    // fourth are ignored, and none at all gives 0.
    for (std::size_t index = std::min(characters.size(), sizeof value); index-- > 0;)
        value = value << 8 | static_cast<unsigned char>(characters[index]);
    return value;
}

}  // namespace checker
