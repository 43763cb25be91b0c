// Writes a run's symbol file, or a library description, one module's section after another.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "checker/symbols/symbol_line.h"

class FileBuff;

namespace checker {

class SymbolFileWriter {
public:
    SymbolFileWriter();
    ~SymbolFileWriter();

    [[nodiscard]] bool Create(std::string_view path);

    // Ends the section before it, if a stopped module left that open.
    void BeginModule(std::string_view display_name);
    void Write(const DeclarationLine& declaration);
    void Write(const SymbolLine& symbol);
    void EndModule();

    // False when anything could not be written.
    [[nodiscard]] bool Close();

    // Declaration lines are dear to print, and only some outputs read them: see needs_declaration_lines.
    bool takes_declarations = true;

private:
    void scramble_and_write_line(std::string_view key);

    std::unique_ptr<FileBuff> file_;
    std::string line_;
    std::size_t key_position_ = 0;
    bool in_module_ = false;
};

}  // namespace checker
