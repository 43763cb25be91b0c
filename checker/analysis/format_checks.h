// Matches the conversions of a printf or scanf format with the arguments that follow it.
#pragma once

#include <span>
#include <string_view>

namespace checker {

class ModuleContext;
struct Node;

// `arguments` begin with the format. One that is not a string literal is not checked.
void check_printf_format(const ModuleContext& module, std::string_view function,
                         std::span<Node* const> arguments);
void check_scanf_format(const ModuleContext& module, std::string_view function,
                        std::span<Node* const> arguments);

}  // namespace checker
