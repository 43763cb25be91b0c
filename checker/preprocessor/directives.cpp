/*
 * Recognises a directive at the start of a line, finds its name in a table and runs the handler,
 * which deals with the rest of the line itself. CheckLineStart begins at the line's start and
 * Execute at the '#'; PassOverLine and SkipFalseLines go through lines whose other text is not
 * wanted. Execute sets place_ before it calls a handler, because reading the operand moves the
 * cursor away from the place that messages should name.
 */
#include "checker/preprocessor/directives.h"

#include <algorithm>

#include "checker/module_context.h"
#include "checker/preprocessor/include_file.h"
#include "checker/preprocessor/scanning.h"
#include "platform/os/ascii.h"

namespace checker {
namespace {

// Leaves room to go on counting.
constexpr int kLargestLineNumber = 1'000'000'000;

}  // namespace

struct Directives::DirectiveEntry {
    std::string_view name;
    void (Directives::*handler)();
    // Off unless asked for: a #define in a false branch must have no effect, while nested
    // conditionals must still be matched with their #endif.
    bool runs_while_skipping = false;
};

const Directives::DirectiveEntry* Directives::find_entry(std::string_view name) {
    static constexpr DirectiveEntry kEntries[] = {
        {"define", &Directives::on_define},     {"if", &Directives::on_if, true},
        {"ifdef", &Directives::on_ifdef, true}, {"ifndef", &Directives::on_ifndef, true},
        {"endif", &Directives::on_endif, true}, {"else", &Directives::on_else, true},
        {"elif", &Directives::on_elif, true},   {"line", &Directives::on_line},
        {"include", &Directives::on_include},   {"undef", &Directives::on_undef},
        {"error", &Directives::on_error},       {"message", &Directives::on_message},
        {"pragma", &Directives::on_pragma},     {"ident", &Directives::on_ident},
    };
    const auto found = std::ranges::find(kEntries, name, &DirectiveEntry::name);
    return found == std::end(kEntries) ? nullptr : found;
}

// Both names differ only in the case of the first letter. They are interned once, so the module's
// identifier table has to exist before this object.
Directives::Directives(ModuleContext& module)
    : module_(module),
      reader_(module.reader),
      is_macro_name_(module.identifiers.Intern("defined")),
      is_declared_name_(module.identifiers.Intern("Defined")) {}

bool Directives::Execute() {
    ++reader_.cursor;
    skip_blanks_and_comments(module_);
    // A '#' with no name behind it is not handled here. The cursor has passed the '#', and the
    // caller must deal with what is left of the line.
    if (!module_.identifiers.IsLetter(*reader_.cursor)) return false;

    place_ = module_.Here();
    const std::string_view name = module_.identifiers.Scan(reader_.cursor).text;
    const DirectiveEntry* const entry = find_entry(name);
    if (entry && (entry->runs_while_skipping || !reader_.Skipping())) {
        (this->*entry->handler)();
        return true;
    }
    // A known directive also gets here when its handler may not run, but only in skipped text,
    // where nothing is reported.
    if (!reader_.Skipping()) checker_error_at(place_, Message::UnknownDirective, name);
    skip_rest_of_line(module_);
    return true;
}

bool Directives::CheckLineStart(TextBuffer* copy) {
    skip_blanks_and_comments(module_, copy);
    return *reader_.cursor == '#' && Execute();
}

void Directives::PassOverLine() {
    if (!CheckLineStart()) skip_rest_of_line(module_);
}

void Directives::SkipFalseLines() {
    // Skipping() is asked first, so that the line after the closing #endif is not read and lost.
    while (reader_.Skipping() && reader_.NextLineInFile())
        PassOverLine();
}

// The rest of the line without the blanks around it, each comment made a blank.
std::string Directives::read_directive_operand() {
    const char*& cursor = reader_.cursor;
    std::string text;
    while (!is_line_end(*cursor)) {
        if (starts_comment(cursor)) {
            skip_comment(module_);
            text += ' ';
            continue;
        }
        // A literal is taken in one piece, so that a "//" within quotes does not start a comment.
        // If it is not closed, last is the line end, which must stay out of the text.
        const char* const last = is_quote(*cursor) ? find_literal_end(cursor) : cursor;
        const char* const end = is_line_end(*last) ? last : last + 1;
        text.append(cursor, end);
        cursor = end;
    }
    reader_.PassSplices();
    return std::string(os::trim(text));
}

// Null when there is none or it starts with a digit, which is an error also where the line is skipped.
Identifier* Directives::read_name_operand(std::string_view directive) {
    skip_blanks_and_comments(module_);
    Identifier& name = module_.identifiers.Scan(reader_.cursor);
    skip_blanks_and_comments(module_);
    if (!is_line_end(*reader_.cursor)) checker_warning(Message::TextAfterDirectiveArgument, directive);
    // The line is finished before the name is judged, so callers need not clean up after a null.
    skip_rest_of_line(module_);

    if (!name.text.empty() && !is_digit(name.text.front())) return &name;
    const Message message =
        name.text.empty() ? Message::DirectiveWithoutArgument : Message::DirectiveArgumentStartsWithDigit;
    checker_error_at(place_, message, directive);
    return nullptr;
}

void Directives::on_define() {
    define_macro(module_, place_);
}

void Directives::on_undef() {
    Identifier* const name = read_name_operand("undef");
    // Undefining a name that has no macro is allowed and silent. An entry that is_defined_macro
    // rejects is reported and stays.
    if (!name || !name->macro) return;
    if (is_defined_macro(*name))
        name->macro = nullptr;
    else
        checker_error_at(place_, Message::UndefOfNonMacro, name->text);
}

void Directives::on_include() {
    include_file(module_, read_directive_operand());
}

// digits ["name"]. The name is only checked: messages go on naming the file that the user can open.
void Directives::on_line() {
    std::string operand = read_directive_operand();
    // With a leading digit and a quote the operand is already in its final form. Something like
    // `12 NAME` is expanded first. An empty operand is no problem: operand[0] is then '\0'.
    if (!is_digit(operand[0]) || operand.find('"') == std::string::npos)
        operand = expand_operand(module_, operand);
    if (!is_digit(operand[0])) return checker_error_at(place_, Message::LineNumberExpected);

    const int line = std::min(os::leading_int(operand), kLargestLineNumber);
    if (line < 1) checker_warning_at(place_, Message::LineNumberTooSmall);

    const char* const name = skip_class(skip_class(operand.c_str(), kDigitClass), kBlankClass);
    if (*name == '"') {
        const char* const end = find_literal_end(name);
        // When the end is right behind the opening quote, the name is empty, which is refused like
        // an unclosed one. Both leave the line number as it was.
        if (*end != '"' || end == name + 1) return checker_error_at(place_, Message::LineSyntax);
    } else if (*name != '\0') {
        checker_error_at(place_, Message::LineFileNameNotQuoted);
    }
    reader_.SetLineNumber(std::max(line, 1) - 1);
}

void Directives::on_error() {
    checker_error_at(place_, Message::ErrorDirective, read_directive_operand());
    module_.messages.Stop();
    // Control does not come back to Execute, so the message and Stop have to come before the
    // throw.
    throw RunAborted{};
}

void Directives::on_message() {
    checker_note(place_, read_directive_operand(), "Message ");
}

void Directives::on_pragma() {
    const std::string text = read_directive_operand();
    if (text == "argsused") module_.pragmas.args_used = true;
    if (text == "notreached") module_.pragmas.not_reached = true;
}

void Directives::on_ident() {
    // Having an entry of its own keeps #ident from being reported as unknown.
    skip_rest_of_line(module_);
}

}  // namespace checker
