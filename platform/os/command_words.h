// Command lines and their words. No shell ever sees them: only blanks and double quotes mean anything.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace os {

using Words = std::vector<std::string>;

// Double quotes group a word; between them, two in a row stand for one.
Words split_command(std::string_view line);
// The line that splits into exactly these words.
std::string join_command(const Words& words);

// A relative file name in a form that no program takes for an option.
std::string as_file_argument(std::string_view name);

// The word as a host program needs it, if it is a DOS path (also behind "-x" or "name=") or names a file of
// the host's current directory in another case. Any other word stays as it is.
std::string host_spelling(std::string_view word);

}  // namespace os
