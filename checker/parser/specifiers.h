// Declaration specifiers: the storage class and base type that a declaration begins with.
#pragma once

#include <optional>

#include "checker/parser/symbol.h"
#include "checker/preprocessor/token.h"

namespace checker {

struct ParseState;

enum class Storage : std::uint8_t { None, Auto, Register, Static, Extern, ExternRegister, Typedef };

struct Specifiers {
    Storage storage = Storage::None;
    TypeBlock type;
};

bool starts_specifiers(const Token& token);

// Nothing when the next token starts none.
std::optional<Specifiers> parse_decl_specifiers(ParseState& state);

// After struct, union or enum: [tag] [{ list }]. In tags.cpp.
TagInfo& parse_tag(ParseState& state, BaseType base);

// The keyword as messages name it, and its bits; 0 and null for a token that is no modifier.
struct ModifierKeyword {
    const char* word = nullptr;
    Modifiers bits = 0;
};
ModifierKeyword modifier_keyword(TokenKind kind);

// After _based: ( anything )
void skip_based_operand(ParseState& state);

}  // namespace checker
