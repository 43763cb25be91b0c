/*
 * Reads the controlling expressions of statements and reduces each to a Condition: a type and, for
 * a constant, its value. The parse functions handle the delimiters and call read_expression with a
 * role that selects its checks; warn_if_constant can then judge the result.
 */
#include "checker/parser/conditions.h"

#include <algorithm>

#include "checker/parser/expressions.h"
#include "checker/parser/parse_state.h"

namespace checker {
namespace {

using enum TokenKind;

// Test is checked for an assignment at the root and for void, Selector just for void, and Action
// for neither, as its value is dropped.
enum class Role { Test, Selector, Action };

Condition read_expression(ParseState& state, Role role) {
    const NodePool::Scope scope(state.nodes);
    Node* const root = parse_expression(state, ExpressionMode::Full);
    if (!root) return {};
    // Only the root counts: a = b is reported, (a = b) != 0 is not.
    if (role == Role::Test && root->op == Op::Assign && state.IsOn(Switch::UnintendedAssignments))
        checker_warning(Message::PossibleUnintendedAssignment);
    if (role != Role::Action && root->type.IsVoid()) checker_error(Message::VoidValueUsed);

    // Arithmetic on characters may well leave their range.
    Condition condition{.type = root->type};
    const bool is_calculated =
        is_arithmetic(root->op) || root->op == Op::Negate || root->op == Op::Conditional;
    // If c + 1 still has a character type here, it becomes Int; a plain c keeps its type.
    if (root->type.IsCharacter() && is_calculated) condition.type = {BaseType::Int};

    finish_expression(state, *root);
    if (root->IsConstant()) condition.value = root->op == Op::Real ? root->real : root->value;
    return condition;
}

// An empty clause gives nullopt. A ')' where a ';' is due gives a Condition without a value, and
// no expression is parsed.
std::optional<Condition> parse_for_clause(ParseState& state, Role role, TokenKind closer) {
    if (state.lexer.Accept(closer)) return std::nullopt;
    const Condition condition = state.PeekKind() == RightParen ? Condition{} : read_expression(state, role);
    state.Expect(closer, Message::MissingInFor, closer == Semicolon ? ';' : ')');
    return condition;
}

}  // namespace

Condition parse_condition(ParseState& state, std::string_view keyword) {
    state.Expect(LeftParen, Message::MissingLeftParenAfterKeyword, keyword);
    const Condition condition = read_expression(state, keyword == "switch" ? Role::Selector : Role::Test);
    if (state.Expect(RightParen, Message::MissingRightParenAfterCondition, keyword)) return condition;
    // What was read is given up for an empty condition, whose missing value keeps warn_if_constant
    // quiet.
    skip_to_recovery_token(state);
    return {};
}

Condition parse_bare_condition(ParseState& state) {
    return read_expression(state, Role::Test);
}

std::optional<Condition> parse_for_clauses(ParseState& state) {
    state.Expect(LeftParen, Message::MissingLeftParenAfterKeyword, "for");
    parse_for_clause(state, Role::Action, Semicolon);
    const std::optional<Condition> condition = parse_for_clause(state, Role::Test, Semicolon);
    parse_for_clause(state, Role::Action, RightParen);
    return condition;
}

void warn_if_constant(const ParseState& state, const Condition& condition, std::string_view keyword,
                      std::initializer_list<double> customary_values) {
    // With {1} as the customary values, a constant 1 passes and 2 is reported; with an empty list
    // both are.
    if (condition.value && state.IsOn(Switch::ConstantConditions) &&
        std::ranges::find(customary_values, *condition.value) == customary_values.end())
        checker_warning(Message::ConstantCondition, keyword);
}

}  // namespace checker
