// What a module leaves in the symbol file for the libraries pass.
#pragma once

#include <span>

namespace checker {

class ModuleContext;
struct Symbol;

// For a file-level definition, once its type is complete and its `declared` place is the definition's.
void write_declaration_line(ModuleContext& module, const Symbol& symbol);

// At the end of the module: reports its unused statics and writes the line of every name that it defines
// or uses. The symbols come in the order of their first declaration.
void write_module_symbols(ModuleContext& module, std::span<Symbol* const> file_symbols);

}  // namespace checker
