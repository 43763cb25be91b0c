// Everything the checker can be told, gathered from DOVIK.CFG, a project file and a run's option words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checker/config/dir_list.h"
#include "checker/config/option_record.h"
#include "checker/config/warning_switches.h"
#include "platform/os/status.h"

namespace checker {

// A function named by -F. Kind 0 never returns; kind n is like printf with the format as argument n;
// kind kScanfFamily + n is like scanf.
struct SpecialFunction {
    static constexpr int kNeverReturns = 0;
    static constexpr int kScanfFamily = 0x80;

    std::string name;
    int kind = kNeverReturns;

    bool operator==(const SpecialFunction&) const = default;
};

// What one level of configuration says: DOVIK.CFG, or a project with the run's words on top.
struct ConfigLayer {
    // A project starts from a copy of the global values, so the project's are the ones in force.
    WarningSwitchTable switches;
    OptionRecord options;
    OutputNames outputs;
    RequiredTypeNames type_names;

    // A project's lists start empty and add to the global ones, so a run uses both.
    std::vector<std::string> defines;  // each NAME or NAME=VALUE, or several joined by ';'
    std::vector<std::string> undefines;
    std::vector<std::string> exempt_type_names;
    std::vector<std::string> include_variables;  // environment variables that list include directories
    std::vector<SpecialFunction> special_functions;
    DirList include_dirs;
    DirList libraries;

    // -I- and -l- have already emptied the global list; these remember to write them again.
    bool drops_global_include_dirs = false;
    bool drops_global_libraries = false;

    // What the layer above starts from: the values, without the lists.
    ConfigLayer InheritedValues() const;

    bool operator==(const ConfigLayer&) const = default;
};

// What CheckerConfig::ReadFile does with the lines that are not option words.
enum class FileLines {
    Ignore,
    AskIfMissing,  // they name the project's files; the user decides about each that does not exist
    AcceptMissing,
};

// The option letters that may follow '/' as well as '-' in each kind of file.
constexpr std::string_view kGlobalFileLetters = "YCG3HIilDdUWwNnSseFfKkJj";
constexpr std::string_view kProjectFileLetters = "YyCcGg3IilDdUuWwNnRrSseFfHPpJjKk";
constexpr std::string_view kProjectCfgLetters = "IilDdWw";

constexpr std::string_view kConfigFileName = "DOVIK.CFG";

// The path with backslashes for its slashes.
std::string convert_slashes(std::string_view path);

// A new configuration holds the built-in defaults. It is a plain value: copy it to try changes out.
class CheckerConfig {
public:
    static constexpr int kMissingArgument = -1;

    // Applies a word such as "-Iinc" to the project layer. Returns the number of words used: 1, or 2 when
    // -l or -L took `next` as its file; kMissingArgument when there was none. Nonsense is ignored.
    int ApplyOption(std::string_view word, std::optional<std::string_view> next = std::nullopt);

    // Reads a file over the project layer; one that can't be opened reads as empty. A read error is reported
    // to the user and kept in `read_status`. Returns true when the user chose to drop a missing file from
    // the project.
    bool ReadFile(std::string_view path, std::string_view slash_letters, FileLines lines = FileLines::Ignore);

    // Starts afresh with DOVIK.CFG as the global layer: the one in `preferred_directory` if it has one, else
    // the one in `program_directory`, which is created when missing. Returns its path.
    std::string LoadDefaults(std::string_view program_directory, std::string_view preferred_directory = {});

    // Each writes what differs from the level below it, and leaves the old file whole when it fails. A
    // configuration that was not read whole is never written: it would put what was lost out of the file.
    [[nodiscard]] bool WriteConfigFile(std::string_view path) const;
    [[nodiscard]] bool WriteProjectFile(std::string_view path) const;

    // The values in force.
    const WarningSwitchTable& Switches() const { return project.switches; }
    const OptionRecord& Options() const { return project.options; }
    const OutputNames& Outputs() const { return project.outputs; }
    const RequiredTypeNames& TypeNames() const { return project.type_names; }

    ConfigLayer global;
    ConfigLayer project;
    std::vector<std::string> files;            // the project's, relative to its directory, in lower case
    std::vector<std::string> header_comments;  // the opening comment of the file last read
    os::Status read_status;                    // the first read error since LoadDefaults

private:
    void NoteReadError(const std::string& path, os::Status status);
};

// Tells the user that an options file, or a project, could not be read.
void report_read_error(const std::string& path, os::Status status);

}  // namespace checker
