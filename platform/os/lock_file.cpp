#include "platform/os/lock_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <new>
#include <random>
#include <sstream>

#include "platform/os/ascii.h"
#include "platform/os/drives.h"
#include "platform/os/host_names.h"

namespace os {
namespace {

constexpr Error kBusy = Error::SharingViolation;
constexpr size_t kLongestContents = 511;
constexpr OpenMode kClaimWhole{Access::Read, Share::Exclusive};
// The holder writes nothing after the taking, but keeps others from writing, which is the claim that a
// judge of the lock looks for.
// Made as every file below the team directory is, so that it has the team's mode before it is linked.
constexpr OpenMode kHolderClaim{Access::ReadWrite, Share::DenyWrite, Creation::CreateTemporary};
constexpr OpenMode kJudgeClaim{Access::Read, Share::DenyWrite};
// Rounds of finding a dead lock and clearing it before the lock counts as busy.
constexpr int kAttempts = 3;

LockFile::StepHook step_hook;

void step(LockFile::Step reached) {
    if (step_hook) step_hook(reached);
}

std::string new_token() {
    std::random_device device;
    const uint64_t value = (uint64_t{device()} << 32) ^ device();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The directory of a DOS path, with the separator.
std::string directory_of(std::string_view path) {
    return std::string(path.substr(0, path.find_last_of("\\/:") + 1));
}

// What the lock under the name holds, read without claiming it.
Result<std::string> read_lock(const std::string& path) {
    Result<File> file = File::Open(path);
    if (!file) return file.status();
    std::string contents(kLongestContents, '\0');
    const Result<size_t> length = file->Read(contents.data(), contents.size());
    if (!length) return length.status();
    contents.resize(*length);
    return contents;
}

// Only where claims can't be seen: nobody has renewed it for ten minutes, or its taker is known to be gone.
// Its age is measured against a file just made beside it, so that both times come from the one clock of
// the file's server, whatever the workstations' clocks say.
bool is_abandoned(std::string_view contents, const FileInfo& lock, const FileInfo& fresh) {
    if (fresh.modified - lock.modified > LockFile::kStaleSeconds) return true;
    const std::optional<LockTaker> taker = lock_taker(contents);
    return taker && taker->host == host::host_name() && taker->process > 0 &&
           host::is_gone(static_cast<int>(taker->process));
}

// The name is moved aside first, so that what is removed is the very lock that was judged: should another
// have taken the name in the meantime, theirs is put back. A move to a new name is one step everywhere.
// Without what was judged, the judged lock could not be read, and neither may the one removed.
Status take_away(const std::string& path, const std::optional<std::string>& expected) {
    const Result<std::string> name = host_path(path);
    if (!name) return name.status();
    const std::string aside = host::join(host::parent(*name), host::temporary_name());
    if (::rename(name->c_str(), aside.c_str()) != 0) return host::error_for(*name);
    step(LockFile::Step::MovedAway);
    const Result<std::string> aside_path = dos_path(aside);
    const Result<std::string> contents = aside_path ? read_lock(*aside_path) : aside_path;
    if (expected ? contents && *contents == *expected : !contents)
        return host::status_of(::unlink(aside.c_str()));
    static_cast<void>(host::link_to_new(aside, *name));
    ::unlink(aside.c_str());
    return kBusy;
}

// The kinds of file system whose claims may stay on the host that made them (statfs's f_type).
constexpr int64_t kNfs = 0x6969;
constexpr int64_t kCifs = 0xFF534D42;
constexpr int64_t kSmb2 = 0xFE534D42;
constexpr int64_t kSmb = 0x517B;
constexpr int64_t kFuse = 0x65735546;
constexpr int64_t kNinePee = 0x01021997;
constexpr int64_t kCoda = 0x73757245;

// The options of the mount that holds the device, as the kernel's table of this process's mounts gives them.
std::optional<std::string> mount_options(dev_t device) {
    const std::string wanted = std::to_string(major(device)) + ':' + std::to_string(minor(device));
    std::ifstream table("/proc/self/mountinfo");
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string id, parent, numbers;
        const size_t own_fields = line.find(" - ");
        if (!(fields >> id >> parent >> numbers) || numbers != wanted || own_fields == std::string::npos)
            continue;
        std::istringstream own(line.substr(own_fields + 3));
        std::string type, source, options;
        own >> type >> source >> options;
        return options;
    }
    return std::nullopt;
}

bool claims_leave_this_host(std::string_view path) {
    const Result<std::string> on_host = host_path(path);
    struct statfs system;
    struct stat file;
    if (!on_host || ::statfs(on_host->c_str(), &system) != 0 || ::lstat(on_host->c_str(), &file) != 0)
        return false;
    return claims_pass_between_hosts(system.f_type, mount_options(file.st_dev).value_or(""));
}

}  // namespace

// A second claim fails where claims hold, within one process too.
bool claims_are_shown(std::string_view path) {
    return File::Open(path, kClaimWhole).error() == Error::SharingViolation && claims_leave_this_host(path);
}

bool claims_pass_between_hosts(int64_t file_system_type, std::string_view mount_options) {
    const std::vector<std::string> options = split(mount_options, ",");
    const auto has = [&](std::string_view option) {
        return std::ranges::find(options, option) != options.end();
    };
    switch (file_system_type) {
    // Without its options nothing is known of a mount.
    case kNfs:
        return !options.empty() && !has("nolock") && !has("local_lock=all") && !has("local_lock=posix");
    case kCifs:
    case kSmb2: return !options.empty() && !has("nobrl");
    case kSmb:
    case kFuse:
    case kNinePee:
    case kCoda: return false;
    // Every host that reaches a local disk does so through this one.
    default: return true;
    }
}

std::optional<LockTaker> lock_taker(std::string_view contents) {
    const size_t first_end = contents.find('\n');
    if (first_end == std::string_view::npos) return std::nullopt;
    const std::vector<std::string> words = split(contents.substr(first_end + 1), " \r\n");
    if (words.size() != 3) return std::nullopt;
    LockTaker taker{words[0], 0, words[2]};
    const char* end = words[1].data() + words[1].size();
    if (std::from_chars(words[1].data(), end, taker.process).ptr != end) return std::nullopt;
    return taker;
}

namespace {

// The file of a unique name that becomes the lock. Unless it was linked to the lock's name, it goes when
// the taking ends, also when memory ran out.
class UniqueFile {
public:
    explicit UniqueFile(std::string path) : path_(std::move(path)) {}
    UniqueFile(const UniqueFile&) = delete;
    ~UniqueFile() {
        if (!linked_) static_cast<void>(remove_file(path_));
    }

