// The regular expressions of Find, Replace and Find Files Containing. Matching is always case-sensitive.
//
//   ^ $ .        line start, line end, any character     [a-z] [^a-z]  a class, its complement
//   x* x+ x?     closures, longest first                 :* :+ :?      runs of non-blank characters
//   a|b          alternatives, left to right             \( \)         groups 1 to 9
//   \t           a tab                                   \x            the character x itself
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "windoc/text/reg_program.h"

// The characters from `start` up to, but not including, `end`.
struct MatchSpan {
    size_t start = 0;
    size_t end = 0;
    bool operator==(const MatchSpan&) const = default;
};

class RegExp {
public:
    explicit RegExp(std::string_view pattern);

    bool IsValid() const { return error_.empty(); }
    // Why the pattern did not compile. The text outlives the object.
    std::string_view ErrorText() const { return error_; }
    const std::string& Pattern() const { return pattern_; }

    // The first match in a line that begins at or after `start` and lies within its first `length`
    // characters. The anchors refer to the whole line, wherever the search starts or is cut.
    std::optional<MatchSpan> Match(std::string_view line, size_t start = 0,
                                   size_t length = std::string_view::npos);

    // What group n (0: the whole) of the last match covered; nothing if it took no part.
    std::optional<MatchSpan> Group(int n) const;

    // Searches lines separated by line feeds: the offset of the first match in the `range` characters
    // from `start` on or, with a negative range, of the last match in those before `start`.
    std::optional<size_t> SearchRange(std::string_view text, size_t start, ptrdiff_t range);

private:
    std::string pattern_;
    std::string_view error_;
    RegProgram program_;
    RegGroups groups_;
};
