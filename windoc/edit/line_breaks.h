// Inside the editor a LF stands for each line break of a piece of text; outside it, CR LF does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string with_crlf_breaks(std::string_view text);
// Takes CR LF, a bare LF and a bare CR for breaks.
std::string with_lf_breaks(std::string_view text);

// The lines of a file, as the line buffer would load them, with a LF behind each that had a line end.
// Nothing when the file can't be read.
std::optional<std::string> read_text_file(std::string_view path);
