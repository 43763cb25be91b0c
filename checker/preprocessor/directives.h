// The preprocessor's directives. Each leaves the reader at the end of its line; after an #include, that is
// the empty line before the header's first.
#pragma once

#include <string>
#include <string_view>

#include "checker/message_list.h"
#include "checker/preprocessor/macro.h"

namespace checker {

class SourceReader;
class TextBuffer;
struct ConditionalRecord;

class Directives {
public:
    explicit Directives(ModuleContext& module);

    // Obeys the directive whose '#' is at the cursor. False when no name follows: then only the '#' is
    // consumed.
    bool Execute();

    // At the start of a line, skips blanks and comments (into `copy`), and obeys the directive if one
    // follows.
    bool CheckLineStart(TextBuffer* copy = nullptr);

    // Reads a line for its directive alone.
    void PassOverLine();

    // From a line end, passes over lines for as long as they belong to a false branch.
    void SkipFalseLines();

private:
    struct DirectiveEntry;
    static const DirectiveEntry* find_entry(std::string_view name);

    void on_define();
    void on_undef();
    void on_include();
    void on_line();
    void on_error();
    void on_message();
    void on_pragma();
    void on_ident();
    std::string read_directive_operand();
    Identifier* read_name_operand(std::string_view directive);

    // These are in conditionals.cpp.
    void on_if();
    void on_ifdef();
    void on_ifndef();
    void on_elif();
    void on_else();
    void on_endif();
    void push_conditional(bool holds);
    ConditionalRecord* innermost_conditional(Message when_none);
    void check_text_after(std::string_view directive);
    bool eval_directive_expression(DirectiveKind kind);

    ModuleContext& module_;
    SourceReader& reader_;
    FilePlace place_;  // of the directive's name

    // The operators that exist only inside #if and #elif.
    MacroEntry is_macro_{MacroKind::IsMacro};
    MacroEntry is_declared_{MacroKind::IsDeclared};
    Identifier& is_macro_name_;
    Identifier& is_declared_name_;
};

}  // namespace checker
