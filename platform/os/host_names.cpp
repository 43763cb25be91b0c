/*
 * Finds host files by names whose case doesn't matter, and gives new entries their mode and their
 * final name. A lookup tries the lower-case path in one go, then walks down name by name, listing
 * a directory only when the lower-case spelling is absent. Moving to a new name relies on kernel
 * calls that fail if the name is taken, not on a look beforehand. Statuses come from errno and
 * must be taken right after the call that failed.
 */
#include "platform/os/host_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/os/ascii.h"
#include "platform/os/environment.h"
#include "platform/os/file_faults.h"

namespace os::host {
namespace {

constexpr std::string_view kProgramExtension = ".exe";

// The path of the directory's entry of that name. The all-lower-case spelling wins; between two others
// there is no fair choice.
Result<std::string> find_entry(const std::string& directory, std::string_view name) {
    std::string lower = join(directory, to_lower(name));
    if (exists(lower)) return lower;

    const auto names = list_names(directory);
    if (!names) {
        // A directory that may be entered but not listed still answers to the exact spelling.
        std::string exact = join(directory, name);
        if (exists(exact)) return exact;
        return Error::NotFound;
    }
    const std::string* found = nullptr;
    for (const std::string& candidate : *names) {
        if (!equal_ignoring_case(candidate, name)) continue;
        // With "Readme" and "README" but no "readme", every spelling is ambiguous, even an exact
        // one.
        if (found) return Error::AmbiguousName;
        found = &candidate;
    }
    if (!found) return Error::NotFound;
    return join(directory, *found);
}

bool is_program(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IXUSR);
}

// DOS has two more ways to spell a name: "MAKEFILE." is "makefile", and "ZARP.EXE" the program "zarp".
Result<std::string> resolve_name(const std::string& directory, std::string_view name) {
    auto found = find_entry(directory, name);
    // An ambiguous name stops here too; going on would answer with the lower-case name, as if the
    // file were new.
    if (found.error() != Error::NotFound) return found;

    // Only a name whose sole dot is its last character qualifies, so "A.B." does not. The
    // shortened name has no dot left, which ends the recursion.
    if (name.ends_with('.') && name.find('.') == name.size() - 1) {
        return resolve_name(directory, name.substr(0, name.size() - 1));
    }
    if (name.size() > kProgramExtension.size() && ends_with_ignoring_case(name, kProgramExtension)) {
        auto program = find_entry(directory, name.substr(0, name.size() - kProgramExtension.size()));
        // A directory or a plain data file called "zarp" doesn't answer to "ZARP.EXE".
        if (program && is_program(*program)) return program;
    }
    // A missing file is no error here: the caller gets the name under which it would be made.
    return join(directory, to_lower(name));
}

}  // namespace

bool exists(const std::string& path) {
    struct stat info;
    // A link whose target is missing still exists, since it occupies the name.
    return ::lstat(path.c_str(), &info) == 0;
}

bool is_read_only(unsigned mode) {
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

Status status_of(int result) {
    return result == 0 ? Error::None : last_host_error();
}

Error error_for(const std::string& path) {
    // Taken first, because the look at the parent may change errno.
    const Error error = last_host_error();
    return error == Error::NotFound && !exists(parent(path)) ? Error::PathNotFound : error;
}

std::string parent(const std::string& path) {
    const size_t slash = path.rfind('/');
    // "/a/b" gives "/a", and "/a" gives "/".
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

std::string join(const std::string& directory, std::string_view name) {
    std::string path = directory;
    if (!path.ends_with('/')) path += '/';
    return path.append(name);
}

std::string data_home() {
    // A relative path is passed over in favour of the default below HOME.
    const std::string configured = environment_variable("XDG_DATA_HOME").value_or("");
    if (configured.starts_with('/')) return configured;
    const std::string home = environment_variable("HOME").value_or("");
    return home.empty() ? "" : home + "/.local/share";
}

void make_private_directories(const std::string& path) {
    // Also ends the recursion, at "/" if not before. Directories that already exist keep their
    // permissions.
    if (exists(path)) return;
    make_private_directories(parent(path));
    ::mkdir(path.c_str(), S_IRWXU);
}

Result<std::vector<std::string>> list_names(const std::string& directory) {
    const DirectoryStream stream = open_directory(directory);
    if (!stream) return errno == ENOENT ? Error::PathNotFound : last_host_error();
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(stream.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    return names;
}

Result<std::string> resolve(const std::string& root, const std::vector<std::string>& names) {
    std::string path = root;
    for (const std::string& name : names) {
        path = join(path, to_lower(name));
    }
    // Saves the walk when the whole path is in lower case.
    if (exists(path)) return path;

    path = root;
    for (const std::string& name : names) {
        auto next = resolve_name(path, name);
        if (!next) return next;
        path = std::move(*next);
    }
    return path;
}

Status settle_new_entry(int descriptor, const HostFile& file) {
    if (!file.is_shared) return {};
    struct stat made, shared;
    if (::fstat(descriptor, &made) != 0) return last_host_error();
    // If the shared directory can't be examined, others get nothing.
    const mode_t others_allowed = ::stat(file.shared_directory.c_str(), &shared) == 0 ? shared.st_mode : 0;
    const mode_t others = made.st_mode & others_allowed & S_IRWXO;
    const mode_t owner = S_ISDIR(made.st_mode) ? S_IRWXU : (made.st_mode & S_IRWXU) | S_IRUSR | S_IWUSR;
    // Moves the owner's bits to the group's place. A file made as 0644 below a directory of mode
    // 02775 becomes 0664, and below 02770 it becomes 0660; a directory made as 0755 below 02775
    // becomes 02775.
    const mode_t group = owner >> 3;
    const mode_t wanted = owner | group | others | (S_ISDIR(made.st_mode) ? S_ISGID : 0);
    if (const Status fault = injected_fault(FileCall::SetMode); !fault) return fault;
    return status_of(::fchmod(descriptor, wanted));
}

Status rename_to_new(const std::string& from, const std::string& to) {
    if (const Status fault = injected_fault(FileCall::Rename); !fault) return fault;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    // These two mean that the flag is not supported; any other error, a taken name included, is
    // final.
    if (errno != EINVAL && errno != ENOSYS) return last_host_error();

    // Network file systems lack the flag, but a link is made exclusively there too.
    return link_to_new(from, to);
}

Status link_to_new(const std::string& from, const std::string& to) {
    // Both names lead to the file until the old one is removed, so at no moment is it without a
    // name.
    if (::link(from.c_str(), to.c_str()) != 0) return last_host_error();
    ::unlink(from.c_str());
    return {};
}

}  // namespace os::host
