// The macros whose text is worked out at each use, and those that every module starts with.
#pragma once

#include "checker/preprocessor/macro.h"
#include "checker/preprocessor/text_buffer.h"

namespace checker {

// Enters __LINE__ and its kin, the checker's own macros, and the configuration's -D and -U lists.
void predefine_macros(ModuleContext& module);

// For `defined` and `Defined` this reads the operand too.
TextBuffer builtin_macro_text(ModuleContext& module, MacroKind kind);

}  // namespace checker
