/*
 * Changes AUTOEXEC.BAT, _DEFAULT.PIF and SYSTEM.INI, with one public function for each. The text
 * files are read whole into lines, changed in memory and written back after the old file has been
 * copied under another extension. Where the user is asked and says No, the new version is stored
 * under another name, which also counts as success. The helpers that read and write report their
 * own failures, so their callers just pass the result on.
 */
#include "install/system_files.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/os/directory.h"
#include "platform/os/drives.h"
#include "platform/os/profile.h"
#include "winpp/base/file.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace install {
namespace {

using Lines = std::vector<std::string>;

constexpr char kAutoexec[] = "C:\\AUTOEXEC.BAT";
constexpr char kDriver[] = "windpmi.386";
constexpr char kDriverSection[] = "[386enh]";
constexpr char kDefaultPif[] = "_default.pif";
constexpr size_t kLongestPathLine = 119;

// A missing file has no lines.
std::optional<Lines> read_lines(const std::string& path) {
    FileBuff file;
    Lines lines;
    if (file.Open(path).IsMissing()) return lines;
    for (std::string line; file.GetLine(line);) {
        lines.push_back(line);
    }
    // The loop ends in the same way at the end of the file and on an error. The status tells them
    // apart, so that a half-read file is not later written back as if it were whole.
    if (file.status()) return lines;
    tell(format_text("Can't read %s: %s.", path.c_str(), file.status().Text()));
    return std::nullopt;
}

// The last line gets its line end too, since join_texts only puts them between lines.
bool write_lines(const std::string& path, const Lines& lines) {
    return check_written(os::replace_file(path, join_texts(lines, "\r\n") + "\r\n"), path);
}

bool copy_to(const std::string& from, const std::string& to) {
    return check_written(os::copy_file(from, to), to);
}

// Where there is no file there is nothing to keep, and that counts as success.
bool keep_old(const std::string& path, const char* extension) {
    return !file_exists(path) || copy_to(path, set_extension(path, extension));
}

// If the removal fails, both copies stay and the result is false.
bool move_to(const std::string& from, const std::string& to) {
    return copy_to(from, to) && check_written(os::remove_file(from), from);
}

// Where the directories of a line that sets PATH begin.
std::optional<size_t> path_list_start(std::string_view line) {
    // On a blank line the search gives npos. The line's length takes its place, as substr would
    // throw on npos.
    const size_t indent = std::min(line.find_first_not_of(" \t"), line.size());
    for (const std::string_view command : {"SET PATH", "PATH", "@PATH", "SET\tPATH"}) {
        // A blank, tab or '=' must follow the command at once. In "PATHEXT=.COM" the first of them
        // is at 7 and not at 4, so that line doesn't set PATH.
        const size_t end = indent + command.size();
        if (!starts_with_ignoring_case(line.substr(indent), command) ||
            line.find_first_of(" \t=", end) != end)
            continue;
        // "PATH=C:\DOS" gives 5. "PATH=" gives the line's length, which stands for an empty list.
        return std::min(line.find_first_not_of(" \t=", end), line.size());
    }
    return std::nullopt;
}

Lines path_entries(const std::string& line) {
    const auto start = path_list_start(line);
    return start ? split(line.substr(*start), ";") : Lines();
}

// What any other entry, such as ".", stands for has nothing to do with the setup's own current directory.
bool is_absolute(std::string_view entry) {
    return os::has_drive_prefix(entry) && entry.substr(2).starts_with('\\');
}

// Goes by the last name alone, in any case and whatever directory it is in, so D:\TOOLS\DOVIK
// counts too.
bool is_earlier_installation(const std::string& entry) {
    return is_absolute(trim(entry)) &&
           equal_ignoring_case(file_name_part(canonical_path(trim(entry))), "DOVIK");
}

// An entry of an earlier installation is replaced where it stands, which keeps its place in the
// search order. Failing that, the directory goes behind the last line that sets PATH, because a
// line further up could be overridden by it.
void add_to_path(Lines& lines, const std::string& directory) {
    std::string* last_path_line = nullptr;
    for (std::string& line : lines) {
        if (!path_list_start(line)) continue;
        last_path_line = &line;
        Lines entries = path_entries(line);
        if (const auto earlier = std::ranges::find_if(entries, is_earlier_installation);
            earlier != entries.end()) {
            *earlier = directory;
            // The text before the first directory is kept as it was but for its case. Only the
            // first matching entry of the first such line is replaced.
            line = to_upper(line.substr(0, *path_list_start(line)) + join_texts(entries, ";"));
            return;
        }
    }
    if (!last_path_line) {
        lines.push_back(format_text("PATH=C:\\DOS;%s", directory.c_str()));
    } else if (last_path_line->size() + directory.size() > kLongestPathLine) {
        // A line of 110 characters and a directory of 10 make 120, above the limit of 119, so a
        // line of its own extends the value set so far. The doubled percent signs are the format's
        // way to write one: SET PATH=%PATH%;C:\DOVIK.
        lines.push_back(format_text("SET PATH=%%PATH%%;%s", directory.c_str()));
    } else {
        *last_path_line = to_upper(*last_path_line + ';' + directory);
    }
}

// The driver's name may stand behind a path, as in device=c:\windows\windpmi.386.
bool loads_driver(const std::string& line) {
    const std::string text = to_lower(trim(line));
    return text.starts_with("device=") && text.find(kDriver) != std::string::npos;
}

}  // namespace

