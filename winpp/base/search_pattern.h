// The search for a plain text, built once and used over many texts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

class SearchPattern {
public:
    SearchPattern(std::string_view pattern, bool case_sensitive);

    // The offset of the first match that begins at or after `start`.
    std::optional<size_t> Find(std::string_view text, size_t start = 0) const;

    size_t Length() const { return pattern_.size(); }

private:
    std::string pattern_;  // lower case unless case_sensitive_
    bool case_sensitive_;
    std::array<size_t, 256> shift_;
};
