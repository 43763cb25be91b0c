/*
 * Keeps a table of 26 drives, each with a host root and a current directory, and converts paths
 * through it in both directions. A DOS path is taken apart by locate as text alone;
 * host::locate_file then resolves its names below the drive's root and refuses links below the
 * shared directory. A host path goes through locate_host_path, which picks a drive and resolves
 * the result back to check that it leads to the same file. The table is loaded on first use and
 * shared by all calls, so a change of drive or directory affects later relative paths.
 */
#include "platform/os/drives.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "platform/os/ascii.h"
#include "platform/os/environment.h"
#include "platform/os/host_names.h"

namespace os {
namespace {

using Names = std::vector<std::string>;

constexpr std::string_view kSeparators = "\\/";
constexpr char kPrivateDrive = 'C';
constexpr char kHostDrive = 'Z';

struct Drive {
    std::string root;  // on the host; empty when there is no such drive
    Names current;
};

// Indexed by upper-case letters 'A' to 'Z' alone; callers convert before they index.
struct Drives {
    Drive& operator[](char letter) { return all[letter - 'A']; }

    std::array<Drive, 26> all;
    char current = kPrivateDrive;
    // A reload clears this with the rest, so the directories of C: are looked for again below its
    // new root.
    bool private_drive_made = false;
};

std::function<std::string()>& shared_directory() {
    static std::function<std::string()>& source = *new std::function<std::string()>;
    return source;
}

// An absolute DOS path taken apart.
struct Location {
    char drive;
    Names names;

