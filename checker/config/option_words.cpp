// What each option word does to a configuration.
#include <algorithm>
#include <utility>

#include "checker/config/checker_config.h"
#include "checker/config/compiler_table.h"
#include "winpp/base/text.h"

namespace checker {
namespace {

constexpr std::string_view kDefaultMetricsFile = "tmp.~me";
// Takes the place of a line count below 1, so -wlfb0 gives 120 and not the built-in default of
// 100.
constexpr int kFallbackLargeFunctionLines = 120;
// Each name in the switch table has this many letters, so whatever follows them in the word is the
// suffix: -wsig+ leaves "+".
constexpr std::size_t kSwitchNameLength = 3;

// The text after a word's letter, taken from the front piece by piece.
class Argument {
public:
    // The view does not own its text, so the word must outlive the Argument. Helpers receive a
    // copy, so what they take is still there for the caller.
    explicit Argument(std::string_view text) : text_(text) {}

    bool Take(char c) {
        if (!text_.starts_with(c)) return false;
        text_.remove_prefix(1);
        return true;
    }

    // Takes all the leading digits and leaves the rest: "3exit" gives 3 and leaves "exit". Without
    // a leading digit nothing is taken, and a sign does not count as part of a number.
    std::optional<int> TakeNumber() {
        const std::string_view digits = text_.substr(0, text_.find_first_not_of("0123456789"));
        if (digits.empty()) return std::nullopt;
        text_.remove_prefix(digits.size());
        return leading_int(digits);
    }

    LinkageFilter TakeFilter() {
        if (Take('+')) return LinkageFilter::All;
        return Take('-') ? LinkageFilter::Static : LinkageFilter::External;
    }

