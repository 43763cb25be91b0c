// The #include directive: its operand, and the search for the file.
#pragma once

#include <string>

namespace checker {

class ModuleContext;

// A directive's operand with its macros expanded and without blanks around it.
std::string expand_operand(ModuleContext& module, const std::string& operand);

// Makes the file the current source, or reports why not.
void include_file(ModuleContext& module, std::string operand);

}  // namespace checker