    const std::string& path() const { return path_; }
    void Linked() { linked_ = true; }

private:
    std::string path_;
    bool linked_ = false;
};

}  // namespace

Status LockFile::Take(std::string_view path, std::string_view first_line) {
    if (IsHeld()) return {};
    path_ = path;
    std::string contents = std::string(first_line) + host::host_name() + ' ' + std::to_string(::getpid()) +
                           ' ' + new_token() + "\r\n";
    UniqueFile unique(directory_of(path_) + host::temporary_name());
    Result<File> file = File::Open(unique.path(), kHolderClaim);
    if (!file) return file.status();
    Status status = file->Write(contents);
    if (status) status = file->Flush();
    if (!status) return status;
    step(Step::Written);
    // Nothing may fail between the linking and the keeping of what the lock is.
    contents_ = std::move(contents);
    status = Place(unique.path());
    if (!status) return status;
    held_ = true;
    unique.Linked();
    file_ = std::move(*file);
    step(Step::Held);
    return {};
}

// The lock appears whole and already claimed. Until then the file of its own name stays, claimed, to show
// whether claims can be seen here at all.
Status LockFile::Place(const std::string& unique) {
    const Result<std::string> from = host_path(unique);
    if (!from) return from.status();
    const Result<std::string> to = host_path(path_);
    if (!to) return to.status();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Status linked = host::link_to_new(*from, *to);
        if (linked.error() != Error::Exists) return linked;
        // A server may make the link and its answer be lost on the way; the name then holds this very lock.
        if (const Result<std::string> there = read_lock(path_); there && *there == contents_) {
            ::unlink(from->c_str());
            return {};
        }
        if (!ClearIfDead(unique)) return kBusy;
    }
    return kBusy;
}

// Succeeds when the lock under the name was dead and is gone, or went by itself. What is judged is the
// file that the judge has claimed, by what that file holds: the name may lead to another one by then.
Status LockFile::ClearIfDead(const std::string& unique) {
    Result<File> judge = File::Open(path_, kJudgeClaim);
    if (!judge && judge.status().IsMissing()) return {};
    if (!judge && judge.error() == kBusy) return kBusy;
    // One that can't be read is judged by its age alone.
    std::optional<std::string> contents;
    if (judge) {
        std::string bytes(kLongestContents, '\0');
        if (const Result<size_t> length = judge->Read(bytes.data(), bytes.size())) {
            bytes.resize(*length);
            contents = std::move(bytes);
        }
    }
    const Result<FileInfo> info = file_info(path_);
    if (!info) return info.status().IsMissing() ? Status() : kBusy;
    const Result<FileInfo> fresh = file_info(unique);
    if (!fresh) return kBusy;
    const bool is_unclaimed = judge && contents && claims_are_shown(unique);
    if (!is_unclaimed && !is_abandoned(contents.value_or(""), *info, *fresh)) return kBusy;
    // Should the name show another lock by now, that one is judged in the next round.
    const Result<std::string> now_there = read_lock(path_);
    if (contents ? !now_there || *now_there != *contents : static_cast<bool>(now_there)) return {};
    const Status taken = take_away(path_, contents);
    return taken || taken.IsMissing() ? Status() : kBusy;
}

Status LockFile::Confirm() {
    if (!IsHeld()) return Error::AccessDenied;
    const Result<std::string> contents = read_lock(path_);
    if (!contents || *contents != contents_) return Error::AccessDenied;
    // A long hold must not come to look abandoned. The time is the server's, as the judges' is.
    if (const Result<std::string> name = host_path(path_)) {
        const timespec times[] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
        ::utimensat(AT_FDCWD, name->c_str(), times, AT_SYMLINK_NOFOLLOW);
    }
    step(Step::Confirmed);
    return {};
}

void LockFile::Release() noexcept {
    if (!IsHeld()) return;
    // Memory that runs out for a moment must not leave the lock behind, nor escape from a destructor.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            const Result<std::string> contents = read_lock(path_);
            if (contents && *contents == contents_) static_cast<void>(take_away(path_, contents_));
            break;
        } catch (const std::bad_alloc&) {
        }
    }
    step(Step::Released);
    // The claim goes after the name does.
    file_ = File();
    held_ = false;
}

void LockFile::SetStepHook(StepHook hook) {
    step_hook = std::move(hook);
}

}  // namespace os
