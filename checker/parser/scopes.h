// Which declaration each name stands for. A name points straight at its innermost symbol, and each symbol at
// the one it hides, so a scope only has to remember what to undo.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "checker/message.h"
#include "checker/parser/symbol.h"

namespace checker {

class ModuleContext;

class Scopes {
public:
    explicit Scopes(ModuleContext& module) : module_(module) {}

    // 0 at file level, 1 for a function's parameters and outermost block.
    int Level() const { return static_cast<int>(starts_.size()); }

    void Open() { starts_.push_back(declared_.size()); }
    void Close();

    // Those of the innermost scope, which is not the file's, in the order of declaration.
    std::span<Symbol* const> Innermost() const { return std::span(declared_).subspan(starts_.back()); }

    // A symbol that no name leads to yet.
    Symbol& NewSymbol(Identifier* name, SymbolKind kind, const TypeBlock& type, const FilePlace& place);

    // Enters an ordinary name or a tag in the innermost scope.
    void Enter(Symbol& symbol);

    // The variable or function of that name that the module knows of, be it hidden or not.
    Symbol* FindLinked(const Identifier& name) const;

    // Enters a variable or function at file level, behind whatever the name means at present.
    void EnterBehind(Symbol& symbol);

    std::span<Symbol* const> FileSymbols() const { return file_symbols_; }

private:
    ModuleContext& module_;
    std::vector<Symbol*> declared_;    // in all the open scopes but the file's
    std::vector<std::size_t> starts_;  // of each of them in declared_
    std::vector<Symbol*> file_symbols_;
};

// Posts a message such as "redeclaration of '%s' differs from %s(%d)".
void report_conflict(Message message, const Symbol& earlier, const FilePlace* at = nullptr);

// "redeclaration of '%s' differs from %s(%d)"
inline void report_redeclaration(const Symbol& earlier) {
    report_conflict(Message::RedeclarationDiffers, earlier);
}

}  // namespace checker
