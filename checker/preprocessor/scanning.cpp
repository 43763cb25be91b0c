/*
 * Holds the small scans that the preprocessor's readers share: passing blanks, comments, literals
 * and numbers, and telling which characters would run together. Some move the reader's cursor, and
 * a block comment may take them on to later lines; others take a plain pointer and only look
 * ahead. A caller that gives a copy buffer gets the skipped text in it.
 */
#include "checker/preprocessor/scanning.h"

#include <string_view>

#include "checker/module_context.h"

namespace checker {
namespace {

// Passes one comment from its opening mark on, going through the reader so that it can cross
// lines.
class CommentSkipper {
public:
    CommentSkipper(ModuleContext& module, TextBuffer* copy, bool warns)
        : module_(module), reader_(module.reader), copy_(copy), warns_(warns) {}

    void Skip() {
        // Kept from the start, because the messages name the line where the comment began and the
        // reader may have moved on since.
        const int first_line = reader_.Place().line;
        if (reader_.cursor[1] == '/') return advance(find_class(reader_.cursor, kLineEndClass));
        advance(reader_.cursor + 2);
        for (int depth = 1; depth > 0;) {
            advance(find_class(reader_.cursor, kCommentMarkClass | kLineEndClass));
            if (!is_line_end(*reader_.cursor))
                depth += pass_mark(first_line);
            else if (!next_line())
                return checker_error(Message::UnterminatedComment, first_line);
        }
    }

private:
    void advance(const char* end) { copy_ ? reader_.CopyVerbatim(end, *copy_) : reader_.SkipQuietly(end); }

    // The change of depth at a '*' or '/'.
    int pass_mark(int first_line) {
        const char* const mark = reader_.cursor;
        if (mark[0] == '*' && mark[1] == '/') {
            advance(mark + 2);
            return -1;
        }
        const bool opens = mark[0] == '/' && mark[1] == '*';
        const bool nests = opens && module_.options.nested_comments;
        advance(mark + (nests ? 2 : 1));
        if (opens && warns_) checker_warning(Message::CommentInComment, first_line);
        return nests ? 1 : 0;
    }

    bool next_line() {
        // A macro's text or an argument has no next line to go on to.
        if (reader_.InText() || !reader_.NextLineInFile()) return false;
        // Keeps the comment's lines apart in the copied text.
        if (copy_) copy_->Append(kLineBreakMark);
        return true;
    }

    ModuleContext& module_;
    SourceReader& reader_;
    TextBuffer* const copy_;
    const bool warns_;
};

// Looks through raw text, newlines included, and leaves the reader alone. It returns the place
// just past the closing mark, or the terminator if there is none.
const char* find_block_comment_end(const char* text, bool nested_comments) {
    text += 2;
    for (int depth = 1; depth > 0 && *text != '\0'; ++text) {
        if (text[0] == '*' && text[1] == '/') {
            --depth;
            ++text;
        } else if (nested_comments && text[0] == '/' && text[1] == '*') {
            ++depth;
            ++text;
        }
    }
    return text;
}

// Judges by the last character alone, so it may ask for a gap that isn't needed, as for a longer
// word ending in L before a quote. '/' before '*' counts because the two would open a comment.
bool would_fuse(char last, char next) {
    constexpr unsigned kWordClasses = kLetterClass | kDigitClass | kDollarClass;
    if (has_class(last, kWordClasses))
        return has_class(next, kWordClasses) || (next == '.' && is_digit(last)) ||
               (is_quote(next) && last == 'L');
    switch (last) {
    case '.': return next == '.' || is_digit(next);
    case '-': return next == '-' || next == '=' || next == '>';
    case '/': return next == '/' || next == '=' || next == '*';
    case '+':
    case '<':
    case '>':
    case '&':
    case '|': return next == last || next == '=';
    case '*':
    case '%':
    case '^':
    case '!':
    case '=': return next == '=';
    default: return false;
    }
}

}  // namespace

void skip_comment(ModuleContext& module, TextBuffer* copy) {
    CommentSkipper(module, copy, module.IsOn(Switch::NestedComments)).Skip();
}

// Stops at a line end, but a block comment may already have moved the cursor to a later line.
void skip_blanks_and_comments(ModuleContext& module, TextBuffer* copy) {
    const char*& cursor = module.reader.cursor;
    while (true) {
        const char* const end = skip_class(cursor, kBlankClass);
        if (copy) copy->Append(cursor, end);
        cursor = end;
        if (!starts_comment(cursor)) return;
        skip_comment(module, copy);
    }
}

void skip_rest_of_line(ModuleContext& module) {
    SourceReader& reader = module.reader;
    while (true) {
        reader.SkipQuietly(find_class(reader.cursor, kOpenerClass | kLineEndClass));
        if (is_line_end(*reader.cursor)) return;
        if (starts_comment(reader.cursor)) {
            // No warnings are given here, as this text is being thrown away.
            CommentSkipper(module, nullptr, false).Skip();
        } else {
            const char* const last =
                is_quote(*reader.cursor) ? find_literal_end(reader.cursor) : reader.cursor;
            reader.SkipQuietly(is_line_end(*last) ? last : last + 1);
        }
    }
}

const char* peek_past_white_space(const char* text, bool nested_comments) {
    while (true) {
        if (is_blank(*text) || *text == '\n')
            ++text;
        else if (!starts_comment(text))
            return text;
        else if (text[1] == '/')
            text = find_class(text, kLineEndClass);
        else
            text = find_block_comment_end(text, nested_comments);
    }
}

const char* find_literal_end(const char* quote) {
    const char* end = quote + 1;
    // A backslash takes the next character with it, so the inner quote in "a\"b" doesn't end the
    // literal. It never takes a line end, which must stop the search.
    while (*end != *quote && !is_line_end(*end))
        end += *end == '\\' && !is_line_end(end[1]) ? 2 : 1;
    return end;
}

void copy_literal(ModuleContext& module, TextBuffer& out) {
    const char*& cursor = module.reader.cursor;
    const char quote = *cursor;
    const char* const end = find_literal_end(cursor);
    out.Append(cursor, end);
    // The closing quote is added even if the source has none, so later scans of the copy find the
    // literal closed.
    out.Append(quote);
    cursor = end;
    if (*end == quote)
        ++cursor;
    else
        report_unclosed_literal(quote);
}

void report_unclosed_literal(char quote) {
    checker_error(Message::NewlineInLiteral,
                  quote == '"' ? Message::WordString : Message::WordCharacterConstant);
}

const char* find_number_end(const IdentifierTable& identifiers, const char* text) {
    while (identifiers.IsLetterOrDigit(*text) || *text == '.') {
        // A sign belongs to the number only right after an e or E: "1e+5" is one token, and so is
        // "0x1E+2", while "1+5" stops at the '+'.
        const bool signed_exponent = (text[0] == 'e' || text[0] == 'E') && (text[1] == '+' || text[1] == '-');
        text += signed_exponent ? 2 : 1;
    }
    return text;
}

void separate_tokens(TextBuffer& out, char next) {
    // The size is tested first, as back() needs a character.
    if (out.Size() != 0 && would_fuse(out.View().back(), next)) out.Append(kGapMark);
}

}  // namespace checker
