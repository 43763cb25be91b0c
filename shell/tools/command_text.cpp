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

std::optional<LogLocation> find_log_location(std::string_view line, const std::string& directory) {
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

    const std::string file(rest.substr(0, cut));
    const std::string path =
        file.starts_with('/') ? os::dos_path(file).value_or(file) : make_full_path(file, directory);
    return LogLocation{to_lower(canonical_path(path)), number};
}

}  // namespace shell
