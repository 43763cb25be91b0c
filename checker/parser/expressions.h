// Reads expressions. The token that ends one is left for the caller.
#pragma once

#include <cstdint>

#include "checker/analysis/folding.h"

namespace checker {

struct Node;
struct ParseState;

enum class ExpressionMode {
    Full,
    Single,  // a constant or an initialiser: it ends at a ',' outside brackets
};

// Null after a syntax error, when the tokens up to a recovery token have been skipped. The caller provides a
// NodePool::Scope.
Node* parse_expression(ParseState& state, ExpressionMode mode);

// 0, after a message, when it is not an integer constant.
std::int32_t parse_constant_expression(ParseState& state);

// Analyses a full expression and counts it. Its value is needed while compiling in a constant expression
// and in the initialiser of a static object; other code is worked out when the program runs.
void finish_expression(ParseState& state, Node& root, Evaluation evaluation = Evaluation::AtRunTime);

}  // namespace checker
