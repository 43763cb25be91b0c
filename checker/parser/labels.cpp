/*
 * Tracks the labels of one function, which may be referred to before they are declared. The first
 * mention makes the symbol and later ones find it through the identifier. kHasValue marks a
 * declared label and kRead one referred to, and close_labels checks these flags at the end of the
 * function.
 */
#include "checker/parser/labels.h"

#include "checker/parser/parse_state.h"

namespace checker {
namespace {

using namespace symbol_flag;

Symbol& find_or_make_label(ParseState& state, Identifier& name) {
    if (name.label) return *name.label;
    name.label = &state.scopes.NewSymbol(&name, SymbolKind::Label, {}, state.module.Here());
    // Keeps the ordinary symbol of that name, if there is one, so an undeclared label can be
    // reported as not being a label.
    name.label->hidden = name.symbol;
    state.function.labels.push_back(name.label);
    return *name.label;
}

void check_label(const ParseState& state, const Symbol& label) {
    if (label.Has(kHasValue)) {
        if (!label.IsRead() && !state.function.has_asm)
            checker_warning_at(label.declared, Message::LabelNotUsed, label.name);
    } else if (label.hidden) {
        checker_error_at(label.declared, Message::NotALabel, label.name);
    } else {
        checker_error(Message::UndefinedLabel, label.name);
    }
}

}  // namespace

void declare_label(ParseState& state, Identifier& name) {
    if (name.symbol) checker_warning(Message::LabelNamedLikeIdentifier, name.text);
    Symbol& label = find_or_make_label(state, name);
    if (label.Has(kHasValue)) return report_redeclaration(label);
    label.flags |= kHasValue;
    label.declared = state.module.Here();
}

void refer_to_label(ParseState& state, Identifier& name) {
    find_or_make_label(state, name).flags |= kRead;
}

void close_labels(ParseState& state) {
    for (std::vector<Symbol*>& labels = state.function.labels; !labels.empty(); labels.pop_back()) {
        check_label(state, *labels.back());
        // Without this, the next function to use the name would find this function's label.
        labels.back()->identifier->label = nullptr;
        ++state.walker.metrics.distinct_operands;
    }
}

}  // namespace checker
