// Expression trees. A tree lives only until its full expression has been analysed and counted.
//
// The parser bounds how deep a tree goes to the right, but a chain such as a+b+c+... goes down to the left
// without limit. Every walk therefore loops along left operands and recurses only into right ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "checker/parser/type.h"

namespace checker {

// An operator that is also a token has the token's number. The metrics count each number apart.
enum class Op : std::uint8_t {
    Argument = 9,            // left: the arguments before; right: this one
    Cast = 11,               // between types of one rank
    PointerDifference = 13,  // divides by the element size on its right
    ScaleChar = 14,          // these three multiply an index by the element size on their right
    ScaleShort = 15,
    ScaleInt = 16,
    ScaleLong = 17,

    Name = 20,
    Integer = 21,
    String = 22,
    Real = 23,
    Location = 28,  // what the analysis makes of a name or string

    PreIncrement = 30,
    PreDecrement = 31,
    PostIncrement = 32,
    PostDecrement = 33,
    Address = 35,
    Indirect = 36,
    Plus = 40,
    Minus = 41,
    Times = 42,
    Divide = 43,
    Remainder = 44,
    ShiftRight = 45,
    ShiftLeft = 46,
    And = 47,
    Or = 48,
    Xor = 49,
    BaseOperator = 50,  // segment :> offset
    LogicalAnd = 53,
    LogicalOr = 54,
    Equal = 60,
    NotEqual = 61,
    LessEqual = 62,
    Less = 63,
    GreaterEqual = 64,
    Greater = 65,
    UnsignedLessEqual = 66,
    UnsignedLess = 67,
    UnsignedGreaterEqual = 68,
    UnsignedGreater = 69,
    PlusAssign = 70,  // and so on, in the order of the plain operators
    MinusAssign = 71,
    XorAssign = 79,
    Assign = 82,
    Branches = 83,  // the right operand of a Conditional
    Comma = 114,
    Conditional = 115,
    Call = 117,
    FirstConversion = 120,  // one for each ordered pair of arithmetic ranks
    LastConversion = 161,
    Not = 162,
    Negate = 163,
    Complement = 164,
    BitField = 165,
};

constexpr Op offset_op(Op op, int by) {
    return static_cast<Op>(static_cast<int>(op) + by);
}
constexpr int op_distance(Op from, Op to) {
    return static_cast<int>(to) - static_cast<int>(from);
}

constexpr bool is_step(Op op) {
    return op >= Op::PreIncrement && op <= Op::PostDecrement;
}
constexpr bool is_arithmetic(Op op) {
    return op >= Op::Plus && op <= Op::Xor;
}
constexpr bool is_comparison(Op op) {
    return op >= Op::Equal && op <= Op::UnsignedGreater;
}
constexpr bool is_compound_assignment(Op op) {
    return op >= Op::PlusAssign && op <= Op::XorAssign;
}
constexpr bool is_assignment(Op op) {
    return op >= Op::PlusAssign && op <= Op::Assign;
}
constexpr bool is_conversion(Op op) {
    return op == Op::Cast || (op >= Op::FirstConversion && op <= Op::LastConversion);
}

// + for +=; any other operator as it is.
constexpr Op plain_operator(Op op) {
    return is_compound_assignment(op) ? offset_op(op, op_distance(Op::PlusAssign, Op::Plus)) : op;
}
constexpr Op compound_operator(Op op) {
    return offset_op(op, op_distance(Op::Plus, Op::PlusAssign));
}

// What a Location says of its variable.
enum class AddressMark : std::uint8_t {
    Value,
    Pointee,  // what it points to, `offset` bytes on
    ValuePlusOffset,
    Address,  // plus `value` bytes
};

struct Node {
    Op op;
    AddressMark mark = AddressMark::Value;

    std::int32_t value = 0;  // Integer; Location: bytes into the variable
    TypeBlock type;
    Node* left = nullptr;  // null in every operand and in no operator
    Node* right = nullptr;
    Node* above = nullptr;     // the way back up, for the walk in progress
    Symbol* symbol = nullptr;  // Name; Location, unless it is a string's; Integer, if it is an enumerator
    std::string_view literal;  // the characters of a string's Location, which tell two strings apart
    union {
        double real = 0;      // Real
        const char* text;     // String, terminated
        std::int32_t offset;  // Location
    };

    bool IsConstant() const { return op == Op::Integer || op == Op::Real; }
    bool IsZero() const { return op == Op::Integer ? value == 0 : op == Op::Real && real == 0; }

    // Gives the leftmost operand, having linked the nodes on the way to it upwards.
    Node& Descend() {
        above = nullptr;
        Node* node = this;
        for (; node->left; node = node->left)
            node->left->above = node;
        return *node;
    }
};

// Nodes are taken and given back like a stack, since an #if may be evaluated in the middle of an expression.
class NodePool {
public:
    // Frees the nodes that were made during its life.
    class Scope {
    public:
        explicit Scope(NodePool& pool) : pool_(pool), used_(pool.used_) {}
        Scope(const Scope&) = delete;
        ~Scope() { pool_.used_ = used_; }

    private:
        NodePool& pool_;
        const std::size_t used_;
    };

    Node* new_node(Op op, const TypeBlock& type, Node* left = nullptr, Node* right = nullptr) {
        if (used_ == blocks_.size() * kBlockSize) blocks_.push_back(std::make_unique<Node[]>(kBlockSize));
        Node& node = blocks_[used_ / kBlockSize][used_ % kBlockSize];
        ++used_;
        node = {.op = op, .type = type, .left = left, .right = right};
        return &node;
    }

    Node* new_int_constant(std::int32_t value, BaseType base = BaseType::Int) {
        Node* const node = new_node(Op::Integer, {base});
        node->value = value;
        return node;
    }

private:
    static constexpr std::size_t kBlockSize = 128;

    std::vector<std::unique_ptr<Node[]>> blocks_;
    std::size_t used_ = 0;
};

}  // namespace checker
