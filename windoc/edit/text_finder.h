// The search of Find and Replace through the lines of a document.
#pragma once

#include <optional>
#include <string_view>

#include "windoc/edit/text_cursor.h"
#include "windoc/text/reg_exp.h"
#include "winpp/base/search_pattern.h"

class WLTextDocument;

// Keeps the last pattern compiled, as Replace asks for the same one again and again.
class TextFinder {
public:
    // Goes line by line from the caret's. Within a line the search runs forward, whatever the direction.
    FindResult Find(const FindRequest& request, const WLTextDocument& document, const TextCursor& cursor);

    // The two steps of Find, for a view with an order of lines of its own.
    // Prepare returns what is wrong with the expression, or an empty text.
    std::string_view Prepare(const FindRequest& request);
    std::optional<MatchSpan> FindInLine(std::string_view line, std::size_t start = 0);

private:
    std::optional<MatchSpan> FindRegexInLine(std::string_view line, std::size_t start);
    std::optional<MatchSpan> FindTextInLine(std::string_view line, std::size_t start) const;

    FindRequest prepared_;
    std::optional<RegExp> expression_;
    std::optional<SearchPattern> pattern_;
};
