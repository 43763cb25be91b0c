// Binds declarators to names, at file level and in blocks, and checks what a block leaves behind.
#pragma once

#include "checker/parser/declarators.h"

namespace checker {

// What follows the specifiers at file level: declarators up to the ';', or a function definition.
void parse_declarator_list(ParseState& state, const Specifiers& specifiers);

// The declarations at the start of a block. False when there are none.
bool parse_declaration_list(ParseState& state);

// For a name in an expression that has no declaration. The second reports it, once.
Symbol& declare_implicit_function(ParseState& state, Identifier& name, const FilePlace& place);
Symbol& declare_undefined_name(ParseState& state, Identifier& name, const FilePlace& place);

// Enters a variable or parameter in the innermost scope, which is a function's or a block's.
Symbol& declare_local(ParseState& state, const Declarator& declarator, SymbolKind kind);

// Closes the innermost scope after reporting the names that it never used.
void close_scope(ParseState& state);

// At the end of the module.
void check_incomplete_objects(ParseState& state);

}  // namespace checker
