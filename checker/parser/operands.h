// What is done to an operand before an operator takes it: decay, conversion, and the checks of its kind.
#pragma once

#include "checker/parser/parse_state.h"

namespace checker {

// An array or function becomes its address.
inline Node* decay(ParseState& state, Node* node) {
    if (!node->type.derivation || node->type.IsPointer()) return node;
    return state.nodes.new_node(Op::Address, state.types.Decayed(node->type), node);
}

// Decays the operand, which must have a value.
inline Node* value_of(ParseState& state, Node* node) {
    if (!node->type.IsVoid()) return decay(state, node);
    checker_error(Message::VoidValueUsed);
    return state.nodes.new_node(Op::Cast, {}, node);
}

// Converts between arithmetic types, if their ranks differ.
Node* make_conversion(ParseState& state, Node* node, const TypeBlock& type);

// The same where the program did not ask for it, and may lose digits.
Node* convert_implicitly(ParseState& state, Node* node, const TypeBlock& type);

// The type in which a binary operator combines two arithmetic operands.
TypeBlock common_type(const ParseState& state, const TypeBlock& left, const TypeBlock& right);

// Multiplies an index by the size of what `pointer` points to.
Node* scale_index(ParseState& state, Node* index, const TypeBlock& pointer);

bool is_null_constant(const Node& node);
bool is_lvalue(const Node& node);

// Where the dialect takes a cast of an object for the object seen as of the cast's type, that object;
// anything else as it is.
Node* cast_object(ParseState& state, Node* node);

// Whether a member, or a member of one of its members, belongs to a struct value such as a call's result
// rather than to an object.
bool lies_in_value(const Node& node);
void check_integral_operand(const Node& node);

inline bool points_to_void(const TypeBlock& pointer) {
    return pop_derivation(pointer).IsVoid();
}

// For = (and its kin), comparisons and the two arms of a conditional.
void check_pointer_mix(const ParseState& state, const Node& left, const Node& right);
void check_enum_mix(const ParseState& state, Op op, const Node& left, const Node& right);

}  // namespace checker
