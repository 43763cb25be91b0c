/*
 * Stores setups as text files and finds them again by sub-project. The first line of a file is the
 * key, the second the description, and the rest are entries. LoadSetupList reads the files with
 * the extension and keeps those whose key matches, and save_setup searches that list to decide
 * between writing over a file and creating one. The last two functions turn entries into columns
 * and back.
 */
#include "dbase/queries/setups.h"

#include <algorithm>

#include "dbase/store/session.h"
#include "dbase/store/team_files.h"
#include "platform/os/file.h"
#include "winpp/base/path.h"
#include "winpp/base/string_array.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

constexpr char kEndOfText = '\x1A';
// The key and the description.
constexpr std::size_t kHeaderLines = 2;

const std::string& team_directory() {
    return session().team_settings.directory;
}

std::string setup_text(const Setup& setup) {
    // join_lines ends its last line too, so the entries begin on a line of their own. Without
    // entries the second part is empty.
    return join_lines({setup.key, setup.description}) + join_lines(setup.entries);
}

}  // namespace

Lines split_lines(std::string_view text) {
    Lines lines;
    text = text.substr(0, text.find(kEndOfText));
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // Comes before the CR is cut off, because the length has to count it. The last line may
        // have no LF: in "a\nb" the first step removes 2 characters, and the second 1 and not 2.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

std::string join_lines(const Lines& lines) {
    // An empty list gives an empty text, not a lone line end, which would read back as one empty
    // line.
    return lines.empty() ? std::string() : join_texts(lines, "\r\n") + "\r\n";
}

std::optional<Setup> parse_setup(std::string_view text) {
    const Lines lines = split_lines(text);
    if (lines.size() < kHeaderLines) return std::nullopt;
    return Setup{lines[0], lines[1], Lines(lines.begin() + kHeaderLines, lines.end())};
}

os::Result<Setup> read_setup(const std::string& path) {
    const os::Result<std::string> text = os::read_file(path);
    if (!text) return text.status();
    std::optional<Setup> setup = parse_setup(*text);
    if (!setup) return os::Error::BadFormat;
    // The path is not in the file's text, and write_setup needs it to know where to write.
    setup->path = path;
    return std::move(*setup);
}

os::Status write_setup(const Setup& setup) {
    return os::replace_file(setup.path, setup_text(setup));
}

SetupList LoadSetupList(std::string_view extension, std::string_view key) {
    StringArray names;
    names.ReadDirectory(join_path(team_directory(), "*", extension));
    // With the stable sort below, this puts setups of equal description in order of file name, so
    // which one find_setup meets first doesn't depend on the directory.
    names.Sort();
    SetupList setups;
    for (const std::string& name : names) {
        os::Result<Setup> setup = read_setup(join_path(team_directory(), name));
        // A file that can't be read or parsed is passed over, and doesn't spoil the list.
        if (setup && equal_ignoring_case(setup->key, key)) setups.push_back(std::move(*setup));
    }
    std::ranges::stable_sort(setups, {}, &Setup::description);
    return setups;
}

std::optional<int> find_setup(const SetupList& setups, std::string_view description) {
    const auto found = std::ranges::find(setups, description, &Setup::description);
    if (found == setups.end()) return std::nullopt;
    return static_cast<int>(found - setups.begin());
}

os::Result<std::string> save_setup(std::string_view extension, const std::string& key,
                                   const std::string& description, const Lines& entries) {
    Setup setup{key, description, entries};
    const SetupList existing = LoadSetupList(extension, key);
    const std::optional<int> same = find_setup(existing, description);
    // The comparison is exact, so a description that differs only in case makes a new file.
    if (!same) return create_timed_file(team_directory(), extension, setup_text(setup));
    setup.path = existing[*same].path;
    if (const os::Status written = write_setup(setup); !written) return written;
    return setup.path;
}

bool is_setup_path(std::string_view path, std::string_view extension) {
    const std::string name = file_name_part(path);
    // The path is built again from the bare name and compared: for a file in a subdirectory the
    // rebuilt path lacks that directory, and the test fails.
    return is_plain_file_name(name) && equal_ignoring_case(file_extension(name).value_or(""), extension) &&
           same_path(path, join_path(team_directory(), name));
}

Columns read_setup_columns(const Lines& entries, int default_value) {
    Columns columns;
    for (const std::string_view entry : entries) {
        // The number before the tab is the field and the one after it the value: "12\t300" gives
        // field 12 with value 300, and "12" alone gets default_value.
        const int field = leading_int(entry);
        const std::size_t tab = entry.find('\t');
        if (entry == kSkipEntry) {
            columns.emplace_back();
        } else if (!trim(entry).empty() && field >= 0 && field < kFieldTableSize) {
            columns.push_back(
                {field, tab == entry.npos ? default_value : leading_int(entry.substr(tab + 1))});
        }
    }
    return columns;
}

// Writes the value even when it is 0, so that a reader's default_value never replaces it.
Lines column_entries(const Columns& columns) {
    Lines entries;
    for (const Column& column : columns)
        entries.push_back(column.IsSkip() ? kSkipEntry : format_text("%d\t%d", column.field, column.value));
    return entries;
}

}  // namespace dbase
