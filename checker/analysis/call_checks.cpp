/*
 * Turns a callee and its arguments into a call node, checking them on the way. The callee's type
 * is stripped down to its function type, whose prototype, if it has one, converts the arguments in
 * place and decides whether there are too few or too many. A named callee is then looked up among
 * the special functions, whose kind says where the format stands and which family checks it.
 * Errors are reported but do not stop the work, so the caller gets a node in each case.
 */
#include "checker/analysis/call_checks.h"

#include <algorithm>

#include "checker/analysis/format_checks.h"
#include "checker/parser/operators.h"
#include "checker/parser/parse_state.h"

namespace checker {
namespace {

constexpr std::size_t kMostSpecialFunctions = 20;
constexpr int kScanf = SpecialFunction::kScanfFamily;

// For a function with a format, the kind is the position of the format among the arguments,
// counted from 1; the scanf family adds kScanf to it. So fprintf has 2, and fscanf has kScanf + 2.
constexpr struct {
    std::string_view name;
    int kind;
} kStandardFunctions[] = {
    {"printf", 1},
    {"sprintf", 2},
    {"fprintf", 2},
    {"scanf", kScanf + 1},
    {"fscanf", kScanf + 2},
    {"sscanf", kScanf + 2},
    {"exit", SpecialFunction::kNeverReturns},
};

// Null when the callee is no name, be it behind some '*'.
const Symbol* named_callee(const Node* callee) {
    // Both "(*f)(x)" and "(&f)(x)" lead to the name f.
    while (callee->op == Op::Indirect || callee->op == Op::Address)
        callee = callee->left;
    return callee->op == Op::Name ? callee->symbol : nullptr;
}

// `function` is null for a call through a pointer.
void check_call_arguments(ParseState& state, const Symbol* function, const ParamList& params,
                          std::span<Node*> arguments) {
    const Symbol* parameter = params.parameters.First();
    // The reference lets each converted argument replace the old one in the caller's span. The
    // loop ends with the shorter list: a parameter left over means too few arguments, and
    // arguments past the last parameter stay unconverted.
    for (Node*& argument : arguments) {
        if (!parameter) break;
        argument = convert_for_assignment(state, state.types.Decayed(parameter->type), argument);
        parameter = parameter->next;
    }
    const std::string_view name = function ? function->name : "";
    if (parameter)
        checker_error(function ? Message::TooFewArgumentsInNamedCall : Message::TooFewArgumentsInCall, name);
    else if (std::ssize(arguments) > params.parameters.Count() && !params.has_ellipsis)
        checker_error(function ? Message::TooManyArgumentsInNamedCall : Message::TooManyArgumentsInCall,
                      name);
}

void check_special_call(ParseState& state, const Symbol& callee, std::span<Node* const> arguments) {
    const int kind = state.special_functions.KindOf(*callee.identifier);
    if (kind == SpecialFunctions::kOrdinary) return;
    // This kind is no position, so it must be dealt with before the arithmetic below.
    if (kind == SpecialFunction::kNeverReturns) {
        state.function.reachable = false;
        return;
    }
    // Taking the remainder removes the family: kScanf + 2 gives 2. A remainder of 0 counts as
    // position 1, which keeps the subtraction below from wrapping.
    const auto position = static_cast<std::size_t>(std::max(kind % kScanf, 1));
    // The format comes first in the result, followed by the arguments it describes. A call too
    // short to reach the format gives an empty span, which the format check reports as a missing
    // format.
    const auto from_format = arguments.subspan(std::min(position - 1, arguments.size()));
    if (kind >= kScanf)
        check_scanf_format(state.module, callee.name, from_format);
    else
        check_printf_format(state.module, callee.name, from_format);
}

}  // namespace

SpecialFunctions::SpecialFunctions(ModuleContext& module) {
    const auto add_special_function = [&](std::string_view name, int kind) {
        // Entries past the limit are dropped without a message. The seven standard functions go in
        // first, which leaves room for 13 from the configuration.
        if (entries_.size() < kMostSpecialFunctions)
            entries_.push_back({&module.identifiers.Intern(name), kind});
    };
    for (const auto& function : kStandardFunctions)
        add_special_function(function.name, function.kind);
    for (const ConfigLayer* layer : {&module.config.global, &module.config.project}) {
        for (const SpecialFunction& function : layer->special_functions)
            add_special_function(function.name, function.kind);
    }
}

int SpecialFunctions::KindOf(const Identifier& name) const {
    // The search runs from the back, so the latest entry for a name wins: the project's over the
    // global one, and both over the standard one. Names are interned, so comparing addresses is
    // enough.
    const auto found = std::find_if(entries_.rbegin(), entries_.rend(),
                                    [&](const Entry& entry) { return entry.name == &name; });
    return found == entries_.rend() ? kOrdinary : found->kind;
}

Node* reduce_call(ParseState& state, Node* callee, std::span<Node*> arguments) {
    TypeBlock type = callee->type;
    // Peels off pointers and the like until a function type is on top. If there is none, the
    // derivation ends up null, which is reported below as a call of a non-function.
    while (type.derivation && !type.IsFunction())
        type = pop_derivation(type);

    const Symbol* const named = named_callee(callee);
    // A variable that points to a function has a name but no function type; the messages for such
    // a call leave the name out.
    const Symbol* const function = named && named->type.IsFunction() ? named : nullptr;
    if (!type.derivation)
        checker_error(Message::CallOfNonFunction);
    else if (type.derivation->params)
        check_call_arguments(state, function, *type.derivation->params, arguments);
    else if (state.IsOn(Switch::Prototypes))
        checker_warning(function ? Message::NamedCallWithoutPrototype : Message::CallWithoutPrototype,
                        function ? function->name : "");
    if (named && !arguments.empty() && state.IsOn(Switch::PrintfFormats))
        check_special_call(state, *named, arguments);

    Node* list = nullptr;
    // The list leans to the left: a, b, c becomes Argument(Argument(a, b), c). A single argument
    // stands for itself, and a call without arguments has a null list.
    for (Node* const argument : arguments)
        list = list ? state.nodes.new_node(Op::Argument, {}, list, argument) : argument;
    return state.nodes.new_node(Op::Call, type.derivation ? pop_derivation(type) : TypeBlock{}, callee, list);
}

}  // namespace checker
