/*
 * Folds operator nodes in place, so that parents keep pointing at the same node and its type
 * survives. With two constant operands, the value is computed, in 64 bits for integers and in
 * double as soon as one operand is real. With one, a table gives an action for each operator, by
 * the side the constant is on and by whether it is -1, 0, 1 or something else, and that action
 * rewrites the node. Division by zero takes its own path, which depends on when the operand is
 * evaluated.
 */
#include "checker/analysis/folding.h"

#include <array>
#include <cstdint>
#include <optional>

#include "checker/module_context.h"
#include "checker/parser/node.h"

namespace checker {
namespace {

// What becomes of an operator that has one constant operand. "Other" is the operand that is not constant.
enum class Action : std::uint8_t {
    Keep,
    Zero,
    One,
    AllOnes,
    Other,
    NegatedOther,
    ComplementedOther,
    IsEqual,
    IsNotEqual,
    NeverTrue,
    AlwaysTrue,
    DividesByZero,
};

// The action for each value of the constant. Values that a row does not name stay at Keep, which
// leaves the node alone.
struct Actions {
    Action if_minus_one = Action::Keep;
    Action if_zero = Action::Keep;
    Action if_one = Action::Keep;
    Action otherwise = Action::Keep;
};

struct Simplification {
    Actions left_constant;
    Actions right_constant;
};

constexpr Simplification simplification(Op op, bool is_unsigned) {
    using enum Action;
    // The positions stand for -1, 0, 1 and the rest, in that order. So {Keep, Other} drops a 0, as
    // in "x + 0", and kFactor turns "x * -1" into "-x", "x * 0" into 0 and "x * 1" into x.
    constexpr Actions kIdentityAtZero{Keep, Other};
    constexpr Actions kZeroAtZero{Keep, Zero};
    constexpr Actions kFactor{NegatedOther, Zero, Other};
    switch (op) {
    case Op::Plus: return {kIdentityAtZero, kIdentityAtZero};
    // The sides differ: "0 - x" is "-x", while "x - 0" is x.
    case Op::Minus: return {{Keep, NegatedOther}, kIdentityAtZero};
    case Op::Times:
    case Op::ScaleChar:
    case Op::ScaleShort:
    case Op::ScaleInt: return {kFactor, kFactor};
    case Op::PointerDifference:
    // An unsigned -1 is really 4294967295, and dividing by that is no negation, so the node is
    // kept.
    case Op::Divide: return {kZeroAtZero, {is_unsigned ? Keep : NegatedOther, DividesByZero, Other}};
    case Op::Remainder: return {kZeroAtZero, {Keep, DividesByZero}};
    case Op::ShiftRight:
    case Op::ShiftLeft: return {kZeroAtZero, kIdentityAtZero};
    // For the bit operators -1 means that all bits are set: "x & -1" is x, "x | -1" is -1 and "x ^
    // -1" is "~x".
    case Op::And: return {{Other, Zero}, {Other, Zero}};
    case Op::Or: return {{AllOnes, Other}, {AllOnes, Other}};
    case Op::Xor: return {{ComplementedOther, Other}, {ComplementedOther, Other}};
    case Op::LogicalAnd: return {kZeroAtZero, kZeroAtZero};
    case Op::LogicalOr: return {{One, Other, One, One}, {One, Other, One, One}};
    // No unsigned value is below 0, so a comparison with 0 is either decided or a test for
    // equality: "0 <= x" always holds, and "x <= 0" means "x == 0". The next three rows follow the
    // same reasoning.
    case Op::UnsignedLessEqual: return {{Keep, AlwaysTrue}, {Keep, IsEqual}};
    case Op::UnsignedLess: return {{Keep, IsNotEqual}, {Keep, NeverTrue}};
    case Op::UnsignedGreaterEqual: return {{Keep, IsEqual}, {Keep, AlwaysTrue}};
    case Op::UnsignedGreater: return {{Keep, NeverTrue}, {Keep, IsNotEqual}};
    default: return {};
    }
}

double real_value(const Node& constant) {
    if (constant.op == Op::Real) return constant.real;
    // An unsigned constant is stored as a signed number, so -1 has to become 4294967295.0 here.
    return is_unsigned_type(constant.type) ? static_cast<double>(static_cast<std::uint32_t>(constant.value))
                                           : constant.value;
}

Action choose_action(const Actions& actions, const Node& constant) {
    // The stored value is taken without regard to sign, so an unsigned 4294967295 selects
    // if_minus_one. For a product this is right, since results wrap at 32 bits.
    const double value = constant.op == Op::Real ? constant.real : constant.value;
    if (value == 0) return actions.if_zero;
    return value == 1 ? actions.if_one : value == -1 ? actions.if_minus_one : actions.otherwise;
}

// Values keep 32 bits whatever their type, and wrap.
void become_integer(Node& node, std::int64_t value) {
    // For example, 2147483647 + 1 arrives as 2147483648 and is stored as -2147483648. The
    // assignment also clears the links to the operands.
    node = {.op = Op::Integer, .value = static_cast<std::int32_t>(value), .type = node.type};
}

void become_number(Node& node, double value) {
    constexpr double kLargestConvertible = 1e18;
    if (!node.type.IsFloating()) {
        // Converting a double that does not fit 64 bits is undefined in C++, so values beyond the
        // limit become 0. A NaN fails both comparisons and becomes 0 as well.
        const bool convertible = value > -kLargestConvertible && value < kLargestConvertible;
        return become_integer(node, convertible ? static_cast<std::int64_t>(value) : 0);
    }
    node = {.op = Op::Real, .type = node.type};
    node.real = value;
}

// "x *= 0" still assigns.
bool yield_value(Node& node, int value) {
    const bool assigns = is_assignment(node.op);
    // For an assignment only the right operand becomes the constant, and the operator turns into a
    // plain Assign: "x *= 0" becomes "x = 0". The node itself is then no constant, so the answer
    // is false.
    become_number(assigns ? *node.right : node, value);
    if (assigns) node.op = Op::Assign;
    return !assigns;
}

bool simplify_one_constant(const ModuleContext& module, Node& node, Evaluation evaluation) {
    const bool on_left = node.left->IsConstant();
    Node* const other = on_left ? node.right : node.left;
    // The table lists plain operators only, so "x *= 0" has to be looked up in the row of "*".
    const Simplification row = simplification(plain_operator(node.op), is_unsigned_type(node.type));
    const Action action = on_left ? choose_action(row.left_constant, *node.left)
                                  : choose_action(row.right_constant, *node.right);
    const bool warns = module.IsOn(Switch::ConstantConditions);
    switch (action) {
    case Action::Keep: return false;
    case Action::Zero: return yield_value(node, 0);
    case Action::One: return yield_value(node, 1);
    case Action::AllOnes: return yield_value(node, -1);
    case Action::Other: copy_node(node, *other); return true;
    case Action::NegatedOther:
    case Action::ComplementedOther:
        node = {.op = action == Action::NegatedOther ? Op::Negate : Op::Complement,
                .type = node.type,
                .left = other};
        return true;
    case Action::IsEqual:
    case Action::IsNotEqual:
        if (warns && module.IsOn(Switch::DegenerateUnsigned))
            checker_warning(Message::DegenerateUnsignedComparison);
        // Only the operator changes, from "x <= 0" to "x == 0" for instance. Both operands remain,
        // so the node is still a comparison and the answer is false.
        node.op = action == Action::IsEqual ? Op::Equal : Op::NotEqual;
        return false;
    case Action::NeverTrue:
    case Action::AlwaysTrue:
        if (warns) checker_warning(Message::ConstantUnsignedComparison);
        return yield_value(node, action == Action::AlwaysTrue);
    case Action::DividesByZero:
        // The other operand is not constant, so there is no value to fold to. Where the operand is
        // never evaluated, the warning is left out too.
        if (evaluation != Evaluation::Never) checker_warning(Message::RuntimeDivisionByZero);
        return false;
    }
    return false;
}

// The operators that integers and reals have in common. The divisor is not 0.
template <typename Number>
std::optional<Number> combine(Op op, Number a, Number b) {
    switch (op) {
    case Op::Plus: return a + b;
    case Op::Minus: return a - b;
    case Op::Divide:
    case Op::PointerDifference: return a / b;
    case Op::LogicalAnd: return a != 0 && b != 0;
    case Op::LogicalOr: return a != 0 || b != 0;
    case Op::Equal: return a == b;
    case Op::NotEqual: return a != b;
    case Op::LessEqual:
    case Op::UnsignedLessEqual: return a <= b;
    case Op::Less:
    case Op::UnsignedLess: return a < b;
    case Op::GreaterEqual:
    case Op::UnsignedGreaterEqual: return a >= b;
    case Op::Greater:
    case Op::UnsignedGreater: return a > b;
    // Without a value the caller leaves the node unfolded, as for a bit operator on a real.
    default: return std::nullopt;
    }
}

std::optional<std::int64_t> combine_integers(const Node& node) {
    constexpr int kShiftMask = 31;
    // A comparison shows its signedness in its operator rather than its type. The test relies on
    // the order of Op, where the unsigned comparisons start at UnsignedLessEqual.
    const bool is_unsigned =
        is_unsigned_type(node.type) || (is_comparison(node.op) && node.op >= Op::UnsignedLessEqual);
    const auto widen = [&](std::int32_t value) {
        return is_unsigned ? std::int64_t{static_cast<std::uint32_t>(value)} : std::int64_t{value};
    };
    // With 64 bits the operands keep their true values: an unsigned -1 divided by 2 is 4294967295
    // / 2 = 2147483647. Also, -2147483648 / -1 gives 2147483648 without overflow and wraps only
    // when stored.
    const std::int64_t a = widen(node.left->value);
    const std::int64_t b = widen(node.right->value);
    switch (node.op) {
    case Op::Times:
    case Op::ScaleChar:
    case Op::ScaleShort:
    case Op::ScaleInt:
    // The stored signed values are multiplied, because the product of two large unsigned ones
    // could overflow 64 bits. The low 32 bits are the same either way: -1 * 2 = -2 is the unsigned
    // 4294967294.
    case Op::ScaleLong: return std::int64_t{node.left->value} * node.right->value;
    case Op::Remainder: return a % b;
    // The count is cut to 0 to 31, so a shift by 33 shifts by 1. Widening decides what moves in
    // from the left: -8 >> 1 gives -4 when signed and 2147483644 when unsigned.
    case Op::ShiftRight: return a >> (b & kShiftMask);
    case Op::ShiftLeft: return a << (b & kShiftMask);
    case Op::And: return a & b;
    case Op::Or: return a | b;
    case Op::Xor: return a ^ b;
    default: return combine(node.op, a, b);
    }
}

// Code that divides by 0 is left as it is: the program may never reach it, and it has no value to fold to.
bool divide_by_zero(Node& node, Evaluation evaluation) {
    switch (evaluation) {
    case Evaluation::Never: break;
    case Evaluation::AtRunTime: checker_warning(Message::RuntimeDivisionByZero); return false;
    case Evaluation::WhileCompiling: checker_error(Message::DivisionByZero); break;
    }
    // Reached in silence for an operand that is never evaluated, and after the error for a
    // constant expression, which still gets a value to go on with.
    return yield_value(node, 0);
}

bool fold_two_constants(Node& node, Evaluation evaluation) {
    if ((node.op == Op::Divide || node.op == Op::Remainder) && node.right->IsZero())
        return divide_by_zero(node, evaluation);
    if (node.left->op == Op::Integer && node.right->op == Op::Integer) {
        const auto value = combine_integers(node);
        if (value) become_integer(node, *value);
        return value.has_value();
    }
    const double a = real_value(*node.left);
    const double b = real_value(*node.right);
    // Multiplication is done here since combine leaves it out; integers need their own way of
    // multiplying.
    const auto value = node.op == Op::Times ? a * b : combine(node.op, a, b);
    if (value) become_number(node, *value);
    return value.has_value();
}

}  // namespace

bool simplify_binary(const ModuleContext& module, Node& node, Evaluation evaluation) {
    const int constants = node.left->IsConstant() + node.right->IsConstant();
    if (constants == 2) return fold_two_constants(node, evaluation);
    return constants == 1 && simplify_one_constant(module, node, evaluation);
}

bool fold_unary_constant(Node& node) {
    const Node& operand = *node.left;
    if (!operand.IsConstant()) return false;
    // An operator other than the three tested here passes the value on unchanged, in the node's
    // type. A real 3.7 in an integer node thus becomes 3.
    const int sign = node.op == Op::Negate ? -1 : 1;
    if (node.op == Op::Not)
        become_integer(node, operand.IsZero());
    else if (node.op == Op::Complement)
        become_integer(node, ~operand.value);
    else if (operand.op == Op::Integer && !node.type.IsFloating())
        become_integer(node, sign * std::int64_t{operand.value});
    else
        become_number(node, sign * real_value(operand));
    return true;
}

void copy_node(Node& node, const Node& operand) {
    // The assignment below overwrites the type, so it is saved first. The operand's own operands
    // are not copied; both nodes then point to them.
    const TypeBlock type = node.type;
    node = operand;
    node.type = type;
}

}  // namespace checker
