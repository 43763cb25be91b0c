#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/os/clock.h"
#include "platform/os/directory.h"
#include "platform/os/drives.h"
#include "platform/os/file.h"
#include "platform/os/file_faults.h"
#include "platform/os/host_names.h"
#include "platform/os/share_claims.h"

namespace os::host {

// A temporary file is named ".dovik-PID-TICKS-SERIAL-HOST". A save that was killed leaves one behind, which
// the next replacement in its directory removes once its process is gone. The pid alone would not do: on a
// shared disk the same number is another process on another host, which is known by its name.
constexpr std::string_view kTemporaryPrefix = ".dovik-";

const std::string& host_name() {
    static const std::string& name = *new std::string([] {
        char text[HOST_NAME_MAX + 1] = {};
        if (::gethostname(text, sizeof text - 1) != 0) return std::string();
        std::string name = text;
        // In lower case, as a DOS path spells a new name on the host.
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'
                    ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                    : '_';
        }
        return name;
    }());
    return name;
}

std::string temporary_name() {
    static unsigned serial = 0;
    return std::string(kTemporaryPrefix) + std::to_string(::getpid()) + '-' + std::to_string(ticks()) + '-' +
           std::to_string(++serial) + '-' + host_name();
}

std::optional<int> maker_on_this_host(std::string_view name) {
    if (!name.starts_with(kTemporaryPrefix)) return std::nullopt;
    name.remove_prefix(kTemporaryPrefix.size());
    pid_t pid = 0;
    const auto [after_pid, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || pid <= 0) return std::nullopt;
    name.remove_prefix(after_pid - name.data());
    for (int number = 0; number < 2; ++number) {
        const size_t end = name.find_first_not_of("0123456789", 1);
        if (!name.starts_with('-') || end == 1 || end == std::string_view::npos) return std::nullopt;
        name.remove_prefix(end);
    }
    return name == "-" + host_name() ? std::optional(pid) : std::nullopt;
}

