// A backtracking matcher. The choices still open are kept in a vector, not on the call stack, so no
// line is too long for it. A search that backtracks heavily starts to remember which nodes have failed
// at which positions, and that keeps patterns such as \(a+\)+b from taking exponential time.
#include "windoc/text/reg_program.h"

namespace {

constexpr size_t kBacktracksBeforeRemembering = 4096;
// At a bit each, this many flags take 128 MiB. A larger table is not made, and the search goes on
// without one.
constexpr size_t kMostStatesRemembered = size_t{1} << 30;

// Runs the nodes from one start after another. A failed attempt empties choices_ and undoes its
// group slots on the way, so the next TryAt finds both as the first did. visited_ is carried over,
// because whether a node leads to success at a position doesn't depend on where the attempt began.
class Matcher {
public:
    Matcher(const RegProgram& program, std::string_view line, size_t length, RegGroups& groups)
        : nodes_(program.nodes), text_(line.substr(0, length)), line_end_(line.size()), groups_(groups) {}

    bool TryAt(size_t start) {
        node_ = 0;
        at_ = start;
        while (nodes_[node_].op != RegOp::OpEnd) {
            // A state seen before is treated like a failed step: the search falls back to the
            // newest open choice, and the attempt is over when there is none.
            if (!(FirstVisit() && Step()) && !Backtrack()) return false;
        }
        groups_[0] = start;
        groups_[1] = at_;
        return true;
    }

private:
    // Either a node to resume at, at each position from `at` down to `lowest`, or (`node` being
    // kRestore) the value `at` to put back into the group slot `lowest`.
    struct Choice {
        int node;
        size_t at;
        size_t lowest;
    };
    static constexpr int kRestore = -1;

    bool Step() {
        // Moves on before the node runs, so that TakeRun can store node_ as the place to resume;
        // jumps count from `here`.
        const int here = node_++;
        const RegNode& node = nodes_[here];
        switch (node.op) {
        case RegOp::OpLineStart: return at_ == 0;
        case RegOp::OpLineEnd: return at_ == line_end_;
        case RegOp::OpAnyOf: return TakeOneOf(node);
        case RegOp::OpExactly: return TakeLiteral(node.literal);
        case RegOp::OpStar: return TakeRun(node);
        case RegOp::OpPlus: return TakeOneOf(node) && TakeRun(node);
        case RegOp::OpBranch: choices_.push_back({here + node.distance, at_, at_}); break;
        case RegOp::OpBack:
        case RegOp::OpNothing: node_ = here + node.distance; break;
        case RegOp::OpOpen: Record(2 * node.group); break;
        case RegOp::OpClose: Record(2 * node.group + 1); break;
        case RegOp::OpEnd: break;
        }
        return true;
    }

    bool TakeOneOf(const RegNode& node) {
        if (at_ == text_.size() || !node.set[static_cast<unsigned char>(text_[at_])]) return false;
        ++at_;
        return true;
    }

    bool TakeLiteral(std::string_view literal) {
        if (!text_.substr(at_).starts_with(literal)) return false;
        at_ += literal.size();
        return true;
    }

    bool TakeRun(const RegNode& node) {
        const size_t shortest = at_;
        while (TakeOneOf(node)) {
        }
        // One entry covers the whole run: for a* on "aaa", at_ goes from 0 to 3 and the entry
        // holds 2 down to 0. An empty run leaves no alternative.
        if (at_ > shortest) choices_.push_back({node_, at_ - 1, shortest});
        return true;
    }

    void Record(size_t slot) {
        // The old value goes on the stack first, so that Backtrack restores it before it resumes
        // an older choice.
        choices_.push_back({kRestore, groups_[slot], slot});
        groups_[slot] = at_;
    }

    bool Backtrack() {
        for (; !choices_.empty() && choices_.back().node == kRestore; choices_.pop_back())
            groups_[choices_.back().lowest] = choices_.back().at;
        if (choices_.empty()) return false;

        Choice& choice = choices_.back();
        node_ = choice.node;
        at_ = choice.at;
        // Compares before it decrements. At position 0 the decrement wraps, but then `lowest` is 0
        // too and the entry goes.
        if (choice.at-- == choice.lowest) choices_.pop_back();
        // Counted over all starts of one search and compared for equality, so the table is tried
        // just once.
        if (++backtracks_ == kBacktracksBeforeRemembering) StartRemembering();
        return true;
    }

    void StartRemembering() {
        const size_t states = StateIndex(0, text_.size() + 1);
        if (states <= kMostStatesRemembered) visited_.resize(states);
    }

    size_t StateIndex(int node, size_t at) const { return at * nodes_.size() + node; }

    bool FirstVisit() {
        if (visited_.empty()) return true;
        const size_t state = StateIndex(node_, at_);
        if (visited_[state]) return false;
        visited_[state] = true;
        return true;
    }

    const std::vector<RegNode>& nodes_;
    const std::string_view text_;
    const size_t line_end_;
    RegGroups& groups_;

    int node_ = 0;
    size_t at_ = 0;
    std::vector<Choice> choices_;
    size_t backtracks_ = 0;
    std::vector<bool> visited_;
};

}  // namespace

bool run_reg_program(const RegProgram& program, std::string_view line, size_t start, size_t length,
                     RegGroups& groups) {
    const std::string_view text = line.substr(0, length);
    if (text.find(program.must_have, start) == text.npos) return false;

    Matcher matcher(program, line, length, groups);
    if (program.anchored) return start == 0 && matcher.TryAt(0);
    // An empty prefix is found at each position, the end of the text included, so an empty match
    // there is tried as well.
    for (size_t at = start; (at = text.find(program.prefix, at)) != text.npos; ++at) {
        if (matcher.TryAt(at)) return true;
    }
    return false;
}
