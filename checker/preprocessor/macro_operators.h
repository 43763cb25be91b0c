// What the # and ## operators make of a macro's argument.
#pragma once

#include <string_view>

namespace checker {

class TextBuffer;
struct MacroParamUse;

// Appends the argument as a string literal.
void append_stringized(TextBuffer& out, std::string_view argument);

// Appends it with nothing left between it and its neighbour on each side that has a ##.
void append_for_pasting(TextBuffer& out, std::string_view argument, const MacroParamUse& use);

}  // namespace checker
