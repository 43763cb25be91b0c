// The small steps over comments, literals and numbers that the lexer, the directives and the macros share.
#pragma once

namespace checker {

class IdentifierTable;
class ModuleContext;
class TextBuffer;

// Skips the comment at the cursor; a block comment may run over many lines. `copy` receives it.
void skip_comment(ModuleContext& module, TextBuffer* copy = nullptr);

// Stops at the line end, unless that lies inside a comment. `copy` receives what was skipped.
void skip_blanks_and_comments(ModuleContext& module, TextBuffer* copy = nullptr);

// Moves to the line end without a word about what it passes.
void skip_rest_of_line(ModuleContext& module);

// The first character after any blanks, comments and line ends; the reader is not involved.
const char* peek_past_white_space(const char* text, bool nested_comments);

// Given the opening quote of a literal, the closing one, or the line end when there is none.
const char* find_literal_end(const char* quote);

// Copies the literal at the cursor. One that is not closed is reported, and closed in the copy.
void copy_literal(ModuleContext& module, TextBuffer& out);
void report_unclosed_literal(char quote);

// The end of a number as the preprocessor sees it: with all the letters, dots and exponent signs after it.
const char* find_number_end(const IdentifierTable& identifiers, const char* text);

// Keeps the next character from forming one token with the end of `out`.
void separate_tokens(TextBuffer& out, char next);

}  // namespace checker
