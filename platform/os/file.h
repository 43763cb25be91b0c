// Open files, with share modes that hold between processes, and the safe replacement of a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os/status.h"

namespace os {
namespace host {
struct HostFile;
}

enum class Access { Read, Write, ReadWrite };

// What others may not do while the file is open. A clash fails the later open with SharingViolation,
// within one process too. The claim ends when the file is closed or its process dies.
enum class Share { DenyNone, DenyWrite, DenyRead, Exclusive };

enum class Creation {
    OpenExisting,
    OpenOrCreate,
    CreateOrTruncate,
    CreateNew,  // fails with Exists; of several processes exactly one succeeds
    // As CreateNew, for a file of a temporary name (host::temporary_name) that is renamed or linked to its
    // own name once written: below the shared directory it may show under the temporary name before it has
    // the team's mode, which it has long before it shows under its own.
    CreateTemporary,
};

// Whether the file may be a symbolic link. In the shared directory (drives.h) none is ever followed.
enum class Links { Follow, Refuse };

// Whose file it may be. A work file in a directory that other accounts share, such as TEMP, must be the
// user's own, or anyone could read or change it behind the program's back; a new one is its owner's alone.
enum class Owner { Anyone, Me };
// What a copy allows once it is made.
enum class CopyAccess { Writable, ReadOnly };

struct OpenMode {
    Access access = Access::Read;
    Share share = Share::DenyNone;
    Creation creation = Creation::OpenExisting;
    Links links = Links::Follow;
    Owner owner = Owner::Anyone;
};

constexpr OpenMode kOpenRead{};
constexpr OpenMode kOpenUpdate{Access::ReadWrite};
constexpr OpenMode kCreate{Access::ReadWrite, Share::DenyNone, Creation::CreateOrTruncate};
constexpr OpenMode kCreateNew{Access::ReadWrite, Share::DenyNone, Creation::CreateNew};

class File {
public:
    // A read-only file refuses write access to everyone, root included.
    static Result<File> Open(std::string_view path, OpenMode mode = kOpenRead);

    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    bool IsOpen() const { return descriptor_ >= 0; }

    // Fewer bytes than asked for only at the end of the file.
    Result<size_t> Read(char* buffer, size_t size);
    Result<size_t> ReadAt(uint64_t offset, char* buffer, size_t size);
    // From the position to the end.
    Result<std::string> ReadRest();

    // Succeeds only when every byte was written.
    Status Write(std::string_view bytes);
    Status WriteAt(uint64_t offset, std::string_view bytes);

    // ReadAt and WriteAt neither use nor move the position.
    void Seek(uint64_t offset) { position_ = offset; }
    uint64_t Position() const { return position_; }
    Result<uint64_t> Size() const;
    Status SetSize(uint64_t size);
    // The host's permission bits, as FileInfo gives them.
    Status SetPermissions(unsigned permissions);

    // Whether the path still leads to this very file: false once it was removed or replaced.
    bool IsAt(std::string_view path) const;

    // Returns when the disk has the data.
    Status Flush();
    // Sets the disk to writing the bytes already written to the range, without waiting for it, so that the
    // next Flush finds less left to do. It promises nothing on its own: only Flush says the data is on disk.
    [[nodiscard]] Status StartWriting(uint64_t offset, uint64_t size);
    Status Close();

private:
    friend class Replacement;
    friend class DirectoryScan;
    friend Result<std::string> read_past_claims(std::string_view path, size_t length);
    explicit File(int descriptor) : descriptor_(descriptor) {}
    static Result<File> OpenOnHost(const host::HostFile& target, OpenMode mode);
    // Whether the file may show under its name before it has its mode: a temporary file may.
    enum class Naming { AtOnce, WhenSettled };
    // Makes a file that must not exist yet; every file of this layer is made here (host::settle_new_entry).
    static Result<File> Make(const host::HostFile& target, int flags, unsigned permissions,
                             Naming naming = Naming::WhenSettled);
    static Result<File> MakeNamed(const host::HostFile& target, int flags, unsigned permissions);
    static Result<File> Admit(File file, OpenMode mode);

    int descriptor_ = -1;
    uint64_t position_ = 0;
};

// What a replacement makes of a symbolic link at the file's own name.
enum class LinkAtName {
    Follow,   // the user's own file: the file that the link leads to takes the new contents
    Replace,  // a name that the program made up for itself: the link gives way, and its target is never
              // opened
    Refuse,   // Error::SymbolicLink
};

// New contents for a file, written to a temporary file beside it. Until a commit succeeds the old file
// is untouched; without one the temporary file is removed. The file keeps its spelling, its permissions
// and, unless told otherwise, any symbolic link to it.
class Replacement {
public:
    // The file need not exist. Fails when it is read-only, or open somewhere that denies writing.
    static Result<Replacement> Begin(std::string_view path, LinkAtName link = LinkAtName::Follow);
    // The same, already holding the contents of another file.
    static Result<Replacement> BeginCopy(std::string_view from, std::string_view to);

    Replacement(Replacement&& other) noexcept;
    ~Replacement();

    File& file() { return file_; }

    // Flushes to disk, then renames over the file.
    Status Commit();
    // Flushes to disk, then appears under a name that must not exist yet. After Exists, another name on
    // the same file system may be tried.
    Status CommitAsNew(std::string_view path);

private:
    friend Status copy_to_new_file(std::string_view from, std::string_view to, CopyAccess access);
    // Whether the file keeps its owner, permissions and link, or a new one takes its place.
    enum class OldFile { Kept, Replaced };

    Replacement() = default;
    static Result<Replacement> Begin(std::string_view path, unsigned new_permissions, OldFile old_file,
                                     LinkAtName link);
    static Result<Replacement> BeginCopy(std::string_view from, std::string_view to, OldFile old_file);
    Status FinishWriting();
    Status MakeReadOnly();

    File file_;
    std::string host_target_;
    std::string host_temporary_;
    Status finished_;
};

Result<std::string> read_file(std::string_view path, Share share = Share::DenyNone);

// The first bytes of a file, read past any share claim: what a holder that keeps everyone out has written
// there for others to see, such as who holds a lock. It may be changing as it is read.
Result<std::string> read_past_claims(std::string_view path, size_t length);

// Creates or safely replaces the file.
Status replace_file(std::string_view path, std::string_view contents, LinkAtName link = LinkAtName::Follow);

// Removes what replacements that are gone left in the directory, whatever host they ran on: a temporary file
// that nobody holds, or that this account can't read since its maker died before giving it the team's mode,
// and that has not been written for that many seconds. Where the file system can't show who holds a file,
// its age alone tells.
void remove_abandoned_temporaries(std::string_view directory, int64_t seconds);

// Creates or safely replaces the destination. A new copy is writable, and no more public than its source.
Status copy_file(std::string_view from, std::string_view to);
// The same, but the copy is always a new file: what was there before, even a read-only file or a link, is
// left as it was until the copy takes its place in one rename, whoever owns it. A read-only copy is read-only
// before it appears.
Status copy_to_new_file(std::string_view from, std::string_view to, CopyAccess access = CopyAccess::Writable);

}  // namespace os
