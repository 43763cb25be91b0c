// The scanner behind syntax colouring. Every line stores the state in which it starts, so that it can
// be coloured without a look at the lines before it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "windoc/text/syntax_settings.h"

enum class LineState : uint16_t {
    Normal = 0,
    BlockComment = 1,
    CharacterLiteral = 2,  // at the start of a line, these three follow a backslash
    StringLiteral = 3,
    Preprocessor = 4,
    PreprocessorComment = 5,  // a block comment that began in a preprocessor line
    LineComment = 256,        // never reaches the next line
};

// The state in which the line after this one starts.
LineState line_state(std::string_view text, LineState entry, const CharClassTable& classes);

// The state in force just before text[offset].
LineState line_state_at(std::string_view text, size_t offset, LineState entry, const CharClassTable& classes);

// Gives each character of the line its element.
void colour_line(std::string_view text, LineState entry, const SyntaxSettings& syntax,
                 std::vector<SyntaxElement>& elements);
