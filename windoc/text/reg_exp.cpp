/*
 * Runs a compiled pattern against single lines and, on top of that, against text of many lines.
 * The constructor compiles once; Match then overwrites the group offsets that Group reads, so they
 * describe the latest Match alone. SearchRange cuts out one line at a time and hands it to Match.
 */
#include "windoc/text/reg_exp.h"

#include <algorithm>

RegExp::RegExp(std::string_view pattern) : pattern_(pattern) {
    error_ = compile_reg_program(pattern, program_);
    groups_.fill(kRegUnset);
}

std::optional<MatchSpan> RegExp::Match(std::string_view line, size_t start, size_t length) {
    groups_.fill(kRegUnset);
    if (!IsValid() || !run_reg_program(program_, line, start, length, groups_)) return std::nullopt;
    return Group(0);
}

std::optional<MatchSpan> RegExp::Group(int n) const {
    if (n < 0 || n >= kRegGroupCount || groups_[2 * n] == kRegUnset) return std::nullopt;
    return MatchSpan{groups_[2 * n], groups_[2 * n + 1]};
}

std::optional<size_t> RegExp::SearchRange(std::string_view text, size_t start, ptrdiff_t range) {
    const bool backward = range < 0;
    const size_t reach = backward ? -static_cast<size_t>(range) : range;
    const size_t from = backward ? start - std::min(start, reach) : start;
    const size_t to = std::min(text.size(), backward ? start : start + reach);

    std::optional<size_t> found;
    for (size_t at = from; at < to;) {
        // Without an earlier line feed rfind gives npos, and npos + 1 wraps to 0.
        const size_t line_start = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;
        const size_t line_end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(line_start, line_end - line_start);
        if (const auto match = Match(line, at - line_start, to - line_start)) {
            found = line_start + match->start;
            if (!backward) break;
            // Going backward, a later hit replaces the one before: for ab in "ab ab" with start 5
            // and range -5, `found` goes from 0 to 3.
            at = *found + 1;
        } else {
            at = line_end + 1;
        }
    }
    return found;
}
