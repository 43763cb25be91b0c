/*
 * Walks expression trees, counting operators and operands and noting which locations are used
 * between two sequence points. The notes lie on one stack, `references_`, where a table is all
 * that lies above some index; a nested table is closed before its caller goes on with its own. A
 * location that was both repeated and modified leaves a finding, which waits until ReportSince
 * reports it. Apart from that, the case values of a switch are checked for range and duplicates.
 */
#include "checker/analysis/code_walker.h"

#include <algorithm>

#include "checker/report.h"

namespace checker {
namespace {

// This limit is per table; a location that finds its table full is not tracked.
constexpr std::size_t kMostLocations = 50;
constexpr std::size_t kMostCases = 8176;
constexpr Op kNoParent = Op::Argument;

bool is_sequence_point(Op op) {
    return op == Op::Comma || op == Op::LogicalAnd || op == Op::LogicalOr || op == Op::Conditional ||
           op == Op::Branches;
}

void check_case_range(const TypeBlock& type, std::int32_t value) {
    const Rank rank = conversion_rank(type);
    // A type wider than short can hold any 32-bit case value, so only the sign can be wrong.
    if (rank > Rank::Short) {
        if (value < 0 && is_unsigned_type(type)) checker_warning(Message::NegativeCaseInUnsignedSwitch);
        return;
    }
    const std::int32_t values = rank == Rank::Char ? 1 << 8 : 1 << 16;
    // For char, a signed type allows -128 to 127 and an unsigned one 0 to 255.
    const std::int32_t lowest = is_unsigned_type(type) ? 0 : -values / 2;
    if (value < lowest || value >= lowest + values) checker_warning(Message::CaseUnreachable, value);
}

// Reports the lowest value that two cases share.
void check_duplicate_cases(std::vector<std::int32_t>& cases) {
    // Sorting puts equal values side by side, so the first pair found is the lowest: 3, 1, 3, 1
    // becomes 1, 1, 3, 3 and reports 1.
    std::ranges::sort(cases);
    const auto duplicate = std::ranges::adjacent_find(cases);
    if (duplicate != cases.end()) checker_error(Message::DuplicateCase, *duplicate);
}

}  // namespace

void CodeWalker::walk_expression(Node& root, const FilePlace& place) {
    place_ = place;
    count_tree(root, 0);
    close_table(0);
}

void CodeWalker::ReportSince(std::size_t mark) {
    for (std::size_t index = mark; index < undefined_orders_.size(); ++index)
        checker_warning_at(undefined_orders_[index], Message::EvaluationOrderUndefined);
    // Removing what was reported keeps an enclosing body, whose mark is lower, from reporting it
    // again.
    undefined_orders_.resize(mark);
}

void CodeWalker::close_table(std::size_t table) {
    for (; references_.size() > table; references_.pop_back()) {
        // Each offending location adds a finding of its own, with the place of the whole
        // expression.
        if (references_.back().modified && references_.back().repeated) undefined_orders_.push_back(place_);
    }
}

// Only what lies above the tree's topmost sequence point goes into the caller's table.
void CodeWalker::count_tree(Node& root, std::size_t table) {
    const std::size_t own_table = references_.size();
    int sequence_points_above = 0;
    // Only the left spine is counted here; right operands are walked by recursion. While a
    // sequence point is still above the walk, uses go into the tree's own table.
    for (const Node* node = &root; node->left; node = node->left)
        sequence_points_above += is_sequence_point(node->op);
    const auto current_table = [&] { return sequence_points_above > 0 ? own_table : table; };

    const Node& leftmost = root.Descend();
    count_operand(leftmost, leftmost.above ? leftmost.above->op : kNoParent, current_table());
    for (const Node* node = leftmost.above; node; node = node->above) {
        metrics.operators_seen[static_cast<std::size_t>(node->op)] = true;
        ++metrics.operators;
        if (is_sequence_point(node->op)) {
            // The left operand is complete before the right one starts, so its table is closed
            // first, and the right one's table after it. Thus "i++ && i++" gives no finding.
            close_table(own_table);
            count_tree(*node->right, own_table);
            close_table(own_table);
            --sequence_points_above;
        } else if (node->right) {
            count_tree(*node->right, current_table());
        }
    }
}

void CodeWalker::count_operand(const Node& node, Op parent, std::size_t table) {
    ++metrics.operands;
    if (node.IsConstant() || !node.symbol) ++metrics.distinct_operands;
    if (node.op != Op::Location || !node.symbol) return;

    // What an expression assigns to first, it may also read: "i = i + 1".
    const bool is_postfix = parent == Op::PostIncrement || parent == Op::PostDecrement;
    for (std::size_t index = table; index < references_.size(); ++index) {
        References& known = references_[index];
        if (known.symbol != node.symbol || known.value != node.value || known.offset != node.offset) continue;
        known.repeated = true;
        // In "i = i++" the first i is stored as unmodified, then the second sets both flags, which
        // makes a finding. In "i = i + 1" the second i only sets `repeated`.
        known.modified |= is_postfix || is_assignment(parent);
        return;
    }
    if (references_.size() - table < kMostLocations)
        references_.push_back({node.symbol, node.value, node.offset, is_postfix});
}

void check_switch_table(const TypeBlock& type, std::vector<std::int32_t>& cases) {
    for (const std::int32_t value : cases)
        check_case_range(type, value);
    // A table that is too long is neither sorted nor searched for duplicates.
    if (cases.size() > kMostCases) return checker_internal_error(Message::SwitchTableOverflow);
    check_duplicate_cases(cases);
}

}  // namespace checker
