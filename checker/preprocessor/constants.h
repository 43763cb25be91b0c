// Reads numbers, character constants and the characters of string literals, each from the reader's cursor.
#pragma once

#include <string>

#include "checker/preprocessor/token.h"

namespace checker {

class ModuleContext;

// Sets the token's kind and value.
void scan_number(ModuleContext& module, Token& token);

// Replaces `text` with the characters of the literal, its escapes resolved. False when it is not closed.
bool read_literal(ModuleContext& module, std::string& text);

// The value of a character constant of these characters: the first goes in the lowest byte.
std::int64_t char_constant_value(std::string_view characters);

}  // namespace checker
