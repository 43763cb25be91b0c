// What directories hold: attributes, wildcard search, making, renaming and removing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/file.h"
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
    int64_t modified = 0;              // as os::now()
    int64_t modified_nanoseconds = 0;  // within that second
    unsigned permissions = 0;          // the host's bits, for a copy that is to be no more public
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

// One directory, looked up once, for going through thousands of files: its entries are listed without
// reading more than the directory, and each is opened by the name the host spells it with, without being
// looked up again. Costs that find_files and File::Open pay for each file would outweigh reading a small one.
class DirectoryScan {
public:
    struct Entry {
        std::string name;  // as the host spells it
        bool is_directory = false;
        bool is_ambiguous = false;  // another differs from it only in case, and neither is in lower case
    };

    static Result<DirectoryScan> Open(std::string_view path);

    FileId Id() const { return id_; }
    // The files and directories that find_files("*") would list, in the same order; no devices or pipes.
    Result<std::vector<Entry>> Entries() const;
    // Refuses what File::Open would refuse by the entry's DOS name: a twin in case, or a path too long.
    Result<File> OpenFile(const Entry& entry, OpenMode mode = kOpenRead) const;

private:
    DirectoryScan(std::string host_path, size_t before_names, std::string shared_directory, FileId id)
        : host_path_(std::move(host_path)),
          before_names_(before_names),
          shared_directory_(std::move(shared_directory)),
          id_(id) {}

    std::string host_path_;
    size_t before_names_;  // the length of the directory's DOS path and the separator after it
    // The host's path of the shared directory, when this one is it or lies below it. Links in it are then
    // neither looked through nor listed.
    std::string shared_directory_;
    FileId id_;
};

// Whether the file's directory, with every symbolic link on the way resolved, is the directory or lies below
// it, resolved likewise. A directory that doesn't exist yet is taken for where its name puts it.
bool lies_within(std::string_view path, std::string_view directory);

// The new directory is spelled as given.
Status make_directory(std::string_view path);
// Makes a directory for a team to share: its group may do in it what its owner may, what is made in it takes
// its group (setgid), and other accounts may not even enter it, whatever the umask. Below the shared
// directory it is made as any other there.
Status make_team_directory(std::string_view path);

// A read-only file is refused.
Status remove_file(std::string_view path);

// The same for a name that the program made up: a symbolic link there is removed itself, whatever it leads
// to.
Status remove_link_or_file(std::string_view path);

// Removes the name, a link included, only when it is the account's own: another's is refused with NotOwner.
// A missing one counts as removed.
Status remove_own_file(std::string_view path);

// Fails with Exists rather than overwrite.
Status rename_file(std::string_view from, std::string_view to);

// Makes what was made, renamed or removed in the directory last through a crash.
Status flush_directory(std::string_view path);

Status set_read_only(std::string_view path, bool read_only);
Status set_modified_time(std::string_view path, int64_t time);

}  // namespace os
