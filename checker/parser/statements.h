// Statements, with the checks of their style and of the flow through them.
#pragma once

namespace checker {

struct ParseState;

// After a function's '{', in the scope of its parameters: declarations, statements and the '}'.
void parse_block_contents(ParseState& state);

// One statement outside any function, where the parser finds its feet again after an error.
void parse_stray_statement(ParseState& state);

}  // namespace checker
