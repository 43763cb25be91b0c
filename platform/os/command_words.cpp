/*
 * Splits and joins command lines, and turns DOS paths among their words into host paths. quoted
 * and split_command keep the same quoting rule, so a joined line splits into the words it was made
 * from. host_spelling tries one reading after another, from an existing host name through a drive
 * path to a relative file, and returns the word unchanged when none fits.
 */
#include "platform/os/command_words.h"

#include <optional>

#include "platform/os/ascii.h"
#include "platform/os/drives.h"
#include "platform/os/host_names.h"

namespace os {
namespace {

constexpr char kQuote = '"';

std::string quoted(std::string_view word) {
    // An empty word must be quoted, or it would vanish when the line is split.
    if (!word.empty() && word.find_first_of(" \t\r\n\"") == std::string_view::npos) return std::string(word);
    std::string text(1, kQuote);
    for (const char c : word) {
        text.append(c == kQuote ? 2 : 1, c);
    }
    return text + kQuote;
}

std::optional<std::string> with_host_drive(const std::string& word) {
    // A bare drive is what the directory part of a file in its root looks like.
    const std::string text = word.size() == 2 ? word + '\\' : word;
    const size_t colon = text.find(":\\");
    if (colon == std::string::npos || colon == 0 || !is_letter(text[colon - 1])) return std::nullopt;
    const size_t start = colon - 1;
    // The drive letter must begin the word, follow '=' or stand in an option. "-IC:\X" and
    // "dir=C:\X" are converted from the C on, while "abc:\x" is left alone.
    if (start > 0 && text[0] != '-' && text[start - 1] != '=') return std::nullopt;
    const auto path = host_path(text.substr(start));
    if (!path) return std::nullopt;
    return text.substr(0, start) + *path;
}

// A backslash makes a path only where it leads somewhere: it may as well be an escape such as "\n".
std::optional<std::string> as_relative_file(const std::string& word) {
    const auto path = host::resolve(".", split(word, "\\/"));
    if (!path) return std::nullopt;
    // A file that doesn't exist yet counts if the word has a backslash and its directory exists,
    // as an output file out\new.txt may.
    const bool new_file = word.find('\\') != std::string::npos && host::exists(host::parent(*path));
    if (!new_file && !host::exists(*path)) return std::nullopt;
    // Resolving from "." puts "./" in front. sizeof counts the terminating null as well, so 3 - 1
    // = 2 characters are dropped.
    return path->substr(sizeof "./" - 1);
}

}  // namespace

Words split_command(std::string_view line) {
    Words words;
    bool in_word = false;
    bool in_quotes = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!in_quotes && (c == ' ' || c == '\t')) {
            in_word = false;
            continue;
        }
        // An opening quote starts a word too, so "" gives an empty one.
        if (!in_word) words.emplace_back();
        in_word = true;
        if (c != kQuote) {
            words.back() += c;
        } else if (in_quotes && line.substr(i + 1).starts_with(kQuote)) {
            words.back() += line[++i];
        } else {
            // A quote in mid-word only switches the grouping: a"b c"d is the one word ab cd.
            in_quotes = !in_quotes;
        }
    }
    return words;
}

std::string join_command(const Words& words) {
    std::string line;
    for (const std::string& word : words) {
        line += (line.empty() ? "" : " ") + quoted(word);
    }
    return line;
}

std::string as_file_argument(std::string_view name) {
    return (name.find_first_of("-+?@") == 0 ? "./" : "") + std::string(name);
}

std::string host_spelling(std::string_view argument) {
    const std::string word(argument);
    // An existing host name wins over any reading as a DOS path.
    if (word.empty() || host::exists(word)) return word;
    if (const auto converted = with_host_drive(word)) return *converted;
    if (word[0] == '\\') {
        const auto path = host_path(word);
        // Text with a leading backslash may be no path at all, so it is converted only if the file
        // exists. A path with a drive is converted even if it doesn't.
        return path && host::exists(*path) ? *path : word;
    }
    if (word[0] == '-' || word[0] == '/') return word;
    return as_relative_file(word).value_or(word);
}

}  // namespace os
