/*
 * Rewrites the blanks of one line and appends the result to the caller's string. When compressing,
 * the line is cut into pieces: runs of blanks are written anew as tabs and blanks that cover the
 * same columns, and the other pieces are copied. Without compressing, at most the trailing blanks
 * are cut off.
 */
#include "windoc/text/tabify.h"

#include <algorithm>

#include "windoc/text/tab_stops.h"
#include "windoc/text/word_runs.h"

namespace {

// A lone blank stays a blank, though it may end at a tab stop.
void append_blanks(int from, int to, TabStops tabs, std::string& out) {
    // With a width of 4, blanks from column 2 to 9 become a tab to 4, a tab to 8 and one blank.
    for (; to - from >= 2 && tabs.NextStop(from) <= to; from = tabs.NextStop(from))
        out += '\t';
    out.append(static_cast<std::size_t>(to - from), ' ');
}

// A backslash takes the next character with it, so an escaped quote doesn't end the run. An
// unclosed quote runs to the end of the line.
std::size_t quoted_run_end(std::string_view text, std::size_t start) {
    std::size_t at = start + 1;
    while (at < text.size() && text[at] != text[start])
        at += text[at] == '\\' ? 2 : 1;
    // A backslash as the last byte carries `at` past the end, hence the limit.
    return std::min(at + 1, text.size());
}

// A piece is a run of blanks, a quoted run, or any other single character.
std::size_t piece_end(std::string_view text, std::size_t start, TabStops tabs) {
    if (is_blank_char(text[start])) return run_end(text, start, is_blank_char);
    return text[start] == '"' || text[start] == '\'' ? quoted_run_end(text, start)
                                                     : tabs.CharacterEnd(text, start);
}

void compress_blanks(std::string_view text, const TabifyOptions& options, std::string& out) {
    const TabStops tabs(options.tab_width, options.charset);
    int column = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::string_view piece = text.substr(start, piece_end(text, start, tabs) - start);
        const int piece_column = column;
        // Columns are counted over copied pieces too, since the tab stops of later blanks depend
        // on them.
        for (std::size_t at = 0; at < piece.size(); at = tabs.CharacterEnd(piece, at))
            column = tabs.ColumnAfter(piece, at, column);
        start += piece.size();

        if (!is_blank_char(piece.front()))
            out += piece;
        else if (start < text.size() || !options.strip_trailing)
            append_blanks(piece_column, column, tabs, out);
    }
}

}  // namespace

void tabify_line(std::string_view text, const TabifyOptions& options, std::string& out) {
    if (options.compress_tabs)
        compress_blanks(text, options, out);
    else if (options.strip_trailing)
        out += text.substr(0, run_start(text, text.size(), is_blank_char));
    else
        out += text;
}
