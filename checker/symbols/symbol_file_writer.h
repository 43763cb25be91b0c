// Makes the text of a run's symbol file, or of a library description, one module's section after another.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "checker/symbols/symbol_line.h"

namespace checker {

class SymbolFileWriter {
public:
    // Ends the section before it, if a stopped module left that open.
    void BeginModule(std::string_view display_name);
    void Write(const DeclarationLine& declaration);
    void Write(const SymbolLine& symbol);
    void EndModule();

    std::string TakeText() { return std::exchange(text_, {}); }

    // Declaration lines are dear to print, and only some outputs read them: see needs_declaration_lines.
    bool takes_declarations = true;

private:
    void scramble_and_write_line(std::string_view key);

    std::string text_;
    std::string line_;
    std::size_t key_position_ = 0;
    bool in_module_ = false;
};

}  // namespace checker
