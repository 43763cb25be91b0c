/*
 * Checks the operands of binary operators, assignments and conditionals, converts them to a common
 * type and builds the node. Operands first go through value_of, because the tests for pointers
 * below do not recognise an array that has not decayed. Structs are sorted out next, then
 * pointers, and what remains is arithmetic. Plain operators and compound assignments share
 * reduce_pointer_arithmetic. An error posts its message and still gives a node, so that the parser
 * can go on.
 */
#include "checker/parser/operators.h"

#include <algorithm>

#include "checker/parser/operands.h"

namespace checker {
namespace {

bool needs_integers(Op op) {
    // Relies on the numbering: %, the shifts, &, | and ^ lie together after /. A compound operator
    // must be made plain first.
    return op >= Op::Remainder && op <= Op::Xor;
}

bool is_shift(Op op) {
    return op == Op::ShiftLeft || op == Op::ShiftRight;
}

bool either_is_struct(const Node& left, const Node& right) {
    return left.type.IsStructOrUnion() || right.type.IsStructOrUnion();
}

bool same_struct(const TypeBlock& a, const TypeBlock& b) {
    return a.IsStructOrUnion() && b.IsStructOrUnion() && a.tag == b.tag;
}

// Keeps both operands in the tree, so that their variables still count as used.
Node* reject(ParseState& state, Message message, Node* left, Node* right) {
    checker_error(message);
    return state.nodes.new_node(Op::Comma, {}, left, right);
}

Op unsigned_form(Op op) {
    // Moves <=, <, >= and > on by four, so 62 becomes 66. Equality has no unsigned form and stays
    // as it is.
    return op >= Op::LessEqual ? offset_op(op, op_distance(Op::LessEqual, Op::UnsignedLessEqual)) : op;
}

Node* reduce_pointer_difference(ParseState& state, Node* left, Node* right) {
    const bool of_characters =
        pop_derivation(left->type).IsCharacter() && pop_derivation(right->type).IsCharacter();
    // Mismatched character pointers draw at most a warning, as in an assignment; other mismatches
    // are an error unless the types match in either order.
    if (of_characters)
        check_pointer_mix(state, *left, *right);
    else if (!types_equal(left->type, right->type) && !types_equal(right->type, left->type))
        checker_error(Message::PointerDifferenceTypes);

    NodePool& nodes = state.nodes;
    const auto size = static_cast<std::int32_t>(state.types.element_size(left->type));
    Node* const bytes = nodes.new_node(Op::Minus, {BaseType::Long}, left, right);
    // The byte distance is divided by the element size: pointers 8 bytes apart with 4-byte
    // elements give 2. The size is at least 1, so the divisor is not 0.
    return nodes.new_node(Op::PointerDifference, bytes->type, bytes,
                          nodes.new_int_constant(std::max(size, 1)));
}

Modifiers pointer_model(const Node& pointer) {
    return pointer.type.derivation->modifiers & modifier::kModel;
}

// Borland's MK_FP: a _seg pointer plus a near pointer is the far pointer of that segment and offset.
Node* reduce_pointer_sum(ParseState& state, Node* left, Node* right) {
    const bool segment_first = pointer_model(*left) == modifier::kSegment;
    const Node& segment = segment_first ? *left : *right;
    const Node& offset = segment_first ? *right : *left;
    if (!state.module.dialect.segment_pointers || pointer_model(segment) != modifier::kSegment ||
        pointer_model(offset) != modifier::kNear)
        return reject(state, Message::IllegalPointerUse, left, right);
    return state.nodes.new_node(Op::Plus, state.types.FarPointerTo(pop_derivation(offset.type)), left, right);
}

// Watcom's base operator: a segment number and a near pointer make a far pointer.
Node* reduce_base(ParseState& state, Node* segment, Node* offset) {
    const bool has_offset = offset->type.IsPointer();
    if (!segment->type.IsIntegral() || !has_offset) checker_error(Message::IllegalOperandType);
    // Without a pointer on the right there is no target type to take, so after the error the
    // result is a far pointer to void.
    const TypeBlock target = has_offset ? pop_derivation(offset->type) : TypeBlock{BaseType::Void};
    return state.nodes.new_node(Op::BaseOperator, state.types.FarPointerTo(target), segment, offset);
}

// An arithmetic operator or compound assignment with a pointer among its operands.
Node* reduce_pointer_arithmetic(ParseState& state, Op op, Node* left, Node* right) {
    if (left->type.IsPointer() && right->type.IsPointer()) {
        if (op == Op::Minus) return reduce_pointer_difference(state, left, right);
        return op == Op::Plus ? reduce_pointer_sum(state, left, right)
                              : reject(state, Message::IllegalPointerUse, left, right);
    }
    // A reference to the parameter itself, so that scaling replaces the operand that goes into the
    // node below.
    Node*& number = left->type.IsPointer() ? right : left;
    const TypeBlock& pointer = left->type.IsPointer() ? left->type : right->type;
    // In "n += p" the target's type wins. The comparison of addresses below is then false, so n,
    // the target, is not scaled; in "p + n" and "p += n" the result has the pointer's type and n
    // is scaled.
    const TypeBlock& type = is_assignment(op) ? left->type : pointer;
    if (number->type.IsFloating())
        checker_error(Message::IllegalConversion);
    else if (plain_operator(op) != Op::Plus && plain_operator(op) != Op::Minus)
        checker_warning(Message::NonPortablePointerConversion);
    else if (&type == &pointer)
        number = scale_index(state, number, pointer);
    return state.nodes.new_node(op, type, left, right);
}

Node* reduce_comparison(ParseState& state, Op op, Node* left, Node* right) {
    check_enum_mix(state, op, *left, *right);
    if (left->type.IsPointer() || right->type.IsPointer()) {
        check_pointer_mix(state, *left, *right);
        // Addresses have no sign, so pointers are ordered by the unsigned operators.
        return state.nodes.new_node(unsigned_form(op), {}, left, right);
    }
    const TypeBlock type = common_type(state, left->type, right->type);
    return state.nodes.new_node(is_unsigned_type(type) ? unsigned_form(op) : op, {},
                                make_conversion(state, left, type), make_conversion(state, right, type));
}

void check_integral_operands(Op op, const Node& left, const Node& right) {
    if (needs_integers(plain_operator(op))) check_integral_operand(left.type.IsFloating() ? left : right);
}

Node* reduce_arithmetic(ParseState& state, Op op, Node* left, Node* right) {
    check_integral_operands(op, *left, *right);
    if (left->type.IsPointer() || right->type.IsPointer())
        return reduce_pointer_arithmetic(state, op, left, right);
    // A shift has the type of its left operand, so "i << n" with an int i and a long n is an int.
    // The count is then narrowed, which is why the right operand is converted with the check for
    // lost digits.
    const TypeBlock type = common_type(state, left->type, is_shift(op) ? left->type : right->type);
    return state.nodes.new_node(op, type, make_conversion(state, left, type),
                                convert_implicitly(state, right, type));
}

Node* reduce_compound_assignment(ParseState& state, Op op, Node* target, Node* value) {
    if (either_is_struct(*target, *value))
        return reject(state, Message::IllegalStructOperation, target, value);
    if (is_step(op)) return state.nodes.new_node(op, target->type, target, value);
    check_integral_operands(op, *target, *value);
    if (target->type.IsPointer() || value->type.IsPointer())
        return reduce_pointer_arithmetic(state, op, target, value);

    // In "n /= 0.5" the divisor is not cut to an int.
    const bool is_fraction = value->type.IsFloating() && !target->type.IsFloating();
    // As an int 0.5 would be 0, and the node would divide by zero.
    return state.nodes.new_node(op, target->type, target,
                                is_fraction ? value : convert_implicitly(state, value, target->type));
}

// The result is a pointer to void if either is, null constants aside, and to const if either is.
TypeBlock pointer_branch_type(ParseState& state, const Node& left, const Node& right) {
    // Null constants are sorted out before void is looked at, so "c ? p : (void*)0" has the type
    // of p.
    if (!right.type.IsPointer() || (is_null_constant(right) && left.type.IsPointer())) return left.type;
    if (!left.type.IsPointer() || is_null_constant(left)) return right.type;
    const TypeBlock& type = points_to_void(right.type) ? right.type : left.type;
    const bool to_const = pop_derivation(left.type).IsConst() || pop_derivation(right.type).IsConst();
    return to_const ? state.types.PointerTo(state.types.Qualified(pop_derivation(type), modifier::kConst))
                    : type;
}

Node* reduce_branches(ParseState& state, Node* left, Node* right) {
    NodePool& nodes = state.nodes;
    // Two void arms are allowed, so they must be caught before value_of, which would report each.
    if (left->type.IsVoid() && right->type.IsVoid())
        return nodes.new_node(Op::Branches, left->type, left, right);
    left = value_of(state, left);
    right = value_of(state, right);
    check_enum_mix(state, Op::Branches, *left, *right);
    if (either_is_struct(*left, *right)) {
        if (!same_struct(left->type, right->type)) checker_error(Message::IllegalStructOperation);
        return nodes.new_node(Op::Branches, left->type, left, right);
    }
    if (left->type.IsPointer() || right->type.IsPointer()) {
        check_pointer_mix(state, *left, *right);
        return nodes.new_node(Op::Branches, pointer_branch_type(state, *left, *right), left, right);
    }
    // common_type would turn two operands of one enum into int.
    const bool of_one_enum = left->type.IsEnum() && right->type.IsEnum() && left->type.tag == right->type.tag;
    const TypeBlock type = of_one_enum ? left->type : common_type(state, left->type, right->type);
    return nodes.new_node(Op::Branches, type, make_conversion(state, left, type),
                          make_conversion(state, right, type));
}

}  // namespace

Node* reduce_binary(ParseState& state, Op op, Node* left, Node* right) {
    if (op == Op::Comma) {
        // C89 gives an array in a struct value no address, so it stays an array: "sizeof (0, f().a)".
        if (!right->type.IsArray() || !lies_in_value(*right)) right = decay(state, right);
        // The left operand is only decayed, not checked for a value, so that "f(), 1" may call a
        // void function.
        return state.nodes.new_node(op, right->type, decay(state, left), right);
    }
    left = value_of(state, left);
    right = value_of(state, right);
    if (either_is_struct(*left, *right)) return reject(state, Message::IllegalStructOperation, left, right);
    if (op == Op::BaseOperator) return reduce_base(state, left, right);
    if (is_arithmetic(op)) return reduce_arithmetic(state, op, left, right);
    if (is_comparison(op)) return reduce_comparison(state, op, left, right);
    // && and || take each operand by itself, so a pointer may stand beside a number unconverted.
    return state.nodes.new_node(op, {}, left, right);
}

Node* reduce_assignment(ParseState& state, Op op, Node* target, Node* value) {
    target = cast_object(state, target);
    // Noted beforehand, because value_of reports a void target and wraps it in a Cast, which would
    // then fail the lvalue test and draw a second message.
    const bool was_void = target->type.IsVoid();
    target = value_of(state, target);
    // An array has become an Address by now, so assigning to one fails here.
    if (!is_lvalue(*target) && !was_void) checker_error(Message::LvalueRequired);
    const TypeBlock& type = target->type;
    if (type.IsConst())
        checker_error(Message::AssignmentToConst);
    else if (op == Op::Assign && same_struct(type, value->type) && type.tag->has_const_member)
        checker_error(Message::StructHasConstMembers);

    if (op != Op::Assign) return reduce_compound_assignment(state, op, target, value_of(state, value));
    value = convert_for_assignment(state, type, value);
    // Tested after the conversion, since the type of an array of const char shows as a pointer to
    // const only once it has decayed.
    check_const_pointer_assignment(type, value->type);
    return state.nodes.new_node(op, type, target, value);
}

Node* convert_for_assignment(ParseState& state, const TypeBlock& target_type, Node* value) {
    value = value_of(state, value);
    // Represents a target of which only the type is known, so that the checks made for two
    // operands serve here too. It never enters a tree.
    const Node target{.op = Op::Name, .type = target_type};
    check_enum_mix(state, Op::Assign, target, *value);
    if (either_is_struct(target, *value)) {
        if (!same_struct(target_type, value->type)) checker_error(Message::IncompatibleStructAssignment);
        return value;
    }
    if (!target_type.derivation && !value->type.derivation)
        return target_type.IsVoid() ? value : convert_implicitly(state, value, target_type);
    check_pointer_mix(state, target, *value);
    return value;
}

// Looks one level down only: const char* to char* is an error, the reverse is not.
void check_const_pointer_assignment(const TypeBlock& target, const TypeBlock& value) {
    if (target.IsPointer() && value.IsPointer() && pop_derivation(value).IsConst() &&
        !pop_derivation(target).IsConst())
        checker_error(Message::PointerConstViolation);
}

Node* reduce_conditional(ParseState& state, Node* condition, Node* when_true, Node* when_false) {
    Node* const branches = reduce_branches(state, when_true, when_false);
    condition = value_of(state, condition);
    if (condition->type.IsStructOrUnion()) checker_error(Message::IllegalStructOperation);
    // A node has two operands, so both arms hang from the Branches node on the right.
    return state.nodes.new_node(Op::Conditional, branches->type, condition, branches);
}

}  // namespace checker
