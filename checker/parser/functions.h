// Function definitions: their parameters, in either style, and what is reported when the body ends.
#pragma once

#include "checker/parser/declarators.h"

namespace checker {

// After the declarator. `function` already has the type that it and the earlier declarations give together.
void parse_function_definition(ParseState& state, Symbol& function, const Declarator& declarator);

}  // namespace checker