bool update_autoexec_path(const Setup& setup) {
    auto lines = read_lines(kAutoexec);
    if (!lines) return false;
    // If any line already has the directory, nothing is changed and the user isn't asked.
    for (const std::string& line : *lines) {
        for (const std::string& entry : path_entries(line)) {
            if (is_absolute(trim(entry)) && same_path(trim(entry), setup.install_directory)) return true;
        }
    }
    // The lines are changed before the question because both answers write them, Yes to
    // AUTOEXEC.BAT and No to AUTOEXEC.DVN.
    add_to_path(*lines, to_upper(setup.install_directory));
    if (ask("Your AUTOEXEC.BAT file needs to be updated. The current AUTOEXEC.BAT will be saved as "
            "AUTOEXEC.OLD. Proceed?")) {
        // The copy comes first, so AUTOEXEC.BAT is left as it was if it can't be saved.
        return keep_old(kAutoexec, "OLD") && write_lines(kAutoexec, *lines);
    }
    if (!write_lines("C:\\AUTOEXEC.DVN", *lines)) return false;
    tell("The required changes have been written to AUTOEXEC.DVN.");
    return true;
}

bool update_default_pif(const Setup& setup) {
    const std::string brought = join_path(setup.install_directory, kDefaultPif);
    if (!file_exists(brought)) return true;
    const std::string pif = join_path(os::kWindowsDirectory, kDefaultPif);
    if (ask("Your _DEFAULT.PIF needs updating. Your current _DEFAULT.PIF will be saved as _DEFAULT.OLD. "
            "Proceed?")) {
        // With either answer the brought file is moved out of the install directory, so a later
        // run finds nothing to do here.
        return keep_old(pif, "old") && move_to(brought, pif);
    }
    if (!move_to(brought, join_path(os::kWindowsDirectory, "ndefault.pif"))) return false;
    tell("The required _DEFAULT.PIF has been stored as NDEFAULT.PIF in your Windows directory.");
    return true;
}

Update update_system_ini(const Setup& setup) {
    const std::string brought = join_path(setup.install_directory, kDriver);
    if (!file_exists(brought)) return Update::Unchanged;
    const std::string path = join_path(os::kWindowsDirectory, "system.ini");
    auto lines = read_lines(path);
    if (!lines) return Update::Failed;

    auto section = std::ranges::find_if(
        *lines, [](const std::string& line) { return starts_with_ignoring_case(line, kDriverSection); });
    // insert may move all the lines, so section is taken anew from its result and points at the
    // added heading.
    if (section == lines->end()) section = lines->insert(section, kDriverSection);
    // The section runs to the next line that starts with '[', or to the end. A device line in
    // another section doesn't count.
    const auto next_section = std::find_if(section + 1, lines->end(),
                                           [](const std::string& line) { return line.starts_with('['); });
    if (std::any_of(section, next_section, loads_driver)) return Update::Unchanged;

    // After this insertion section and next_section are no longer valid.
    lines->insert(section + 1, "device=windpmi.386");
    // The driver is put in place before SYSTEM.INI names it, so a failure on the way doesn't leave
    // a line for a driver that isn't there.
    if (!move_to(brought, join_path(os::kSystemDirectory, kDriver)) || !keep_old(path, "dvn") ||
        !write_lines(path, *lines)) {
        return Update::Failed;
    }
    tell("Your previous Windows SYSTEM.INI has been saved as SYSTEM.DVN.");
    return Update::Changed;
}

}  // namespace install
