// Turns the module's text into tokens, running directives and expanding macros on the way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "checker/preprocessor/token.h"

namespace checker {

class IdentifierTable;
class MessageList;
class ModuleContext;
class SourceReader;

// Nothing is scanned before it is asked for, so the reading position, which most messages report, lies just
// past the last token looked at. The token that Peek and Next return is overwritten by the next scan.
// Either may throw ModuleAbandoned or RunAborted.
//
// In an #if expression the line end comes as a Semicolon, again and again. A name there comes as the
// Integer 0, unless sizeof is allowed there (ModuleContext::SizeofInIf): then it is the parser that decides.
class Lexer {
public:
    explicit Lexer(ModuleContext& module);

    const Token& Peek() {
        if (!pending_) {
            Scan();
            pending_ = true;
        }
        return token_;
    }

    const Token& Next() {
        if (!pending_) Scan();
        pending_ = false;
        return token_;
    }

    // Takes the next token if it is of that kind.
    bool Accept(TokenKind kind) {
        if (Peek().kind != kind) return false;
        pending_ = false;
        return true;
    }

    // Undoes the Next just made.
    void PushBack() { pending_ = true; }

    // Makes `token` the next one, ahead of any that has been peeked at.
    void PushBack(Token token);

    // Call after Next gave a String. Takes the literals adjacent to it, and gives the text of them all,
    // without a terminator; it lives as long as the module. A String that is merely skipped needs no call.
    std::string_view ReadStringLiteral();

    // While it is on, the first line end comes as a Semicolon, any character is legal, and every word but a
    // macro comes as a Name.
    void SetAsmMode(bool on);

    // Forgets the tokens that an #if expression left unread.
    void DropLookahead();

private:
    enum class AsmMode : std::uint8_t { Off, InFirstLine, PastFirstLine };

    void Scan();

    // Those that return bool give false when what they passed over was no token.
    bool scan_token();
    bool scan_rare_token();
    bool scan_word(bool may_expand);
    bool scan_operator();
    bool scan_dot();
    bool scan_literal(bool wide);
    bool reach_line_end();
    bool reach_text_end();
    bool run_directive();
    bool skip_illegal_character();
    bool emit(TokenKind kind, int length);

    TokenKind classify_special_word(const Identifier& name);
    TokenKind classify_word_in_directive(const Identifier& name);
    bool serves_as_name(const Identifier& keyword) const;
    void advise_on_spacing();

    ModuleContext& module_;
    SourceReader& reader_;
    IdentifierTable& identifiers_;
    const MessageList& messages_;
    Token token_;
    bool pending_ = false;
    bool advises_on_spacing_;
    bool has_base_operator_;  // ":>" is one token, which no C89 program has
    AsmMode asm_mode_ = AsmMode::Off;
    std::vector<Token> pushed_back_;  // beyond the pending one; the last is the first to come
    std::string literal_;
};

}  // namespace checker
