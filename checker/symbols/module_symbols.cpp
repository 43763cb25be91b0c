/*
 * Writes a module's names to the symbol file as two kinds of line: a declaration line with C text
 * for a definition, and at the module's end a symbol line with flags and type for each name that
 * is defined or used. The first kind feeds the listings, the second the comparison between
 * modules. A module without a symbol file writes neither, but its unused statics can still be
 * reported.
 */
#include "checker/symbols/module_symbols.h"

#include <vector>

#include "checker/module_context.h"
#include "checker/parser/symbol.h"
#include "checker/symbols/declaration_printer.h"
#include "checker/symbols/listing_order.h"
#include "checker/symbols/symbol_file_writer.h"

namespace checker {
namespace {

constexpr SymbolFlags kWorthALine =
    symbol_flag::kHasValue | symbol_flag::kDefinition | symbol_flag::kRead | symbol_flag::kAssigned;

// The base word comes first, then the object's modifiers if it has any, then one word for each
// derivation. Derivations that don't fit the array are dropped, so types that differ only there
// look alike in the symbol file.
TypeWords type_words(const TypeBlock& type) {
    TypeWords words{type.BaseWord()};
    auto word = words.derivations.begin();
    if (type.object_modifiers) *word++ = type.object_modifiers;
    for (const Derivation* level = type.derivation; level && word != words.derivations.end();
         level = level->next) {
        *word++ = level->Word();
    }
    return words;
}

// The value flag moves to linkage's own bit. The other bits pass unchanged, so symbol_flag and
// linkage must agree on them.
std::uint16_t linkage_flags(const Symbol& symbol) {
    std::uint16_t flags = symbol.flags & ~symbol_flag::kHasValue;
    if (symbol.Has(symbol_flag::kHasValue)) flags |= linkage::kHasValue;
    if (symbol.kind == SymbolKind::Static) flags |= linkage::kStatic;
    return flags;
}

void write_symbol_line(ModuleContext& module, const Symbol& symbol) {
    const auto& [file, place] = symbol.ProjectPlace();
    std::string_view path = file->path;
    // "src\a.c" becomes "a.c". Without a backslash rfind gives npos, and adding 1 wraps to 0, so
    // the path stays whole.
    if (!module.options.full_symbol_paths) path.remove_prefix(path.rfind('\\') + 1);
    module.symbol_file->Write(SymbolLine{path, place.line, place.physical_line, symbol.name,
                                         linkage_flags(symbol), type_words(symbol.type)});
}

// At its declaration, which names no column.
void report_unused_static(const Symbol& symbol) {
    const auto& [file, place] = symbol.declared;
    checker_warning_at({file, {place.line, place.physical_line}},
                       symbol.IsAssigned() ? Message::StaticAssignedNotUsed : Message::StaticDeclaredNotUsed,
                       symbol.name);
}

}  // namespace

void write_declaration_line(ModuleContext& module, const Symbol& symbol) {
    if (!module.symbol_file || !module.symbol_file->takes_declarations || module.options.MakingLibrary())
        return;
    const bool is_function = symbol.type.IsFunction();
    if (is_function && (symbol.name == "main" || symbol.name == "WinMain")) return;

    const std::string text =
        (symbol.kind == SymbolKind::Static ? "static " : "") + declarator_text(symbol, module.config) + ';';
    module.symbol_file->Write(DeclarationLine{is_function, symbol.declared.place.line, symbol.name, text});
}

void write_module_symbols(ModuleContext& module, std::span<Symbol* const> file_symbols) {
    std::vector<const Symbol*> symbols;
    for (const Symbol* symbol : file_symbols) {
        // A static with none of these flags is kept for the unused warning, though it gets no
        // symbol line below.
        if (symbol->Has(kWorthALine) || symbol->kind == SymbolKind::Static) symbols.push_back(symbol);
    }
    sort_in_listing_order(symbols, [](const Symbol* symbol) { return symbol->name; });

    const bool reports = module.IsOn(Switch::UnusedNames) && module.options.suppression == Suppression::None;
    for (const Symbol* symbol : symbols) {
        if (reports && symbol->kind == SymbolKind::Static && !symbol->IsRead()) report_unused_static(*symbol);
        if (module.symbol_file && symbol->Has(kWorthALine)) write_symbol_line(module, *symbol);
    }
}

}  // namespace checker
