#include "shell/versions/archive.h"

#include <algorithm>
#include <optional>

#include "platform/os/drives.h"
#include "platform/os/file.h"
#include "winpp/base/file.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace shell {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr char kRcsSuffix[] = ",v";

std::string_view from(std::string_view text, std::size_t position) {
    return text.substr(std::min(position, text.size()));
}

std::string_view after_first_word(std::string_view text) {
    return trim(from(text, text.find_first_of(kBlanks)));
}

// "PATTERN value", with any one character between; for a pattern that ends in '=' also "PATTERN = value".
std::optional<std::string_view> value_after(std::string_view line, std::string_view pattern) {
    if (pattern.ends_with('=')) {
        pattern.remove_suffix(1);
        const std::string_view rest = trim(from(line, pattern.size()));
        if (starts_with_ignoring_case(line, pattern) && rest.starts_with('=')) return trim(rest.substr(1));
    } else if (starts_with_ignoring_case(line, pattern)) {
        return trim(from(line, pattern.size() + 1));
    }
    return std::nullopt;
}

std::optional<std::string> directory_in_path_file(const VersionControlSettings& settings,
                                                  const std::string& working_directory) {
    const std::string text =
        os::read_file(make_full_path(settings.path_file, working_directory)).value_or("");
    for (const std::string& line : split(text, "\r\n")) {
        std::optional<std::string_view> value = value_after(line, settings.path_pattern);
        if (!value) continue;
        if (value->starts_with("$(")) value = from(*value, value->find(')') + 1);
        if (value->empty()) value = ".";
        // As typed, for the directory that may yet be made; the drive as the working file has it.
        std::string directory = canonical_path(make_full_path(*value, working_directory));
        if (os::has_drive_prefix(directory)) directory.front() = working_directory.front();
        return directory;
    }
    return std::nullopt;
}

std::string pvcs_name(const std::string& name) {
    std::string extension = file_extension(name).value_or("");
    extension.resize(2, '_');
    return base_name(name) + '.' + extension + 'v';
}

// RCS takes a path for an archive only when it ends in ",v" or lies in a directory named RCS, so its
// archives are named that way in any archive directory.
std::string archive_name(const VersionControlSettings& settings, const std::string& name) {
    return settings.pvcs_rule ? pvcs_name(name) : name + kRcsSuffix;
}

// An RCS archive made without the suffix serves as well: a second one would go its own way. The working
// file itself is never its own archive.
std::optional<std::string> existing_form(const VersionControlSettings& settings, const std::string& archive,
                                         const std::string& file) {
    if (file_exists(archive)) return archive;
    if (settings.pvcs_rule) return std::nullopt;
    const std::string plain = archive.substr(0, archive.size() - (sizeof kRcsSuffix - 1));
    if (same_path(plain, file) || !file_exists(plain)) return std::nullopt;
    return plain;
}

std::string locker_in(const std::string& line) {
    constexpr std::string_view kLockedBy = "LOCKED BY";
    const std::string upper = to_upper(line);
    const std::string_view rest =
        after_first_word(from(upper, upper.starts_with(kLockedBy) ? kLockedBy.size() : 0));
    std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
    if (word.ends_with(':')) word.remove_suffix(1);
    return std::string(!word.empty() && is_letter(word.front()) ? word : "");
}

}  // namespace

std::string archive_path(const VersionControlSettings& settings, const std::string& file) {
    const std::string working_directory = directory_part(file) + '\\';
    std::optional<std::string> directory;
    if (settings.use_path_file) directory = directory_in_path_file(settings, working_directory);
    // As typed: a new directory gets the name that the user gave it. "." is the file's own directory.
    if (!directory) {
        const std::string& subdirectory = settings.subdirectory;
        directory = subdirectory == "." ? directory_part(file) : working_directory + subdirectory;
    }
    return join_path(*directory, archive_name(settings, file_name_part(file)));
}

// Where RCS itself looks: in the subdirectory, then beside the file. Then where the path control file says.
std::string find_archive_path(const VersionControlSettings& settings, const std::string& file) {
    VersionControlSettings plain = settings;
    plain.use_path_file = false;
    const std::string in_subdirectory = archive_path(plain, file);
    std::vector<std::string> places = {in_subdirectory};
    if (!settings.pvcs_rule) places.push_back(file + kRcsSuffix);
    if (settings.use_path_file) places.push_back(archive_path(settings, file));
    for (const std::string& place : places) {
        if (std::optional<std::string> found = existing_form(settings, place, file)) return *found;
    }
    return settings.use_path_file ? places.back() : in_subdirectory;
}

bool archive_exists(const VersionControlSettings& settings, const std::string& file) {
    return file_exists(find_archive_path(settings, file));
}

ArchiveInfo parse_archive_info(std::string_view report) {
    ArchiveInfo info{split(report, "\r\n")};
    for (const std::string& line : info.lines) {
        if (starts_with_ignoring_case(line, "head") || starts_with_ignoring_case(line, "rev")) {
            if (info.head_revision.empty()) info.head_revision = after_first_word(line);
        } else if (starts_with_ignoring_case(line, "lock")) {
            if (std::string locker = locker_in(line); !locker.empty()) info.locker = std::move(locker);
        }
    }
    return info;
}

bool has_earlier_revision(const VersionControlSettings& settings, std::string_view head_revision) {
    std::vector<int> components;
    for (const std::string& component : split(head_revision, ".")) {
        components.push_back(leading_int(component));
    }
    const std::vector<int> first_revision = {1, settings.pvcs_rule ? 0 : 1};
    return components > first_revision;
}

}  // namespace shell