bool is_gone(int pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace os::host

namespace os {
namespace {

constexpr int kLongestLinkChain = 40;
constexpr size_t kCopyBufferSize = 256 * 1024;
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

// Where the symbolic links lead, even when nothing is there yet.
std::string follow_links(std::string path) {
    for (int step = 0; step < kLongestLinkChain; ++step) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        if (length <= 0) break;
        const std::string_view text(target, length);
        path = text.starts_with('/') ? std::string(text) : host::join(host::parent(path), text);
    }
    return path;
}

// What killed saves left in the directory. Whatever can't be removed now is tried again next time.
void remove_leftovers(const std::string& directory) {
    const auto names = host::list_names(directory);
    for (const std::string& name : names.value_or({})) {
        const std::optional<int> maker = host::maker_on_this_host(name);
        const std::string path = host::join(directory, name);
        // A directory is left of one that was being made (directory.cpp).
        if (maker && host::is_gone(*maker) && ::unlink(path.c_str()) != 0 && errno == EISDIR)
            ::rmdir(path.c_str());
    }
}

// Only root may give a file away, but anyone may keep its group when a member of it. The new file stays
// private until then. Should the old permissions not take, it would stay private without a word, so the
// replacement fails instead.
Status copy_owner_and_permissions(const struct stat& from, int descriptor) {
    [[maybe_unused]] const bool kept = ::fchown(descriptor, from.st_uid, from.st_gid) == 0 ||
                                       ::fchown(descriptor, static_cast<uid_t>(-1), from.st_gid) == 0;
    const mode_t wanted = from.st_mode & ALLPERMS;
    Status status = injected_fault(FileCall::SetMode);
    if (status) status = host::status_of(::fchmod(descriptor, wanted));
    struct stat now;
    if (!status && ::fstat(descriptor, &now) == 0 && (now.st_mode & ALLPERMS) == wanted) return {};
    return status;
}

// Makes a rename durable. Its failure is not reported: the new contents are in place by then.
void flush_directory_of(const std::string& path) {
    const int directory = ::open(host::parent(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return;
    ::fsync(directory);
    ::close(directory);
}

}  // namespace

Result<Replacement> Replacement::Begin(std::string_view path, LinkAtName link) {
    return Begin(path, DEFFILEMODE, OldFile::Kept, link);
}

Result<Replacement> Replacement::Begin(std::string_view path, unsigned new_permissions, OldFile old_file,
                                       LinkAtName link) {
    const auto on_host = host::locate_file(path);
    if (!on_host) return on_host.status();
    const bool follows = link == LinkAtName::Follow && !on_host->is_shared;
    auto old = old_file == OldFile::Kept
                   ? File::Open(path, {Access::Write, Share::DenyNone, Creation::OpenExisting,
                                       follows ? Links::Follow : Links::Refuse})
                   : Result<File>(Error::NotFound);
    if (!old && old.error() == Error::SymbolicLink && link == LinkAtName::Replace) old = Error::NotFound;
    if (!old && old.error() != Error::NotFound) return old.status();

    Replacement replacement;
    replacement.host_target_ = follows ? follow_links(on_host->path) : on_host->path;
    remove_leftovers(host::parent(replacement.host_target_));
    host::HostFile temporary = *on_host;
    Result<File> made = Error::Exists;
    while (made.error() == Error::Exists) {
        temporary.path = host::join(host::parent(replacement.host_target_), host::temporary_name());
        made = File::Make(temporary, O_RDWR | O_CLOEXEC, old ? S_IRUSR | S_IWUSR : new_permissions,
                          File::Naming::AtOnce);
    }
    if (!made) return made.status();
    replacement.file_ = std::move(*made);
    // A move, which can't run out of memory and leave the file behind with nobody to remove it.
    replacement.host_temporary_ = std::move(temporary.path);
    // Held while it is written, so that whoever comes across it can tell a live one from a leftover.
    if (const Status claimed =
            claim_share(replacement.file_.descriptor_, Access::ReadWrite, Share::Exclusive);
        !claimed)
        return claimed;

    struct stat info;
    if (old && ::fstat(old->descriptor_, &info) == 0) {
        if (const Status kept = copy_owner_and_permissions(info, replacement.file_.descriptor_); !kept)
            return kept;
    }
    return replacement;
}

Replacement::Replacement(Replacement&& other) noexcept
    : file_(std::move(other.file_)),
      host_target_(std::move(other.host_target_)),
      host_temporary_(std::exchange(other.host_temporary_, {})),
      finished_(other.finished_) {}

Replacement::~Replacement() {
    if (!host_temporary_.empty()) ::unlink(host_temporary_.c_str());
}

Status Replacement::FinishWriting() {
    if (finished_ && file_.IsOpen()) {
        finished_ = file_.Flush();
        if (finished_) finished_ = file_.Close();
    }
    return finished_;
}

Status Replacement::Commit() {
    if (const Status written = FinishWriting(); !written) return written;
    if (const Status fault = injected_fault(FileCall::Rename); !fault) return fault;
    if (::rename(host_temporary_.c_str(), host_target_.c_str()) != 0) return last_host_error();
    host_temporary_.clear();
    flush_directory_of(host_target_);
    return {};
}

Status Replacement::CommitAsNew(std::string_view path) {
    const auto target = host_path(path);
    if (!target) return target.status();
    if (const Status written = FinishWriting(); !written) return written;
    if (const Status renamed = host::rename_to_new(host_temporary_, *target); !renamed) return renamed;
    host_temporary_.clear();
    flush_directory_of(*target);
    return {};
}

void remove_abandoned_temporaries(std::string_view directory, int64_t seconds) {
    const std::string pattern = std::string(directory) + '\\' + std::string(host::kTemporaryPrefix) + '*';
    for (const FileInfo& found : find_files(pattern).value_or({})) {
        const std::string path = std::string(directory) + '\\' + found.name;
        if (found.is_directory || now() - found.modified <= seconds) continue;
        const Result<File> unheld = File::Open(path, {Access::Read, Share::Exclusive});
        // Its maker gives it the team's mode the moment it is made, so one that can't be read was left by a
        // maker that died before that (File::Make).
        const bool is_unsettled = unheld.error() == Error::AccessDenied;
        if (!is_unsettled && (!unheld || !unheld->IsAt(path))) continue;
        static_cast<void>(remove_file(path));
    }
}

Status replace_file(std::string_view path, std::string_view contents, LinkAtName link) {
    auto replacement = Replacement::Begin(path, link);
    if (!replacement) return replacement.status();
    if (const Status written = replacement->file().Write(contents); !written) return written;
    return replacement->Commit();
}

Result<Replacement> Replacement::BeginCopy(std::string_view from, std::string_view to) {
    return BeginCopy(from, to, OldFile::Kept);
}

Result<Replacement> Replacement::BeginCopy(std::string_view from, std::string_view to, OldFile old_file) {
    auto source = File::Open(from);
    if (!source) return source.status();
    struct stat info;
    if (::fstat(source->descriptor_, &info) != 0) return last_host_error();
    auto replacement = Begin(to, (info.st_mode & ACCESSPERMS) | S_IRUSR | S_IWUSR, old_file,
                             old_file == OldFile::Kept ? LinkAtName::Follow : LinkAtName::Replace);
    if (!replacement) return replacement;

    std::string buffer(kCopyBufferSize, '\0');
    for (;;) {
        const auto count = source->Read(buffer.data(), buffer.size());
        if (!count) return count.status();
        if (const Status written = replacement->file().Write({buffer.data(), *count}); !written)
            return written;
        if (*count < buffer.size()) return replacement;
    }
}

Status copy_file(std::string_view from, std::string_view to) {
    auto copy = Replacement::BeginCopy(from, to);
    return copy ? copy->Commit() : copy.status();
}

Status copy_to_new_file(std::string_view from, std::string_view to, CopyAccess access) {
    auto copy = Replacement::BeginCopy(from, to, Replacement::OldFile::Replaced);
    if (!copy) return copy.status();
    if (access == CopyAccess::ReadOnly) {
        if (const Status made = copy->MakeReadOnly(); !made) return made;
    }
    return copy->Commit();
}

Status Replacement::MakeReadOnly() {
    struct stat info;
    const Status status = host::status_of(::fstat(file_.descriptor_, &info));
    return status ? host::status_of(::fchmod(file_.descriptor_, info.st_mode & ALLPERMS & ~kAnyWrite))
                  : status;
}

}  // namespace os
