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

    bool operator==(const LogLocation&) const = default;
};

// From a line such as "Error proj.c 12: ..." or "Warning c:\lib\x.h(7): ...".
std::optional<LogLocation> find_log_location(std::string_view line, const std::string& directory);

}  // namespace shell
