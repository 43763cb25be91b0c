/*
 * Looks up, lists, makes, renames and removes files and directories named by DOS paths. A path is
 * first turned into a host path, as a rule by host::locate_file, called directly or through
 * on_host, and the system calls then work on that. Whether the place is shared decides if links
 * are followed and how a new directory gets its mode. DirectoryScan looks its directory up once in
 * Open, and Entries and OpenFile then use the place it found.
 */
#include "platform/os/directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/os/ascii.h"
#include "platform/os/drives.h"
#include "platform/os/file_faults.h"
#include "platform/os/host_names.h"

namespace os {
namespace {

// In the shared directory a link is not looked through, nor listed.
Result<FileInfo> host_file_info(const std::string& path, bool is_shared = false) {
    struct stat status;
    // lstat describes a link itself and stat what it points to, so the test for a link below can
    // only be true for a shared path.
    if ((is_shared ? ::lstat : ::stat)(path.c_str(), &status) != 0) return host::error_for(path);
    if (S_ISLNK(status.st_mode)) return Error::SymbolicLink;
    FileInfo info;
    // Without a '/' rfind gives npos, and npos + 1 is 0, so the whole path is the name.
    info.name = path.substr(path.rfind('/') + 1);
    info.size = status.st_size;
    info.modified = status.st_mtime;
    info.modified_nanoseconds = status.st_mtim.tv_nsec;
    info.permissions = status.st_mode & ALLPERMS;
    info.id = {status.st_dev, status.st_ino};
    info.is_directory = S_ISDIR(status.st_mode);
    info.is_read_only = host::is_read_only(status.st_mode);
    info.is_hidden = info.name.starts_with('.');
    return info;
}

// Goes back only to the latest '*', which is enough and keeps the time polynomial.
bool matches_exactly(std::string_view name, std::string_view pattern) {
    size_t in_name = 0, in_pattern = 0;
    // after_star is the pattern position behind the latest '*', npos while there is none. star_end
    // is where in the name that star's match ends for now.
    size_t after_star = std::string_view::npos, star_end = 0;
    while (in_name < name.size()) {
        // Past its end the pattern yields a null, which no character of a file name equals, so the
        // search goes back to the star or fails.
        const char wanted = in_pattern < pattern.size() ? pattern[in_pattern] : '\0';
        if (wanted == '*') {
            after_star = ++in_pattern;
            star_end = in_name;
        } else if (wanted == '?' || to_lower(wanted) == to_lower(name[in_name])) {
            ++in_pattern;
            ++in_name;
        } else if (after_star != std::string_view::npos) {
            // Lets the star take one more character and tries again. For "aab" and "*ab", 'a'
            // matches, then 'a' meets 'b'. The pattern goes back to 1 and the name to 1, and "ab"
            // matches from there.
            in_pattern = after_star;
            in_name = ++star_end;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars may be left in the pattern.
    return pattern.find_first_not_of('*', in_pattern) == std::string_view::npos;
}

// True for a host name that a DOS path can't reach: a backslash in it would be read as a
// separator, and where "readme" exists too, "README" gives way to it. The names must be sorted by
// bytes, as binary_search needs.
bool leads_elsewhere(const std::string& name, const std::vector<std::string>& sorted_names) {
    if (name.find('\\') != std::string::npos) return true;
    const std::string lower = to_lower(name);
    return lower != name && std::binary_search(sorted_names.begin(), sorted_names.end(), lower);
}

// Gives a directory that was just made its mode; one that won't take it is removed again.
Status settle_new_directory(const std::string& path, const std::function<Status(int)>& settle) {
    // The mode is set through a descriptor and links are refused, so it can't land on something
    // else that has taken the name meanwhile.
    const int directory = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    Status settled = directory < 0 ? host::error_for(path) : settle(directory);
    if (directory >= 0) ::close(directory);
    // rmdir only removes an empty directory, so nothing that others have put there in the meantime
    // is lost.
    if (!settled) ::rmdir(path.c_str());
    return settled;
}

// As a file that others share (File::Make), the directory gets its name only once it has its mode.
Status make_settled_directory(const std::string& path, const std::function<Status(int)>& settle) {
    // The temporary name is in the same parent, which keeps the rename within one file system.
    const std::string made = host::join(host::parent(path), host::temporary_name());
    if (::mkdir(made.c_str(), ACCESSPERMS) != 0) return host::error_for(made);
    // settle_new_directory has already removed the directory if this fails.
    if (const Status settled = settle_new_directory(made, settle); !settled) return settled;
    // Without RENAME_NOREPLACE the rename would silently replace an empty directory of that name.
    if (::renameat2(AT_FDCWD, made.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return {};
    // Kept because the rmdir that follows may change errno. It is put back below before the error
    // is reported.
    const int renamed = errno;
    ::rmdir(made.c_str());
    if (renamed == EEXIST || renamed == ENOTEMPTY) return Error::Exists;
    if (renamed != EINVAL && renamed != ENOSYS) {
        errno = renamed;
        return host::error_for(path);
    }
    // A file system without the flag: the directory is made under its own name and given its mode after.
    if (::mkdir(path.c_str(), ACCESSPERMS) != 0) return host::error_for(path);
    return settle_new_directory(path, settle);
}

// Where a new directory goes, spelled as the user typed its last name.
Result<host::HostFile> new_directory(std::string_view path) {
    auto found = host::locate_file(path);
    if (!found) return found.status();
    if (host::exists(found->path)) return Error::Exists;
    const std::string full = *full_path(path);
    // Only as many characters are taken from the typed name as the located one has: /d/new gives 6
    // - 2 - 1 = 3, so C:\NEW contributes NEW.
    const size_t length = found->path.size() - found->path.rfind('/') - 1;
    found->path = host::join(host::parent(found->path), full.substr(full.rfind('\\') + 1, length));
    return found;
}

// Calls the action with the host path and whether it is shared. If the path can't be located the
// action isn't called and that status is returned.
template <class Action>
Status on_host(std::string_view path, Action action) {
    const auto found = host::locate_file(path);
    return found ? action(found->path, found->is_shared) : found.status();
}

// With every link resolved. Of names that don't exist yet, only the part above them is resolved.
std::string resolved_host_path(std::string path) {
    // Collects the names cut off the end until what remains exists. If /a/link leads to /b and has
    // no x, then /a/link/x/y loses y and then x, /a/link resolves to /b, and the result is /b/x/y.
    std::string rest;
    for (;;) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            std::string resolved = real;
            std::free(real);
            return rest.empty() ? resolved : host::join(resolved, rest);
        }
        const std::string above = host::parent(path);
        // Only a missing name is worth going up for. On another error, or at the top, the path
        // comes back unresolved but complete.
        if (errno != ENOENT || above == path) return path + (rest.empty() ? "" : "/" + rest);
        // The separating slash is skipped too, except below the root, whose path already ends with
        // it.
        const std::string name = path.substr(above.size() + (above.ends_with('/') ? 0 : 1));
        rest = rest.empty() ? name : name + "/" + rest;
        path = above;
    }
}

}  // namespace

bool lies_within(std::string_view path, std::string_view directory) {
    const auto file = host_path(path);
    const auto place = host_path(directory);
    if (!file || !place) return false;
    // The file's parent is resolved and not the file itself, so a link counts by where it stands
    // and not by where it points.
    const std::string inside = resolved_host_path(host::parent(*file));
    std::string top = resolved_host_path(*place);
    if (inside == top) return true;
    // The slash keeps /a/bc from counting as a place inside /a/b.
    if (!top.ends_with('/')) top += '/';
    return inside.starts_with(top);
}

Result<FileInfo> file_info(std::string_view path) {
    const auto found = host::locate_file(path);
    if (!found) return found.status();
    return host_file_info(found->path, found->is_shared);
}

bool matches_wildcard(std::string_view name, std::string_view pattern) {
    if (matches_exactly(name, pattern)) return true;
    // A name without a dot is also tried with one at its end, so "*.*" matches README as it does
    // under DOS.
    return name.find('.') == std::string_view::npos && matches_exactly(std::string(name) + '.', pattern);
}

Result<std::vector<FileInfo>> find_files(std::string_view pattern) {
    // Without a separator npos + 1 gives 0. For "C:*.txt" the name then starts at 2, behind the
    // drive.
    size_t name_start = pattern.find_last_of("\\/") + 1;
    if (name_start == 0 && has_drive_prefix(pattern)) name_start = 2;
    const auto directory = host::locate_file(name_start == 0 ? "." : pattern.substr(0, name_start));
    if (!directory) return directory.status();
    const bool is_shared = directory->holds_shared;
    auto names = host::list_names(directory->path);
    if (!names) return names.status();
    // leads_elsewhere searches this list by halves, so it must be in byte order before the loop.
    std::sort(names->begin(), names->end());

    std::vector<FileInfo> found;
    for (const std::string& name : *names) {
        if (!matches_wildcard(name, pattern.substr(name_start)) || leads_elsewhere(name, *names)) continue;
        // An entry that can't be described, such as a link in the shared directory or a file
        // removed since, is left out and doesn't fail the whole listing.
        if (auto info = host_file_info(host::join(directory->path, name), is_shared))
            found.push_back(std::move(*info));
    }
    // A stable sort keeps names that differ only in case in the byte order they already have.
    std::stable_sort(found.begin(), found.end(), [](const FileInfo& a, const FileInfo& b) {
        return compare_ignoring_case(a.name, b.name) < 0;
    });
    return found;
}

Result<DirectoryScan> DirectoryScan::Open(std::string_view path) {
    const auto found = host::locate_file(path);
    if (!found) return found.status();
    const auto info = host_file_info(found->path, found->is_shared);
    if (!info) return info.status();
    if (!info->is_directory) return Error::PathNotFound;
    const auto dos = full_path(path);
    if (!dos) return dos.status();
    const size_t before_names = dos->size() + (dos->ends_with('\\') ? 0 : 1);
    return DirectoryScan(found->path, before_names, found->shared_directory, info->id);
}

Result<std::vector<DirectoryScan::Entry>> DirectoryScan::Entries() const {
    const host::DirectoryStream stream = host::open_directory(host_path_);
    if (!stream) return host::error_for(host_path_);
    const bool holds_shared = !shared_directory_.empty();
    std::vector<std::string> names;
    std::vector<Entry> entries;
    while (const dirent* entry = ::readdir(stream.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        // Every name is noted, even of an entry that won't be listed, because it can still take
        // precedence over another spelling in leads_elsewhere.
        names.emplace_back(name);
        // Only a link, or a file system that doesn't say, costs a look at the entry itself.
        unsigned type = entry->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat status;
            if ((holds_shared ? ::lstat : ::stat)(host::join(host_path_, name).c_str(), &status) != 0)
                continue;
            // A link in the shared directory is seen as a link here, which is neither kind, so it
            // is dropped below. Elsewhere it counts as what it points to.
            type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_DIR || type == DT_REG) entries.push_back({std::string(name), type == DT_DIR});
    }
    std::sort(names.begin(), names.end());
    std::erase_if(entries, [&](const Entry& entry) { return leads_elsewhere(entry.name, names); });
    // Names equal but for case end up side by side, which the loop below needs, and their byte
    // order settles the tie.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int order = compare_ignoring_case(a.name, b.name);
        return order != 0 ? order < 0 : a.name < b.name;
    });
    // Comparing neighbours marks a whole run of such names. Only runs without an all-lower-case
    // spelling get this far, such as README and ReadMe, since otherwise the others have been
    // erased above.
    for (size_t i = 1; i < entries.size(); ++i) {
        if (compare_ignoring_case(entries[i - 1].name, entries[i].name) == 0)
            entries[i - 1].is_ambiguous = entries[i].is_ambiguous = true;
    }
    return entries;
}

Result<File> DirectoryScan::OpenFile(const Entry& entry, OpenMode mode) const {
    if (entry.is_ambiguous) return Error::AmbiguousName;
    if (before_names_ + entry.name.size() > kMaxPath) return Error::PathTooLong;
    const bool holds_shared = !shared_directory_.empty();
    // Entries leaves links out, but a name may have become one since it was listed.
    if (holds_shared) mode.links = Links::Refuse;
    return File::OpenOnHost(
        {host::join(host_path_, entry.name), holds_shared, holds_shared, shared_directory_}, mode);
}

Status make_directory(std::string_view path) {
    const Result<host::HostFile> found = new_directory(path);
    if (!found) return found.status();
    if (!found->is_shared) {
        // Outside the shared directory the mode is whatever the process's umask leaves, so nothing
        // needs settling.
        return ::mkdir(found->path.c_str(), ACCESSPERMS) == 0 ? Error::None : host::error_for(found->path);
    }
    return make_settled_directory(found->path,
                                  [&](int directory) { return host::settle_new_entry(directory, *found); });
}

Status make_team_directory(std::string_view path) {
    const Result<host::HostFile> found = new_directory(path);
    if (!found) return found.status();
    // Within the shared directory make_directory already gives the new directory its mode.
    if (found->is_shared) return make_directory(path);
    return make_settled_directory(found->path, [](int directory) -> Status {
        if (const Status fault = injected_fault(FileCall::SetMode); !fault) return fault;
        // The set-group-ID bit makes new entries inherit the directory's group. Owner and group
        // get full access and others none, and unlike the mode given to mkdir, this one isn't cut
        // down by the umask.
        return host::status_of(::fchmod(directory, S_ISGID | S_IRWXU | S_IRWXG));
    });
}

Status remove_file(std::string_view path) {
    return on_host(path, [](const std::string& found, bool is_shared) -> Status {
        const auto info = host_file_info(found, is_shared);
        // unlink asks for write permission on the directory and not on the file, so a read-only
        // file has to be refused here. If the file can't be described, unlink is still tried and
        // its own result returned.
        if (info && info->is_read_only) return Error::AccessDenied;
        return host::status_of(::unlink(found.c_str()));
    });
}

Status remove_link_or_file(std::string_view path) {
    return on_host(path, [](const std::string& found, bool) -> Status {
        struct stat status;
        // A link is removed whatever the mode of its target. Only something that isn't a link is
        // refused for being read-only.
        if (::lstat(found.c_str(), &status) == 0 && !S_ISLNK(status.st_mode) &&
            host::is_read_only(status.st_mode))
            return Error::AccessDenied;
        return host::status_of(::unlink(found.c_str()));
    });
}

Status remove_own_file(std::string_view path) {
    return on_host(path, [](const std::string& found, bool) -> Status {
        struct stat status;
        // A file that is already gone counts as removed, here and again at the unlink, as it may
        // vanish between the two calls.
        if (::lstat(found.c_str(), &status) != 0) return errno == ENOENT ? Status() : last_host_error();
        // Compared with the effective user, in whose name the process makes its files.
        if (status.st_uid != ::geteuid()) return Error::NotOwner;
        if (::unlink(found.c_str()) == 0 || errno == ENOENT) return {};
        return last_host_error();
    });
}

Status rename_file(std::string_view from, std::string_view to) {
    // The source is located first, and if that fails the target isn't looked up at all.
    return on_host(from, [to](const std::string& source, bool) {
        return on_host(
            to, [&source](const std::string& target, bool) { return host::rename_to_new(source, target); });
    });
}

Status flush_directory(std::string_view path) {
    return on_host(path, [](const std::string& found, bool is_shared) -> Status {
        const int directory =
            ::open(found.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (is_shared ? O_NOFOLLOW : 0));
        if (directory < 0) return host::error_for(found);
        // The result is taken before close, which may change errno. Flushing a directory makes
        // changes to its names last, such as a rename, which flushing the file alone need not do.
        const Status flushed = host::status_of(::fsync(directory));
        ::close(directory);
        return flushed;
    });
}

Status set_read_only(std::string_view path, bool read_only) {
    return on_host(path, [read_only](const std::string& found, bool is_shared) -> Status {
        if (const Status fault = injected_fault(FileCall::SetAttributes); !fault) return fault;
        struct stat info;
        if ((is_shared ? ::lstat : ::stat)(found.c_str(), &info) != 0) return host::error_for(found);
        if (S_ISLNK(info.st_mode)) return Error::SymbolicLink;
        // Read-only takes the write permission from everyone, but undoing it gives it back to the
        // owner alone: 0664 becomes 0444 and then 0644.
        const mode_t mode =
            read_only ? info.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH) : info.st_mode | S_IWUSR;
        const int result =
            ::fchmodat(AT_FDCWD, found.c_str(), mode & ALLPERMS, is_shared ? AT_SYMLINK_NOFOLLOW : 0);
        // Changing the mode of a link itself isn't supported, so this error means that a link has
        // taken the file's place since the lstat above.
        return result != 0 && errno == EOPNOTSUPP ? Error::SymbolicLink : host::status_of(result);
    });
}

Status set_modified_time(std::string_view path, int64_t time) {
    return on_host(path, [time](const std::string& found, bool is_shared) {
        // The first time is that of the last access, which stays as it is. The second is the
        // modification time, in whole seconds.
        const timespec times[] = {{0, UTIME_OMIT}, {time, 0}};
        return host::status_of(
            ::utimensat(AT_FDCWD, found.c_str(), times, is_shared ? AT_SYMLINK_NOFOLLOW : 0));
    });
}

}  // namespace os
