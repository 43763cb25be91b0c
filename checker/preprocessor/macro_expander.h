// Expands macros by pushing their text on the source stack, from where it is simply read again. A macro is
// off for as long as its text is on the stack; a name that is copied meanwhile is marked, and stays off for
// good.
#pragma once

#include <cstddef>
#include <vector>

#include "checker/preprocessor/macro.h"
#include "checker/preprocessor/text_buffer.h"

namespace checker {

class SourceReader;

class MacroExpander {
public:
    enum class Purpose {
        Rescan,  // the result is read again, so it keeps its marks and must fit the working buffer
        Output,
    };

    explicit MacroExpander(ModuleContext& module);

    // The cursor stands just past `name`, which has a macro. True when its expansion is now the current
    // source; false when the macro is off, or takes arguments and has none here.
    bool Expand(const Identifier& name);

    // Copies the rest of the line, or of the plain text, with its macros expanded.
    void ExpandLine(TextBuffer& out, Purpose purpose);

private:
    struct Range {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    struct MacroArg {
        Range raw;
        Range expanded;
        bool is_expanded = false;
    };

    // One use of a function-like macro. Its arguments are those of arguments_ from `first` on.
    struct Call {
        std::size_t first;
        TextBuffer raw;
        TextBuffer expanded;
    };

    bool find_open_parenthesis();
    void expand_call(const Identifier& name, MacroEntry& macro);
    std::size_t collect_arguments(Call& call, std::size_t wanted);
    void collect_argument(TextBuffer& out);
    void pass_line_end_in_call(TextBuffer& out);
    void substitute(const MacroEntry& macro, Call& call, TextBuffer& out);
    std::string_view expanded_argument(Call& call, std::size_t parameter);
    void copy_word(TextBuffer& out, Purpose purpose);
    void charge(std::size_t size);
    [[noreturn]] void nest_too_deep();

    ModuleContext& module_;
    SourceReader& reader_;
    std::vector<MacroArg> arguments_;  // of all the calls under way
    std::size_t work_ = 0;             // done for the outermost macro
};

}  // namespace checker
