// The tokens of ordinary code, outside comments, literals and preprocessor lines.
#pragma once

#include <string_view>

#include "windoc/text/syntax_settings.h"

struct SyntaxToken {
    size_t length = 0;
    SyntaxElement element = SyntaxElement::PlainText;
};

// The word, number or single character with which `text`, the non-empty rest of a line, begins.
SyntaxToken first_token(std::string_view text, const SyntaxSettings& syntax);
