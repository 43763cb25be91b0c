// What directories hold: attributes, wildcard search, making, renaming and removing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/status.h"

namespace os {

// Equal for all paths and links that lead to one file.
struct FileId {
    uint64_t device = 0;
    uint64_t number = 0;
    auto operator<=>(const FileId&) const = default;
};

struct FileInfo {
    std::string name;  // as the host spells it
    uint64_t size = 0;
    int64_t modified = 0;  // as os::now()
    FileId id;
    bool is_directory = false;
    bool is_read_only = false;
    bool is_hidden = false;  // the name begins with '.'
};

Result<FileInfo> file_info(std::string_view path);

// Ignores case. '*' is any run and '?' any one character; "*.*" matches names without a '.' too, and
// "*." only those.
bool matches_wildcard(std::string_view name, std::string_view pattern);

// The files and directories that match a path with wildcards in its last name, sorted by name. Never
// "." or "..", nor a name that would lead to another file.
Result<std::vector<FileInfo>> find_files(std::string_view pattern);

// The new directory is spelled as given.
Status make_directory(std::string_view path);

// A read-only file is refused.
Status remove_file(std::string_view path);

// Fails with Exists rather than overwrite.
Status rename_file(std::string_view from, std::string_view to);

// Makes what was made, renamed or removed in the directory last through a crash.
Status flush_directory(std::string_view path);

Status set_read_only(std::string_view path, bool read_only);
Status set_modified_time(std::string_view path, int64_t time);

}  // namespace os
