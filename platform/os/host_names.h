// The host's side of a path, for this layer's own use: case-blind lookup, and renaming.
#pragma once

#include <dirent.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/status.h"

namespace os::host {

// Where a DOS path leads on the host. A file in the shared directory (drives.h) must be opened, and its
// attributes changed, without following a link that may have appeared since it was looked at.
struct HostFile {
    std::string path;
    bool is_shared = false;        // it lies below the shared directory
    bool holds_shared = false;     // what it holds does: it is the shared directory, or lies below it
    std::string shared_directory;  // the host's path of the shared directory, when it holds_shared
};
Result<HostFile> locate_file(std::string_view path);

// Every file and directory that this layer makes passes here, the moment it is made. Below the shared
// directory it is the team's, whatever the umask of its maker: the group may read and write it, and enter
// a directory, which also passes its group on to what is made in it (setgid). Others get no more than the
// shared directory itself grants them. Elsewhere it keeps what the umask gave it.
Status settle_new_entry(int descriptor, const HostFile& file);

// Without following a final symbolic link.
bool exists(const std::string& path);

// Nobody has write permission.
bool is_read_only(unsigned mode);

// The outcome of a host call that returns 0 on success.
Status status_of(int result);
// Why a call on the path has just failed; tells a missing file from a missing directory.
Error error_for(const std::string& path);

// The path without its last name; "/" has itself as its parent.
std::string parent(const std::string& path);
std::string join(const std::string& directory, std::string_view name);

// $XDG_DATA_HOME, or its default. Empty for a user without a home.
std::string data_home();
// With all that are missing above it. A failure shows when the directory is used.
void make_private_directories(const std::string& path);

// An open directory, closed also when memory runs out while it is read.
struct DirectoryCloser {
    void operator()(DIR* stream) const { ::closedir(stream); }
};
using DirectoryStream = std::unique_ptr<DIR, DirectoryCloser>;
inline DirectoryStream open_directory(const std::string& path) {
    return DirectoryStream(::opendir(path.c_str()));
}

// Without "." and "..".
Result<std::vector<std::string>> list_names(const std::string& directory);

// Follows the names down from the root, whatever their case. Those that don't exist are put in lower case.
Result<std::string> resolve(const std::string& root, const std::vector<std::string>& names);

// Fails with Exists rather than overwrite.
Status rename_to_new(const std::string& from, const std::string& to);
// Also fails with Exists; of several processes exactly one succeeds, on network file systems too.
Status link_to_new(const std::string& from, const std::string& to);

// This host's name, as temporary files carry it.
const std::string& host_name();
// A name for a file or directory that is being made, ".dovik-PID-TICKS-SERIAL-HOST", which no other
// process, on this host or another, makes up at the same time.
std::string temporary_name();
// The process that made a temporary file of that name, if it was on this host; else nothing.
std::optional<int> maker_on_this_host(std::string_view name);
// No process of this host has the number.
bool is_gone(int process);

}  // namespace os::host
