/*
 * Searches a document from the caret or the selection, one line after another, for plain text or a
 * regular expression. Find has Prepare compile the request, then passes each line to FindInLine,
 * which picks the matcher that Prepare left behind. Matching works in byte offsets within a line,
 * and the tab stops of the document turn columns into offsets on the way in and back again for the
 * result.
 */
#include "windoc/edit/text_finder.h"

#include "windoc/document/text_document.h"

namespace {

// With columns 4 to 7 selected, replace mode starts at 4 and so can find the selected match
// itself. A plain find starts at 7, so that a repeated search moves on.
int start_column(const FindRequest& request, const TextCursor& cursor) {
    if (!cursor.HasSelection()) return cursor.caret.column;
    const TextRange selection = cursor.selection.Normalized();
    return request.replace_mode ? selection.start.column : selection.end.column;
}

}  // namespace

FindResult TextFinder::Find(const FindRequest& request, const WLTextDocument& document,
                            const TextCursor& cursor) {
    const TextRange at_caret{cursor.caret, cursor.caret};
    if (request.pattern.empty()) return {FindResult::Status::NotFound, at_caret};
    if (const std::string_view error = Prepare(request); !error.empty())
        return {FindResult::Status::BadExpression, at_caret, std::string(error)};

    const TabStops tabs = document.Tabs();
    int n = cursor.caret.line;
    std::size_t start = tabs.OffsetOfColumn(document.LineText(n), start_column(request, cursor));
    // Only the first line is entered at an offset; later ones are searched from 0. The loop ends
    // where GetLine has no line to give, so the search doesn't wrap around.
    for (; const auto line = document.GetLine(n); n += request.backward ? -1 : 1, start = 0) {
        if (const auto match = FindInLine(line->text, start)) {
            return {FindResult::Status::Found,
                    {{n, tabs.ColumnOfOffset(line->text, match->start)},
                     {n, tabs.ColumnOfOffset(line->text, match->end)}}};
        }
    }
    return {FindResult::Status::NotFound, at_caret};
}

std::string_view TextFinder::Prepare(const FindRequest& request) {
    // A change of direction or of replace mode keeps the compiled matcher, since neither affects
    // what matches.
    if (request.pattern != prepared_.pattern || request.match_case != prepared_.match_case ||
        request.regex != prepared_.regex) {
        prepared_ = request;
        // At most one matcher may be set, because FindInLine chooses by whether expression_
        // exists. A faulty expression is kept too, so asking for it again reports the same error.
        expression_.reset();
        pattern_.reset();
        if (request.regex)
            expression_.emplace(request.pattern);
        else
            pattern_.emplace(request.pattern, request.match_case);
    }
    return expression_ ? expression_->ErrorText() : std::string_view();
}

std::optional<MatchSpan> TextFinder::FindInLine(std::string_view line, std::size_t start) {
    return expression_ ? FindRegexInLine(line, start) : FindTextInLine(line, start);
}

// An empty match selects nothing, so it doesn't count.
std::optional<MatchSpan> TextFinder::FindRegexInLine(std::string_view line, std::size_t start) {
    while (start < line.size()) {
        const auto match = expression_->Match(line, start);
        if (!match || match->end > match->start) return match;
        // Steps past an empty match and tries again: x* in "abxx" matches nothing at 0 and at 1,
        // then bytes 2 to 4.
        start = match->start + 1;
    }
    return std::nullopt;
}

std::optional<MatchSpan> TextFinder::FindTextInLine(std::string_view line, std::size_t start) const {
    // No matcher exists while the requests have equalled a default FindRequest, so pattern_ may be
    // unset here.
    const auto found = pattern_ ? pattern_->Find(line, start) : std::nullopt;
    if (!found) return std::nullopt;
    return MatchSpan{*found, *found + pattern_->Length()};
}
