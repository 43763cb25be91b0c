/*
 * Prepares the command line of a DOS command and makes sense of what the command prints. For the
 * output, find_directory_change tells where make is working, find_log_location resolves the file
 * names of messages against the directory it is given, and byte_column turns a compiler's column
 * into a place in the line's bytes. Nothing is remembered between calls, so the caller has to
 * carry the current directory from line to line.
 */
#include "shell/tools/command_text.h"

#include <algorithm>
#include <span>

#include "platform/os/command_words.h"
#include "platform/os/drives.h"
#include "windoc/text/text_encoding.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace shell {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The letters are case-sensitive. An unknown code gives no value and stays in the text, while a
// known one may give an empty string, as %e does for a file without an extension, and then
// disappears.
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
            // Only a value at the start of the word could turn it into an option, so that is where
            // as_file_argument is applied. In "-o%b" the start is already fixed and the value goes
            // in as it is.
            expanded += expanded.empty() ? os::as_file_argument(*value) : *value;
            // Steps over the code's letter, so "%%D" gives a percent sign and a D, not the
            // directory. Inserted text is not searched for codes again.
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
    // Splitting comes before expanding, so blanks in the path can't break a word in two.
    for (const std::string& word : os::split_command(command)) {
        std::string expanded = expand_word(word, path);
        // A word that its codes leave empty is dropped, but one that was already empty in the
        // command is an argument and stays.
        if (!expanded.empty() || word.empty()) words.push_back(std::move(expanded));
    }
    return os::join_command(words);
}

namespace {

// The kinds of message that the host's compilers begin with "file:line[:column]: ".
constexpr std::string_view kHostKinds[] = {": error:", ": fatal error:", ": warning:"};

std::string full_log_path(std::string_view file, const std::string& directory) {
    const std::string name(file);
    // A name from the root is a host path and is turned into a drive path where one exists;
    // anything else is completed with the directory.
    const std::string path =
        name.starts_with('/') ? os::dos_path(name).value_or(name) : make_full_path(name, directory);
    return to_lower(canonical_path(path));
}

// Takes ":digits" off the end of the text.
std::optional<int> cut_trailing_number(std::string_view& text) {
    const std::size_t colon = text.rfind(':');
    if (colon == kNone) return std::nullopt;
    const std::string_view digits = text.substr(colon + 1);
    // Without this test the colon of a drive, as in "c:\a.c", would be cut off as if a number
    // followed.
    if (digits.empty() || digits.find_first_not_of("0123456789") != kNone) return std::nullopt;
    // The text is shortened only on success, so a failed cut leaves the file name whole.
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
    // When neither word was found, the search starts at the end of the text and finds nothing,
    // which ends the function below.
    const std::size_t blank = line.find(' ', keyword);
    if (blank == kNone) return std::nullopt;

    const std::string_view rest = line.substr(blank + 1);
    std::size_t cut = rest.find_first_of(" (:");
    // Passes over a drive's colon. In "c:\lib\x.h(7):" the first hit is at 1, the next at the
    // bracket at 10, so the file is c:\lib\x.h and the number 7.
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

std::optional<DirectoryChange> find_directory_change(std::string_view line) {
    constexpr std::string_view kEntering = ": Entering directory ";
    constexpr std::string_view kLeaving = ": Leaving directory ";
    // Covers "make:" as well as "make[1]:", and keeps similar words in other programs' output from
    // counting.
    if (!line.starts_with("make")) return std::nullopt;
    std::size_t at = line.find(kEntering);
    const bool entering = at != kNone;
    if (!entering) at = line.find(kLeaving);
    if (at == kNone) return std::nullopt;
    std::string_view name = line.substr(at + (entering ? kEntering : kLeaving).size());
    // 'dir', `dir' or, in a UTF-8 locale, the typographic quotes.
    for (const std::string_view open : {"'", "`", "\xE2\x80\x98"}) {
        if (name.starts_with(open)) {
            name.remove_prefix(open.size());
            break;
        }
    }
    // The closing marks are a separate list because a name opened by a backquote ends with an
    // apostrophe. One mark at most is removed from either end, so further quotes remain part of
    // the name.
    for (const std::string_view close : {"'", "\xE2\x80\x99"}) {
        if (name.ends_with(close)) {
            name.remove_suffix(close.size());
            break;
        }
    }
    if (name.empty()) return std::nullopt;
    return DirectoryChange{entering, std::string(name)};
}

namespace {

// Both ends belong to the range.
struct CharacterRange {
    char32_t first;
    char32_t last;
};

// gcc gives no column to a combining mark and two to a wide character, East Asian or an emoji.
constexpr CharacterRange kCombining[] = {{0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
                                         {0x200B, 0x200F}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F},
                                         {0xFE20, 0xFE2F}};
constexpr CharacterRange kWide[] = {
    {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},  {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},  {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD}};

bool is_in(char32_t character, std::span<const CharacterRange> ranges) {
    return std::ranges::any_of(ranges, [character](const CharacterRange& range) {
        return character >= range.first && character <= range.last;
    });
}

// The character of well-formed UTF-8 at the start of the text, and its length in bytes.
std::pair<char32_t, std::size_t> first_character(std::string_view text) {
    // The text must not be empty and must be valid UTF-8, as the bytes after the first are read
    // without a check.
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. E2 80 98 starts with 2, becomes 0x80 and ends as 0x2018.
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t n = 1; n < length; ++n) {
        character = character << 6 | (static_cast<unsigned char>(text[n]) & 0x3F);
    }
    return {character, length};
}

}  // namespace

// A byte that is no UTF-8 is one column, as the compilers count it.
int byte_column(std::string_view text, int display_column) {
    constexpr int kTabStop = 8;
    // Decided for the whole text: a single invalid sequence makes every byte count as a character
    // of its own.
    const bool utf8 = read_as_utf8(text).is_valid;
    int column = 1;
    for (std::size_t i = 0; i < text.size();) {
        const auto [character, length] =
            utf8 ? first_character(text.substr(i))
                 : std::pair{char32_t{static_cast<unsigned char>(text[i])}, std::size_t{1}};
        const int width = is_in(character, kCombining) ? 0 : is_in(character, kWide) ? 2 : 1;
        // A combining mark belongs to the character before it.
        if (width > 0 && column >= display_column) return static_cast<int>(i) + 1;
        // A tab leads to the column after the next multiple of 8: from column 1 or 4 to 9, from 9
        // to 17. So in a tab followed by x, display column 9 is byte 2.
        column = character == '\t' ? (column - 1) / kTabStop * kTabStop + kTabStop + 1 : column + width;
        i += length;
    }
    // Beyond the end, each further column counts as one byte: for "ab" and display column 5,
    // column has reached 3 and the result is 2 + 1 + 2 = 5.
    return static_cast<int>(text.size()) + 1 + std::max(0, display_column - column);
}

}  // namespace shell
