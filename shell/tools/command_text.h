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

}  // namespace shell
