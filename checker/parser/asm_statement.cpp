#include "checker/parser/asm_statement.h"

#include "checker/parser/parse_state.h"

namespace checker {
namespace {

using enum TokenKind;

bool fail(ParseState& state) {
    state.lexer.SetAsmMode(false);
    checker_error(Message::AsmSyntax);
    skip_to_recovery_token(state);
    return false;
}

bool skip_block(ParseState& state) {
    state.lexer.SetAsmMode(true);
    for (int depth = 1; depth > 0;) {
        const TokenKind kind = state.lexer.Next().kind;
        if (kind == End) return fail(state);
        depth += (kind == LeftBrace) - (kind == RightBrace);
    }
    state.lexer.SetAsmMode(false);
    return false;
}

bool read_string_form(ParseState& state) {
    state.lexer.SetAsmMode(false);
    if (!state.lexer.Accept(String)) return fail(state);
    state.lexer.ReadStringLiteral();
    return state.lexer.Accept(RightParen) || fail(state);
}

}  // namespace

bool parse_asm(ParseState& state) {
    Lexer& lexer = state.lexer;
    state.function.has_asm = true;
    lexer.SetAsmMode(true);
    if (lexer.Accept(LeftParen)) return read_string_form(state);

    const bool has_operands = state.PeekKind() != Semicolon;
    skip_to_recovery_token(state);
    lexer.SetAsmMode(false);
    if (lexer.Accept(Semicolon) && has_operands) return false;
    if (lexer.Accept(LeftBrace)) return skip_block(state);
    if (!has_operands) checker_warning(Message::AsmWithoutOperands);
    return false;
}

}  // namespace checker