    std::string Text() const {
        // The braces make a string of two characters; parentheses would take the letter as a count
        // of colons.
        std::string text{drive, ':'};
        for (const std::string& name : names) {
            text += '\\';
            text += name;
        }
        return names.empty() ? text + '\\' : text;
    }
};

// A ".." with nothing left to remove is dropped, so "a\..\..\b" from a root gives "b". The
// separators are the caller's because '\' is an ordinary character in a host name.
void append_names(Names& names, std::string_view path, std::string_view separators) {
    for (std::string& name : split(path, separators)) {
        if (name == "..") {
            if (!names.empty()) names.pop_back();
        } else if (name != ".") {
            names.push_back(std::move(name));
        }
    }
}

// Empty when the path doesn't exist or can't be resolved. realpath allocates the buffer, which
// must go back through free.
std::optional<std::string> real_host_path(const std::string& path) {
    const std::unique_ptr<char, void (*)(void*)> real(::realpath(path.c_str(), nullptr), std::free);
    if (!real) return std::nullopt;
    return real.get();
}

// Absolute and without "." and "..". The host is asked where a ".." leads: behind a symbolic link that is
// not where the text suggests.
Result<std::string> normal_host_path(std::string_view path) {
    std::string text = path.starts_with('/') ? std::string(path) : "./" + std::string(path);
    // The added '/' lets a ".." at the very end be found too. For "a/../b" the text is "./a/../b":
    // the host resolves "./a/..", and "/b" is appended untouched. Without any "..", a relative
    // path has just its "." resolved and an absolute one nothing, so the names after that need not
    // exist.
    const size_t last_parent = (text + '/').rfind("/../");
    const size_t asked = last_parent != std::string::npos ? last_parent + 3 : text.find('/');
    if (asked > 0) {
        const auto real = real_host_path(text.substr(0, asked));
        if (!real) return Error::PathNotFound;
        text = *real + text.substr(asked);
    }
    Names names;
    append_names(names, text, "/");
    std::string normal = "/";
    for (const std::string& name : names) {
        normal = host::join(normal, name);
    }
    return normal;
}

// The variable comes first, and an empty one counts as unset. A root that doesn't exist yet can't
// be resolved by realpath and is kept in its normalized form; when that fails too, there is no
// such drive.
std::string configured_root(char letter) {
    std::string root = environment_variable(std::string("DOVIK_DRIVE_") + letter).value_or("");
    if (root.empty() && letter == kPrivateDrive && !host::data_home().empty())
        root = host::data_home() + "/dovik/c";
    if (root.empty()) return letter == kHostDrive ? "/" : "";
    return real_host_path(root).value_or(normal_host_path(root).value_or(""));
}

// A failure here shows when a file on the drive is opened.
void make_private_drive(const std::string& root) {
    host::make_private_directories(root);
    for (const Names& names : {Names{"WINDOWS"}, Names{"WINDOWS", "SYSTEM"}, Names{"TEMP"}}) {
        // Resolving first finds a directory that exists in another case. A missing one is made
        // below the resolved parent under its upper-case name, since resolve would spell it in
        // lower case. WINDOWS precedes SYSTEM because mkdir makes one level.
        const auto path = host::resolve(root, names);
        if (path && !host::exists(*path))
            ::mkdir(host::join(host::parent(*path), names.back()).c_str(), S_IRWXU);
    }
}

bool lies_in(const std::string& path, const std::string& root) {
    return !root.empty() && (path == root || path.starts_with(host::join(root, "")));
}

// Whether two host paths of equal depth name the same file, or would create the same one.
bool lead_to_same_file(const std::string& a, const std::string& b) {
    struct stat first, second;
    const bool has_first = ::lstat(a.c_str(), &first) == 0;
    const bool has_second = ::lstat(b.c_str(), &second) == 0;
    // When neither exists, their directories decide: a missing /x/Foo and its resolved form /x/foo
    // count as the same. The climb ends at a directory that exists. lstat compares links
    // themselves, not what they lead to.
    if (!has_first && !has_second) return lead_to_same_file(host::parent(a), host::parent(b));
    return has_first && has_second && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Takes the table as a parameter because load_drives calls it before drives() has an instance to
// return.
Result<Location> locate_host_path(Drives& drives, std::string_view host_path) {
    if (host_path.empty() || host_path.find('\0') != std::string_view::npos) return Error::BadName;
    const auto path = normal_host_path(host_path);
    if (!path) return path.status();

    char best = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string& root = drives[letter].root;
        if (lies_in(*path, root) && (!best || root.size() > drives[best].root.size())) best = letter;
    }
    if (!best) return Error::InvalidDrive;

    const std::string below_root = path->substr(drives[best].root.size());
    // In the DOS path this character would split one name into two.
    if (below_root.find('\\') != std::string::npos) return Error::BadName;
    Location location{best, split(below_root, "/")};
    if (location.Text().size() > kMaxPath) return Error::PathTooLong;

    // DOS names ignore case, so two host names may share one DOS path. Only the one that the path
    // resolves back to is accepted.
    const auto back = host::resolve(drives[best].root, location.names);
    if (!back) return back.status();
    if (!lead_to_same_file(*path, *back)) return Error::AmbiguousName;
    return location;
}

Drives load_drives() {
    Drives drives;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        drives[letter].root = configured_root(letter);
    }
    // The roots must all be set by now. If the host's directory has no DOS path, the root of C:
    // stays current.
    if (const auto here = locate_host_path(drives, ".")) {
        drives.current = here->drive;
        drives[here->drive].current = here->names;
    }
    return drives;
}

Drives& drives() {
    // Never destroyed: static objects open files from their destructors.
    static Drives& instance = *new Drives(load_drives());
    return instance;
}

// Works on text alone and doesn't check that the drive exists; host::locate_file does that.
Result<Location> locate(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return Error::BadName;
    Location location{drives().current, {}};
    if (has_drive_prefix(path)) {
        location.drive = to_upper(path[0]);
        path.remove_prefix(2);
    }
    // Each drive has its own current directory: with D:\SRC current on D:, "D:a" is D:\SRC\a and
    // "D:\a" is D:\a.
    if (path.find_first_of(kSeparators) != 0) location.names = drives()[location.drive].current;
    append_names(location.names, path, kSeparators);
    if (location.Text().size() > kMaxPath) return Error::PathTooLong;
    return location;
}

// How many of the location's names lie below the shared directory: 0 for the directory itself, and none
// when the location is not inside it.
std::optional<size_t> depth_in_shared_directory(const Location& location) {
    // Asked anew each time, and located like any path, so that both sides are compared as drive
    // and names.
    const std::string directory = shared_directory() ? shared_directory()() : std::string();
    const auto shared = directory.empty() ? Result<Location>(Error::NotFound) : locate(directory);
    if (!shared || shared->drive != location.drive || shared->names.size() > location.names.size())
        return std::nullopt;
    for (size_t i = 0; i < shared->names.size(); ++i) {
        if (!equal_ignoring_case(shared->names[i], location.names[i])) return std::nullopt;
    }
    return location.names.size() - shared->names.size();
}

// Each of the last `depth` names of the host path, which is the resolved location.
Status refuse_links(std::string path, size_t depth) {
    // Goes up from the last name. With depth 2, /srv/team/x/y has y and x checked but not team,
    // which may be a link. A name that doesn't exist passes.
    for (; depth > 0; --depth, path = host::parent(path)) {
        struct stat info;
        if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) return Error::SymbolicLink;
    }
    return {};
}

}  // namespace

