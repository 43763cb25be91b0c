/*
 * Cuts the text of an Editor into tokens line by line, keeping its place in rest_ and lines_read_.
 * Each request first passes over blanks, comments and directives, then takes one token from the
 * front of rest_. The skipping steps may move on to later lines themselves; at the end of the text
 * rest_ is left empty, which stops their loops.
 */
#include "shell/functions/function_tokens.h"

#include <algorithm>

#include "winpp/base/text.h"

namespace shell {
namespace {

bool is_word_character(char c) {
    return is_letter(c) || is_digit(c) || c == '_';
}

bool is_quote(char c) {
    return c == '"' || c == '\'';
}

bool is_ignored(char c) {
    return c <= ' ' || c == '\\' || c == '$' || c == '@';
}

// The first character is counted without a test, so "~Node(" gives 5, and the text must not be
// empty.
size_t word_length(std::string_view text) {
    return std::find_if_not(text.begin() + 1, text.end(), is_word_character) - text.begin();
}

}  // namespace

bool FunctionTokens::NextLine() {
    const bool has_line = lines_read_ < text_->LineCount();
    rest_ = has_line ? text_->LineText(lines_read_++) : std::string_view();
    return has_line;
}

void FunctionTokens::SkipBlockComment() {
    Take(2);
    while (rest_.find("*/") == std::string_view::npos) {
        if (!NextLine()) return;
    }
    Take(rest_.find("*/") + 2);
}

void FunctionTokens::SkipLiteral() {
    const char quote = Take(1)[0];
    while (!rest_.empty()) {
        const char c = Take(1)[0];
        if (c == quote) return;
        // An escaped quote does not close the literal, and a backslash at the end of the line
        // carries it on to the next. Without one, an unclosed literal ends with its line.
        if (c == '\\' && Take(1).empty()) NextLine();
    }
}

// A comment that begins in a directive may end on a later line.
void FunctionTokens::SkipDirective() {
    while (!rest_.empty() && !rest_.starts_with("//")) {
        if (rest_.starts_with("/*")) {
            SkipBlockComment();
        } else if (is_quote(rest_[0])) {
            SkipLiteral();
        } else if (Take(1) == "\\" && rest_.empty()) {
            NextLine();
        }
    }
}

bool FunctionTokens::SkipToToken() {
    for (;;) {
        if (rest_.empty() || rest_.starts_with("//")) {
            if (!NextLine()) return false;
        } else if (rest_.starts_with("/*")) {
            SkipBlockComment();
        } else if (rest_[0] == '#') {
            SkipDirective();
        } else if (is_ignored(rest_[0])) {
            Take(1);
        } else {
            return true;
        }
    }
}

FunctionToken FunctionTokens::function_scan_token() {
    using Kind = FunctionToken::Kind;
    if (!SkipToToken()) return {};
    // NextLine has already counted this line, so numbers start from 1. It is noted before
    // SkipLiteral, which may move on to later lines.
    const int line = lines_read_;
    const char second = rest_.size() > 1 ? rest_[1] : '\0';
    if (rest_[0] == 'L' && is_quote(second)) Take(1);
    if (is_quote(rest_[0])) {
        SkipLiteral();
        return {Kind::Constant, {}, line};
    }
    if (is_digit(rest_[0])) {
        Take(word_length(rest_));
        return {Kind::Constant, {}, line};
    }
    if (is_word_character(rest_[0]) || (rest_[0] == '~' && is_letter(second))) {
        return {Kind::Identifier, Take(word_length(rest_)), line};
    }
    // Just "::" is taken as a pair; "->" comes out as two tokens.
    return {Kind::Punctuator, Take(rest_.starts_with("::") ? 2 : 1), line};
}

}  // namespace shell
