/*
 * Opens and makes host files and does positioned reads and writes on them. A path is located on
 * the host, opened or made, and then admitted: the open descriptor, not the name, is checked and
 * takes its share claim before the caller gets a File. Read and Write are ReadAt and WriteAt plus
 * a position that moves only on success. Failures are read from errno, so no other host call may
 * come between a failed call and the line that turns it into an Error.
 */
#include "platform/os/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/drives.h"
#include "platform/os/file_faults.h"
#include "platform/os/host_names.h"
#include "platform/os/share_claims.h"

namespace os {
namespace {

bool is_new_only(Creation creation) {
    return creation == Creation::CreateNew || creation == Creation::CreateTemporary;
}

int open_flags(OpenMode mode) {
    // Without O_NONBLOCK, opening a named pipe would hang before it could be refused.
    int flags = (mode.access == Access::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    // O_NOFOLLOW concerns only the last name of the path; links among the directories above it are
    // still followed.
    if (mode.links == Links::Refuse) flags |= O_NOFOLLOW;
    if (mode.creation == Creation::OpenExisting) return flags;
    return flags | O_CREAT | (is_new_only(mode.creation) ? O_EXCL : 0);
}

// Checks the descriptor, since the name could lead to another file by now. The claim comes last,
// so that a file refused for another reason never holds one.
Status admit(int descriptor, OpenMode mode) {
    struct stat info;
    if (::fstat(descriptor, &info) != 0) return last_host_error();
    if (!S_ISREG(info.st_mode)) return Error::AccessDenied;
    if (mode.owner == Owner::Me && info.st_uid != ::geteuid()) return Error::NotOwner;
    // The kernel lets root write to any file, so the mode is tested here too: 0444 is refused,
    // 0644 is not.
    if (mode.access != Access::Read && host::is_read_only(info.st_mode)) return Error::AccessDenied;
    return claim_share(descriptor, mode.access, mode.share);
}

unsigned new_file_permissions(OpenMode mode) {
    // The kernel takes the umask off these: 0666 under umask 022 gives 0644, while 0600 stays
    // 0600.
    return mode.owner == Owner::Me ? S_IRUSR | S_IWUSR : DEFFILEMODE;
}

Error open_error(const std::string& path, int flags) {
    return (flags & O_NOFOLLOW) && errno == ELOOP ? Error::SymbolicLink : host::error_for(path);
}

}  // namespace

Result<File> File::Open(std::string_view path, OpenMode mode) {
    const auto on_host = host::locate_file(path);
    if (!on_host) return on_host.status();
    // Overrides what the caller asked for; `mode` is this function's own copy.
    if (on_host->is_shared) mode.links = Links::Refuse;
    return OpenOnHost(*on_host, mode);
}

Result<File> File::MakeNamed(const host::HostFile& target, int flags, unsigned permissions) {
    File file(::open(target.path.c_str(), flags | O_CREAT | O_EXCL, permissions));
    if (!file.IsOpen()) return open_error(target.path, flags);
    // A file that can't be given its mode is not left behind: its name is removed, and its
    // descriptor closes with `file`.
    if (const Status settled = host::settle_new_entry(file.descriptor_, target); !settled) {
        ::unlink(target.path.c_str());
        return settled;
    }
    return file;
}

// Below the shared directory a file gets its own name only once it has its mode, so that none is ever found
// there with its maker's umask, not even when the maker died in between: what such a death leaves is a
// temporary file, which the next replacement in the directory removes.
Result<File> File::Make(const host::HostFile& target, int flags, unsigned permissions, Naming naming) {
    // Elsewhere settling changes nothing, so there is no unfinished mode to hide.
    if (!target.is_shared || naming == Naming::AtOnce) return MakeNamed(target, flags, permissions);
    host::HostFile temporary = target;
    temporary.path = host::join(host::parent(target.path), host::temporary_name());
    Result<File> made = MakeNamed(temporary, flags, permissions);
    if (!made) return made;
    // A link fails if the name is taken, where a rename would overwrite it. The errno is kept
    // because the unlink below may change it.
    const int linked = ::link(temporary.path.c_str(), target.path.c_str()) == 0 ? 0 : errno;
    ::unlink(temporary.path.c_str());
    // The descriptor belongs to the file and not to a name, so it outlives the temporary one.
    if (linked == 0) return made;
    if (linked == EEXIST) return Error::Exists;
    // A file system without links: the file is made under its own name and given its mode straight after.
    if (linked == EPERM || linked == EOPNOTSUPP || linked == ENOSYS)
        return MakeNamed(target, flags, permissions);
    // Put back for error_for, which reads it.
    errno = linked;
    return host::error_for(target.path);
}

// Only a file that this very call made may be settled, so below the shared directory an existing file is
// opened, and a missing one made, apart.
Result<File> File::OpenOnHost(const host::HostFile& target, OpenMode mode) {
    const int flags = open_flags(mode);
    if (!target.is_shared || mode.creation == Creation::OpenExisting) {
        // Here the kernel opens or makes in one step; the permissions count only when it makes the
        // file.
        File file(::open(target.path.c_str(), flags, new_file_permissions(mode)));
        if (!file.IsOpen()) return open_error(target.path, flags);
        return Admit(std::move(file), mode);
    }
    // Goes round again only if the file was missing at the open but there when it was to be made.
    // A creation that insists on a new file leaves in the first round.
    for (;;) {
        if (!is_new_only(mode.creation)) {
            // Without O_CREAT a missing file shows as ENOENT, which leads on to making it; any
            // other failure is final.
            File file(::open(target.path.c_str(), flags & ~O_CREAT, DEFFILEMODE));
            if (file.IsOpen()) return Admit(std::move(file), mode);
            if (errno != ENOENT) return open_error(target.path, flags);
        }
        // For OpenOrCreate the flags lack O_EXCL, but MakeNamed adds it, so a file that appeared
        // since the open comes back as Exists and is never settled as if it were ours.
        Result<File> made =
            Make(target, flags, new_file_permissions(mode),
                 mode.creation == Creation::CreateTemporary ? Naming::AtOnce : Naming::WhenSettled);
        if (made) return Admit(std::move(*made), mode);
        // Otherwise another made it between the two tries.
        if (made.error() != Error::Exists || is_new_only(mode.creation)) return made;
    }
}

Result<File> File::Admit(File file, OpenMode mode) {
    if (const Status admitted = admit(file.descriptor_, mode); !admitted) return admitted;
    // Emptied only after admission. With O_TRUNC in the open, a file that another holder's claim
    // protects would lose its contents before the open was refused.
    if (mode.creation == Creation::CreateOrTruncate && ::ftruncate(file.descriptor_, 0) != 0) {
        return last_host_error();
    }
    return file;
}

// The source is left with -1, so its destructor closes nothing.
File::File(File&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), position_(other.position_) {}

File& File::operator=(File&& other) noexcept {
    // Takes over the present descriptor and closes it on return, once the new one is in place.
    File old(std::move(*this));
    descriptor_ = std::exchange(other.descriptor_, -1);
    position_ = other.position_;
    return *this;
}

File::~File() {
    if (IsOpen()) ::close(descriptor_);
}

Result<size_t> File::ReadAt(uint64_t offset, char* buffer, size_t size) {
    if (const Status fault = injected_fault(FileCall::Read); !fault) return fault;
    size_t done = 0;
    while (done < size) {
        // One call may bring less than was asked, so only a count of 0 means the end. Asking for
        // 10 bytes at offset 4 of a 9-byte file gets 5, then 0, and returns 5.
        const ssize_t count =
            ::pread(descriptor_, buffer + done, size - done, static_cast<off_t>(offset + done));
        if (count == 0) break;
        if (count > 0) {
            done += count;
        } else if (errno != EINTR) {
            // Bytes read before the error are not reported, though they are in the buffer.
            return last_host_error();
        }
    }
    return done;
}

Result<size_t> File::Read(char* buffer, size_t size) {
    auto count = ReadAt(position_, buffer, size);
    if (count) position_ += *count;
    return count;
}

Result<std::string> File::ReadRest() {
    const auto size = Size();
    if (!size) return size.status();

    // The spare byte shows whether the file has grown since it was measured.
    std::string bytes((*size > position_ ? *size - position_ : 0) + 1, '\0');
    // With 100 bytes and the position at 40 the buffer has 61; reading 60 leaves it short of full,
    // which proves the end. If the file grew and all 61 were filled, the buffer doubles to 122 and
    // reading goes on from 61. The spare byte also keeps the size above zero, so doubling always
    // gains room.
    for (size_t done = 0;; bytes.resize(2 * done)) {
        const auto count = Read(bytes.data() + done, bytes.size() - done);
        if (!count) return count.status();
        done += *count;
        if (done < bytes.size()) {
            bytes.resize(done);
            return bytes;
        }
    }
}

Status File::WriteAt(uint64_t offset, std::string_view bytes) {
    if (const Status fault = injected_fault(FileCall::Write); !fault) return fault;
    while (!bytes.empty()) {
        const ssize_t count = ::pwrite(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (count < 0 && errno == EINTR) continue;
        // A count of 0 is taken as a full disk; trying again could loop forever. Part of the bytes
        // may have been written before any failure.
        if (count <= 0) return count < 0 ? last_host_error() : Error::DiskFull;
        bytes.remove_prefix(count);
        offset += count;
    }
    return {};
}

Status File::Write(std::string_view bytes) {
    const Status status = WriteAt(position_, bytes);
    // After a failure the position is still at the start of the bytes, so a retry writes them all
    // again in the same place.
    if (status) position_ += bytes.size();
    return status;
}

Result<uint64_t> File::Size() const {
    struct stat info;
    if (::fstat(descriptor_, &info) != 0) return last_host_error();
    return static_cast<uint64_t>(info.st_size);
}

Status File::SetSize(uint64_t size) {
    // Counts as a write for the fault hook. The position is left alone, even if it now lies past
    // the end.
    if (const Status fault = injected_fault(FileCall::Write); !fault) return fault;
    return host::status_of(::ftruncate(descriptor_, static_cast<off_t>(size)));
}

Status File::SetPermissions(unsigned permissions) {
    // The mask drops the file type, so a whole st_mode will do: 0100644 becomes 0644.
    return host::status_of(::fchmod(descriptor_, permissions & ALLPERMS));
}

bool File::IsAt(std::string_view path) const {
    const auto on_host = host_path(path);
    struct stat open, named;
    // Device and inode together identify a file. stat follows links, so a link that leads to this
    // file counts as well; a path that can't be looked up gives false.
    return on_host && ::fstat(descriptor_, &open) == 0 && ::stat(on_host->c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

Status File::Flush() {
    if (const Status fault = injected_fault(FileCall::Flush); !fault) return fault;
    return host::status_of(::fdatasync(descriptor_));
}

Status File::StartWriting(uint64_t offset, uint64_t size) {
    return host::status_of(::sync_file_range(descriptor_, static_cast<off_t>(offset),
                                             static_cast<off_t>(size), SYNC_FILE_RANGE_WRITE));
}

Status File::Close() {
    // The descriptor is given up before the outcome is known: after a failed close its number may
    // already belong to another file, which the destructor must not close. Closing twice succeeds.
    return IsOpen() ? host::status_of(::close(std::exchange(descriptor_, -1))) : Status();
}

Result<std::string> read_file(std::string_view path, Share share) {
    auto file = File::Open(path, {Access::Read, share});
    if (!file) return file.status();
    return file->ReadRest();
}

Result<std::string> read_past_claims(std::string_view path, size_t length) {
    const auto on_host = host::locate_file(path);
    if (!on_host) return on_host.status();
    // Goes around File::Open because admission would ask for a claim; the link rule and the test
    // for a regular file are therefore repeated here.
    const int flags = open_flags({.links = on_host->is_shared ? Links::Refuse : Links::Follow});
    File file(::open(on_host->path.c_str(), flags));
    if (!file.IsOpen()) return open_error(on_host->path, flags);
    struct stat info;
    if (::fstat(file.descriptor_, &info) != 0) return last_host_error();
    if (!S_ISREG(info.st_mode)) return Error::AccessDenied;
    std::string bytes(length, '\0');
    const Result<size_t> read = file.Read(bytes.data(), length);
    if (!read) return read.status();
    // A file shorter than `length` gives a shorter string, not one padded with zeros.
    bytes.resize(*read);
    return bytes;
}

}  // namespace os
