/*
 * Keeps each name's chain of symbols in step with the scopes that open and close. Entering a
 * symbol puts it at the head of its name's chain, tags being chained apart from ordinary names.
 * Inside a function it is also noted down, so that closing the scope can put back what it hid; at
 * file level nothing is noted, and symbols with linkage go to the file's list instead.
 */
#include "checker/parser/scopes.h"

#include "checker/module_context.h"

namespace checker {
namespace {

Symbol*& binding_of(const Symbol& symbol) {
    return symbol.kind == SymbolKind::Tag ? symbol.identifier->tag : symbol.identifier->symbol;
}

}  // namespace

void Scopes::Close() {
    // Newest first: if one scope entered a name twice, the later symbol hides the earlier, and
    // undoing them in this order ends at what the scope found.
    for (; declared_.size() > starts_.back(); declared_.pop_back())
        binding_of(*declared_.back()) = declared_.back()->hidden;
    starts_.pop_back();
}

Symbol& Scopes::NewSymbol(Identifier* name, SymbolKind kind, const TypeBlock& type, const FilePlace& place) {
    return *module_.New(Symbol{.name = name ? name->text : std::string_view(),
                               .identifier = name,
                               .kind = kind,
                               .scope_level = Level(),
                               .type = type,
                               .declared = place});
}

void Scopes::Enter(Symbol& symbol) {
    symbol.hidden = binding_of(symbol);
    binding_of(symbol) = &symbol;
    if (Level() > 0)
        declared_.push_back(&symbol);
    else if (symbol.HasLinkage())
        file_symbols_.push_back(&symbol);
}

Symbol* Scopes::FindLinked(const Identifier& name) const {
    Symbol* symbol = name.symbol;
    while (symbol && !(symbol->scope_level == 0 && symbol->HasLinkage()))
        symbol = symbol->linked ? symbol->linked : symbol->hidden;
    return symbol;
}

void Scopes::EnterBehind(Symbol& symbol) {
    Symbol** link = &symbol.identifier->symbol;
    // At the tail, so that closing the scopes in between uncovers the symbol, and closing the
    // current one does not remove it.
    while (*link)
        link = &(*link)->hidden;
    *link = &symbol;
    // NewSymbol stamped the level of the scope it was called in, but FindLinked accepts only level
    // 0.
    symbol.scope_level = 0;
    file_symbols_.push_back(&symbol);
}

void report_conflict(Message message, const Symbol& earlier, const FilePlace* at) {
    post_formatted(Severity::Error, at, message, earlier.name, earlier.declared.file->display_name,
                   earlier.declared.place.line);
}

}  // namespace checker
