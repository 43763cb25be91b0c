#include "shell/tools/command_text.h"

#include "platform/os/command_words.h"
#include "platform/os/drives.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace shell {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

std::optional<std::string> code_value(char code, const std::string& path) {
    switch (code) {
    case 'D': return directory_part(path);
    case 'F': return path;
    case 'b': return base_name(path);
    case 'e': return file_extension(path).value_or("");
    case 'f': return file_name_part(path);
    case '%': return "%";
    default: return std::nullopt;
    }
}

std::string expand_word(std::string_view word, const std::string& path) {
    std::string expanded;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto value =
            word[i] == '%' && i + 1 < word.size() ? code_value(word[i + 1], path) : std::nullopt;
        if (value) {
            expanded += expanded.empty() ? os::as_file_argument(*value) : *value;
            ++i;
        } else {
            expanded += word[i];
        }
    }
    return expanded;
}

}  // namespace

std::string expand_command_codes(std::string_view command, const std::string& path) {
    os::Words words;
    for (const std::string& word : os::split_command(command)) {
        std::string expanded = expand_word(word, path);
        if (!expanded.empty() || word.empty()) words.push_back(std::move(expanded));
    }
    return os::join_command(words);
}

namespace {

// The kinds of message that the host's compilers begin with "file:line[:column]: ".
constexpr std::string_view kHostKinds[] = {": error:", ": fatal error:", ": warning:"};

std::string full_log_path(std::string_view file, const std::string& directory) {
    const std::string name(file);
    const std::string path =
        name.starts_with('/') ? os::dos_path(name).value_or(name) : make_full_path(name, directory);
    return to_lower(canonical_path(path));
}

// Takes ":digits" off the end of the text.
std::optional<int> cut_trailing_number(std::string_view& text) {
    const std::size_t colon = text.rfind(':');
    if (colon == kNone) return std::nullopt;
    const std::string_view digits = text.substr(colon + 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != kNone) return std::nullopt;
    text = text.substr(0, colon);
    return leading_int(digits);
}

std::optional<LogLocation> find_host_location(std::string_view line, const std::string& directory) {
    std::size_t kind = kNone;
    for (const std::string_view marker : kHostKinds)
        kind = std::min(kind, line.find(marker));
    if (kind == kNone) return std::nullopt;
    std::string_view place = line.substr(0, kind);
    const std::optional<int> last = cut_trailing_number(place);
    if (!last) return std::nullopt;
    const std::optional<int> first = cut_trailing_number(place);
    const int number = first.value_or(*last);
    if (place.empty() || number <= 0) return std::nullopt;
    return LogLocation{full_log_path(place, directory), number, first ? *last : 0};
}

std::optional<LogLocation> find_borland_location(std::string_view line, const std::string& directory) {
    std::size_t keyword = line.find("Error");
    if (keyword == kNone) keyword = line.find("Warning");
    const std::size_t blank = line.find(' ', keyword);
    if (blank == kNone) return std::nullopt;

    const std::string_view rest = line.substr(blank + 1);
    std::size_t cut = rest.find_first_of(" (:");
    if (cut != kNone && rest.substr(cut).starts_with(":\\")) cut = rest.find_first_of(" (:", cut + 1);
    if (cut == kNone || cut == 0) return std::nullopt;
    const int number = leading_int(rest.substr(cut + 1));
    if (number <= 0) return std::nullopt;

    return LogLocation{full_log_path(rest.substr(0, cut), directory), number};
}

}  // namespace

// The host's form goes first: its message text may well hold "Error" or "Warning" too.
std::optional<LogLocation> find_log_location(std::string_view line, const std::string& directory) {
    if (auto location = find_host_location(line, directory)) return location;
    return find_borland_location(line, directory);
}

}  // namespace shell
