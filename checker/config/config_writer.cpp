// Some words have side effects (-w-all, -L, a library's extension), so the writer applies each word that it
// writes to a configuration of its own. A setting needs a line when that one does not have it yet.
#include "checker/config/config_writer.h"

#include <utility>

namespace checker {
namespace {

// An option that is a letter, with a '-' after it for the opposite. For an inverted one the bare
// letter means false.
struct OnOffOption {
    char letter;
    bool OptionRecord::*value;
    bool inverted;
    const char* description;
};

constexpr OnOffOption kOnOffOptions[] = {
    {'C', &OptionRecord::nested_comments, false, "Nested comments"},
    {'G', &OptionRecord::sizeof_in_if, false, "Allow sizeof in #if"},
    {'3', &OptionRecord::int_is_32_bits, false, "int is 32 bits"},
    {'H', &OptionRecord::pseudo_registers, true, "support psuedo registers"},
    {'Y', &OptionRecord::extern_register, false, "support 'extern register'"},
    {'u', &OptionRecord::incomplete_project, false, "project is incomplete"},
};

std::string filter_sign(LinkageFilter filter) {
    if (filter == LinkageFilter::External) return "";
    return filter == LinkageFilter::All ? "+" : "-";
}

// What a switch carries besides on and off. LargeFunctions always has a suffix, its line limit;
// the other two have one only while their extra flag is set.
std::string switch_suffix(const WarningSwitchTable& switches, Switch id) {
    if (id == Switch::LargeFunctions) return std::to_string(switches.large_function_lines);
    if (id == Switch::StructTypedefs && switches.upper_case_struct_typedefs) return "U";
    if (id == Switch::LostSignificance && switches.strict_significance) return "+";
    return "";
}

// Compares `wanted_` with `replay_`, which stands for what a reader would have after the words
// written so far. Each word changes both the text and the replay, so a setting that an earlier
// word brought along is not written twice, and one that it upset is put right.
class OptionWriter {
public:
    enum class Level { Global, Project };

    // A project marked as a local override writes its numbers, on/off options and switches even
    // where they equal the global ones, so later changes to the global file don't reach them.
    OptionWriter(const ConfigLayer& wanted, const ConfigLayer& below, Level level)
        : wanted_(wanted), level_(level), forced_(level == Level::Project && wanted.options.local_override) {
        // The replay must start where a reader of the file starts: from the values of the layer
        // below, without its lists.
        replay_.project = below.InheritedValues();
        replay_.project.options.omit_first_dimension = false;
    }

    // Works once, on a temporary, since the text is moved out and the replay is used up. The order
    // of the sections is part of the result: each one is compared with what the earlier ones left,
    // and the switches come last because report words can affect the suppression they look at.
    std::string WriteOptions() && {
        WriteNumbers();
        WriteOnOffOptions(forced_);
        WriteLists();
        WritePrototypes();
        WriteTypeNames();
        WriteReports();
        WriteSwitches();
        return std::move(text_);
    }

private:
    const ConfigLayer& written() const { return replay_.project; }

    // True if at least one of the given settings differs from the replay. It has to be asked again
    // after each word, as the answer changes.
    template <class... T>
    bool Lacks(T OptionRecord::*... values) const {
        return ((wanted_.options.*values != written().options.*values) || ...);
    }
    bool Lacks(std::string OutputNames::*name) const {
        return wanted_.outputs.*name != written().outputs.*name;
    }

    // The title appears with the first word, so an empty section leaves no trace.
    void BeginSection(std::string_view title) { heading_ = "\r\n# " + std::string(title) + "\r\n"; }
    void WriteHeading() { text_ += std::exchange(heading_, {}); }

    // All words must pass through here, or the replay falls out of step with the text. The comment
    // is kept from ApplyOption, as ReadFile would cut it off before applying the line.
    void WriteWord(const std::string& word, const std::string& comment = {}) {
        replay_.ApplyOption(word);
        WriteHeading();
        text_ += word + comment + "\r\n";
    }

    template <class T>
    void WriteNumber(const char* prefix, T OptionRecord::*value, const std::string& description,
                     bool forced) {
        if (!forced && !Lacks(value)) return;
        WriteWord(prefix + std::to_string(wanted_.options.*value), "\t\t# " + description);
    }

