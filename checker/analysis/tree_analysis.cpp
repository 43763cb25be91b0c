// A variable becomes a Location, which then absorbs the &, * and constant offsets around it. So "&a[2].m"
// ends as one node, which is what lets it count as a constant, and lets two references be seen as the same.
#include "checker/analysis/tree_analysis.h"

#include <utility>

#include "checker/analysis/folding.h"
#include "checker/module_context.h"
#include "checker/parser/node.h"
#include "checker/parser/symbol.h"

namespace checker {
namespace {

using namespace symbol_flag;

bool mark_address(Node& location) {
    if (location.mark == AddressMark::Value)
        location.mark = AddressMark::Address;
    else if (location.mark == AddressMark::Pointee)
        location.mark = location.offset != 0 ? AddressMark::ValuePlusOffset : AddressMark::Value;
    else
        return false;
    return true;
}

bool mark_dereference(Node& location) {
    if (location.mark == AddressMark::Pointee) return false;
    location.mark = location.mark == AddressMark::Address ? AddressMark::Value : AddressMark::Pointee;
    return true;
}

bool holds_offsets(const TypeBlock& type) {
    const Rank rank = conversion_rank(type);
    return rank == Rank::Int || rank == Rank::PointerOrAggregate;
}

void fold_address_offset(Node& node) {
    if (node.op == Op::Plus && node.left->op == Op::Integer) std::swap(node.left, node.right);
    Node& location = *node.left;
    if (location.op != Op::Location || node.right->op != Op::Integer) return;
    const bool is_address = location.mark == AddressMark::Address;
    if (!is_address && (location.mark == AddressMark::Pointee || !holds_offsets(node.type))) return;

    std::int32_t& offset = is_address ? location.value : location.offset;
    const std::int64_t step = node.right->value;
    offset = static_cast<std::int32_t>(node.op == Op::Plus ? offset + step : offset - step);
    if (!is_address) location.mark = AddressMark::ValuePlusOffset;
    replace_with(node, location);
}

class TreeAnalysis {
public:
    explicit TreeAnalysis(ModuleContext& module) : module_(module) {}

    void Analyse(Node& node) {
        if (node.IsConstant()) return;
        if (is_operand(node.op)) return resolve(node, kRead);
        analyse_operator(node);
    }

private:
    void analyse_operator(Node& node) {
        switch (node.op) {
        case Op::Assign: return analyse_assignment(node);
        case Op::Address: return analyse_address(node);
        case Op::Indirect: return analyse_indirection(node);
        case Op::Conditional: return analyse_conditional(node);
        case Op::BitField: return Analyse(*node.left);
        case Op::Call:
        case Op::Argument:
        case Op::Comma:
            Analyse(*node.left);
            if (node.right) Analyse(*node.right);
            return;
        default: return node.right ? analyse_binary(node) : analyse_unary(node);
        }
    }

    void resolve(Node& node, SymbolFlags use) {
        node.op = Op::Location;
        node.offset = 0;
        if (!node.symbol) return;
        Symbol& symbol = *node.symbol;
        if (symbol.IsAutomatic()) {
            if (!symbol.Has(kDefinition | kAssigned) && !(use & kAssigned))
                checker_warning(Message::PossiblyUsedBeforeDefinition, symbol.name);
        } else if (symbol.kind == SymbolKind::LocalStatic) {
            use = kRead;
        } else if (symbol.kind != SymbolKind::Global && !symbol.Has(kRead | kDefinition)) {
            symbol.first_use = {&module_.CurrentFile(), module_.Place()};
        }
        symbol.flags |= use;
    }

    void analyse_assignment(Node& node) {
        node.left->op == Op::Name ? resolve(*node.left, kAssigned) : Analyse(*node.left);
        Analyse(*node.right);
    }

    // Anything may be done to a variable whose address is taken.
    void analyse_address(Node& node) {
        Node& operand = *node.left;
        if (operand.op == Op::Name && operand.symbol->IsAutomatic()) operand.symbol->flags |= kAssigned;
        Analyse(operand);
        if (operand.op == Op::Indirect)
            replace_with(node, *operand.left);
        else if (operand.op == Op::Location && mark_address(operand))
            replace_with(node, operand);
    }

    void analyse_indirection(Node& node) {
        Node& operand = *node.left;
        Analyse(operand);
        if (operand.op == Op::Address)
            replace_with(node, *operand.left);
        else if (operand.op == Op::Location && mark_dereference(operand))
            replace_with(node, operand);
    }

    void analyse_unary(Node& node) {
        Analyse(*node.left);
        if (!fold_unary_constant(node) && node.op == Op::Cast) replace_with(node, *node.left);
    }

    void analyse_binary(Node& node) {
        Analyse(*node.left);
        const bool is_logical = node.op == Op::LogicalAnd || node.op == Op::LogicalOr;
        const bool decided =
            is_logical && node.left->IsConstant() && node.left->IsZero() == (node.op == Op::LogicalAnd);
        analyse_operand(*node.right, !decided);
        if (simplify_binary(module_, node, evaluated_)) return;
        if (node.op == Op::Plus || node.op == Op::Minus) fold_address_offset(node);
    }

    void analyse_conditional(Node& node) {
        Node& condition = *node.left;
        Node& when_true = *node.right->left;
        Node& when_false = *node.right->right;
        Analyse(condition);
        const bool known = condition.IsConstant();
        analyse_operand(when_true, !known || !condition.IsZero());
        analyse_operand(when_false, !known || condition.IsZero());
        if (known && is_static_value(when_true) && is_static_value(when_false))
            replace_with(node, condition.IsZero() ? when_false : when_true);
    }

    void analyse_operand(Node& node, bool may_be_evaluated) {
        const bool outer = std::exchange(evaluated_, evaluated_ && may_be_evaluated);
        Analyse(node);
        evaluated_ = outer;
    }

    ModuleContext& module_;
    bool evaluated_ = true;
};

}  // namespace

void analyse_tree(ModuleContext& module, Node& root) {
    TreeAnalysis(module).Analyse(root);
}

bool is_static_value(const Node& node) {
    if (node.op != Op::Location) return node.IsConstant();
    return node.mark == AddressMark::Address && !(node.symbol && node.symbol->IsAutomatic());
}

}  // namespace checker
