// Works out operators whose operands are constants, and simplifies those with one constant operand.
#pragma once

namespace checker {

class ModuleContext;
struct Node;

// `evaluated` is false in an operand that a constant && || or ?: passes over, where dividing by 0 is no
// fault. Both give true when the node has become a constant or one of its operands.
bool simplify_binary(const ModuleContext& module, Node& node, bool evaluated);
bool fold_unary_constant(Node& node);

// Puts an operand in the node's place. The node keeps its type.
void copy_node(Node& node, const Node& operand);

}  // namespace checker
