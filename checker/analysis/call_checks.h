// Checks a call's arguments against the callee's prototype and, for the special functions, against its
// format.
#pragma once

#include <span>
#include <vector>

namespace checker {

class ModuleContext;
struct Identifier;
struct Node;
struct ParseState;

// The functions that never return or that take a format: the standard ones, and those that -F names.
class SpecialFunctions {
public:
    explicit SpecialFunctions(ModuleContext& module);

    // A kind as SpecialFunction has it, or kOrdinary.
    static constexpr int kOrdinary = -1;
    int KindOf(const Identifier& name) const;

private:
    struct Entry {
        const Identifier* name;
        int kind;
    };

    std::vector<Entry> entries_;
};

// The arguments have decayed. Those that the prototype covers are replaced by their converted forms.
Node* reduce_call(ParseState& state, Node* callee, std::span<Node*> arguments);

}  // namespace checker
