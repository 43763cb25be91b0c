/*
 * Formats, joins and escapes short texts, with format_text only gathering its arguments for
 * vformat_text, which does the printing.
 */
#include "winpp/base/text.h"

#include <cstdio>

std::string format_text(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = vformat_text(format, arguments);
    va_end(arguments);
    return text;
}

std::string vformat_text(const char* format, va_list arguments) {
    char usual[256];
    va_list copy;
    // The first pass uses up the copy, so that a result of 256 characters or more can be printed
    // again from the untouched list.
    va_copy(copy, arguments);
    const int length = std::vsnprintf(usual, sizeof usual, format, copy);
    va_end(copy);
    if (length < 0) return {};
    if (static_cast<size_t>(length) < sizeof usual) return std::string(usual, length);

    std::string text(length, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::string join_texts(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Comparing addresses, not contents, keeps the separator between equal pieces.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string without_mnemonics(std::string_view text) {
    std::string literal;
    for (const char c : text) {
        literal.append(c == '&' ? 2 : 1, c);
    }
    return literal;
}
