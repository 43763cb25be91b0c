// Takes the text of a symbol file or library description apart, line by line.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "checker/symbols/symbol_line.h"

namespace checker {

class SymbolFileReader {
public:
    enum class Fault { None, UnknownFormat, MalformedLine };

    // The text is unscrambled in place, and the lines point into it.
    explicit SymbolFileReader(std::span<char> text) : rest_(text) {}

    // None at the end of the text, and from a fault on.
    std::optional<FileLine> Next();

    Fault fault() const { return fault_; }
    int finished_modules() const { return finished_modules_; }

private:
    std::span<char> take_line();

    std::span<char> rest_;
    std::size_t key_position_ = 0;
    bool in_module_ = false;
    int finished_modules_ = 0;
    Fault fault_ = Fault::None;
};

}  // namespace checker
