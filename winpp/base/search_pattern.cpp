// Horspool's search: after a mismatch, the text byte under the pattern's last character tells how far the
// pattern can slide before that byte could be part of a match.
#include "winpp/base/search_pattern.h"

#include "winpp/base/text.h"

SearchPattern::SearchPattern(std::string_view pattern, bool case_sensitive)
    : pattern_(case_sensitive ? std::string(pattern) : to_lower(pattern)), case_sensitive_(case_sensitive) {
    shift_.fill(pattern_.size());
    for (size_t i = 0; i + 1 < pattern_.size(); ++i) {
        const size_t distance = pattern_.size() - 1 - i;
        shift_[static_cast<unsigned char>(pattern_[i])] = distance;
        if (!case_sensitive_) shift_[static_cast<unsigned char>(to_upper(pattern_[i]))] = distance;
    }
}

std::optional<size_t> SearchPattern::Find(std::string_view text, size_t start) const {
    const size_t length = pattern_.size();
    if (length > text.size() || start > text.size() - length) return std::nullopt;
    if (length == 0) return start;

    for (size_t at = start; at + length <= text.size();) {
        const char last = text[at + length - 1];
        if ((case_sensitive_ ? last : to_lower(last)) == pattern_.back()) {
            const std::string_view candidate = text.substr(at, length);
            if (case_sensitive_ ? candidate == pattern_ : equal_ignoring_case(candidate, pattern_)) return at;
        }
        at += shift_[static_cast<unsigned char>(last)];
    }
    return std::nullopt;
}
