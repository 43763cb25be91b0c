/*
 * Makes words into keywords by interning them and setting the kind on their Identifier, so that
 * the lexer needs no keyword search of its own. Extension words are entered under several
 * spellings; those with fewer than two underscores are also flagged as unreserved, which lets
 * Lexer::serves_as_name treat them as names. The dialect's words come last, because a later entry
 * overwrites the kind that an earlier one set.
 */
#include "checker/preprocessor/keywords.h"

#include <string>
#include <string_view>

#include "checker/config/compiler_table.h"
#include "checker/preprocessor/identifier.h"

namespace checker {
namespace {

struct Keyword {
    std::string_view text;
    TokenKind kind;
};

using enum TokenKind;

// The scanner reads _argt$ as one word only if the identifier table counts $ as a letter.
constexpr Keyword kPlainKeywords[] = {
    {"int", Int},
    {"char", Char},
    {"struct", Struct},
    {"double", DoubleKeyword},
    {"float", Float},
    {"long", LongKeyword},
    {"unsigned", Unsigned},
    {"union", Union},
    {"short", Short},
    {"auto", Auto},
    {"extern", Extern},
    {"static", Static},
    {"register", Register},
    {"goto", Goto},
    {"return", Return},
    {"if", If},
    {"while", While},
    {"else", Else},
    {"switch", SwitchKeyword},
    {"case", Case},
    {"break", Break},
    {"continue", Continue},
    {"do", Do},
    {"default", Default},
    {"for", For},
    {"sizeof", Sizeof},
    {"_argt$", Sizeof},
    {"typedef", Typedef},
    {"enum", Enum},
    {"void", Void},
    {"const", Const},
    {"signed", Signed},
    {"volatile", Volatile},
};

// Each is a keyword as it stands, and with one or two underscores before it.
constexpr Keyword kBareExtensions[] = {
    {"asm", Asm},   {"selector", Int}, {"near", Near},     {"far", Far},
    {"huge", Huge}, {"cdecl", Cdecl},  {"pascal", Pascal}, {"interrupt", Interrupt},
};

// These only with the underscores.
constexpr Keyword kUnderscoredExtensions[] = {
    {"segment", Int},      {"stdcall", Cdecl},    {"saveregs", Cdecl},    {"RTLENTRY", Cdecl},
    {"RTLENTRYF", Cdecl},  {"USERENTRY", Cdecl},  {"seg", Cdecl},         {"segname", Cdecl},
    {"ds", Cdecl},         {"es", Cdecl},         {"fastcall", Fastcall}, {"based", Based},
    {"ss", StackSegment},  {"cs", CodeSegment},   {"handle", Handle},     {"export", Export},
    {"EXPFUNC32", Export}, {"EXPFUNC16", Export}, {"EXPFUNC", Export},    {"EXPDATA", Export},
    {"loadds", Loadds},
};

// Where the dialect has them. Elsewhere _seg keeps its place above, as a word that changes nothing.
constexpr Keyword kSegmentModel{"seg", Segment};
// Bare inline isn't entered for any dialect, so it remains an ordinary name; only _inline and
// __inline become keywords.
constexpr Keyword kInline{"inline", Inline};
constexpr Keyword kWatcall{"watcall", Cdecl};

void enter_unreserved(IdentifierTable& identifiers, std::string_view text, TokenKind kind) {
    Identifier& identifier = identifiers.Intern(text);
    identifier.kind = kind;
    identifier.is_unreserved_keyword = true;
}

// From far come __far, which is reserved, and _far, which is not. Intern copies a new spelling
// into the arena, so the local string needn't outlive the call.
void enter_with_underscores(IdentifierTable& identifiers, const Keyword& keyword) {
    const std::string text = "__" + std::string(keyword.text);
    identifiers.Intern(text).kind = keyword.kind;
    enter_unreserved(identifiers, std::string_view(text).substr(1), keyword.kind);
}

}  // namespace

void enter_keywords(IdentifierTable& identifiers, const Dialect& dialect) {
    for (const Keyword& keyword : kPlainKeywords)
        identifiers.Intern(keyword.text).kind = keyword.kind;
    for (const Keyword& keyword : kBareExtensions) {
        // The bare word is flagged like the form with one underscore: far and _far can serve as
        // names, __far can't.
        enter_unreserved(identifiers, keyword.text, keyword.kind);
        enter_with_underscores(identifiers, keyword);
    }
    for (const Keyword& keyword : kUnderscoredExtensions)
        enter_with_underscores(identifiers, keyword);
    // Has to follow the loop above: Intern finds the _seg and __seg entered there, and Segment
    // replaces their Cdecl.
    if (dialect.segment_pointers) enter_with_underscores(identifiers, kSegmentModel);
    if (dialect.inline_specifier) enter_with_underscores(identifiers, kInline);
    if (dialect.watcall) enter_with_underscores(identifiers, kWatcall);
}

}  // namespace checker
