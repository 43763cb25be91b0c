/*
 * Prepares and checks operands before an operator's node is built around them. Conversions go by
 * rank: common_type picks the type in which two operands meet, and make_conversion wraps an
 * operand in the node for that pair of ranks. The checks only post messages and leave the tree
 * alone, whereas cast_object changes a node's type in place. The pointer and enum checks take
 * types as they stand, so arrays and functions must have decayed first.
 */
#include "checker/parser/operands.h"

#include <algorithm>

namespace checker {
namespace {

// Each rank has a row of six operators, one for each other rank, so a target above the source
// moves down by one to close the gap. Position 0 to 1 gives 0*6+1-1 = 0, operator 120; position 6
// to 5 gives 6*6+5 = 41, operator 161. The ranks must differ, or the operator is a wrong one.
Op conversion_operator(Rank from, Rank to) {
    constexpr int kTargetsOfEachRank = 6;
    const auto position = [](Rank rank) { return static_cast<int>(rank) - is_floating_rank(rank); };
    return offset_op(Op::FirstConversion, position(from) * kTargetsOfEachRank + position(to) - (to > from));
}

bool loses_digits(const ParseState& state, Rank from, Rank to) {
    if (to >= from || !state.IsOn(Switch::LostSignificance)) return false;
    if (from == Rank::Long) return true;
    // Without the strict setting only a long that shrinks is reported. With it, double to float or
    // int to char is too, but not a floating value cut to an integer.
    return state.module.switches.strict_significance && is_floating_rank(from) == is_floating_rank(to);
}

// An unsigned char always fits an int, and so does an unsigned short where an int has 32 bits.
bool stays_unsigned(const ParseState& state, const TypeBlock& type) {
    if (!is_unsigned_type(type) || type.IsCharacter()) return false;
    return !(type.IsShort() && state.module.options.int_is_32_bits);
}

// A typedef's name says more to the reader than the one we make up for an enum without a tag.
std::string_view enum_display_name(const TypeBlock& type) {
    const std::string_view tag = type.tag->symbol->name;
    // A made-up tag starts with '%', which no C identifier can.
    return tag.starts_with('%') && type.typedef_symbol ? type.typedef_symbol->name : tag;
}

// `constant` is an integer constant that is not of the enum.
void report_constant_with_enum(Op op, const TypeBlock& type, const Node& constant) {
    if (constant.symbol)
        return checker_warning(Message::EnumeratorNotInEnum, constant.symbol->name, enum_display_name(type));
    const char* const use = op == Op::Assign     ? "assigned to"
                            : op == Op::Branches ? "used with"
                                                 : "compared with";
    checker_warning(Message::ConstantWithEnum, use, enum_display_name(type));
}

}  // namespace

Node* make_conversion(ParseState& state, Node* node, const TypeBlock& type) {
    const Rank from = conversion_rank(node->type);
    const Rank to = conversion_rank(type);
    // With equal ranks the node comes back with its own type, not with `type`.
    return from == to ? node : state.nodes.new_node(conversion_operator(from, to), type, node);
}

Node* convert_implicitly(ParseState& state, Node* node, const TypeBlock& type) {
    if (loses_digits(state, conversion_rank(node->type), conversion_rank(type)))
        checker_warning(Message::LosesSignificantDigits);
    return make_conversion(state, node, type);
}

TypeBlock common_type(const ParseState& state, const TypeBlock& left, const TypeBlock& right) {
    const TypeBlock& wider = conversion_rank(right) > conversion_rank(left) ? right : left;
    const BaseType base = wider.IsEnum() ? BaseType::Int : wider.base;
    // One unsigned operand makes the result unsigned at the wider rank: unsigned int with long
    // gives unsigned long. Floating types ignore this.
    if (wider.IsFloating() || !(stays_unsigned(state, left) || stays_unsigned(state, right))) return {base};
    return {wider.IsLong()    ? BaseType::UnsignedLong
            : wider.IsShort() ? BaseType::UnsignedShort
                              : BaseType::UnsignedInt};
}

Node* scale_index(ParseState& state, Node* index, const TypeBlock& pointer) {
    const Op op = offset_op(Op::ScaleChar, static_cast<int>(conversion_rank(index->type)));
    const auto size = static_cast<std::int32_t>(state.types.element_size(pointer));
    // At least 1, so that an element without a size does not turn the index into 0.
    return state.nodes.new_node(op, {}, index, state.nodes.new_int_constant(std::max(size, 1)));
}

bool is_null_constant(const Node& node) {
    const Node* inner = &node;
    // Sees through (long)0 and (void*)0, but stops at a conversion to another kind of pointer, so
    // (char*)0 is no null constant.
    while (is_conversion(inner->op) && (!inner->type.IsPointer() || points_to_void(inner->type)))
        inner = inner->left;
    return inner->op == Op::Integer && inner->value == 0;
}

bool is_lvalue(const Node& node) {
    return node.op == Op::Name || node.op == Op::String || node.op == Op::Indirect || node.op == Op::BitField;
}

Node* cast_object(ParseState& state, Node* node) {
    if (!state.module.dialect.cast_is_lvalue || !is_conversion(node->op) || node->type.IsVoid()) return node;
    Node* object = node->left;
    while (is_conversion(object->op))
        object = object->left;
    if (!is_lvalue(*object)) return node;
    // Only this node's type changes, not the symbol's, and the casts above it drop out of the
    // tree.
    object->type = node->type;
    return object;
}

bool lies_in_value(const Node& node) {
    const Node* object = &node;
    // Each turn goes from a member, *(&object + offset), to the object that holds it. For f().a it
    // ends at the call, which is no lvalue; for p->a it stops at once at the Indirect, which is
    // one.
    while (object->op == Op::Indirect && object->left->op == Op::Plus &&
           object->left->left->op == Op::Address)
        object = object->left->left->left;
    return !is_lvalue(*object);
}

void check_integral_operand(const Node& node) {
    if (node.type.IsFloating()) checker_error(Message::IllegalOperandType);
}

void check_pointer_mix(const ParseState& state, const Node& left, const Node& right) {
    if (!left.type.IsPointer() || !right.type.IsPointer()) {
        const Node& number = left.type.IsPointer() ? right : left;
        if (number.type.IsFloating())
            checker_error(Message::IllegalConversion);
        else if (!is_null_constant(number))
            checker_warning(Message::NonPortablePointerConversion);
        return;
    }
    if (types_equal(left.type, right.type) || points_to_void(left.type) || points_to_void(right.type)) return;
    if (!pop_derivation(left.type).IsCharacter() || !pop_derivation(right.type).IsCharacter())
        checker_warning(Message::SuspiciousPointerConversion);
    else if (state.IsOn(Switch::MixedCharPointers))
        checker_warning(Message::MixedCharPointers);
}

void check_enum_mix(const ParseState& state, Op op, const Node& left, const Node& right) {
    const bool left_is_enum = left.type.IsEnum();
    const bool right_is_enum = right.type.IsEnum();
    if (!(left_is_enum || right_is_enum) || !state.IsOn(Switch::EnumMisuse)) return;
    if (left_is_enum && right_is_enum && left.type.tag == right.type.tag) return;

    // Constants come first, so that an enumerator of another enum is reported by name. An integer
    // that is not a constant is reported only when it is assigned to an enum, not when the two are
    // compared.
    if (left_is_enum && right.op == Op::Integer) {
        report_constant_with_enum(op, left.type, right);
    } else if (right_is_enum && left.op == Op::Integer && op != Op::Assign) {
        report_constant_with_enum(op, right.type, left);
    } else if (left_is_enum && right_is_enum) {
        const Message use = op == Op::Assign     ? Message::WordAssignment
                            : op == Op::Branches ? Message::WordConditional
                                                 : Message::WordComparison;
        checker_warning(Message::DifferentEnumTypes, use);
    } else if (left_is_enum && op == Op::Assign) {
        checker_warning(Message::NonEnumAssignedToEnum, enum_display_name(left.type));
    }
}

}  // namespace checker
