// Walks two texts together, from a difference to the next match and from a match to the next difference.
#pragma once

#include "windoc/text/editor.h"

namespace shell {

enum class Comparison {
    Match,   // at least two lines are equal from the positions on
    Differ,  // the lines at the positions differ, or one text ends there before the other
    End,     // the texts end together, with equal lines
    NoMatch,
};

struct ComparePosition {
    int a = 0;
    int b = 0;
    bool operator==(const ComparePosition&) const = default;
};

// To the first difference. End means that the texts are identical, and NoMatch that they differ too much.
Comparison compare_from_start(const Editor& a, const Editor& b, ComparePosition& at);

// On from where the last result, Match or Differ, left the positions.
Comparison compare_step(const Editor& a, const Editor& b, ComparePosition& at, Comparison last);

}  // namespace shell
