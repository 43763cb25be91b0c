// A compiled regular expression: what reg_compiler.cpp produces and reg_matcher.cpp runs.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class RegOp {
    OpEnd,        // success
    OpLineStart,  // only at the start of the line
    OpLineEnd,    // only at the end of the line
    OpAnyOf,      // one character of `set`; also stands for "." and for complemented classes
    OpExactly,    // the text of `literal`
    OpStar,       // any number of characters of `set`, longest first
    OpPlus,       // the same, but at least one
    OpBranch,     // the following node or, should that lead to failure, the one at `distance`
    OpBack,       // goes on at `distance`, which is negative: the end of a loop
    OpNothing,    // goes on at `distance`: the end of an alternative
    OpOpen,       // notes where `group` starts
    OpClose,      // notes where `group` ends
};

struct RegNode {
    RegOp op = RegOp::OpEnd;
    int distance = 0;  // in nodes, from this one
    int group = 0;
    std::string literal;
    std::bitset<256> set;
};

struct RegProgram {
    std::vector<RegNode> nodes;
    // Hints that spare the matcher attempts which cannot succeed.
    bool anchored = false;
    std::string prefix;     // every match starts with this
    std::string must_have;  // every match contains this
};

// Where each group starts (index 2n) and ends (2n + 1); group 0 is the whole match.
constexpr int kRegGroupCount = 10;
constexpr size_t kRegUnset = std::string_view::npos;
using RegGroups = std::array<size_t, 2 * kRegGroupCount>;

// Returns the reason for failure, or an empty text with `program` filled in.
std::string_view compile_reg_program(std::string_view pattern, RegProgram& program);

// Finds the first match in line[start, length). `groups` must come in unset, and stays so on failure.
bool run_reg_program(const RegProgram& program, std::string_view line, size_t start, size_t length,
                     RegGroups& groups);
