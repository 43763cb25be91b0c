// Matches an initialiser, with or without its inner braces, against the object's type.
#pragma once

namespace checker {

struct ParseState;
struct Symbol;

// After the '='. An array declared with [] gets its size.
void parse_initialiser(ParseState& state, Symbol& symbol);

}  // namespace checker
