/*
 * Builds the tree nodes for unary operators, casts and member access. Each entry point checks its
 * operand, reports what is wrong and still returns a node, so the caller can carry on with the
 * expression. '&' and '.' work on the object itself, while the other operators first turn the
 * operand into a value. Member access has no node of its own: it becomes an address, a sum and an
 * indirection, with a further node on top for a bit-field.
 */
#include "checker/parser/operands.h"
#include "checker/parser/operators.h"

namespace checker {
namespace {

// The operand stays in the tree under a node of plain int type.
Node* reject(ParseState& state, Message message, Node* operand) {
    checker_error(message);
    return state.nodes.new_node(Op::Cast, {}, operand);
}

// Stands for an object that could not be reached, so that assigning to it draws no second error.
Node* unknown_object(ParseState& state, Node* operand) {
    return state.nodes.new_node(Op::Indirect, {}, operand);
}

// Checks nothing, so a caller that needs an lvalue must test for it first. Member access comes
// here directly with whatever stands before the '.'.
Node* address_of(ParseState& state, Node* operand) {
    return state.nodes.new_node(Op::Address, state.types.PointerTo(operand->type), operand);
}

// Whether the pointer is an array's address, or reckoned from one, under any casts.
bool comes_from_array(const Node& pointer) {
    const Node* inner = &pointer;
    // Follows "(char *)(a + 1)" through the cast and the sum down to the address of a. In a sum
    // the pointer may stand on either side, as in "1 + a". A difference of two pointers is not a
    // pointer and ends the walk.
    for (;;) {
        if (is_conversion(inner->op))
            inner = inner->left;
        else if ((inner->op == Op::Plus || inner->op == Op::Minus) && inner->type.IsPointer())
            inner = inner->left->type.IsPointer() ? inner->left : inner->right;
        else
            return inner->op == Op::Address && inner->left->type.IsArray();
    }
}

// "&(a + 1)" takes an array for a pointer. A cast says nothing of the kind unless there is an array under it.
Message no_address_message(const Node& operand) {
    const bool of_array = is_conversion(operand.op) ? comes_from_array(operand) : operand.type.IsPointer();
    return of_array ? Message::ArrayNeedsIndirection : Message::HasNoAddress;
}

// A bit-field is refused although it can be assigned to. After an error the address node is made
// anyway, so the result is still a pointer.
Node* reduce_address(ParseState& state, Node* operand) {
    operand = cast_object(state, operand);
    if (operand->op == Op::Name && operand->symbol->kind == SymbolKind::Register)
        checker_error(Message::AddressOfRegister);
    else if (!is_lvalue(*operand) || operand->op == Op::BitField)
        checker_error(no_address_message(*operand));
    return address_of(state, operand);
}

Node* reduce_indirection(ParseState& state, Node* operand) {
    if (operand->type.IsPointer())
        return state.nodes.new_node(Op::Indirect, pop_derivation(operand->type), operand);
    checker_error(Message::IllegalIndirection);
    return unknown_object(state, operand);
}

// Warns only when a local array is named directly, has no initialiser and has not been assigned to
// so far. Any other pointer passes without a message.
void check_array_used_as_pointer(const Node& pointer) {
    if (pointer.op != Op::Address || pointer.left->op != Op::Name || !pointer.left->type.IsArray()) return;
    const Symbol& array = *pointer.left->symbol;
    if (array.IsAutomatic() && !array.IsDefined() && !array.IsAssigned())
        checker_warning(Message::PossiblyUsedBeforeDefinition, array.name);
}

}  // namespace

Node* reduce_unary(ParseState& state, Op op, Node* operand) {
    // This must come before value_of, because '&' needs the object and not its value.
    if (op == Op::Address) return reduce_address(state, operand);
    operand = value_of(state, operand);
    if (op == Op::Indirect) return reduce_indirection(state, operand);
    if (operand->type.IsStructOrUnion()) return reject(state, Message::IllegalStructOperation, operand);
    if (op == Op::Complement) check_integral_operand(*operand);
    // '!' gives int for any operand, and so does any operator on an enum: "-e" is an int.
    // Otherwise the operand's type is kept.
    const bool gives_int = op == Op::Not || operand->type.IsEnum();
    return state.nodes.new_node(op, gives_int ? TypeBlock{} : operand->type, operand);
}

Node* reduce_cast(ParseState& state, const TypeBlock& type, Node* operand) {
    if (type.IsArray() || type.IsFunction()) return reject(state, Message::CastToFunctionOrArray, operand);
    operand = decay(state, operand);
    const TypeBlock& from = operand->type;
    // A struct cannot be cast even to its own type, but it may be cast to void. These errors do
    // not stop the cast, and the node below still gets the type that was asked for.
    if (type.IsStructOrUnion())
        checker_error(Message::CastToStruct);
    else if (from.IsStructOrUnion() && !type.IsVoid())
        checker_error(Message::IllegalStructOperation);
    else if ((type.IsPointer() && from.IsFloating()) || (type.IsFloating() && from.IsPointer()))
        checker_error(Message::IllegalConversion);

    const auto is_number = [](const TypeBlock& each) { return each.IsIntegral() || each.IsFloating(); };
    // Only a change of rank needs a conversion. From int to unsigned int the rank is the same, so
    // a plain cast node is enough.
    if (is_number(type) && is_number(from) && conversion_rank(type) != conversion_rank(from))
        return make_conversion(state, operand, type);
    return state.nodes.new_node(Op::Cast, type, operand);
}

// A member is the object at the struct's address plus the member's offset.
Node* reduce_member(ParseState& state, Node* object, bool through_pointer, const Identifier& name) {
    // Both operators continue with a pointer to the struct, so the rest need not tell them apart.
    Node* const pointer = through_pointer ? decay(state, object) : address_of(state, object);
    // pop_derivation needs a derived type. Without a pointer, the plain int used instead fails the
    // test below.
    const TypeBlock aggregate = pointer->type.IsPointer() ? pop_derivation(pointer->type) : TypeBlock{};
    if (!aggregate.IsStructOrUnion()) {
        checker_error(through_pointer ? Message::NeedStructPointerBeforeArrow : Message::NeedStructBeforeDot);
        return unknown_object(state, pointer);
    }
    if (through_pointer) check_array_used_as_pointer(*pointer);
    // A struct whose list has not been read has no members, so any name draws the error.
    const Symbol* const member = aggregate.tag->members.Find(&name);
    if (!member) {
        checker_error(Message::NotAMember, name.text);
        return unknown_object(state, pointer);
    }
    NodePool& nodes = state.nodes;
    // The member takes on the struct's own qualifiers: an int member of a const struct becomes a
    // const int, and an array member gets const on its elements.
    const TypeBlock type = state.types.Qualified(member->type, aggregate.qualifiers & modifier::kQualifiers);
    // The constant is an offset in bytes, not a number of structs, although the sum keeps the
    // struct pointer's type.
    Node* const address =
        nodes.new_node(Op::Plus, pointer->type, pointer, nodes.new_int_constant(member->value));
    Node* const value = nodes.new_node(Op::Indirect, type, address);
    // The indirection reaches the unit that holds the field. The node on top marks it as a
    // bit-field, which is how reduce_address knows to refuse it.
    return member->Has(symbol_flag::kBitField) ? nodes.new_node(Op::BitField, type, value) : value;
}

}  // namespace checker
