// Checks each operator's operands and builds its node. After an error the node has a plausible type, so that
// one mistake draws one message.
#pragma once

#include "checker/parser/node.h"

namespace checker {

struct Identifier;
struct ParseState;

// Any operator between two operands but the assignments.
Node* reduce_binary(ParseState& state, Op op, Node* left, Node* right);

// =, the compound assignments, ++ and --.
Node* reduce_assignment(ParseState& state, Op op, Node* target, Node* value);

// Converts a value as = would, for an initialiser, an argument or a returned value. The target may be const.
Node* convert_for_assignment(ParseState& state, const TypeBlock& target, Node* value);
void check_const_pointer_assignment(const TypeBlock& target, const TypeBlock& value);

Node* reduce_conditional(ParseState& state, Node* condition, Node* when_true, Node* when_false);

// These are in unary_operators.cpp.
Node* reduce_unary(ParseState& state, Op op, Node* operand);
Node* reduce_cast(ParseState& state, const TypeBlock& type, Node* operand);
Node* reduce_member(ParseState& state, Node* object, bool through_pointer, const Identifier& name);

}  // namespace checker
