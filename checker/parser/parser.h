// The parser of one module, as the job and the preprocessor see it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace checker {

class ModuleContext;
struct ParseState;
struct Symbol;

class Parser {
public:
    explicit Parser(ModuleContext& module);
    ~Parser();

    // Reads and checks one file-level declaration or function. False at the end of the input.
    bool ParseExternalDefinition();

    // For #if and #elif, which may turn up in the middle of anything else. 0 if it is not constant.
    std::int32_t ParseConstantExpression();

    // The variables and functions with linkage, in the order of their first declarations.
    std::span<Symbol* const> FileSymbols() const;

private:
    std::unique_ptr<ParseState> state_;
};

}  // namespace checker
