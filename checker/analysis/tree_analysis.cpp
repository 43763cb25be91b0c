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

// Moves the mark one & outwards. A Pointee goes back to the pointer it came from, so &*(p + 4) is
// p + 4 again, with the offset intact. An address, or a value plus an offset, has no mark for its
// own address; false then leaves the & node standing.
bool mark_address(Node& location) {
    if (location.mark == AddressMark::Value)
        location.mark = AddressMark::Address;
    else if (location.mark == AddressMark::Pointee)
        location.mark = location.offset != 0 ? AddressMark::ValuePlusOffset : AddressMark::Value;
    else
        return false;
    return true;
}

// The reverse of mark_address: *&a is a, and any other value becomes a Pointee that keeps its
// offset. A second * can't be said by the mark, so **p keeps its outer node.
bool mark_dereference(Node& location) {
    if (location.mark == AddressMark::Pointee) return false;
    location.mark = location.mark == AddressMark::Address ? AddressMark::Value : AddressMark::Pointee;
    return true;
}

// & and * undo each other, and either can be said by a location's mark.
void fold_indirection(Node& node, Op inverse, bool (*mark)(Node&)) {
    Node& operand = *node.left;
    if (operand.op == inverse)
        copy_node(node, *operand.left);
    else if (operand.op == Op::Location && mark(operand))
        copy_node(node, operand);
}

// A cast that doesn't fold to a number gives way to its operand, so that a Location beneath it
// stays within reach of the operators above.
void fold_unary(Node& node) {
    if (!fold_unary_constant(node) && node.op == Op::Cast) copy_node(node, *node.left);
}

bool is_address(const Node& node) {
    return node.op == Op::Location && node.mark == AddressMark::Address;
}

// Two string literals of the same characters may be one object, as compilers merge them.
bool in_one_object(const Node& a, const Node& b) {
    // A location with neither a symbol nor a literal matches nothing, not even another of its
    // kind.
    if (a.symbol) return a.symbol == b.symbol;
    return !b.symbol && a.literal.data() && b.literal.data() && a.literal == b.literal;
}

// Two addresses within one variable lie a constant distance apart.
bool fold_address_difference(Node& node) {
    const Node& a = *node.left;
    const Node& b = *node.right;
    if (node.op != Op::Minus || !is_address(a) || !is_address(b) || !in_one_object(a, b)) return false;
    // Offsets 12 and 4 within one array give 8. Subtracting in 64 bits avoids signed overflow
    // before the result is narrowed.
    node = {.op = Op::Integer,
            .value = static_cast<std::int32_t>(std::int64_t{a.value} - b.value),
            .type = node.type};
    return true;
}

bool holds_offsets(const TypeBlock& type) {
    const Rank rank = conversion_rank(type);
    return rank == Rank::Int || rank == Rank::PointerOrAggregate;
}

// Takes a constant into the location's own node: an address collects it in `value`, a variable's
// value in `offset`. So &a + 4 - 2 ends with value 2, and p + 4 - 2 with offset 2.
void fold_address_offset(Node& node) {
    // Only a sum may be turned round; 4 - p is not p - 4.
    if (node.op == Op::Plus && node.left->op == Op::Integer) std::swap(node.left, node.right);
    Node& location = *node.left;
    if (location.op != Op::Location || node.right->op != Op::Integer) return;
    const bool of_address = is_address(location);
    // The offset of a Pointee was added before the *, so it has no room for one added after it:
    // *(p + 4) + 2 stays a sum.
    if (!of_address && (location.mark == AddressMark::Pointee || !holds_offsets(node.type))) return;

    std::int32_t& offset = of_address ? location.value : location.offset;
    const std::int64_t step = node.right->value;
    offset = static_cast<std::int32_t>(node.op == Op::Plus ? offset + step : offset - step);
    if (!of_address) location.mark = AddressMark::ValuePlusOffset;
    copy_node(node, location);
}

// Loops up the chain of left operands and recurses only into right ones, so the stack grows with
// nesting on the right and not with the length of a chain such as a + b + c.
class TreeAnalysis {
public:
    TreeAnalysis(ModuleContext& module, Evaluation evaluation) : module_(module), evaluation_(evaluation) {}

