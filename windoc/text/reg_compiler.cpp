// A recursive-descent compiler, one function for each rule of the grammar. Jumps are relative, so the
// code of a rule is simply the code of its parts laid end to end. Recursion goes through groups only,
// of which there are at most nine.
#include <algorithm>

#include "windoc/text/reg_program.h"

namespace {

using CharSet = std::bitset<256>;

// These end a literal run. The ":" isn't among them, because it is special only before a closure.
constexpr std::string_view kSpecialCharacters = "^$.[|?+*\\";
constexpr std::string_view kGroupEnd = "\\)";

// The size of an expression is reckoned as three units a node, plus its characters.
constexpr size_t kNodeSize = 3;
constexpr size_t kSizeLimit = 32767;

struct CompileError {
    std::string_view text;
};

// The code of one rule, with the facts that the rules above it use. must_have is text that any
// match contains, and stays empty where none is known.
struct Code {
    std::vector<RegNode> nodes;
    bool has_width = false;         // never matches the empty string
    std::optional<CharSet> simple;  // matches exactly one character, of this set
    std::string must_have;

    int Size() const { return static_cast<int>(nodes.size()); }
    void Append(const Code& other) { nodes.insert(nodes.end(), other.nodes.begin(), other.nodes.end()); }
    void Prepend(RegNode node) { nodes.insert(nodes.begin(), std::move(node)); }
};

bool is_closure(char c) {
    return c == '*' || c == '+' || c == '?';
}

CharSet set_of(std::string_view characters) {
    CharSet set;
    // Unsigned, so that bytes above 127 give the indexes 128 to 255 and not negative ones.
    for (unsigned char c : characters)
        set.set(c);
    return set;
}

class Compiler {
public:
    explicit Compiler(std::string_view pattern) : rest_(pattern) {}

    RegProgram Compile() {
        Code code = Expression();
        // Branch stops at "\)" at any depth, so whatever is left here begins with one that no
        // group opened.
        if (!rest_.empty()) throw CompileError{"unmatched ()"};
        code.nodes.push_back(Node({.op = RegOp::OpEnd}));

        RegProgram program{.nodes = std::move(code.nodes)};
        const RegNode& first = program.nodes.front();
        program.anchored = first.op == RegOp::OpLineStart;
        // The first node has a literal only when the expression starts with plain text; a group or
        // an alternative puts another node in front. "ab.*defg" gives the prefix "ab" and
        // must_have "defg", while in "abc" the two are equal and only the prefix is kept.
        program.prefix = first.literal;
        if (code.must_have != program.prefix) program.must_have = std::move(code.must_have);
        return program;
    }

private:
    // expression = branch { "|" branch }
    Code Expression() {
        Code code = Branch();
        while (Take("|")) {
            const Code other = Branch();
            // "a|b" becomes OpBranch +3, "a", OpNothing +2, "b": the branch leads to "b", and the
            // jump behind "a" passes over it. A third alternative wraps all of this as its left
            // side. Neither side's text is then sure to appear, so must_have is cleared.
            code.nodes.push_back(Node({.op = RegOp::OpNothing, .distance = other.Size() + 1}));
            code.Prepend(Node({.op = RegOp::OpBranch, .distance = code.Size() + 1}));
            code.Append(other);
            code.has_width = code.has_width && other.has_width;
            code.must_have.clear();
        }
        return code;
    }

    // branch = { piece }
    Code Branch() {
        Code code;
        while (!rest_.empty() && !rest_.starts_with('|') && !rest_.starts_with(kGroupEnd)) {
            const Code piece = Piece();
            code.Append(piece);
            code.has_width = code.has_width || piece.has_width;
            // Every piece of a branch has to match, so the longest text is kept, and the first
            // among equals.
            if (piece.must_have.size() > code.must_have.size()) code.must_have = piece.must_have;
        }
        return code;
    }

    // piece = atom [ "*" | "+" | "?" ]
    Code Piece() {
        Code atom = Atom();
        if (!AtClosure()) return atom;
        const char closure = Next();
        // An operand that can match nothing would let the loop go round without moving on. "?"
        // makes no loop, so it is let through.
        if (closure != '?' && !atom.has_width) throw CompileError{"*+ operand could be empty"};
        if (AtClosure()) throw CompileError{"nested *?+"};
        if (closure == '?') return Optional(std::move(atom));
        // A one-character atom becomes a single node with its set. A group goes the long way even
        // around one character, since Branch leaves `simple` unset.
        if (atom.simple) {
            const RegOp op = closure == '*' ? RegOp::OpStar : RegOp::OpPlus;
            return {.nodes = {Node({.op = op, .set = *atom.simple})}, .has_width = closure == '+'};
        }
        Code loop = Repeated(std::move(atom));
        return closure == '*' ? Optional(std::move(loop)) : loop;
    }

    // The branch leads past the code. Only the nodes are handed on: with the text perhaps absent,
    // has_width, simple and must_have no longer hold.
    Code Optional(Code code) {
        code.Prepend(Node({.op = RegOp::OpBranch, .distance = code.Size() + 1}));
        return {.nodes = std::move(code.nodes)};
    }

