// Saved setups: small text files in the team directory, each with the key of its sub-project, a description,
// and entries whose meaning depends on the extension (docs/file-formats.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/queries/field_table.h"
#include "platform/os/status.h"

namespace dbase {

inline constexpr char kHeadingsExtension[] = "~ss";
inline constexpr char kSortExtension[] = "~so";
inline constexpr char kFieldSetupExtension[] = "~se";
inline constexpr char kQueryExtension[] = "~qu";

inline constexpr char kSkipEntry[] = "<skip>";

using Lines = std::vector<std::string>;

struct Setup {
    std::string key;
    std::string description;
    Lines entries;
    std::string path;
};

using SetupList = std::vector<Setup>;

// Lines end in CR LF or LF, and a ^Z ends the text.
Lines split_lines(std::string_view text);
std::string join_lines(const Lines& lines);

// None without a second line.
std::optional<Setup> parse_setup(std::string_view text);
os::Result<Setup> read_setup(const std::string& path);
os::Status write_setup(const Setup& setup);

// Those of the sub-project that can be read, sorted by description.
SetupList LoadSetupList(std::string_view extension, std::string_view key);
// The place of the first with exactly that description.
std::optional<int> find_setup(const SetupList& setups, std::string_view description);

// Over the sub-project's setup of that description, or else as a new file. Returns the path.
os::Result<std::string> save_setup(std::string_view extension, const std::string& key,
                                   const std::string& description, const Lines& entries);

// Whether the path is that of a file with the extension, right in the team directory.
bool is_setup_path(std::string_view path, std::string_view extension);

// Entries with a position that the field table lacks are dropped.
Columns read_setup_columns(const Lines& entries, int default_value = 0);
Lines column_entries(const Columns& columns);

}  // namespace dbase
