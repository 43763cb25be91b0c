/*
 * Splits code into tokens for colouring, one at a time from the front of the text. first_token
 * chooses by the class of the first character and leaves words, points and numbers to functions of
 * their own. The skip functions beneath them return the offset behind what they passed, or the
 * same offset if nothing fitted, which is how their callers test for a match. Nothing is kept
 * between calls, so the caller has to advance by the token's length.
 */
#include "windoc/text/syntax_tokens.h"

#include <algorithm>

#include "winpp/base/text.h"

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";

size_t skip_all(std::string_view text, size_t at, std::string_view characters) {
    return std::min(text.find_first_not_of(characters, at), text.size());
}

size_t skip_one(std::string_view text, size_t at, std::string_view characters) {
    return at < text.size() && characters.find(text[at]) != characters.npos ? at + 1 : at;
}

size_t skip_word(std::string_view text, size_t at, const CharClassTable& classes) {
    while (at < text.size() &&
           (classes[text[at]] == CharClass::Letter || classes[text[at]] == CharClass::Digit))
        ++at;
    return at;
}

// U, L, UL or LU.
size_t skip_integer_suffix(std::string_view text, size_t at) {
    const size_t after_u = skip_one(text, at, "uU");
    const size_t after_l = skip_one(text, after_u, "lL");
    // A U may follow the L only if none came before: "UL" and "LU" are taken whole, but of "ULU"
    // just the first two characters.
    return after_u == at ? skip_one(text, after_l, "uU") : after_l;
}

size_t skip_exponent(std::string_view text, size_t at) {
    if (skip_one(text, at, "eE") == at) return at;
    const size_t digits = skip_one(text, at + 1, "+-");
    const size_t end = skip_all(text, digits, kDigits);
    // Without digits the e isn't part of the number: for "1e+" the offset stays behind the 1, and
    // `constant` then finds a letter there.
    return end > digits ? end : at;
}

SyntaxToken bare_constant(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        const size_t end = skip_all(text, 2, kHexDigits);
        if (end == 2) return {end, SyntaxElement::IllegalText};
        return {skip_integer_suffix(text, end), SyntaxElement::HexConstants};
    }
    const size_t digits = skip_all(text, 0, kDigits);
    const size_t fraction = skip_all(text, skip_one(text, digits, "."), kDigits);
    // Getting past `digits` means that there was a point or an exponent, so "1." and ".5" are
    // floating. This comes before the octal test, which lets "08.5" pass.
    if (const size_t end = skip_exponent(text, fraction); end > digits)
        return {skip_one(text, end, "lLfF"), SyntaxElement::FloatingConstants};

    const size_t end = skip_integer_suffix(text, digits);
    // A lone 0 is an integer. With more digits a leading 0 means octal, so "017" is octal and
    // "089" illegal.
    if (digits == 1 || text.front() != '0') return {end, SyntaxElement::IntegerConstants};
    const bool octal = text.substr(0, digits).find_first_of("89") == text.npos;
    return {end, octal ? SyntaxElement::OctalConstants : SyntaxElement::IllegalText};
}

SyntaxToken constant(std::string_view text, const CharClassTable& classes) {
    const SyntaxToken token = bare_constant(text);
    if (token.length == text.size()) return token;
    const CharClass next = classes[text[token.length]];
    // Relies on the order of CharClass: the values up to Punctuation may stand right behind a
    // number, as may a line comment. Anything else spoils it: "12+" gives the integer 12, but
    // "12ab" is illegal in all 4 characters.
    if (next <= CharClass::Punctuation || next == CharClass::LineComment) return token;
    return {skip_word(text, token.length, classes), SyntaxElement::IllegalText};
}

SyntaxToken point(std::string_view text, const CharClassTable& classes) {
    if (skip_one(text, 1, kDigits) > 1) return constant(text, classes);
    return {skip_one(text, skip_one(text, 1, "."), "."), SyntaxElement::Punctuation};
}

SyntaxToken word(std::string_view text, const SyntaxSettings& syntax) {
    const std::string_view name = text.substr(0, skip_word(text, 0, syntax.Classes()));
    const Keyword* keyword =
        syntax.ignore_case ? syntax.FindKeyword(to_upper(name)) : syntax.FindKeyword(name);
    if (!keyword || !keyword->IsActive()) return {name.size(), SyntaxElement::PlainText};
    // A comment keyword takes all the remaining text, so `text` has to reach to the end of the
    // line.
    return {keyword->type == SyntaxElement::SingleComment ? text.size() : name.size(), keyword->type};
}

}  // namespace

// `text` must not be empty. Each token is at least one character long, which keeps the loop in
// colour_line moving. A slash that opened no comment arrives here as CommentStart and counts as
// punctuation.
SyntaxToken first_token(std::string_view text, const SyntaxSettings& syntax) {
    switch (syntax.Classes()[text.front()]) {
    case CharClass::Blank:
    case CharClass::Tab: return {1, SyntaxElement::PlainText};
    case CharClass::CommentStart:
    case CharClass::Punctuation: return {1, SyntaxElement::Punctuation};
    case CharClass::Letter: return word(text, syntax);
    case CharClass::Point: return point(text, syntax.Classes());
    case CharClass::Digit: return constant(text, syntax.Classes());
    default: return {1, SyntaxElement::IllegalText};
    }
}