    void WriteNumbers() {
        BeginSection("Configuration options");
        // Written at once, so this section shows even when it has no words, and the text always
        // begins with the empty line that ends the file's header.
        WriteHeading();
        WriteNumber("-KO", &OptionRecord::local_override, "Project has overriden DOVIK.CFG", forced_);
        // The global file names the vendor even when it is the default one.
        WriteNumber("-KV", &OptionRecord::vendor, "Compiler vendor", forced_ || level_ == Level::Global);
        WriteNumber("-Kc", &OptionRecord::char_constant_length, "Character constant length", forced_);
        WriteNumber("-Ki", &OptionRecord::identifier_length, "Identifier length", forced_);
        WriteNumber("-Kr", &OptionRecord::relative_library_paths, "Relative library paths", forced_);
        WriteNumber("-w", &OptionRecord::warning_limit, "Warning limit", forced_);
        WriteNumber("-e", &OptionRecord::error_limit, "Error limit", forced_);
    }

    void WriteOnOffOptions(bool forced) {
        for (const OnOffOption& option : kOnOffOptions) {
            if (forced || Lacks(option.value)) print_switch_option(option);
        }
    }

    void print_switch_option(const OnOffOption& option) {
        // An inverted option has its bare letter for false: pseudo_registers on gives "-H-" and
        // off gives "-H", while nested_comments on gives "-C".
        const bool plain = wanted_.options.*option.value != option.inverted;
        WriteWord(std::string{'-', option.letter} + (plain ? "" : "-"),
                  std::string("\t\t# ") + option.description);
    }

    // Entries are not compared with the replay, because a layer's lists start empty and hold only
    // its own additions.
    void WriteList(std::string_view title, const std::string& prefix, const std::vector<std::string>& list,
                   bool drops_global = false) {
        BeginSection(title);
        // The word that drops the global list goes ahead of the layer's own entries.
        if (drops_global) WriteWord(prefix + "-");
        for (const std::string& entry : list) {
            // An empty entry would leave a bare prefix, and a bare "-l" is a word that still wants
            // its file.
            if (!entry.empty()) WriteWord(prefix + entry);
        }
    }

    void WriteLists() {
        WriteList("Defines", "-D", wanted_.defines);
        WriteList("Undefines", "-U", wanted_.undefines);
        WriteList("Include Environment Variables", "-J", wanted_.include_variables);
        WriteList("Include Directories", "-I", wanted_.include_dirs, wanted_.drops_global_include_dirs);
        WriteList("Libraries and Directories", "-l", wanted_.libraries, wanted_.drops_global_libraries);
        // Not forced this time, even for an override: all options were written once already, and
        // only those that now differ need repeating.
        WriteOnOffOptions(false);  // those that a library's extension has just changed
        WriteList("Type Names to Ignore", "-N", wanted_.exempt_type_names);

        BeginSection("Special Function Names");
        for (const SpecialFunction& function : wanted_.special_functions) {
            // The number runs straight into the name, which works because a C name can't begin
            // with a digit. "-F0exit" never returns, and "-F129scanf" is kind 0x80 + 1, with the
            // format as argument 1.
            WriteWord("-F" + std::to_string(function.kind) + function.name);
        }
    }

    void WriteTypeNames() {
        BeginSection("Required Type Names");
        for (std::size_t slot = 0; slot < kTypeNameSlots; ++slot) {
            const std::string& name = wanted_.type_names.names[slot];
            // Slot 3 with the name "T" gives "-S3T"; a name that has been emptied gives just
            // "-S3".
            if (name != written().type_names.names[slot]) WriteWord("-S" + std::to_string(slot) + name);
        }
    }

    void WriteReports() {
        const OptionRecord& options = wanted_.options;
        BeginSection("Reports");
        if (options.preprocess && (Lacks(&OptionRecord::preprocess) || Lacks(&OutputNames::preprocessed))) {
            WriteWord("-E" + wanted_.outputs.preprocessed);
        }
        if (Lacks(&OptionRecord::dependencies) || Lacks(&OutputNames::preprocessed)) {
            // -E and -M share one output name. With preprocessing on, the -E word carries it and
            // -M goes without.
            WriteWord((options.dependencies == DependencyOutput::AllHeaders ? "-M1" : "-M") +
                      (options.preprocess ? "" : wanted_.outputs.preprocessed));
        }
        if (Lacks(&OptionRecord::cross_reference) || Lacks(&OutputNames::cross_reference)) {
            WriteWord("-X" + wanted_.outputs.cross_reference);
        }
        WriteExterns();
        WriteLibraryOutput();
        WriteMetrics();
    }

    // One word holds all four settings, so a difference in any of them writes the whole word. With
    // extern, the omission, all functions and the file x.h, it is "-V$=+x.h".
    void WriteExterns() {
        const OptionRecord& options = wanted_.options;
        if (!Lacks(&OptionRecord::extern_output, &OptionRecord::extern_filter,
                   &OptionRecord::omit_first_dimension) &&
            !Lacks(&OutputNames::externs)) {
            return;
        }
        WriteWord(std::string(options.extern_output == ExternOutput::WithExtern ? "-V$" : "-V") +
                  (options.omit_first_dimension ? "=" : "") + filter_sign(options.extern_filter) +
                  wanted_.outputs.externs);
    }

