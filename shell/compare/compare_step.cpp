/*
 * Walks two texts line by line from positions that the caller keeps. next_difference advances both
 * while their lines are equal, and next_match goes on from a difference, looking a limited way
 * ahead in each text for the other's current line. A match takes two equal lines in succession, so
 * a single common line, such as a blank one, isn't enough. The caller must pass back the last
 * result, which decides the kind of search that follows.
 */
#include "shell/compare/compare_step.h"

#include <algorithm>
#include <optional>

namespace shell {
namespace {

constexpr int kLookAhead = 299;
constexpr int kLastLineOfFirstSearch = 50;

// A line past the end equals nothing, not even another one past the end. This stops the loop in
// next_difference, and lets callers ask for the line after the last.
bool same_line(const Editor& a, int in_a, const Editor& b, int in_b) {
    return in_a < a.LineCount() && in_b < b.LineCount() && a.LineText(in_a) == b.LineText(in_b);
}

// The first line after `from` that equals the other text's line, provided that their next lines do too.
std::optional<int> look_ahead(const Editor& text, int from, const Editor& other, int line) {
    for (int candidate = from + 1; candidate <= from + kLookAhead && candidate < text.LineCount();
         ++candidate) {
        if (!same_line(text, candidate, other, line)) continue;
        if (same_line(text, candidate + 1, other, line + 1)) return candidate;
        // Only the first equal line counts. If the lines after it differ, the search gives up
        // instead of trying a later one.
        break;
    }
    return std::nullopt;
}

// Moves one position past lines that only its text has.
bool skip_insertion(const Editor& a, const Editor& b, ComparePosition& at) {
    const auto in_a = look_ahead(a, at.a, b, at.b);
    const auto in_b = look_ahead(b, at.b, a, at.a);
    // Only one position moves. With 14 found in a and 20 in b, a moves to 14, and when the two
    // numbers are equal b moves.
    if (in_a && (!in_b || *in_a < *in_b)) {
        at.a = *in_a;
    } else if (in_b) {
        at.b = *in_b;
    }
    return in_a || in_b;
}

Comparison next_difference(const Editor& a, const Editor& b, ComparePosition& at) {
    while (same_line(a, at.a, b, at.b)) {
        ++at.a, ++at.b;
    }
    const bool a_ended = at.a >= a.LineCount();
    const bool b_ended = at.b >= b.LineCount();
    if (a_ended && b_ended) return Comparison::End;
    // Steps back to the last line of each text, so that both positions can be shown: texts of 10
    // and 14 lines give {9, 13}. An empty text gives 0.
    if (a_ended || b_ended) at = {std::max(a.LineCount() - 1, 0), std::max(b.LineCount() - 1, 0)};
    return Comparison::Differ;
}

Comparison next_match(const Editor& a, const Editor& b, ComparePosition& at) {
    for (; at.a < a.LineCount() && at.b < b.LineCount(); ++at.a, ++at.b) {
        const bool equal = same_line(a, at.a, b, at.b);
        // Equal lines need an equal pair after them, and unequal ones need an insertion to skip.
        // If that fails, both positions move on by one line.
        if (equal ? same_line(a, at.a + 1, b, at.b + 1) : skip_insertion(a, b, at)) return Comparison::Match;
    }
    return Comparison::NoMatch;
}

bool meet_near_the_start(const Editor& a, const Editor& b) {
    for (int line = 0; line <= kLastLineOfFirstSearch + 1; ++line) {
        // Works on its own position for each line, so the caller's stays at the first difference.
        ComparePosition at{line, line};
        if (same_line(a, line, b, line) || skip_insertion(a, b, at)) return true;
    }
    return false;
}

}  // namespace

Comparison compare_from_start(const Editor& a, const Editor& b, ComparePosition& at) {
    at = {};
    const Comparison result = next_difference(a, b, at);
    return result == Comparison::End || meet_near_the_start(a, b) ? result : Comparison::NoMatch;
}

Comparison compare_step(const Editor& a, const Editor& b, ComparePosition& at, Comparison last) {
    return last == Comparison::Match ? next_difference(a, b, at) : next_match(a, b, at);
}

}  // namespace shell
