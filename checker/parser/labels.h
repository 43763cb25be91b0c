// Labels, which have a name space of their own and are known throughout their function.
#pragma once

namespace checker {

struct Identifier;
struct ParseState;

// For "name:" and for "goto name".
void declare_label(ParseState& state, Identifier& name);
void refer_to_label(ParseState& state, Identifier& name);

// At the end of the function: reports those that are unused or missing, and forgets them all.
void close_labels(ParseState& state);

}  // namespace checker