    void WriteLibraryOutput() {
        const OptionRecord& options = wanted_.options;
        // Suppression counts only while a library is being made; on its own it is left to the
        // metrics word or to -w-all.
        if (!Lacks(&OutputNames::library) &&
            !Lacks(&OptionRecord::mark_library_definitions, &OptionRecord::full_symbol_paths) &&
            !(options.MakingLibrary() && Lacks(&OptionRecord::suppression))) {
            return;
        }
        const char* prefix = !options.full_symbol_paths         ? "-L+"
                             : options.mark_library_definitions ? "-L-"
                                                                : "-L";
        WriteWord(prefix + wanted_.outputs.library);
    }

    void WriteMetrics() {
        const OptionRecord& options = wanted_.options;
        // With a report wanted, -Rw can ask for the silence as well. WriteSwitches checks the
        // replay again and adds -w-all only if the silence is still lacking.
        const bool silences = options.metrics_report && LacksSilence();
        if (!silences && !Lacks(&OptionRecord::metrics_report, &OptionRecord::metrics_thousands) &&
            !Lacks(&OutputNames::metrics)) {
            return;
        }
        // A threshold of 0 is left out: 5 and m.txt give "-R5:m.txt", 0 gives "-R:m.txt".
        const std::string threshold =
            options.metrics_thousands ? std::to_string(options.metrics_thousands) : "";
        WriteWord((silences ? "-Rw" : "-R") + threshold + ":" + wanted_.outputs.metrics);
    }

    bool LacksSilence() const {
        return wanted_.options.suppression == Suppression::AllMessages && Lacks(&OptionRecord::suppression);
    }

    void WritePrototypes() {
        const OptionRecord& options = wanted_.options;
        // Where there are externs, their word carries the '=' that both share.
        const bool prototypes_carry_equals = options.extern_output == ExternOutput::None;
        // When there are externs, a change of the omission alone doesn't bring a prototype word.
        // If one is written for another reason, it still carries the '='.
        if (!Lacks(&OutputNames::prototypes) &&
            !Lacks(&OptionRecord::prototype_macro, &OptionRecord::prototype_filter) &&
            !(prototypes_carry_equals && Lacks(&OptionRecord::omit_first_dimension))) {
            return;
        }
        BeginSection("Prototype generation");
        WriteWord(std::string(options.prototype_macro ? "-p$" : "-p") +
                  (options.omit_first_dimension ? "=" : "") + filter_sign(options.prototype_filter) +
                  wanted_.outputs.prototypes);
    }

    void WriteSwitches() {
        BeginSection("Warning switches");
        WriteHeading();
        // Must precede the single switches. The word changes other settings too, and the loop then
        // compares each switch with what it left.
        if (LacksSilence()) WriteWord("-w-all", "\t\t# OFF all messages");
        for (const SwitchInfo& info : all_switches()) {
            WriteSwitch(info);
        }
    }

    void WriteSwitch(const SwitchInfo& info) {
        const bool on = wanted_.switches.IsOn(info.id);
        const std::string suffix = switch_suffix(wanted_.switches, info.id);
        // A switch with its "U" or "+" set is written even when nothing differs. LargeFunctions is
        // excepted, as its suffix is never empty and would have it written every time.
        const bool has_sub_flag = !suffix.empty() && info.id != Switch::LargeFunctions;
        // Comparing the suffix too catches a switch that stays on while its line limit goes from
        // 100 to 200.
        const bool differs =
            on != written().switches.IsOn(info.id) || suffix != switch_suffix(written().switches, info.id);
        if (!forced_ && !has_sub_flag && !differs) return;
        WriteWord((on ? "-w" : "-w-") + std::string(info.name) + suffix,
                  (on ? " \t\t# ON " : "\t\t# OFF ") + std::string(info.description));
    }

    // Only a reference, so the configuration must outlive the writer.
    const ConfigLayer& wanted_;
    const Level level_;
    const bool forced_;
    CheckerConfig replay_;
    std::string heading_;
    std::string text_;
};

}  // namespace

std::string global_options_text(const CheckerConfig& config) {
    // The built-in defaults are the level below the global file. A temporary will do for them, as
    // only the constructor reads `below`.
    return OptionWriter(config.global, ConfigLayer{}, OptionWriter::Level::Global).WriteOptions();
}

std::string project_options_text(const CheckerConfig& config) {
    return OptionWriter(config.project, config.global, OptionWriter::Level::Project).WriteOptions();
}

}  // namespace checker
