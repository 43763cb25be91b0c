// What the parts of the parser share while they read one module, and their common steps.
#pragma once

#include <cstdint>
#include <vector>

#include "checker/analysis/call_checks.h"
#include "checker/analysis/code_walker.h"
#include "checker/module_context.h"
#include "checker/parser/node.h"
#include "checker/parser/scopes.h"

namespace checker {

// Of the function whose body is being read.
struct FunctionState {
    TypeBlock return_type;
    std::vector<Symbol*> labels;
    std::int64_t frame_size = 0;  // of the automatic variables in scope
    std::int64_t largest_frame = 0;
    bool reachable = true;
    bool unreachable_reported = false;
    bool has_asm = false;
    bool has_plain_return = false;
    bool has_value_return = false;
};

struct ParseState {
    explicit ParseState(ModuleContext& context)
        : module(context),
          lexer(context.lexer),
          types(context.options.int_is_32_bits),
          scopes(context),
          special_functions(context) {}

    TokenKind PeekKind() { return lexer.Peek().kind; }
    bool IsOn(Switch id) const { return module.IsOn(id); }

    // Takes the token, or posts the message and leaves it.
    template <typename... Arguments>
    bool Expect(TokenKind kind, Message message, const Arguments&... arguments) {
        if (lexer.Accept(kind)) return true;
        checker_error(message, arguments...);
        return false;
    }

    ModuleContext& module;
    Lexer& lexer;
    TypeTable types;
    Scopes scopes;
    NodePool nodes;
    CodeWalker walker;
    SpecialFunctions special_functions;
    FunctionState function;
    std::vector<Node*> arguments;             // of the calls being read
    std::vector<Symbol*> incomplete_objects;  // tentative definitions whose struct may yet be completed
    int anonymous_tags = 0;
    int statements_read = 0;
    int nesting = 0;
};

// Bounds the parser's recursion: one level too many posts the message and ends the module.
class NestingGuard {
public:
    NestingGuard(ParseState& state, Message when_too_deep) : nesting_(state.nesting) {
        if (nesting_ == kDeepestNesting) {
            checker_internal_error(when_too_deep);
            state.module.Abandon();
        }
        ++nesting_;
    }
    NestingGuard(const NestingGuard&) = delete;
    ~NestingGuard() { --nesting_; }

private:
    static constexpr int kDeepestNesting = 600;

    int& nesting_;
};

// Skips up to the next ';', '{', '}' or the end of the input.
inline void skip_to_recovery_token(ParseState& state) {
    while (state.PeekKind() > TokenKind::RightBrace)
        state.lexer.Next();
}

inline void declaration_syntax_error(ParseState& state) {
    checker_error(Message::DeclarationSyntax);
    skip_to_recovery_token(state);
}

inline bool is_typedef_name(const Token& token) {
    return token.kind == TokenKind::Name && token.name->symbol &&
           token.name->symbol->kind == SymbolKind::Typedef;
}

}  // namespace checker
