// Works out operators whose operands are constants, and simplifies those with one constant operand.
#pragma once

#include <cstdint>

namespace checker {

class ModuleContext;
struct Node;

// When an operand is worked out, which decides what dividing it by 0 is. C asks for the value of a constant
// expression while it compiles, where dividing by 0 is a fault; in code, that waits for the program to run,
// if the operand is reached at all. An operand that a constant && || or ?: passes over is never worked out.
enum class Evaluation : std::uint8_t { Never, AtRunTime, WhileCompiling };

// Both give true when the node has become a constant or one of its operands.
bool simplify_binary(const ModuleContext& module, Node& node, Evaluation evaluation);
bool fold_unary_constant(Node& node);

// Puts an operand in the node's place. The node keeps its type.
void copy_node(Node& node, const Node& operand);

}  // namespace checker
