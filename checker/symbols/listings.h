// The prototype, extern and cross-reference outputs, made from a symbol file's declaration lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "checker/config/option_record.h"
#include "checker/symbols/symbol_line.h"

namespace checker {

class SymbolDatabase;

struct ModuleDeclarations {
    std::string_view name;
    std::vector<DeclarationLine> declarations;
};
using ProjectDeclarations = std::vector<ModuleDeclarations>;

std::string prototypes_listing(const ProjectDeclarations& modules, const OptionRecord& options);
std::string extern_listing(const ProjectDeclarations& modules, const OptionRecord& options);
std::string cross_reference_listing(const ProjectDeclarations& modules, const SymbolDatabase& database);

// Appends the text as lines that fit 80 columns with their CR LF, where its blanks allow. The further
// lines begin with a tab.
void write_wrapped(std::string& output, std::string_view text);

}  // namespace checker
