/*
 * Appends a macro argument in the form that # or ## asks for. Both operators work on the raw
 * argument and write straight to the expansion that the caller is building. They also clear away
 * the marks put in earlier, which must not show in a string or keep a newly pasted word from being
 * expanded.
 */
#include "checker/preprocessor/macro_operators.h"

#include "checker/preprocessor/char_class.h"
#include "checker/preprocessor/macro.h"
#include "checker/preprocessor/scanning.h"
#include "checker/preprocessor/text_buffer.h"
#include "winpp/base/text.h"

namespace checker {
namespace {

void trim_front(std::string_view& text) {
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
}

void trim_back(std::string_view& text) {
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
}

void append_printable(TextBuffer& out, char c) {
    // Three octal digits are written, so a digit that follows can't join the escape: a tab becomes
    // \011. The cast keeps a negative char from printing as a large number.
    if (c >= ' ' && c <= '~')
        out.Append(c);
    else
        out.Append(format_text("\\%03o", static_cast<unsigned char>(c)));
}

// Takes the literal off the front of `text`.
void stringize_literal(TextBuffer& out, std::string_view& text) {
    // The search needs a closing quote or a line end to stop at, so the text behind the view must
    // be terminated. The 1 takes in the closing quote.
    const auto length = static_cast<std::size_t>(find_literal_end(text.data()) - text.data()) + 1;
    const std::string_view literal = text.substr(0, length);
    for (const char c : literal) {
        // "a\n" with its quotes comes out as \"a\\n\", so the string spells the literal as it was
        // written.
        if (c == '"' || c == '\\') out.Append('\\');
        append_printable(out, c);
    }
    text.remove_prefix(literal.size());
}

}  // namespace

void append_stringized(TextBuffer& out, std::string_view argument) {
    trim_front(argument);
    trim_back(argument);
    out.Append('"');
    while (!argument.empty()) {
        const char c = argument.front();
        if (is_quote(c)) {
            stringize_literal(out, argument);
            continue;
        }
        argument.remove_prefix(1);
        if (c == kGapMark || c == kNoExpandMark) continue;
        // A run of blanks becomes one space. back() is valid, as the opening quote is already
        // there.
        if (!is_blank(c))
            append_printable(out, c);
        else if (out.View().back() != ' ')
            out.Append(' ');
    }
    out.Append('"');
}

// A pasted word is a new word: it loses the mark that kept its part from being expanded.
void append_for_pasting(TextBuffer& out, std::string_view argument, const MacroParamUse& use) {
    if (use.paste_before) {
        trim_front(argument);
        if (argument.starts_with(kNoExpandMark)) argument.remove_prefix(1);
    } else if (!argument.empty()) {
        separate_tokens(out, argument.front());
    }
    if (!use.paste_after) return out.Append(argument);

    trim_back(argument);
    // Finds the last word, the one that ## will join to the next piece. Only the mark just before
    // it is left out; earlier words keep theirs.
    std::size_t word = argument.size();
    while (word > 0 && has_class(argument[word - 1], kLetterClass | kDigitClass | kDollarClass))
        --word;
    const bool is_marked = word > 0 && argument[word - 1] == kNoExpandMark;
    out.Append(argument.substr(0, word - is_marked));
    out.Append(argument.substr(word));
}

}  // namespace checker
