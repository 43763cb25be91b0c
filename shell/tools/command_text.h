// The text side of a file type's DOS command: the codes in it, and the places that its output names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

// Replaces %D, %F, %b, %e and %f by parts of the full path; "%%" is a percent sign, and any other '%' stays.
// Whatever the path holds, it splits no word and begins no option.
std::string expand_command_codes(std::string_view command, const std::string& path);

struct LogLocation {
    std::string file;  // full, in lower case
    int line = 0;
    int column = 0;  // from 1, or 0 for none

    bool operator==(const LogLocation&) const = default;
};

// From a line such as "Error proj.c 12: ..." or "Warning c:\lib\x.h(7): ...", or the host compilers'
// "a.c:12:5: error: ..." and "a.c:12: warning: ...".
std::optional<LogLocation> find_log_location(std::string_view line, const std::string& directory);

// make's "make[1]: Entering directory '/src/sub'" and "Leaving directory" lines.
struct DirectoryChange {
    bool entering = false;
    std::string directory;  // as make gives it, on the host

    bool operator==(const DirectoryChange&) const = default;
};
std::optional<DirectoryChange> find_directory_change(std::string_view line);

// The host's compilers count a tab as reaching the next multiple of 8 columns, and a character of several
// UTF-8 bytes as one column, or two when it is wide, or none when it combines with the one before. Gives the
// column, from 1, of the byte of the text that such a column means.
int byte_column(std::string_view text, int display_column);

}  // namespace shell