    bool TakeOnOff() { return !Take('-'); }
    bool IsEmpty() const { return text_.empty(); }
    std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

bool contains(const std::vector<std::string>& list, std::string_view text) {
    return std::ranges::find(list, text) != list.end();
}

void add_name(std::vector<std::string>& list, Argument name) {
    if (!name.IsEmpty()) list.emplace_back(name.text());
}

void set_if_named(std::string& file, Argument name) {
    if (!name.IsEmpty()) file = name.text();
}

void set_if_numbered(int& value, Argument number) {
    value = number.TakeNumber().value_or(value);
}

// -G brings these defines along, and a file that was written with -G on lists them as well.
void add_define(ConfigLayer& layer, Argument define) {
    if (define.text() == kEmbeddedKeywordDefines && contains(layer.defines, define.text())) return;
    add_name(layer.defines, define);
}

void set_sizeof_in_if(CheckerConfig& config, bool on) {
    config.project.options.sizeof_in_if = on;
    if (on && !contains(config.global.defines, kEmbeddedKeywordDefines)) {
        add_define(config.project, Argument(kEmbeddedKeywordDefines));
    }
}

// -FnNAME
void add_special_name(ConfigLayer& layer, Argument argument) {
    const std::optional<int> kind = argument.TakeNumber();
    // -F3die gives kind 3 and the name die; a word that lacks either part is ignored.
    if (kind && !argument.IsEmpty()) layer.special_functions.push_back({std::string(argument.text()), *kind});
}

// -Idirectory | -I-
void add_include_dir(CheckerConfig& config, Argument argument) {
    if (argument.text() == "-") {
        // Clears the global list and records the drop as well, since an emptied list looks the
        // same as one that was never filled. The project's own directories stay.
        config.global.include_dirs.clear();
        config.project.drops_global_include_dirs = true;
    } else if (!argument.IsEmpty()) {
        dir_list_add(config.project.include_dirs, convert_slashes(to_lower(argument.text())));
    }
}

// -Kcn | -Kin | -Krn | -KVn | -KOn
void set_numbered_option(OptionRecord& options, Argument argument) {
    if (argument.IsEmpty()) return;
    // Skipping the letter after K needs the check for an empty argument above. These letters keep
    // their case: -Kc4 sets the length to 4, while -KC4 has no effect.
    const std::optional<int> number = Argument(argument.text().substr(1)).TakeNumber();
    if (!number) return;
    switch (argument.text().front()) {
    case 'c': options.char_constant_length = *number; break;
    case 'i': options.identifier_length = *number; break;
    case 'r': options.relative_library_paths = *number != 0; break;
    case 'V': options.vendor = *number; break;
    case 'O': options.local_override = *number != 0; break;
    }
}

// Tells how many words the option takes up: 1 with the name joined to it, 2 when the next word is
// the name, or kMissingArgument when there is neither.
int words_used_for_file(Argument argument, std::optional<std::string_view> next) {
    if (!argument.IsEmpty()) return 1;
    return next ? 2 : CheckerConfig::kMissingArgument;
}

// -L[-|+]file
int set_library_output(ConfigLayer& layer, Argument argument, std::optional<std::string_view> next) {
    const bool names_only = argument.Take('+');
    const bool marked = names_only || argument.Take('-');
    // Counted after the sign is taken off, so that -L- alone looks to the next word for its name.
    // A missing name returns before the layer is touched.
    const int used = words_used_for_file(argument, next);
    if (used == CheckerConfig::kMissingArgument) return used;

    if (marked) layer.options.mark_library_definitions = true;
    if (names_only) layer.options.full_symbol_paths = false;
    layer.outputs.library = convert_slashes(used == 1 ? argument.text() : *next);
    layer.options.suppression = Suppression::Warnings;
    return used;
}

// A library description may tell its compiler's dialect by its extension.
void apply_library_extension(CheckerConfig& config, std::string_view library) {
    ConfigLayer& layer = config.project;
    if (ends_with_ignoring_case(library, ".Y")) layer.options.extern_register = true;
    if (ends_with_ignoring_case(library, ".H")) layer.options.pseudo_registers = false;
    if (ends_with_ignoring_case(library, ".G")) set_sizeof_in_if(config, true);
    if (ends_with_ignoring_case(library, ".L")) {
        layer.options.int_is_32_bits = true;
        layer.switches.Set(Switch::LongFields, false);
    }
}

// -llibrary | -l-
int add_library(CheckerConfig& config, Argument argument, std::optional<std::string_view> next) {
    const int used = words_used_for_file(argument, next);
    // The '-' has been counted as a joined name, so -l- uses one word and leaves the next one
    // alone.
    if (argument.text() == "-") {
        config.global.libraries.clear();
        config.project.drops_global_libraries = true;
    } else if (used != CheckerConfig::kMissingArgument) {
        const std::string library = convert_slashes(used == 1 ? argument.text() : *next);
        dir_list_add(config.project.libraries, library);
        apply_library_extension(config, library);
    }
    return used;
}

// -E[file]
void set_preprocess(ConfigLayer& layer, Argument argument) {
    layer.options.preprocess = true;
    set_if_named(layer.outputs.preprocessed, argument);
}

// -M[1][file]
void set_dependencies(ConfigLayer& layer, Argument argument) {
    layer.options.dependencies =
        argument.Take('1') ? DependencyOutput::AllHeaders : DependencyOutput::UserHeaders;
    set_if_named(layer.outputs.preprocessed, argument);
}

// -p[$][=][+|-]file
void set_prototypes(ConfigLayer& layer, Argument argument) {
    // The marks are read in this order only: -p$=+all.h sets the macro flag, omits the first
    // dimension, takes all declarations and names all.h. A later -p without $ clears the macro
    // flag, but the effect of = stays, and -V shares it.
    layer.options.prototype_macro = argument.Take('$');
    if (argument.Take('=')) layer.options.omit_first_dimension = true;
    layer.options.prototype_filter = argument.TakeFilter();
    layer.outputs.prototypes = convert_slashes(argument.text());
}

// -V[$][=][+|-][file]
void set_externs(ConfigLayer& layer, Argument argument) {
    layer.options.extern_output = argument.Take('$') ? ExternOutput::WithExtern : ExternOutput::AsDefined;
    if (argument.Take('=')) layer.options.omit_first_dimension = true;
    layer.options.extern_filter = argument.TakeFilter();
    // Unlike a bare -X, a bare -V clears a name given earlier.
    layer.outputs.externs = convert_slashes(argument.text());
}

// -X[file]
void set_cross_reference(ConfigLayer& layer, Argument argument) {
    layer.options.cross_reference = true;
    set_if_named(layer.outputs.cross_reference, argument);
}

// -R[w][n][:file]
void set_metrics(ConfigLayer& layer, Argument argument) {
    layer.options.metrics_report = true;
    // -Rw20:big.txt sets AllMessages, a threshold of 20 * 1000 = 20000 and the file big.txt. A
    // zero or absent number keeps the earlier one, but an absent file name goes back to the
    // default.
    if (argument.Take('w')) layer.options.suppression = Suppression::AllMessages;
    if (const int thousands = argument.TakeNumber().value_or(0)) layer.options.metrics_thousands = thousands;
    layer.outputs.metrics = argument.Take(':') && !argument.IsEmpty() ? argument.text() : kDefaultMetricsFile;
}

// -SnNAME
void set_type_name(RequiredTypeNames& types, Argument argument) {
    const std::optional<int> slot = argument.TakeNumber();
    // The number comes straight from the option word, so it is checked before it indexes the
    // array: 0 to 12 are accepted, and a larger one is ignored.
    if (slot && std::cmp_less(*slot, kTypeNameSlots)) set_if_named(types.names[*slot], argument);
}

// A suffix counts on a switch that is turned off too, because that is how a file keeps it meanwhile.
void set_switch(WarningSwitchTable& switches, Switch id, bool on, Argument suffix) {
    switches.Set(id, on);
    // A bare word resets the first two: -wsig clears the strict flag and -wtys the upper-case one.
    // A bare -wlfb keeps the line count it had.
    if (id == Switch::LostSignificance) {
        switches.strict_significance = suffix.Take('+');
    } else if (id == Switch::StructTypedefs) {
        switches.upper_case_struct_typedefs = !trim(suffix.text()).empty();
    } else if (const std::optional<int> lines = suffix.TakeNumber(); lines && id == Switch::LargeFunctions) {
        switches.large_function_lines = *lines >= 1 ? *lines : kFallbackLargeFunctionLines;
    }
}

// -wn | -w[-]all | -w[-]name[suffix]
void set_warnings(ConfigLayer& layer, Argument argument) {
    // A number is tried first, so -w60 is a limit and not a switch; the word all is tried before
    // the table.
    if (const std::optional<int> limit = argument.TakeNumber()) {
        layer.options.warning_limit = *limit;
        return;
    }
    const bool on = argument.TakeOnOff();
    if (starts_with_ignoring_case(argument.text(), "all")) {
        layer.switches.SetAll(on);
        if (!on) layer.options.suppression = Suppression::AllMessages;
        return;
    }
    // No two names in the table are alike, so at most one row matches; an unknown name changes
    // nothing.
    for (const SwitchInfo& info : all_switches()) {
        if (starts_with_ignoring_case(argument.text(), info.name)) {
            set_switch(layer.switches, info.id, on, Argument(argument.text().substr(kSwitchNameLength)));
        }
    }
}

// In these letters the case tells two options apart, or only the capital is one.
char option_letter(char letter) {
    constexpr std::string_view kCaseMatters = "ELUX";
    // -p and -P both give 'P', while -e and -E stay apart and -x comes back as 'x', which
    // ApplyOption has no case for.
    return kCaseMatters.find(to_upper(letter)) == std::string_view::npos ? to_upper(letter) : letter;
}

}  // namespace

std::string convert_slashes(std::string_view path) {
    std::string converted(path);
    std::ranges::replace(converted, '/', '\\');
    return converted;
}

// Applies one word to the project layer; -I- and -l- also empty a list of the global layer. The
// result is the number of words used, or kMissingArgument, so the caller can tell where the next
// option starts. An unknown letter is ignored and counts as one word.
int CheckerConfig::ApplyOption(std::string_view word, std::optional<std::string_view> next) {
    if (word.size() < 2) return 1;
    Argument argument(word.substr(2));
    OptionRecord& options = project.options;
    switch (option_letter(word[1])) {
    case '3': options.int_is_32_bits = argument.TakeOnOff(); break;
    case 'C': options.nested_comments = argument.TakeOnOff(); break;
    case 'D': add_define(project, argument); break;
    case 'E': set_preprocess(project, argument); break;
    case 'e': set_if_numbered(options.error_limit, argument); break;
    case 'F': add_special_name(project, argument); break;
    case 'G': set_sizeof_in_if(*this, argument.TakeOnOff()); break;
    // The letter turns the feature off, so the sense is reversed: -H clears the flag and -H- sets
    // it.
    case 'H': options.pseudo_registers = !argument.TakeOnOff(); break;
    case 'I': add_include_dir(*this, argument); break;
    case 'J': add_name(project.include_variables, argument); break;
    case 'K': set_numbered_option(options, argument); break;
    case 'L': return set_library_output(project, argument, next);
    case 'l': return add_library(*this, argument, next);
    case 'M': set_dependencies(project, argument); break;
    case 'N': add_name(project.exempt_type_names, argument); break;
    case 'P': set_prototypes(project, argument); break;
    case 'R': set_metrics(project, argument); break;
    case 'S': set_type_name(project.type_names, argument); break;
    case 'T': project.switches.Set(Switch::SuggestStatic, true); break;
    case 'U': add_name(project.undefines, argument); break;
    case 'u': options.incomplete_project = argument.TakeOnOff(); break;
    case 'V': set_externs(project, argument); break;
    case 'W': set_warnings(project, argument); break;
    case 'X': set_cross_reference(project, argument); break;
    case 'Y': options.extern_register = argument.TakeOnOff(); break;
    }
    return 1;
}

}  // namespace checker
