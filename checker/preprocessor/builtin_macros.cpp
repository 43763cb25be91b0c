/*
 * Enters the macros a module has before its first line is read, and works out the text of those
 * whose value depends on the place of use. Definitions that arrive as text are pushed on the
 * reader, parsed by define_macro and popped again. predefine_macros relies on its order: table
 * entries first, then the configured defines, then the __STDC__ decision, which looks at what is
 * defined by then, and the undefines last. For the two operators builtin_macro_text also consumes
 * their operand, so the reader's cursor must stand just behind the operator's name.
 */
#include "checker/preprocessor/builtin_macros.h"

#include <string>

#include "checker/module_context.h"
#include "checker/preprocessor/scanning.h"
#include "platform/os/clock.h"
#include "winpp/base/text.h"

namespace checker {
namespace {

struct Builtin {
    std::string_view name;
    MacroKind kind;
};

constexpr Builtin kBuiltins[] = {
    {"__LINE__", MacroKind::Line},
    {"__DATE__", MacroKind::Date},
    {"__FILE__", MacroKind::File},
    {"__TIME__", MacroKind::Time},
};

// NAME or NAME=VALUE, several of them joined by ';'.
void define_from_text(ModuleContext& module, std::string_view text) {
    // Each item is rewritten into what would follow the word define in a directive: "DEBUG"
    // becomes "DEBUG 1" and "SIZE=4" becomes "SIZE 4". Only the first '=' is replaced, so "A=b=c"
    // gives A the text "b=c".
    for (std::string& item : split(text, ";")) {
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos)
            item += " 1";
        else
            item[equals] = ' ';
        // The pointer leads into item, so item must not change before PopText. The empty place
        // stands for a definition that has no source line.
        module.reader.PushPlainText(item.c_str());
        define_macro(module, {});
        module.reader.PopText();
    }
}

void undefine_from_text(ModuleContext& module, std::string_view text) {
    for (const std::string& item : split(text, ";")) {
        Identifier& name = module.identifiers.Intern(item);
        // Intern enters a name that was not known before, with nothing to clear. Only the link to
        // the entry is cut; the entry itself is not freed here.
        if (is_defined_macro(name)) name.macro = nullptr;
    }
}

// Portable programs drop "const" and their prototypes where __STDC__ is missing. These compilers, however,
// define it only in their strict mode, and their headers hide all that is not ANSI from it.
void claim_standard_c(ModuleContext& module) {
    // One hit is enough to leave, so a __STDC__ set by the configuration keeps its own value.
    for (const char* name : {"__STDC__", "__TURBOC__", "__ZTC__", "M_I86"}) {
        if (is_defined_macro(module.identifiers.Intern(name))) return;
    }
    define_from_text(module, "__STDC__");
}

std::string date_text() {
    constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const os::LocalTime now = os::to_local_time(os::now());
    // The quotes belong to the text, which makes the expansion a string literal. A day below 10 is
    // padded with a blank, not a zero. Months count from 1, the table from 0.
    return format_text("\"%s %2d %4d\"", kMonths[now.month - 1], now.day, now.year);
}

std::string time_text() {
    // The clock is read at each use, so two uses of __TIME__ in one module can differ.
    const os::LocalTime now = os::to_local_time(os::now());
    return format_text("\"%02d:%02d:%02d\"", now.hour, now.minute, now.second);
}

// The operand of `defined` may lie beyond the end of the macro that brought the word.
char next_operand_character(ModuleContext& module) {
    SourceReader& reader = module.reader;
    // An exhausted macro text is popped and the search goes on in the text around it. Outside
    // macro text the loop stops at the terminator, so an operand is not sought on a later line.
    for (skip_blanks_and_comments(module); *reader.cursor == '\0' && reader.InMacroText();) {
        reader.PopText();
        skip_blanks_and_comments(module);
    }
    // The comparison adds 1 or 0: it steps over a mark, so that the name behind it can be read.
    reader.cursor += *reader.cursor == kNoExpandMark;
    return *reader.cursor;
}

bool accept_in_operand(ModuleContext& module, char wanted) {
    // On a mismatch the character stays unread, but blanks and finished macro texts before it are
    // already gone.
    if (next_operand_character(module) != wanted) return false;
    ++module.reader.cursor;
    return true;
}

const Identifier* read_operand_name(ModuleContext& module) {
    if (!module.identifiers.IsLetter(next_operand_character(module))) return nullptr;
    return &module.identifiers.Scan(module.reader.cursor);
}

// name | ( name ), where for Defined the name may be "struct tag" or "union tag".
bool test_operand(ModuleContext& module, MacroKind kind) {
    const bool parenthesized = accept_in_operand(module, '(');
    const Identifier* name = read_operand_name(module);
    // In "Defined(struct node)" the first name read is the keyword, so a second read fetches the
    // tag "node". After `defined` the word struct is an ordinary operand.
    const bool is_tag = kind == MacroKind::IsDeclared && name &&
                        (name->kind == TokenKind::Struct || name->kind == TokenKind::Union);
    if (is_tag) name = read_operand_name(module);
    // A missing name is tested first, so the ')' is looked for only behind a name. The operator
    // then yields 0.
    if (!name || (parenthesized && !accept_in_operand(module, ')'))) {
        checker_error(Message::DefinedSyntax);
        return false;
    }
    if (kind == MacroKind::IsMacro) return is_defined_macro(*name);
    // A tag counts once it is attached to its identifier. Another name counts if it has a symbol,
    // or if its token kind is something other than a plain name.
    return is_tag ? name->tag != nullptr : name->symbol || name->kind != TokenKind::Name;
}

std::string builtin_value(ModuleContext& module, MacroKind kind) {
    switch (kind) {
    case MacroKind::Line: return std::to_string(module.Place().line);
    case MacroKind::Date: return date_text();
    case MacroKind::Time: return time_text();
    case MacroKind::File: return '"' + module.CurrentFile().path + '"';
    case MacroKind::IsMacro:
    // The blanks keep the digit from running into the tokens on either side.
    case MacroKind::IsDeclared: return test_operand(module, kind) ? " 1 " : " 0 ";
    default: checker_internal_error(Message::InvalidBuiltinMacro); return {};
    }
}

}  // namespace

void predefine_macros(ModuleContext& module) {
    std::pmr::polymorphic_allocator<> allocator(&module.arena);
    // Only the kind is stored; the text is made on use. The entries live in the module's arena and
    // are not deleted one by one.
    for (const Builtin& builtin : kBuiltins)
        module.identifiers.Intern(builtin.name).macro =
            allocator.new_object<MacroEntry>(MacroEntry{builtin.kind});
    define_from_text(module, "__DOVIK__;__DOS__");

    // Our <limits.h> has no other way to learn the size of an int.
    if (module.options.int_is_32_bits) define_from_text(module, "__INT32__");

    const ConfigLayer* const layers[] = {&module.config.global, &module.config.project};
    for (const ConfigLayer* layer : layers) {
        for (const std::string& text : layer->defines)
            define_from_text(module, text);
    }
    // Has to follow the configured defines, which it examines, and to precede the undefines, so
    // that the configuration can still take __STDC__ away.
    claim_standard_c(module);
    // Starts only when both layers have been defined, so a global undefine also removes a name
    // that the project defines.
    for (const ConfigLayer* layer : layers) {
        for (const std::string& text : layer->undefines)
            undefine_from_text(module, text);
    }
}

TextBuffer builtin_macro_text(ModuleContext& module, MacroKind kind) {
    TextBuffer text = module.buffers.Get();
    text.Append(builtin_value(module, kind));
    return text;
}

}  // namespace checker
