// Takes each input as a syntax file and colours the input with it; then takes its first line as a regular
// expression, a name template and a keyword's definition.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "windoc/syntax/keyword_macro.h"
#include "windoc/text/reg_exp.h"
#include "windoc/types/file_names.h"
#include "windoc/types/syntax_file.h"
#include "winpp/base/text.h"

namespace {

// Lines have to be coloured in order: each starts in the state that line_state worked out from the
// line before.
void colour(const std::vector<std::string>& lines, const SyntaxSettings& syntax) {
    LineState state = LineState::Normal;
    std::vector<SyntaxElement> elements;
    for (const std::string& line : lines) {
        colour_line(line, state, syntax, elements);
        // Every character needs exactly one element. Since the vector is reused, this also catches
        // elements left over from a longer line.
        if (elements.size() != line.size()) std::abort();
        for (SyntaxElement element : elements) {
            if (static_cast<int>(element) >= kSyntaxElementCount) std::abort();
        }
        state = line_state(line, state, syntax.Classes());
    }
}

// The first line is both the expression and the first text searched. An empty match is allowed
// even at the end: in "abc", start 3 and end 3 pass, while end 4 aborts.
void search(const std::vector<std::string>& lines) {
    RegExp expression(lines.front());
    for (const std::string& line : lines) {
        const auto match = expression.Match(line);
        if (match && (match->start > match->end || match->end > line.size())) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(data, data + size);
    const std::vector<std::string> lines = split(input, "\n");
    // Both search and the calls below take the front line, which needs at least one to exist.
    if (lines.empty()) return 0;

    FileTypeSettings settings;
    // Characters are set before parsing, so an input that defines none still has some to be
    // coloured by.
    settings.syntax.SetCharacters(CommentClass::C, '#', "");
    parse_syntax_text(input, settings);
    make_syntax_text(settings);
    colour(lines, settings.syntax);

    search(lines);
    format_untitled_name(lines.front(), 1);
    expand_keyword_macro(lines.front(), ' ', "", {[](int) {}, [] { return "{"; }});
    return 0;
}
