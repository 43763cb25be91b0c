/*
 * Turns parsed declarators into symbols, at file level and inside blocks. Names with linkage are
 * merged with the symbol that the file already has, while typedefs and locals get a fresh one in
 * the innermost scope. A symbol is entered before its initialiser or function body is parsed, so
 * the name is already known there. Flags gathered on the symbols during parsing are read by
 * close_scope, which reports unused names and block declarations that differ from the file's.
 * Global objects of a struct that is still incomplete wait in state.incomplete_objects until the
 * end of the module.
 */
#include "checker/parser/declarations.h"

#include <algorithm>

#include "checker/parser/functions.h"
#include "checker/parser/initialisers.h"
#include "checker/parser/parse_state.h"
#include "checker/symbols/module_symbols.h"
#include "checker/symbols/type_name_rules.h"

namespace checker {
namespace {

using enum TokenKind;
using namespace symbol_flag;

// Makes the symbol without binding the name to it; the caller decides between Enter and
// EnterBehind.
Symbol& new_symbol(ParseState& state, const Declarator& declarator, SymbolKind kind) {
    return state.scopes.NewSymbol(declarator.name, kind, declarator.type, declarator.place);
}

Symbol& enter_new_symbol(ParseState& state, const Declarator& declarator, SymbolKind kind) {
    Symbol& symbol = new_symbol(state, declarator, kind);
    state.scopes.Enter(symbol);
    return symbol;
}

// The programmer's own declaration of the name in the innermost scope.
Symbol* declared_here(const ParseState& state, const Identifier& name) {
    // The name may be bound to a symbol of an outer scope, so the level has to match as well. A
    // provisional symbol was made up after a mere use, and a real declaration after it is no
    // redeclaration.
    Symbol* const symbol = name.symbol;
    return symbol && symbol->scope_level == state.scopes.Level() && !symbol->is_provisional ? symbol
                                                                                            : nullptr;
}

void declare_typedef(ParseState& state, const Declarator& declarator) {
    // Looked up before the new symbol is entered, which would otherwise be found itself. Repeating
    // "typedef int T;" in one scope passes; a different type, or a variable of that name, is
    // reported, and the new typedef is entered all the same.
    const Symbol* const earlier = declared_here(state, *declarator.name);
    if (earlier &&
        !(earlier->kind == SymbolKind::Typedef && types_compatible(earlier->type, declarator.type)))
        report_redeclaration(*earlier);
    check_typedef_name(state.module, enter_new_symbol(state, declarator, SymbolKind::Typedef));
}

// Global means that a plain file-level declaration defines the object, which finish_file_object
// relies on. Extern does not define without an initialiser.
SymbolKind linked_kind(Storage storage) {
    switch (storage) {
    case Storage::None: return SymbolKind::Global;
    case Storage::Static: return SymbolKind::Static;
    case Storage::ExternRegister: return SymbolKind::ExternRegister;
    default: return SymbolKind::Extern;
    }
}

// All the file-level declarations of a variable or function make one symbol.
Symbol& declare_symbol(ParseState& state, const Declarator& declarator, SymbolKind kind) {
    Symbol* const earlier = declarator.name->symbol;
    // A name bound to something without linkage is treated as new here. When declared_here finds a
    // symbol it is the same one as earlier, so the dereference holds.
    if (!earlier || !earlier->HasLinkage()) {
        if (declared_here(state, *declarator.name)) report_redeclaration(*earlier);
        return enter_new_symbol(state, declarator, kind);
    }
    const bool compatible = types_compatible(earlier->type, declarator.type);
    // "int x; static int x;" is a clash even though the types agree. "extern int f(); static int
    // f();" passes, because the earlier kind is then Extern.
    if (!compatible || (kind == SymbolKind::Static && earlier->kind == SymbolKind::Global))
        report_redeclaration(*earlier);
    // Compatible types are merged, so "int a[]; int a[10];" leaves an array of 10. After a clash
    // the latest type wins, and later uses are judged by it.
    earlier->type = compatible ? state.types.Composite(earlier->type, declarator.type) : declarator.type;
    // Extern changes nothing here, and a plain declaration leaves a static symbol static: "static
    // int f(void); int f(void) { ... }" still ends as Static.
    if (kind == SymbolKind::Static || (kind == SymbolKind::Global && earlier->kind != SymbolKind::Static))
        earlier->kind = kind;
    // The symbol may have come from an undeclared call or from a block's extern; from now on the
    // file itself vouches for it.
    earlier->is_provisional = false;
    return *earlier;
}

// A library is described by its headers, so there every declaration stands for a definition.
void mark_for_library(ParseState& state, Symbol& symbol, const Declarator& declarator, SymbolKind kind) {
    const OptionRecord& options = state.module.options;
    if (!options.MakingLibrary()) return;
    symbol.flags |= options.mark_library_definitions ? kDefinition | kLibrary : kDefinition;
    // Definitions proper get their place from define_object, but a bare extern does not pass
    // through it and so has its place set here.
    if (kind != SymbolKind::Extern) return;
    symbol.flags |= kLibraryExtern;
    symbol.declared = declarator.place;
}

// For objects without an initialiser, which have nothing else to give them a size. "struct S x;
// struct S { int a; };" is legal at file level, so a global of an incomplete struct is put off; a
// static or a local one is reported at once.
void check_size(ParseState& state, Symbol& symbol) {
    if (symbol.type.IsOpenArray())
        checker_error(Message::NullDimension);
    else if (state.types.type_size(symbol.type) != 0)
        return;
    else if (symbol.kind == SymbolKind::Global && symbol.type.IsStructOrUnion())
        state.incomplete_objects.push_back(&symbol);
    else
        checker_error(Message::ZeroLengthObject, symbol.name);
}

// A second initialiser keeps the place of the first.
void check_duplicate_initialisation(Symbol& symbol, const Declarator& declarator) {
    // Has to run before define_object sets kHasValue, or the first initialiser would be taken for
    // a second.
    if (symbol.Has(kHasValue))
        report_conflict(Message::PreviouslyInitialized, symbol);
    else
        symbol.declared = declarator.place;
}

void define_object(ParseState& state, Symbol& symbol, const Declarator& declarator) {
    if (state.lexer.Accept(Assign)) {
        check_duplicate_initialisation(symbol, declarator);
        // An initialiser makes a definition even after extern: "extern int x = 1;" turns the
        // symbol into a Global.
        if (symbol.kind != SymbolKind::Static) symbol.kind = SymbolKind::Global;
        const bool in_library =
            state.module.options.mark_library_definitions && symbol.kind == SymbolKind::Global;
        symbol.flags |= kDefinition | kHasValue | (in_library ? kLibrary : kAssigned);
        parse_initialiser(state, symbol);
    } else {
        // After "int x = 1; int x;" the place stays at the initialised one. Without a value, the
        // latest declaration gives the place.
        if (!symbol.Has(kHasValue)) symbol.declared = declarator.place;
        symbol.flags |= kDefinition;
        check_size(state, symbol);
    }
    write_declaration_line(state.module, symbol);
}

// False after a syntax error.
bool finish_file_object(ParseState& state, Symbol& symbol, const Declarator& declarator, SymbolKind kind) {
    // The next token is judged before define_object runs, so a declarator followed by junk gives a
    // syntax error and defines nothing here. End passes, as parse_declarator_list then reports the
    // missing ';'.
    const TokenKind next = state.PeekKind();
    if (next != Assign && next != Comma && next != Semicolon && next != End) {
        declaration_syntax_error(state);
        return false;
    }
    const bool defines = next == Assign || kind == SymbolKind::Global || kind == SymbolKind::Static;
    // This lets "extern void x;" through, as it defines nothing, but "extern void x = 1;" is
    // checked.
    if (defines || !declarator.type.IsVoid()) check_object_type(declarator);
    if (defines) define_object(state, symbol, declarator);
    return true;
}

// A keyword or typedef name after the parameter list begins old-style parameter declarations, as
// in "f(a) int a; { ... }".
bool starts_function_body(const Token& token) {
    return token.kind == LeftBrace || is_keyword(token.kind) || is_typedef_name(token);
}

// False when the declaration ends here, with a function's body or an error.
bool parse_file_declarator(ParseState& state, const Specifiers& specifiers) {
    const Declarator declarator = parse_named_declarator(state, specifiers.type);
    if (declarator.failed) return false;
    if (specifiers.storage == Storage::Typedef) {
        declare_typedef(state, declarator);
        return true;
    }
    const SymbolKind kind = linked_kind(specifiers.storage);
    Symbol& symbol = declare_symbol(state, declarator, kind);
    mark_for_library(state, symbol, declarator, kind);
    if (!declarator.type.IsFunction()) return finish_file_object(state, symbol, declarator, kind);
    if (starts_function_body(state.lexer.Peek())) {
        parse_function_definition(state, symbol, declarator);
        // Stops parse_declarator_list from asking for a ';' after the body.
        return false;
    }
    if (declarator.parameter_names) checker_error(Message::FunctionNeedsBody);
    return true;
}

// A block's own view of a variable or function of the file. A name that the file has not declared stays
// known.
Symbol& declare_block_extern(ParseState& state, const Declarator& declarator, SymbolKind kind) {
    // Two symbols are involved: linked, which stands for the object in the whole file, and the
    // block's own, which points to it. The given kind goes to linked alone, and to that only if it
    // is made here; the block's symbol is Extern in each case.
    Symbol* linked = state.scopes.FindLinked(*declarator.name);
    if (!linked) {
        linked = &new_symbol(state, declarator, kind);
        // A later file-level declaration takes this symbol over in declare_symbol, which clears
        // the mark.
        linked->is_provisional = true;
        state.scopes.EnterBehind(*linked);
    }
    // Repeating an extern in one block is no clash, as the earlier symbol then has linked set.
    // "int x; extern int x;" in one block is.
    const Symbol* const earlier = declared_here(state, *declarator.name);
    if (earlier && !earlier->linked) report_redeclaration(*earlier);
    Symbol& symbol = enter_new_symbol(state, declarator, SymbolKind::Extern);
    symbol.linked = linked;
    // The merged type stays with the block's symbol. A mismatch with a real file declaration is
    // left for end_of_scope_symbol to report when the scope closes.
    if (types_compatible(linked->type, symbol.type))
        symbol.type = state.types.Composite(linked->type, symbol.type);
    else if (linked->is_provisional)
        report_redeclaration(*linked);  // another block's view, as there is no declaration of the file
    return symbol;
}

void declare_block_function(ParseState& state, const Declarator& declarator, Storage storage) {
    if (storage == Storage::Auto || storage == Storage::Register)
        checker_error(Message::BadFunctionStorageClass);
    declare_block_extern(state, declarator,
                         storage == Storage::Static ? SymbolKind::Static : SymbolKind::Extern);
}

void define_variable(ParseState& state, const Declarator& declarator, Storage storage) {
    const SymbolKind kind = storage == Storage::Static     ? SymbolKind::LocalStatic
                            : storage == Storage::Register ? SymbolKind::Register
                                                           : SymbolKind::Auto;
    Symbol& symbol = declare_local(state, declarator, kind);
    check_object_type(declarator);
    if (state.lexer.Accept(Assign)) {
        symbol.flags |= kDefinition;
        parse_initialiser(state, symbol);
    } else {
        check_size(state, symbol);
    }
    // Done after the initialiser, since that gives an open array its length: 'char s[] = "abc";'
    // adds 4 bytes. Statics and register variables add nothing to the frame.
    FunctionState& function = state.function;
    if (kind == SymbolKind::Auto) function.frame_size += state.types.type_size(symbol.type);
    function.largest_frame = std::max(function.largest_frame, function.frame_size);
}

// False after a syntax error.
bool parse_block_declarator(ParseState& state, const Specifiers& specifiers) {
    const Declarator declarator = parse_named_declarator(state, specifiers.type);
    const Storage storage = specifiers.storage;
    if (declarator.failed) return false;
    if (storage == Storage::Typedef)
        declare_typedef(state, declarator);
    else if (declarator.type.IsFunction())
        declare_block_function(state, declarator, storage);
    else if (storage == Storage::Extern || storage == Storage::ExternRegister)
        declare_block_extern(state, declarator, linked_kind(storage));
    else
        define_variable(state, declarator, storage);

    // define_variable has taken its own '=', so one met here normally follows a typedef, a
    // function or a block's extern, which cannot have an initialiser.
    if (state.PeekKind() != Assign) return true;
    checker_error(Message::IllegalInitialization);
    skip_to_recovery_token(state);
    return false;
}

// A label may have a typedef's name.
bool starts_declaration(ParseState& state) {
    // "T x;" and the label "T:" differ in the second token, so the name is taken, the next token
    // looked at, and the name put back.
    if (!is_typedef_name(state.lexer.Peek())) return starts_specifiers(state.lexer.Peek());
    const Token name = state.lexer.Next();
    const bool is_label = state.PeekKind() == Colon;
    state.lexer.PushBack(name);
    return !is_label;
}

void parse_block_declaration(ParseState& state, const Specifiers& specifiers) {
    bool sound = true;
    // A declaration such as "struct S { int a; };" has no declarators and skips the loop.
    for (bool more = state.PeekKind() != Semicolon; more; more = sound && state.lexer.Accept(Comma))
        sound = parse_block_declarator(state, specifiers);
    if (sound && state.PeekKind() != Semicolon && state.PeekKind() != RightBrace)
        declaration_syntax_error(state);
    // Also done after an error: if the recovery stopped at a ';', it is taken here so that the
    // next declaration starts cleanly.
    state.lexer.Accept(Semicolon);
}

// An argument that was neither read nor assigned is reported only in a function without asm.
void report_unused(const ParseState& state, const Symbol& symbol) {
    const FilePlace& place = symbol.declared;
    if (!symbol.Has(kDefinition | kAssigned))
        checker_warning_at(place, Message::DeclaredNotUsed, symbol.name);
    else if (!symbol.Has(kParameter))
        checker_warning_at(place, Message::AssignedNotUsed, symbol.name);
    else if (!symbol.IsAssigned() && !state.function.has_asm)
        checker_warning_at(place, Message::ArgumentUnused, symbol.name);
}

void end_of_scope_symbol(const ParseState& state, const Symbol& symbol) {
    // A linked symbol that is still provisional was never declared by the file, and
    // declare_block_extern has already compared the block's views with it.
    if (symbol.linked && !symbol.linked->is_provisional &&
        !types_compatible(symbol.type, symbol.linked->type))
        report_conflict(Message::ExternalDeclarationDiffers, *symbol.linked, &symbol.declared);
    const bool wants_use = symbol.IsAutomatic() || symbol.kind == SymbolKind::LocalStatic ||
                           symbol.kind == SymbolKind::Enumerator;
    // With function bodies skipped, no use could have been seen, so nothing is said.
    if (wants_use && !symbol.IsRead() && state.IsOn(Switch::UnusedNames) &&
        !state.module.options.skip_function_bodies)
        report_unused(state, symbol);
}

}  // namespace

void parse_declarator_list(ParseState& state, const Specifiers& specifiers) {
    if (state.lexer.Accept(Semicolon)) return;
    do {
        if (!parse_file_declarator(state, specifiers)) return;
    } while (state.lexer.Accept(Comma));
    state.Expect(Semicolon, Message::MissingSemicolon);
}

bool parse_declaration_list(ParseState& state) {
    bool any = false;
    // starts_declaration has just seen a token that begins specifiers, so the optional holds a
    // value.
    for (; starts_declaration(state); any = true)
        parse_block_declaration(state, *parse_decl_specifiers(state));
    return any;
}

Symbol& declare_implicit_function(ParseState& state, Identifier& name, const FilePlace& place) {
    // The default TypeBlock is int, so this is C's implicit "int f()", with nothing known about
    // the parameters.
    const TypeBlock type = state.types.push_derivation({}, {.kind = Derived::Function});
    Symbol& function = state.scopes.NewSymbol(&name, SymbolKind::Extern, type, place);
    function.is_provisional = true;
    // Counts as read from the start, as it exists because of a use.
    function.flags = kRead;
    state.scopes.EnterBehind(function);
    return function;
}

Symbol& declare_undefined_name(ParseState& state, Identifier& name, const FilePlace& place) {
    checker_error(Message::Undefined, name.text);
    // Bound in the innermost scope, so the next mention finds it and is not reported again. The
    // type is int, and kRead keeps close_scope from calling it unused.
    Symbol& symbol = enter_new_symbol(state, {&name, place}, SymbolKind::LocalStatic);
    symbol.is_provisional = true;
    symbol.flags = kRead;
    return symbol;
}

Symbol& declare_local(ParseState& state, const Declarator& declarator, SymbolKind kind) {
    if (const Symbol* const earlier = declared_here(state, *declarator.name)) report_redeclaration(*earlier);
    return enter_new_symbol(state, declarator, kind);
}

void close_scope(ParseState& state) {
    const std::span<Symbol* const> symbols = state.scopes.Innermost();
    for (auto symbol = symbols.rbegin(); symbol != symbols.rend(); ++symbol) {
        end_of_scope_symbol(state, **symbol);
        // Adds 1 for a symbol that is not a tag, and 0 for a tag.
        state.walker.metrics.distinct_operands += (*symbol)->kind != SymbolKind::Tag;
    }
    // Comes last, as the loop above reads the symbols of the scope that this closes.
    state.scopes.Close();
}

void check_incomplete_objects(ParseState& state) {
    // A struct completed since it was put on the list now has a size and passes. The exchange
    // leaves the list empty in the state.
    for (const Symbol* const symbol : std::exchange(state.incomplete_objects, {})) {
        if (state.types.type_size(symbol->type) == 0)
            checker_error_at(symbol->declared, Message::ZeroLengthObject, symbol->name);
    }
}

}  // namespace checker
