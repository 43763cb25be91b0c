// One table lookup on the first character decides what a token is. Words, one-character punctuation,
// operators and line ends make up nearly all of a program, and take the short way through scan_token.
#include "checker/preprocessor/lexer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "checker/module_context.h"
#include "checker/preprocessor/char_class.h"
#include "checker/preprocessor/constants.h"
#include "checker/preprocessor/directives.h"
#include "checker/preprocessor/macro_expander.h"
#include "checker/preprocessor/scanning.h"

namespace checker {
namespace {

using enum TokenKind;

// Rare is what a character gets unless the table below says otherwise; it leads to the slower,
// ordered tests of scan_rare_token.
enum class Start : std::uint8_t { Rare, Word, Number, Single, Colon, Operator, LineEnd };

// The tokens that begin with one character, such as <, <=, << and <<=. End marks a form that doesn't exist.
struct TokenStart {
    Start start = Start::Rare;
    TokenKind alone = End;
    TokenKind with_equals = End;
    TokenKind doubled = End;
    TokenKind doubled_with_equals = End;
};

constexpr std::array<TokenStart, 256> kTokenStarts = [] {
    std::array<TokenStart, 256> starts{};
    for (std::size_t c = 0; c < starts.size(); ++c) {
        // A character that is a letter only through kDollarClass stays Rare, since that depends on
        // the module and this table is constant. scan_rare_token asks the identifier table about
        // it.
        if (kCharClasses[c] & kLetterClass) starts[c] = {Start::Word};
        if (kCharClasses[c] & kDigitClass) starts[c] = {Start::Number};
    }
    starts['\n'] = {Start::LineEnd};
    starts[';'] = {Start::Single, Semicolon};
    starts['{'] = {Start::Single, LeftBrace};
    starts['}'] = {Start::Single, RightBrace};
    starts['['] = {Start::Single, LeftBracket};
    starts[']'] = {Start::Single, RightBracket};
    starts['('] = {Start::Single, LeftParen};
    starts[')'] = {Start::Single, RightParen};
    starts[':'] = {Start::Colon, Colon};
    starts[','] = {Start::Single, Comma};
    starts['?'] = {Start::Single, Question};
    starts['~'] = {Start::Single, Tilde};
    starts['='] = {Start::Operator, Assign, Equal};
    starts['!'] = {Start::Operator, Not, NotEqual};
    starts['*'] = {Start::Operator, Star, StarAssign};
    starts['%'] = {Start::Operator, Percent, PercentAssign};
    starts['^'] = {Start::Operator, Caret, CaretAssign};
    starts['+'] = {Start::Operator, Plus, PlusAssign, Increment};
    starts['-'] = {Start::Operator, Minus, MinusAssign, Decrement};
    starts['&'] = {Start::Operator, Ampersand, AmpersandAssign, LogicalAnd};
    starts['|'] = {Start::Operator, Bar, BarAssign, LogicalOr};
    starts['<'] = {Start::Operator, Less, LessEqual, ShiftLeft, ShiftLeftAssign};
    starts['>'] = {Start::Operator, Greater, GreaterEqual, ShiftRight, ShiftRightAssign};
    // Rare, because a comment may begin here. Once scan_rare_token has ruled that out,
    // scan_operator uses these two forms.
    starts['/'] = {Start::Rare, Slash, SlashAssign};
    return starts;
}();

const TokenStart& token_start(char c) {
    // Without the cast, a character above 127 would be a negative index where char is signed.
    return kTokenStarts[static_cast<unsigned char>(c)];
}

bool is_type_keyword(TokenKind kind) {
    // Relies on the order of TokenKind: whatever lies between Int and Volatile is taken for a type
    // keyword.
    return kind >= Int && kind <= Volatile;
}

// Tells "(int a)", "(a, b)" and "()" from the parentheses of "(*f)", "(far *f)" and "(f)(int)".
bool opens_parameter_list(ModuleContext& module, const char* parenthesis) {
    const auto peek = [&](const char* text) {
        return peek_past_white_space(text, module.options.nested_comments);
    };
    const char* text = peek(parenthesis + 1);
    // "()" is a parameter list; "(*f)" is not.
    if (!module.identifiers.IsLetter(*text)) return *text == ')';
    const Identifier& word = module.identifiers.Scan(text);
    // "(int a)" opens a list, "(far *f)" doesn't.
    if (word.kind != Name) return is_type_keyword(word.kind) || word.kind == Register;
    text = peek(text);
    // "(a, b)" opens a list. "(f)(int)", "(f)[3]" and "(f) =" don't: there the parentheses only
    // enclose the declared name. A macro is not taken for a parameter, as its expansion isn't
    // known here.
    return !word.macro && !(*text == ')' && is_one_of(*peek(text + 1), "([="));
}

}  // namespace

Lexer::Lexer(ModuleContext& module)
    : module_(module),
      reader_(module.reader),
      identifiers_(module.identifiers),
      messages_(module.messages),
      advises_on_spacing_(module.IsOn(Switch::Spacing)),
      has_base_operator_(module.dialect.base_operator) {}

void Lexer::PushBack(Token token) {
    // A token that was peeked at moves to the stack, to come after the new one: with B pending,
    // pushing back A gives A, then B.
    if (pending_) pushed_back_.push_back(token_);
    token_ = token;
    pending_ = true;
}

std::string_view Lexer::ReadStringLiteral() {
    // Taken before Peek overwrites token_. The characters are in the arena, so the view outlasts
    // the token, and a lone literal needs no second copy.
    const std::string_view first = token_.text;
    if (Peek().kind != String) return first;
    std::string joined(first);
    while (Accept(String))
        joined += token_.text;
    return keep_text(module_.arena, joined);
}

void Lexer::SetAsmMode(bool on) {
    asm_mode_ = on ? AsmMode::InFirstLine : AsmMode::Off;
}

// Loses nothing of the program's own when a directive runs from within a scan: Scan reaches
// scan_token only with no token pending and none pushed back.
void Lexer::DropLookahead() {
    pending_ = false;
    pushed_back_.clear();
}

void Lexer::Scan() {
    if (!pushed_back_.empty()) [[unlikely]] {
        token_ = pushed_back_.back();
        pushed_back_.pop_back();
        return;
    }
    // A pass without a token may have skipped a comment, run a directive, begun a macro's
    // expansion, or moved to another line or text.
    while (!scan_token()) {
    }
    if (advises_on_spacing_) advise_on_spacing();
}

inline bool Lexer::scan_token() {
    reader_.cursor = skip_class(reader_.cursor, kBlankClass);
    // Set anew on each pass, so a token's place is where it starts itself, not where the blanks or
    // comments before it do.
    token_.place = {&reader_.CurrentFile(), reader_.Place()};
    const TokenStart& first = token_start(*reader_.cursor);
    switch (first.start) {
    case Start::Word: return scan_word(true);
    case Start::Single: return emit(first.alone, 1);
    case Start::Colon:
        return reader_.cursor[1] == '>' && has_base_operator_ ? emit(BaseOperator, 2) : emit(Colon, 1);
    case Start::Operator: return scan_operator();
    case Start::LineEnd: return reach_line_end();
    case Start::Number: scan_number(module_, token_); return true;
    default: return scan_rare_token();
    }
}

bool Lexer::scan_rare_token() {
    const char c = *reader_.cursor;
    // Files are left by way of NextLine at a line end; a NUL means that a pushed text has run out.
    if (c == '\0') return reach_text_end();
    if (c == '.') return scan_dot();
    if (c == '#') return run_directive();
    if (is_quote(c)) return scan_literal(false);
    if (starts_comment(reader_.cursor)) {
        skip_comment(module_);
        return false;
    }
    if (c == '/') return scan_operator();
    if (identifiers_.IsLetter(c)) return scan_word(true);
    // The mark keeps the macro name after it from being expanded again. It has this meaning only
    // in a pushed text; in a file it is an illegal character.
    if (c == kNoExpandMark && reader_.InText() && identifiers_.IsLetter(reader_.cursor[1])) {
        ++reader_.cursor;
        return scan_word(false);
    }
    return skip_illegal_character();
}

// With a length of 0 the cursor stays put, so the next scan meets the same character again.
inline bool Lexer::emit(TokenKind kind, int length) {
    token_.kind = kind;
    reader_.cursor += length;
    return true;
}

inline bool Lexer::scan_operator() {
    const char* const text = reader_.cursor;
    const TokenStart& forms = token_start(text[0]);
    // Needs no test for End, since each character that gets here has a form with '='.
    if (text[1] == '=') return emit(forms.with_equals, 2);
    if (text[1] == '>' && text[0] == '-') return emit(Arrow, 2);
    // "**" has no doubled form and gives two Stars. "<<=" goes on to the next line and is taken
    // whole, while "&&=" gives LogicalAnd and then Assign.
    if (text[1] != text[0] || forms.doubled == End) return emit(forms.alone, 1);
    if (text[2] == '=' && forms.doubled_with_equals != End) return emit(forms.doubled_with_equals, 3);
    return emit(forms.doubled, 2);
}

bool Lexer::scan_dot() {
    const char* const text = reader_.cursor;
    // Two dots alone give two Dot tokens, and ".5" is a number.
    if (text[1] == '.' && text[2] == '.') return emit(Ellipsis, 3);
    if (!is_digit(text[1])) return emit(Dot, 1);
    scan_number(module_, token_);
    return true;
}

bool Lexer::scan_literal(bool wide) {
    const char quote = *reader_.cursor;
    // An unclosed literal is reported but still yields a token, made of what was read.
    if (!read_literal(module_, literal_)) report_unclosed_literal(quote);
    if (quote == '"') {
        token_.kind = String;
        token_.is_wide = wide;
        // literal_ is reused by the next literal, so a string's text has to be copied.
        token_.text = keep_text(module_.arena, literal_);
        return true;
    }
    // At least one character is allowed, whatever the option says. With a limit of 2, 'abc' is
    // reported and takes its value from "ab".
    const auto longest = static_cast<std::size_t>(std::max(module_.options.char_constant_length, 1));
    if (literal_.size() > longest && asm_mode_ == AsmMode::Off)
        checker_error(Message::CharacterConstantTooLong);
    token_.kind = Integer;
    token_.is_unsigned = false;
    token_.value = char_constant_value(std::string_view(literal_).substr(0, longest));
    return true;
}

inline bool Lexer::scan_word(bool may_expand) {
    if (reader_.cursor[0] == 'L' && is_quote(reader_.cursor[1])) {
        ++reader_.cursor;
        return scan_literal(true);
    }
    Identifier& name = identifiers_.Scan(reader_.cursor);
    // Macros come before keywords, so a program can redefine a keyword. When Expand returns false,
    // the name is treated like any other word.
    if (name.macro && may_expand && module_.macros->Expand(name)) return false;

    // Most words skip the classification and take the kind stored with the name.
    const bool is_special =
        name.is_unreserved_keyword || asm_mode_ != AsmMode::Off || messages_.InDirective();
    token_.kind = is_special ? classify_special_word(name) : name.kind;
    token_.name = &name;
    return true;
}

// While a word is classified, token_ still holds the kind of the token before it.
TokenKind Lexer::classify_special_word(const Identifier& name) {
    if (messages_.InDirective()) return classify_word_in_directive(name);
    return asm_mode_ != AsmMode::Off || serves_as_name(name) ? Name : name.kind;
}

// To C, even a keyword is 0 here. Only what looks like sizeof or a cast is let through, for the parser to
// evaluate or to refuse.
TokenKind Lexer::classify_word_in_directive(const Identifier& name) {
    if (name.kind == Sizeof) return Sizeof;
    // In "(unsigned long)", unsigned is let through because of the parenthesis and long because a
    // keyword precedes it. In "(int)x", x follows a RightParen and becomes 0, unless SizeofInIf
    // lets names through.
    const bool in_type_name = token_.kind == LeftParen || is_keyword(token_.kind);
    if (module_.SizeofInIf() && (name.kind == Name || in_type_name)) return name.kind;
    if (in_type_name && is_type_keyword(name.kind) && !name.is_unreserved_keyword) return name.kind;
    token_.value = 0;
    token_.is_unsigned = false;
    return Integer;
}

// Portable programs call their variables far, huge or selector. As a keyword, such a word is followed by more
// of a declaration; where that can't be so, or the program has declared the word, it is a name.
bool Lexer::serves_as_name(const Identifier& keyword) const {
    const TokenKind before = token_.kind;
    // After a dot, an arrow or goto only a name can follow, as in p->far.
    if (keyword.symbol || before == Dot || before == Arrow || before == Goto) return true;
    if (before == Struct || before == Union || before == Enum) return true;

    const char* const rest = peek_past_white_space(reader_.cursor, module_.options.nested_comments);
    const char next = *rest;
    // "int asm;" declares a variable, while "asm;" after another statement is still the keyword.
    if (keyword.kind == Asm) return is_one_of(next, "=,)[") || (next == ';' && is_type_keyword(before));
    // "int far(int a)" declares a function called far; in "int far (*f)()" the word is a modifier.
    // Based takes a parenthesized operand of its own, so it remains a keyword.
    if (next == '(') return keyword.kind != Based && opens_parameter_list(module_, rest);
    // In "(selector)" or "f(int, selector)" the word can be a type without a name after it, so it
    // stays a keyword; "(far)" holds a name.
    const bool may_be_type = keyword.kind == Int && (before == LeftParen || before == Comma);
    if (next == ')' || next == ',') return !may_be_type;
    const bool opens_declaration = before == End || before == Semicolon || before == RightBrace;
    return next == '[' ? !opens_declaration : is_one_of(next, "=;:}");
}

void Lexer::advise_on_spacing() {
    const char next = *reader_.cursor;
    // Spacing inside a pushed text, such as a macro's expansion, is not judged.
    if (reader_.InText() || is_line_end(next) || is_blank(next)) return;
    const TokenKind kind = token_.kind;
    const bool is_separator = kind == Semicolon || kind == Colon || kind == Comma || kind == Question;
    // The exceptions let "for (;;)" pass. Each of these tokens is a single character, so
    // cursor[-1] is the token itself.
    if (kind == Assign || (is_separator && next != ')' && next != ';'))
        checker_warning(Message::BlankAdvisedAfterCharacter, reader_.cursor[-1]);
    else if (kind >= Return && kind <= Do && next != ';' && next != ':')
        checker_warning(Message::BlankAdvisedAfterKeyword, token_.name->text);
}

inline bool Lexer::reach_line_end() {
    // The cursor stays at the line end, so an expression can't read beyond its directive's line,
    // however many tokens it asks for.
    if (messages_.InDirective()) return emit(Semicolon, 0);
    module_.AbandonIfStopped();
    if (asm_mode_ == AsmMode::InFirstLine) {
        // Changing the mode is what lets the next scan move past this line end instead of giving
        // another Semicolon.
        asm_mode_ = AsmMode::PastFirstLine;
        return emit(Semicolon, 0);
    }
    // End doesn't move the cursor either; it comes when there is no next line.
    return !reader_.NextLine() && emit(End, 0);
}

bool Lexer::reach_text_end() {
    reader_.PopText();
    return false;
}

bool Lexer::run_directive() {
    // A '#' begins a directive only in the file's own text, not in a pushed text or within another
    // directive.
    if (reader_.InText() || messages_.InDirective()) return skip_illegal_character();
    // What a word means may depend on the token before it, and a directive's tokens are a run of their own.
    const TokenKind before = std::exchange(token_.kind, Semicolon);
    module_.directives->Execute();
    // Execute leaves the reader at the end of the directive's line, which is where SkipFalseLines
    // has to start.
    module_.directives->SkipFalseLines();
    token_.kind = before;
    return false;
}

bool Lexer::skip_illegal_character() {
    const auto c = static_cast<unsigned char>(*reader_.cursor);
    if (asm_mode_ == AsmMode::Off) checker_error(Message::IllegalCharacter, c, c);
    // Moves on even after an error, or the scan would meet the same character for ever. In
    // assembler text the character is passed over without a message.
    ++reader_.cursor;
    return false;
}

}  // namespace checker