    // Starts at the leftmost leaf and climbs by `above` until that is null. A right operand must
    // have no `above` left when it is walked as a root of its own; otherwise the climb would reach
    // its parent and enter the same operand again without end.
    void Analyse(Node& root) {
        Node& leftmost = root.Descend();
        Node* node = leftmost.above;
        if (!leftmost.IsConstant()) resolve(leftmost, node ? use_by(node->op, leftmost) : kRead);
        while (node) {
            Node* const above = node->above;  // folding overwrites it
            analyse_operator(*node);
            node = above;
        }
    }

private:
    // Anything may be done to a variable whose address is taken.
    static SymbolFlags use_by(Op parent, const Node& operand) {
        // Only a variable directly under the = is assigned. In *p = 1 the parent of p is the *, so
        // p is read.
        if (parent == Op::Assign) return kAssigned;
        const bool escapes = parent == Op::Address && operand.symbol && operand.symbol->IsAutomatic();
        return escapes ? kRead | kAssigned : kRead;
    }

    // Its left operand has been analysed.
    void analyse_operator(Node& node) {
        switch (node.op) {
        case Op::Address: return fold_indirection(node, Op::Indirect, mark_address);
        case Op::Indirect: return fold_indirection(node, Op::Address, mark_dereference);
        case Op::Conditional: return analyse_conditional(node);
        case Op::Assign:
        case Op::BitField:
        case Op::Call:
        case Op::Argument:
        case Op::Comma:
            // These operators are not folded themselves; what remains is to walk the right
            // operand, if there is one.
            if (node.right) Analyse(*node.right);
            return;
        default: return node.right ? analyse_binary(node) : fold_unary(node);
        }
    }

    void resolve(Node& node, SymbolFlags use) {
        // The array's count includes the terminating null, which the literal leaves out: "ab" has
        // count 3 and length 2. This must come before `op` changes, which is the only sign that
        // the leaf was a string.
        if (node.op == Op::String)
            node.literal = {node.text, static_cast<std::size_t>(node.type.derivation->count - 1)};
        node.op = Op::Location;
        node.offset = 0;
        if (!node.symbol) return;
        Symbol& symbol = *node.symbol;
        if (symbol.IsAutomatic()) {
            if (!symbol.Has(kDefinition | kAssigned) && !(use & kAssigned))
                checker_warning(Message::PossiblyUsedBeforeDefinition, symbol.name);
        } else if (symbol.kind == SymbolKind::LocalStatic) {
            // An assignment to a local static is recorded as a read, so kAssigned is not set on it
            // here.
            use = kRead;
        }
        symbol.flags |= use;
    }

    void analyse_binary(Node& node) {
        const bool is_logical = node.op == Op::LogicalAnd || node.op == Op::LogicalOr;
        // The left operand settles 0 && x and 1 || x. The right one is still walked, for the marks
        // on its variables, but as code that never runs.
        const bool decided =
            is_logical && node.left->IsConstant() && node.left->IsZero() == (node.op == Op::LogicalAnd);
        analyse_operand(*node.right, !decided);
        // The order matters: numbers are folded first, then the distance between two addresses,
        // and only what is left can be a location with an offset.
        if (simplify_binary(module_, node, evaluation_) || fold_address_difference(node)) return;
        if (node.op == Op::Plus || node.op == Op::Minus) fold_address_offset(node);
    }

    // The right child only holds the two arms. Both are walked even when the condition is known,
    // the losing one as never evaluated.
    void analyse_conditional(Node& node) {
        Node& condition = *node.left;
        Node& when_true = *node.right->left;
        Node& when_false = *node.right->right;

        const bool known = condition.IsConstant();
        analyse_operand(when_true, !known || !condition.IsZero());
        analyse_operand(when_false, !known || condition.IsZero());
        // Both arms must be static values, not just the chosen one, before the node is replaced.
        if (known && is_static_value(when_true) && is_static_value(when_false))
            copy_node(node, condition.IsZero() ? when_false : when_true);
    }

    // The state is only ever lowered to Never and then put back. Within 0 && (1 && x) the inner
    // operand may be evaluated by its own operator, yet it inherits Never from the outer one.
    void analyse_operand(Node& node, bool may_be_evaluated) {
        const Evaluation outer = evaluation_;
        if (!may_be_evaluated) evaluation_ = Evaluation::Never;
        Analyse(node);
        evaluation_ = outer;
    }

    ModuleContext& module_;
    Evaluation evaluation_;
};

}  // namespace

void analyse_tree(ModuleContext& module, Node& root, Evaluation evaluation) {
    TreeAnalysis(module, evaluation).Analyse(root);
}

// A string literal has no symbol and so passes, as does the address of a local static. The value
// of a variable does not, whatever its storage.
bool is_static_value(const Node& node) {
    return node.IsConstant() || (is_address(node) && !(node.symbol && node.symbol->IsAutomatic()));
}

void check_static_initialiser(const Node& value) {
    if (!is_static_value(value)) checker_error(Message::IllegalInitialization);
}

}  // namespace checker
