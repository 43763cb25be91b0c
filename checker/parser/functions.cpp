/*
 * Takes a function definition from the end of its declarator to its closing brace. Old-style
 * declarations are read first and give types to the listed names, then the parameters become
 * locals in a newly opened scope, and then the body is parsed or skipped. state.function holds
 * what is known of the current function and state.walker.metrics gathers its counts, so both are
 * reset before the parameters are read. The labels are closed before the metrics are reported,
 * because closing them adds to the operand count.
 */
#include "checker/parser/functions.h"

#include "checker/parser/declarations.h"
#include "checker/parser/labels.h"
#include "checker/parser/parse_state.h"
#include "checker/parser/statements.h"
#include "checker/symbols/module_symbols.h"

namespace checker {
namespace {

using enum TokenKind;
using namespace symbol_flag;

// With no name list, `names` is null and each declared name is reported as not an argument. The
// other errors do not stop the work: the parameter still takes the new type, even when it was
// defined already.
void type_old_style_parameter(const ParamList* names, const Declarator& declarator, Storage storage) {
    Symbol* const parameter = names ? names->parameters.Find(declarator.name) : nullptr;
    if (!parameter) return checker_error(Message::NotAnArgument, declarator.name->text);
    if (parameter->IsDefined()) report_redeclaration(*parameter);
    if (storage != Storage::None && storage != Storage::Register)
        checker_error(Message::ConflictingStorageClasses);
    if (declarator.type.IsVoid()) check_object_type(declarator);
    parameter->flags |= kDefinition;
    parameter->type = declarator.type;
    if (storage == Storage::Register) parameter->kind = SymbolKind::Register;
}

// The declarations between the ')' and the '{'.
void parse_old_style_declarations(ParseState& state, const ParamList* names) {
    while (const std::optional<Specifiers> specifiers = parse_decl_specifiers(state)) {
        bool sound = true;
        // Specifiers with no declarator, as in `int;`, skip this loop. A failed declarator ends
        // it, and no second syntax message is given for the same declaration.
        for (bool more = state.PeekKind() != Semicolon; more; more = sound && state.lexer.Accept(Comma)) {
            const Declarator declarator = parse_named_declarator(state, specifiers->type);
            sound = !declarator.failed;
            if (sound) type_old_style_parameter(names, declarator, specifiers->storage);
        }
        if (sound && state.PeekKind() != Semicolon) declaration_syntax_error(state);
        state.lexer.Accept(Semicolon);
    }
}

// Callers of an old-style function pass promoted arguments.
void compare_with_prototype(const ParamList& defined, const ParamList& prototype) {
    // Walks both lists in step and stops at the end of the shorter. A parameter declared `char c`
    // is compared as int, since that is what the caller passes.
    const Symbol* declared = prototype.parameters.First();
    for (const Symbol& parameter : defined.parameters) {
        if (!declared) break;
        if (!parameter_types_compatible(promoted_type(parameter.type), declared->type))
            checker_error(Message::ArgumentTypeMismatch, parameter.name);
        declared = declared->next;
    }
    // No parameters against a prototype with two gives MissingArgumentName, and one against two
    // gives TooFewArguments. Extra parameters are accepted when the prototype ends in an ellipsis.
    const int count = defined.parameters.Count();
    if (count < prototype.parameters.Count())
        checker_error(count == 0 ? Message::MissingArgumentName : Message::TooFewArguments);
    else if (count > prototype.parameters.Count() && !prototype.has_ellipsis)
        checker_error(Message::TooManyArguments);
}

// The tags declared inside the parameter list are kept with it, so they must be entered here for
// the body to name them. An enum's constants are separate symbols and need entering too.
void enter_tags_of(ParseState& state, const ParamList& list) {
    for (Symbol& tag : list.tags) {
        state.scopes.Enter(tag);
        if (!tag.type.IsEnum()) continue;
        for (Symbol& enumerator : tag.type.tag->members)
            state.scopes.Enter(enumerator);
    }
}

void bind_parameters(ParseState& state, const ParamList& list) {
    const bool all_used = std::exchange(state.module.pragmas.args_used, false);
    bool any_unnamed = false;
    for (const Symbol& parameter : list.parameters) {
        const TypeBlock type = state.types.Decayed(parameter.type);
        state.walker.metrics.stack_bytes += state.types.even_size(type);
        ++state.walker.metrics.distinct_operands;
        any_unnamed |= !parameter.identifier;
        // An unnamed parameter has already been counted in the stack bytes and operands. It gets
        // no local, and one message covers however many there are.
        if (!parameter.identifier) continue;
        const SymbolKind kind =
            parameter.kind == SymbolKind::Register ? SymbolKind::Register : SymbolKind::Auto;
        Symbol& variable = declare_local(state, {parameter.identifier, parameter.declared, type}, kind);
        variable.flags = kParameter | kDefinition | (all_used ? kRead : 0);
    }
    if (any_unnamed) checker_error(Message::MissingArgumentName);
}

// The listings show an old-style function as a prototype, though its calls are not checked against one.
void write_as_prototype(ParseState& state, const Symbol& function, const ParamList& parameters) {
    // Works on copies: storing the list in the function's own derivation would turn it into a
    // prototype. `shown` points at the local `outer`, so it must not outlive this call.
    Derivation outer = *function.type.derivation;
    if (!outer.params && parameters.parameters.Count() > 0) outer.params = &parameters;
    Symbol shown = function;
    shown.type.derivation = &outer;
    write_declaration_line(state.module, shown);
}

void read_parameters(ParseState& state, const Symbol& function, const Declarator& declarator) {
    static const ParamList kNoParameters;
    const ParamList* const written = declarator.type.derivation->params;
    const ParamList* const prototype = function.type.derivation->params;
    // A typed list comes first, then an old-style list of names. `f()` may have neither and then
    // uses the shared empty list.
    const ParamList& parameters = written                      ? *written
                                  : declarator.parameter_names ? *declarator.parameter_names
                                                               : kNoParameters;

    // This fills in the types of the same symbols that `parameters` refers to when the list is
    // old-style, so the comparison and the binding must follow it.
    parse_old_style_declarations(state, declarator.parameter_names);
    if (!written && prototype) compare_with_prototype(parameters, *prototype);

    enter_tags_of(state, parameters);
    bind_parameters(state, parameters);
    write_as_prototype(state, function, parameters);
}

// After the '{'.
void skip_body(ParseState& state) {
    // Depth starts at 1 for the brace already taken, so an inner pair takes it to 2 and back to 1,
    // and the function's own '}' ends the loop.
    for (int depth = 1; depth > 0;) {
        const TokenKind kind = state.lexer.Next().kind;
        if (kind == End) return checker_warning(Message::MissingRightBrace);
        depth += (kind == LeftBrace) - (kind == RightBrace);
    }
}

void parse_function_body(ParseState& state) {
    if (!state.Expect(LeftBrace, Message::FunctionNeedsBody)) return;
    if (state.module.options.skip_function_bodies) return skip_body(state);
    parse_block_contents(state);
    // A body whose end can be reached would return without a value.
    if (state.function.reachable && state.IsOn(Switch::ReturnMisuse) && !state.function.return_type.IsVoid())
        checker_warning(Message::ValueShouldBeReturned);
}

void report_function_metrics(ParseState& state, const Symbol& function) {
    ModuleContext& module = state.module;
    FunctionMetrics& metrics = state.walker.metrics;
    metrics.lines = module.Place().line - metrics.first_line;
    metrics.stack_bytes += state.function.largest_frame;
    if (module.metrics_report && metrics.Effort() >= module.options.MetricsThreshold())
        module.metrics_report->Write(module.CurrentFile().display_name, function.name, metrics);
    // The limit itself is allowed: with a limit of 100, a function of 101 lines is the first to be
    // warned about.
    if (module.IsOn(Switch::LargeFunctions) && metrics.lines > module.switches.large_function_lines)
        checker_warning(Message::LongFunctionBody, metrics.lines);
}

}  // namespace

void parse_function_definition(ParseState& state, Symbol& function, const Declarator& declarator) {
    // A second definition is reported but still parsed, and `declared` keeps its earlier place.
    // The test must come before kHasValue is set below.
    if (function.Has(kHasValue))
        report_conflict(Message::FunctionPreviouslyDefined, function);
    else
        function.declared = declarator.place;
    function.flags |= kDefinition | kHasValue;
    if (function.kind != SymbolKind::Static) function.kind = SymbolKind::Global;

    state.module.messages.SetFunctionContext(function.name);
    // Assigning a whole new value also returns the unnamed members to their defaults, so nothing
    // is carried over from the previous function.
    state.function = {.return_type = pop_derivation(function.type)};
    state.walker.metrics = {.first_line = state.module.Place().line};
    state.scopes.Open();

    read_parameters(state, function, declarator);
    parse_function_body(state);

    state.walker.ReportSince(0);
    close_labels(state);
    close_scope(state);
    report_function_metrics(state, function);
    // Cleared last, so that the messages about labels and length still carry the function's name.
    state.module.messages.SetFunctionContext({});
}

}  // namespace checker