    // "\(ab\)+" becomes OpOpen, "ab", OpClose, OpBranch +2, OpBack -4: the back jump returns to
    // OpOpen, and the branch is the way out.
    Code Repeated(Code code) {
        code.nodes.push_back(Node({.op = RegOp::OpBranch, .distance = 2}));
        code.nodes.push_back(Node({.op = RegOp::OpBack, .distance = -code.Size()}));
        return code;
    }

    // atom = "^" | "$" | "." | class | group | "\" character | ":" (before a closure) | literal run
    Code Atom() {
        if (AtClosure()) throw CompileError{"?+* follows nothing"};
        if (Take("^")) return {.nodes = {Node({.op = RegOp::OpLineStart})}};
        if (Take("$")) return {.nodes = {Node({.op = RegOp::OpLineEnd})}};
        if (Take(".")) return OneOf(~CharSet());
        if (Take("[")) return Class();
        // The group and the tab must be tried before the lone backslash, which would take their
        // second character as a plain one.
        if (Take("\\(")) return Group();
        if (Take("\\t")) return Literal("\t");
        if (Take("\\")) {
            if (rest_.empty()) throw CompileError{"trailing \\"};
            return Literal(std::string(1, Next()));
        }
        // In "ab:*" LiteralRun has left the ":" for this test. It stands for any character but
        // space and tab; without a closure behind it, it is plain text.
        if (rest_.size() > 1 && is_closure(rest_[1]) && Take(":")) return OneOf(~set_of(" \t"));
        return LiteralRun();
    }

    // group = "\(" expression "\)"
    Code Group() {
        if (++groups_ >= kRegGroupCount) throw CompileError{"too many ()"};
        // Kept in a local, because groups nested inside raise groups_ before OpClose is written.
        // The numbers follow the order of the opening brackets, from 1.
        const int group = groups_;
        Code code = Expression();
        if (!Take(kGroupEnd)) throw CompileError{"unmatched ()"};
        code.Prepend(Node({.op = RegOp::OpOpen, .group = group}));
        code.nodes.push_back(Node({.op = RegOp::OpClose, .group = group}));
        return code;
    }

    // class = "[" [ "^" ] member { member | "-" member } "]", where the first member may be "]" or "-"
    Code Class() {
        const bool complement = Take("^");
        CharSet set;
        // Read before any test for "]", so "[]a]" holds "]" and "a".
        unsigned last = ClassMember();
        set.set(last);
        while (!Take("]")) {
            // A "-" just before the closing bracket is a plain member: "[a-]" holds "a" and "-".
            const bool range = !rest_.starts_with("-]") && Take("-");
            const unsigned member = ClassMember();
            if (range && member < last) throw CompileError{"invalid [] range"};
            for (unsigned c = range ? last : member; c <= member; ++c)
                set.set(c);
            last = member;
        }
        // Charged before the complement is taken: "[^a]" costs one character, not 255.
        Spend(set.count());
        return OneOf(complement ? ~set : set);
    }

    unsigned char ClassMember() {
        if (rest_.empty()) throw CompileError{"unmatched []"};
        return Take("\\t") ? '\t' : Next();
    }

    // A closure after the run applies to its last character only, which is left for the next atom.
    Code LiteralRun() {
        size_t length = std::min(rest_.find_first_of(kSpecialCharacters), rest_.size());
        // "abc*" gives the run "ab" and leaves "c" for the star. A run of one character isn't
        // shortened, or it would be empty and the parser would not move on.
        if (length > 1 && length < rest_.size() && is_closure(rest_[length])) --length;
        const std::string run(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return Literal(run);
    }

    Code Literal(const std::string& text) {
        // With the three units of its node, "ab" costs 2 + 1 + 3 = 6.
        Spend(text.size() + 1);
        Code code{.nodes = {Node({.op = RegOp::OpExactly, .literal = text})}, .has_width = true};
        code.must_have = text;
        if (text.size() == 1) code.simple = set_of(text);
        return code;
    }

    Code OneOf(const CharSet& set) {
        return {.nodes = {Node({.op = RegOp::OpAnyOf, .set = set})}, .has_width = true, .simple = set};
    }

    RegNode Node(RegNode node) {
        Spend(kNodeSize);
        return node;
    }

    void Spend(size_t size) {
        size_ += size;
        if (size_ >= kSizeLimit) throw CompileError{"expression too big"};
    }

    bool AtClosure() const { return !rest_.empty() && is_closure(rest_.front()); }

    bool Take(std::string_view text) {
        if (!rest_.starts_with(text)) return false;
        rest_.remove_prefix(text.size());
        return true;
    }

    // The callers make sure that a character is left.
    char Next() {
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    std::string_view rest_;
    int groups_ = 0;
    size_t size_ = 0;
};

}  // namespace

std::string_view compile_reg_program(std::string_view pattern, RegProgram& program) {
    if (pattern.empty()) return "empty pattern";
    try {
        // Assigned only once Compile has returned, so an error leaves `program` as it was. The
        // error texts are literals, so the view outlives the exception; an empty one means
        // success.
        program = Compiler(pattern).Compile();
        return {};
    } catch (const CompileError& error) {
        return error.text;
    }
}
