// The walk over a finished expression that marks its variables as read or assigned, and folds it in place.
#pragma once

#include "checker/analysis/folding.h"

namespace checker {

class ModuleContext;
struct Node;

void analyse_tree(ModuleContext& module, Node& root, Evaluation evaluation);

// Whether an analysed tree may initialise a static object: a number, or an address that the linker knows.
bool is_static_value(const Node& node);

// Refuses any other initialiser of a static object.
void check_static_initialiser(const Node& value);

}  // namespace checker
