#include "checker/parser/asm_statement.h"

#include "checker/parser/parse_state.h"

namespace checker {
namespace {

using enum TokenKind;

// What the instructions do with a variable is not read, so a local that they name may be set there, and is
// used: from here on it is taken as both.
void take_as_set(const Token& token) {
    if (token.kind != Name || !token.name->symbol) return;
    Symbol& symbol = *token.name->symbol;
    if (symbol.IsAutomatic() || symbol.kind == SymbolKind::LocalStatic)
        symbol.flags |= symbol_flag::kAssigned | symbol_flag::kRead;
}

const Token& next_instruction_token(ParseState& state) {
    const Token& token = state.lexer.Next();
    take_as_set(token);
    return token;
}

// Up to a ';', a brace or the line's end.
void skip_instructions(ParseState& state) {
    while (state.PeekKind() > RightBrace)
        next_instruction_token(state);
}

bool fail(ParseState& state) {
    state.lexer.SetAsmMode(false);
    checker_error(Message::AsmSyntax);
    skip_to_recovery_token(state);
    return false;
}

bool skip_block(ParseState& state) {
    state.lexer.SetAsmMode(true);
    for (int depth = 1; depth > 0;) {
        const TokenKind kind = next_instruction_token(state).kind;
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
    skip_instructions(state);
    lexer.SetAsmMode(false);
    if (lexer.Accept(Semicolon) && has_operands) return false;
    if (lexer.Accept(LeftBrace)) return skip_block(state);
    if (!has_operands) checker_warning(Message::AsmWithoutOperands);
    return false;
}

}  // namespace checker
