// Reading and writing DOVIK.CFG and project files.
#include "checker/config/checker_config.h"

#include "checker/config/config_writer.h"
#include "winpp/base/file.h"
#include "winpp/base/message.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace checker {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kNewFileGreeting =
    "# The checker's settings for all projects; Lint Options rewrites this file.\r\n"
    "# Each line holds one option word. The help lists them.\r\n";

std::string standard_header(std::string_view name) {
    return "# " + std::string(name) + "\r\n# Windows Version\r\n";
}

bool is_blank(char c) {
    return kBlanks.find(c) != std::string_view::npos;
}

// A '#' that follows another character directly belongs to the word.
std::string_view without_comment(std::string_view line) {
    // Starting at 1 leaves a line that begins with '#' whole, for HeaderScanner to recognise.
    // Where only blanks precede the '#', the search returns npos, and adding 1 wraps to 0, which
    // gives an empty line.
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '#' && is_blank(line[i - 1]))
            return line.substr(0, line.find_last_not_of(kBlanks, i - 1) + 1);
    }
    return line;
}

// The line must not be empty. A '/' counts only before one of the given letters, because a file
// name may begin with it too.
bool is_option_word(std::string_view line, std::string_view slash_letters) {
    return line[0] == '-' ||
           (line[0] == '/' && line.size() > 1 && slash_letters.find(line[1]) != std::string_view::npos);
}

bool can_begin_file_name(char c) {
    return c != '#' && c != '-' && !is_blank(c);
}

// Follows a file from its start to tell which comment lines are its header.
class HeaderScanner {
public:
    // Must see each line in turn. Empty lines at the top are passed over, but once the header has
    // begun an empty line ends it.
    bool IsHeaderLine(std::string_view line) {
        const bool comment = line.starts_with('#');
        if (started_ && !comment) ended_ = true;
        if (!line.empty()) started_ = true;
        return comment && !ended_;
    }

private:
    bool started_ = false;
    bool ended_ = false;
};

bool user_keeps_missing_file(const std::string& path) {
    return show_message("Load Project", Buttons::YesNo,
                        "The file %s does not exist. Retain it in the project anyway?",
                        path.c_str()) == Answer::Yes;
}

}  // namespace

void report_read_error(const std::string& path, os::Status status) {
    show_message("Dovik", Icon::Stop, "Can't read %s: %s.", to_lower(path).c_str(), status.Text());
}

ConfigLayer ConfigLayer::InheritedValues() const {
    return {.switches = switches, .options = options, .outputs = outputs, .type_names = type_names};
}

bool CheckerConfig::ReadFile(std::string_view path, std::string_view slash_letters, FileLines lines) {
    // This setting is not inherited but starts off in each file. OptionWriter begins its replay
    // the same way; if the two differed, a needed '=' could be left out of a file.
    project.options.omit_first_dimension = false;
    header_comments.clear();
    const std::string full_path = canonical_path(make_full_path(path));
    // Names in the file are relative to its own directory, not to the current one.
    const std::string directory = directory_part(full_path);
    FileBuff file;
    if (const os::Status opened = file.Open(full_path, {.share = os::Share::DenyWrite}); !opened) {
        // A file that isn't there reads as empty; one that is there, but can't be opened, has not been read.
        if (!opened.IsMissing()) NoteReadError(full_path, opened);
        return false;
    }

    HeaderScanner header;
    bool dropped = false;
    for (std::string whole_line; file.GetLine(whole_line);) {
        const std::string_view line = without_comment(whole_line);
        // The uncut line is kept, so that WriteProjectFile can give it back as it was.
        if (header.IsHeaderLine(line)) header_comments.push_back(whole_line);
        if (line.empty()) continue;
        if (is_option_word(line, slash_letters)) {
            ApplyOption(line);
        } else if (lines != FileLines::Ignore && can_begin_file_name(line[0])) {
            const std::string source = canonical_path(make_full_path(convert_slashes(trim(line)), directory));
            // The order of the tests means that the user is asked only about a file that is
            // missing, and only under AskIfMissing. Accepted names are added to `files`, which
            // this function doesn't clear first.
            if (lines == FileLines::AcceptMissing || file_exists(source) || user_keeps_missing_file(source)) {
                files.push_back(to_lower(relative_path(source, directory)));
            } else {
                dropped = true;
            }
        }
    }
    // GetLine stops at the end and at an error alike, and only the status tells them apart. What
    // was read before an error stays applied, but the noted status bars both Write functions from
    // replacing the file.
    if (const os::Status read = file.status(); !read) NoteReadError(full_path, read);
    return dropped;
}

void CheckerConfig::NoteReadError(const std::string& path, os::Status status) {
    report_read_error(path, status);
    // Once a failure is stored the test is false, so later ones are shown but don't replace it.
    if (read_status) read_status = status;
}

std::string CheckerConfig::LoadDefaults(std::string_view program_directory,
                                        std::string_view preferred_directory) {
    *this = {};
    std::string path = join_path(preferred_directory, kConfigFileName);
    if (preferred_directory.empty() || !file_exists(path))
        path = join_path(program_directory, kConfigFileName);
    // The configuration was reset above, so the new file records the built-in defaults.
    if (!file_exists(path)) {
        // Where it can't be made the defaults, which are all it would hold, still apply.
        static_cast<void>(os::replace_file(
            path,
            std::string(kNewFileGreeting) + standard_header(kConfigFileName) + global_options_text(*this)));
    }
    ReadFile(path, kGlobalFileLetters);
    // ReadFile always fills the project layer, so the result moves to the global one. The project
    // must then be assigned anew, as the move leaves its contents unspecified.
    global = std::move(project);
    project = global.InheritedValues();
    return path;
}

// Writes the global layer only, under the standard header. The header_comments may come from a
// project read since and are not used.
bool CheckerConfig::WriteConfigFile(std::string_view path) const {
    return read_status && static_cast<bool>(os::replace_file(
                              path, standard_header(kConfigFileName) + global_options_text(*this)));
}

bool CheckerConfig::WriteProjectFile(std::string_view path) const {
    if (!read_status) return false;
    // Kept comments take the place of the standard header; adding it to them would make the header
    // grow with each save.
    std::string text = header_comments.empty() ? standard_header(path) : "";
    for (const std::string& comment : header_comments) {
        text += comment + "\r\n";
    }
    // This text opens with an empty line, which ends the header when the file is read back.
    // Without it the section titles would be collected as header comments.
    text += project_options_text(*this);
    if (!files.empty()) text += "\r\n# Files\r\n";
    for (const std::string& name : files) {
        // A name such as "-a.c" must not read back as an option word or a comment.
        text += (can_begin_file_name(name[0]) ? "" : ".\\") + name + "\r\n";
    }
    return static_cast<bool>(os::replace_file(path, text));
}

}  // namespace checker
