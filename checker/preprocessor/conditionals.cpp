// #if and its relatives. A group that opens in skipped text is settled from the start, so that none of its
// branches is taken and none of its expressions evaluated.
#include "checker/module_context.h"
#include "checker/parser/parser.h"
#include "checker/preprocessor/directives.h"
#include "checker/preprocessor/scanning.h"

namespace checker {
namespace {

// Gives a name a built-in meaning for a while, unless the program has its own use for the name.
class TemporaryMacro {
public:
    // Where the program has its own macro, neither the constructor nor the destructor changes
    // anything. Otherwise the entry is lent to the name, so it must outlive this object.
    TemporaryMacro(Identifier& name, MacroEntry& macro) : name_(name), previous_(name.macro) {
        if (!previous_) name.macro = &macro;
    }
    TemporaryMacro(const TemporaryMacro&) = delete;
    ~TemporaryMacro() { name_.macro = previous_; }

private:
    Identifier& name_;
    MacroEntry* const previous_;
};

}  // namespace

void Directives::on_if() {
    // Evaluated before the new group is pushed, so Skipping() still speaks of the text around the
    // #if.
    const bool holds = !reader_.Skipping() && eval_directive_expression(DirectiveKind::If);
    skip_rest_of_line(module_);
    push_conditional(holds);
}

void Directives::on_ifdef() {
    const Identifier* const name = read_name_operand("ifdef");
    // An unusable name counts as undefined: #ifdef fails here, while #ifndef holds.
    push_conditional(name && is_defined_macro(*name));
}

void Directives::on_ifndef() {
    const Identifier* const name = read_name_operand("ifndef");
    push_conditional(!name || !is_defined_macro(*name));
}

void Directives::on_elif() {
    ConditionalRecord* const group = innermost_conditional(Message::ElifWithoutIf);
    if (group && group->after_else) {
        checker_error_at(place_, Message::ElifAfterElse, group->line);
    } else if (group) {
        group->line = place_.place.line;
        // Once a branch was taken, the expression is not evaluated. For #if 0, #elif 1, #elif 1
        // the first #elif clears skipping and sets settled; the second finds settled set and
        // skips.
        group->skipping = group->settled || !eval_directive_expression(DirectiveKind::Elif);
        group->settled = group->settled || !group->skipping;
    }
    skip_rest_of_line(module_);
}

void Directives::on_else() {
    check_text_after("else");
    ConditionalRecord* const group = innermost_conditional(Message::ElseWithoutConditional);
    if (!group) return;
    // A second #else is reported but still handled. The first one left settled set, so the text
    // after the second is skipped.
    if (group->after_else) checker_error_at(place_, Message::ElseAfterElse, group->line);
    *group = {.line = place_.place.line, .skipping = group->settled, .settled = true, .after_else = true};
}

void Directives::on_endif() {
    check_text_after("endif");
    if (innermost_conditional(Message::EndifWithoutIf)) reader_.Conditionals().pop_back();
}

void Directives::push_conditional(bool holds) {
    const bool in_skipped_text = reader_.Skipping();
    // In skipped text both flags start as true, so a later #else, which copies settled into
    // skipping, stays skipped as well.
    reader_.Conditionals().push_back({.line = place_.place.line,
                                      .skipping = in_skipped_text || !holds,
                                      .settled = in_skipped_text || holds});
}

ConditionalRecord* Directives::innermost_conditional(Message when_none) {
    if (!reader_.Conditionals().empty()) return &reader_.Conditionals().back();
    checker_error_at(place_, when_none);
    return nullptr;
}

void Directives::check_text_after(std::string_view directive) {
    skip_blanks_and_comments(module_);
    if (!is_line_end(*reader_.cursor)) checker_warning(Message::TextAfterDirective, directive);
    skip_rest_of_line(module_);
}

// An expression with an error in it is false.
bool Directives::eval_directive_expression(DirectiveKind kind) {
    // The two operators have a meaning only while the expression is read. As locals they are also
    // taken back when an exception leaves the function.
    const TemporaryMacro is_macro(is_macro_name_, is_macro_);
    const TemporaryMacro is_declared(is_declared_name_, is_declared_);
    MessageList& messages = module_.messages;

    messages.SetDirectiveKind(kind);
    // The parse must come first, since it is what can raise the error that is asked about next.
    const bool holds = module_.parser->ParseConstantExpression() != 0 && !messages.ErrorInDirective();
    messages.SetDirectiveKind(DirectiveKind::None);

    // A token read ahead belongs to this expression and must not turn up in the program text after
    // it.
    module_.lexer.DropLookahead();
    // An error can stop the parse inside a macro's expansion. Popping these texts brings the
    // cursor back to the directive's own line, whose rest the caller skips.
    while (reader_.InText())
        reader_.PopText();
    return holds;
}

}  // namespace checker
