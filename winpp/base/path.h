// DOS paths as plain texts. The file name is what follows the last '\'; its extension is what follows its
// first '.'. Nothing here cuts a path: one that has grown too long is refused when it is used.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/os/status.h"

std::string file_name_part(std::string_view path);
// None when the name has no '.'.
std::optional<std::string> file_extension(std::string_view path);
// Up to the last '\' and without it ("C:" for "C:\X"); the whole path when it has none.
std::string directory_part(std::string_view path);
// The file name without its extension.
std::string base_name(std::string_view path);

// The path with that extension, which may be given with or without its '.'.
[[nodiscard]] std::string set_extension(std::string_view path, std::string_view extension);

// The name in the directory, with the default extension when it has none. An empty directory is the
// current one.
[[nodiscard]] std::string join_path(std::string_view directory, std::string_view name,
                                    std::string_view default_extension = {});

// An absolute path for the name, taken from the directory (itself perhaps relative) or the current one.
[[nodiscard]] std::string make_full_path(std::string_view name, std::string_view directory = {},
                                         std::string_view default_extension = {});

// Absolute and without "." and "..", its case unchanged. A path that has no such form comes back as it is.
[[nodiscard]] std::string canonical_path(std::string_view path);

// Whether two paths, however spelled, have the same canonical form.
bool same_path(std::string_view a, std::string_view b);

// The file's path as seen from the directory; unchanged when they are on different drives.
[[nodiscard]] std::string relative_path(std::string_view file, std::string_view base_directory);

// A bare drive ("C:", as directory_part gives it) stands for its root.
os::Status change_directory(std::string_view path);

// Makes every missing directory of the path, in upper case.
os::Status make_directories(std::string_view path);

// Makes a directory current for its own lifetime.
class DirectoryChange {
public:
    explicit DirectoryChange(std::string_view path);
    DirectoryChange(const DirectoryChange&) = delete;
    ~DirectoryChange();

    os::Status status() const { return status_; }

private:
    std::string previous_;
    os::Status status_;
};