void set_shared_directory(std::function<std::string()> directory) {
    shared_directory() = std::move(directory);
}

bool has_drive_prefix(std::string_view path) {
    return path.size() >= 2 && is_letter(path[0]) && path[1] == ':';
}

std::string drive_letters() {
    std::string letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (!drives()[letter].root.empty()) letters += letter;
    }
    return letters;
}

// Replaces the current directories of all drives too; the source of the shared directory is kept.
void reload_drives() {
    drives() = load_drives();
}

std::string current_directory() {
    return Location{drives().current, drives()[drives().current].current}.Text();
}

Status set_current_directory(std::string_view path) {
    const auto on_host = host_path(path);
    if (!on_host) return on_host.status();
    struct stat info;
    if (::stat(on_host->c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return Error::PathNotFound;

    // Needs no check: host_path has already located the same path successfully. Nothing is changed
    // before the directory is known to exist, and other drives keep their current directories.
    auto location = locate(path);
    drives().current = location->drive;
    drives()[location->drive].current = std::move(location->names);
    return {};
}

Result<std::string> full_path(std::string_view path) {
    const auto location = locate(path);
    if (!location) return location.status();
    return location->Text();
}

Result<std::string> host_path(std::string_view path) {
    auto file = host::locate_file(path);
    if (!file) return file.status();
    return std::move(file->path);
}

Result<host::HostFile> host::locate_file(std::string_view path) {
    const auto location = locate(path);
    if (!location) return location.status();
    const std::string& root = drives()[location->drive].root;
    if (root.empty()) return Error::InvalidDrive;
    // The flag is set before the attempt, so a failure isn't retried on each lookup.
    if (location->drive == kPrivateDrive && !std::exchange(drives().private_drive_made, true)) {
        make_private_drive(root);
    }
    auto on_host = host::resolve(root, location->names);
    if (!on_host) return on_host.status();
    const std::optional<size_t> depth = depth_in_shared_directory(*location);
    if (const Status refused = refuse_links(*on_host, depth.value_or(0)); !refused) return refused;
    std::string shared = depth ? *on_host : std::string();
    // Climbs from the file to the shared directory: depth 2 takes /srv/team/x/y to /srv/team.
    for (size_t up = 0; depth && up < *depth; ++up)
        shared = host::parent(shared);
    return HostFile{std::move(*on_host), depth.value_or(0) > 0, depth.has_value(), std::move(shared)};
}

Result<std::string> dos_path(std::string_view host_path) {
    const auto location = locate_host_path(drives(), host_path);
    if (!location) return location.status();
    return location->Text();
}

bool is_host_path(std::string_view argument) {
    if (!argument.starts_with('/')) return false;
    // Looks at the first name only: "/home/new.txt" is a path if /home exists, even when the file
    // doesn't. "/S" is a switch unless the host's root holds an S.
    return host::exists(std::string(argument.substr(0, argument.find('/', 1))));
}

// A host file that exists takes precedence over the DOS reading of the same word. An empty
// argument always fails, which temp_directory relies on for unset variables.
Result<std::string> path_from_argument(std::string_view argument) {
    if (argument.starts_with('/') || host::exists(std::string(argument))) return dos_path(argument);
    // The host's directory may have no DOS path, and then the current one is somewhere else.
    if (!has_drive_prefix(argument) && !argument.starts_with('\\')) {
        if (const auto here = dos_path("."); !here) return here;
    }
    return full_path(argument);
}

}  // namespace os
