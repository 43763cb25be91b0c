// Inline assembly, in the forms of the DOS compilers. Its contents are passed over, but for the locals that
// they name.
#pragma once

namespace checker {

struct ParseState;

// After the keyword: { ... } | ( string ) | words up to a ';' or the line end. True when a ';' must still
// follow.
bool parse_asm(ParseState& state);

}  // namespace checker
