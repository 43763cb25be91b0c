/*
 * Reads a module one file-level definition at a time. The caller repeats ParseExternalDefinition
 * until it returns false at the end of the input; a lone semicolon counts as a turn. The state
 * lives in the ParseState that the Parser owns, so constant expressions see the same scopes as the
 * definitions. After an error at file level, reading goes on at the next semicolon or brace.
 */
#include "checker/parser/parser.h"

#include "checker/parser/asm_statement.h"
#include "checker/parser/declarations.h"
#include "checker/parser/expressions.h"
#include "checker/parser/parse_state.h"
#include "checker/parser/statements.h"

namespace checker {
namespace {

using enum TokenKind;

constexpr std::string_view kWordRegisters[] = {"_AX", "_BX", "_CX", "_DX", "_CS", "_DS",   "_SS",
                                               "_ES", "_SP", "_BP", "_DI", "_SI", "_FLAGS"};
constexpr std::string_view kByteRegisters[] = {"_AL", "_AH", "_BL", "_BH", "_CL", "_CH", "_DL", "_DH"};

void enter_pseudo_registers(ParseState& state, std::span<const std::string_view> names, BaseType base) {
    for (const std::string_view name : names) {
        Symbol& symbol =
            state.scopes.NewSymbol(&state.module.identifiers.Intern(name), SymbolKind::Register, {base}, {});
        symbol.is_provisional = true;
        // No declaration in the module does this for them, so they start out defined and read.
        symbol.flags = symbol_flag::kDefinition | symbol_flag::kRead;
        state.scopes.Enter(symbol);
    }
}

void recover_at_file_level(ParseState& state, Message message) {
    checker_error(message);
    skip_to_recovery_token(state);
    // A body left behind by the error is read as a statement, lest its contents pass for
    // definitions. A ';' or '}' is left for the next call.
    if (state.PeekKind() == LeftBrace) parse_stray_statement(state);
}

// Some compilers put a vector in brackets after the keyword: "interrupt [0x10] void handler(void)".
void skip_convention_prefix(ParseState& state) {
    state.lexer.Next();
    if (!state.lexer.Accept(LeftBracket)) return recover_at_file_level(state, Message::InterruptBeforeType);
    while (!state.lexer.Accept(RightBracket)) {
        // Without this test a missing ']' would leave the loop no way to end.
        if (state.lexer.Next().kind == End) return checker_error(Message::UnexpectedEndOfFile);
    }
}

void parse_without_specifiers(ParseState& state) {
    switch (state.PeekKind()) {
    case Name:
    case LeftParen:
    case Star: return parse_declarator_list(state, {Storage::Extern});
    case Cdecl:
    case Pascal:
    case Fortran:
    case Fastcall:
    case Interrupt: return skip_convention_prefix(state);
    case Asm:
        state.lexer.Next();
        if (parse_asm(state)) state.Expect(Semicolon, Message::MissingSemicolon);
        return;
    // The brace is taken here, or the next call would meet it again.
    case RightBrace: state.lexer.Next(); return checker_error(Message::TooManyRightBraces);
    default: return recover_at_file_level(state, Message::IdentifierExpected);
    }
}

void parse_external_definition(ParseState& state) {
    std::optional<Specifiers> specifiers = parse_decl_specifiers(state);
    if (!specifiers) return parse_without_specifiers(state);
    if (specifiers->storage == Storage::Auto || specifiers->storage == Storage::Register) {
        checker_error(Message::IllegalStorageClass);
        // Goes on as if no storage class had been given.
        specifiers->storage = Storage::Extern;
    }
    parse_declarator_list(state, *specifiers);
}

}  // namespace

Parser::Parser(ModuleContext& module) : state_(std::make_unique<ParseState>(module)) {
    if (!module.options.pseudo_registers) return;
    enter_pseudo_registers(*state_, kWordRegisters, BaseType::UnsignedInt);
    enter_pseudo_registers(*state_, kByteRegisters, BaseType::ByteRegister);
}

// Defined where ParseState is complete, as deleting it requires.
Parser::~Parser() = default;

bool Parser::ParseExternalDefinition() {
    if (state_->PeekKind() == End) {
        // A struct may be completed up to the last line, so this waits for the end.
        check_incomplete_objects(*state_);
        return false;
    }
    if (!state_->lexer.Accept(Semicolon)) parse_external_definition(*state_);
    return true;
}

std::int32_t Parser::ParseConstantExpression() {
    return parse_constant_expression(*state_);
}

std::span<Symbol* const> Parser::FileSymbols() const {
    return state_->scopes.FileSymbols();
}

}  // namespace checker
