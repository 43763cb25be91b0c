/*
 * Sorts the 256 character values into classes and holds the default colours. A class table is
 * built by laying one set of characters over another, and beside the classes it keeps a flag for
 * each character that may open a comment or literal; FindOpener reads only those flags.
 * SetCharacters replaces the table as a whole, while FindKeyword depends on the keyword map alone.
 */
#include "windoc/text/syntax_settings.h"

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kDarkBlue = 0x800000;
constexpr uint32_t kGray = 0xC0C0C0;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kYellow = 0x00FFFF;
constexpr uint32_t kMagenta = 0xFF00FF;
constexpr uint32_t kCyan = 0xFFFF00;
constexpr uint32_t kWhite = 0xFFFFFF;

constexpr ColourTable kDefaultColours = {{
    {kYellow, kDarkBlue},  // plain text
    {kDarkBlue, kGray},    // marked block
    {kWhite, kMagenta},    // error lines
    {kGray, kDarkBlue},    // single comment
    {kGray, kDarkBlue},    // multiline comment
    {kWhite, kDarkBlue},   // keywords
    {kWhite, kDarkBlue},   // punctuation
    {kYellow, kDarkBlue},  // identifiers
    {kCyan, kDarkBlue},    // string literals
    {kCyan, kDarkBlue},    // integer constants
    {kCyan, kDarkBlue},    // floating constants
    {kCyan, kDarkBlue},    // octal constants
    {kCyan, kDarkBlue},    // hex constants
    {kCyan, kDarkBlue},    // character literals
    {kGreen, kDarkBlue},   // preprocessor lines
    {kRed, kBlack},        // illegal text
}};

struct CommentRule {
    std::string_view opener;
    CharClass opener_class;
    std::string_view illegal;  // punctuation that the language doesn't have
};

// CharClassTable picks a row by the number of the CommentClass, so the rows must stand in the
// order of that enum.
constexpr CommentRule kCommentRules[kCommentClassCount] = {
    {"", CharClass::Other, ""},               // none
    {"/", CharClass::CommentStart, "$@`\\"},  // C
    {"/", CharClass::CommentStart, "$@`\\"},  // C++
    {"{", CharClass::CommentStart, "$@`\\"},  // Pascal
    {"'", CharClass::LineComment, "`\\"},     // Basic
    {";", CharClass::LineComment, ""},        // assembler
    {"#", CharClass::LineComment, "`"},       // make
};

}  // namespace

const ColourTable& default_colour_table() {
    return kDefaultColours;
}

CharClassTable::CharClassTable(CommentClass comments, char preprocessor,
                               std::string_view identifier_characters) {
    // The length is given because the view would otherwise end at the leading zero character.
    Set({"\0\n\r", 3}, CharClass::LineEnd);
    Set("\x0E \x7F", CharClass::Blank);
    Set("\t", CharClass::Tab);
    Set("!#$%&()*+,-/:;<=>?@[\\]^`{|}~", CharClass::Punctuation);
    Set("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_", CharClass::Letter);
    Set("'", CharClass::Apostrophe);
    Set("\"", CharClass::Quote);
    Set(".", CharClass::Point);
    Set("0123456789", CharClass::Digit);

    const CommentRule& rule = kCommentRules[static_cast<int>(comments)];
    // From here on the language overrides the general classes. In Basic the apostrophe turns from
    // Apostrophe into LineComment and so opens no literal. Identifier characters come last and win
    // over everything before them.
    Set(rule.opener, rule.opener_class);
    Set(rule.illegal, CharClass::Other);
    // Zero stands for no preprocessor and must not be set, or the zero character would lose its
    // class LineEnd.
    if (preprocessor) Set({&preprocessor, 1}, CharClass::Preprocessor);
    Set(identifier_characters, CharClass::Letter);
}

void CharClassTable::Set(std::string_view characters, CharClass to) {
    for (unsigned char c : characters) {
        classes_[c] = to;
        // Written on every call, so that a character moved to another class also loses its flag.
        opens_[c] = to == CharClass::CommentStart || to == CharClass::LineComment ||
                    to == CharClass::Apostrophe || to == CharClass::Quote;
    }
}

size_t CharClassTable::FindOpener(std::string_view text, size_t at) const {
    const auto opens = [&](size_t i) -> int { return opens_[static_cast<unsigned char>(text[i])]; };
    // Tests four characters with a single branch. With an opener at 6 in a text of 10, this loop
    // stops at 4 and the next one walks on to 6; the next one also handles a remainder of fewer
    // than four.
    while (at + 4 <= text.size() && !(opens(at) | opens(at + 1) | opens(at + 2) | opens(at + 3)))
        at += 4;
    while (at < text.size() && !opens(at))
        ++at;
    return at;
}

void SyntaxSettings::SetCharacters(CommentClass comments, char preprocessor,
                                   std::string_view identifier_characters) {
    comments_ = comments;
    preprocessor_ = preprocessor;
    identifier_characters_ = identifier_characters.substr(0, kMaxIdentifierCharacters);
    classes_ = CharClassTable(comments_, preprocessor_, identifier_characters_);
}

// The result points into `keywords` and is good until that entry or the map goes.
const Keyword* SyntaxSettings::FindKeyword(std::string_view word) const {
    if (!keywords) return nullptr;
    const auto found = keywords->find(word);
    return found == keywords->end() ? nullptr : &found->second;
}
