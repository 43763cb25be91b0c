#include "platform/os/lock_file.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/os/ascii.h"
#include "platform/os/drives.h"

namespace os {
namespace {

constexpr Error kBusy = Error::SharingViolation;
constexpr size_t kLongestContents = 127;
constexpr OpenMode kClaimWhole{Access::Read, Share::Exclusive};

// Succeeds when the way is clear for another try at creating the file.
Status remove_dead_lock(const std::string& path, const LockFile::MayBreakUnclaimed& may_break) {
    Result<File> file = File::Open(path, kClaimWhole);
    if (!file) return file.status().IsMissing() ? Status() : file.status();
    // Its owner may have released it, and another taken the name, between the opening and the claim.
    if (!file->IsAt(path)) return kBusy;
    if (!claims_are_shown(path)) {
        std::string contents(kLongestContents, '\0');
        const Result<size_t> length = file->Read(contents.data(), contents.size());
        if (!length) return length.status();
        contents.resize(*length);
        const Result<FileInfo> info = file_info(path);
        if (!info || !may_break(contents, *info)) return kBusy;
    }
    return remove_file(path);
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

Status LockFile::Take(std::string_view path, std::string_view contents, const MayBreakUnclaimed& may_break) {
    if (IsHeld()) return {};
    path_ = path;
    Status status = Create(contents);
    if (status.error() != Error::Exists) return status;
    status = remove_dead_lock(path_, may_break);
    if (status) status = Create(contents);
    return status.error() == Error::Exists ? kBusy : status;
}

Status LockFile::Create(std::string_view contents) {
    Result<File> file = File::Open(path_, {Access::ReadWrite, Share::Exclusive, Creation::CreateNew});
    if (!file) return file.status();
    // Between the making and the claim, the file was taken for one that a dead process left.
    if (!file->IsAt(path_)) return kBusy;
    file_ = std::move(*file);
    const Status written = file_.Write(contents);
    if (!written) Release();
    return written;
}

void LockFile::Release() {
    if (!IsHeld()) return;
    // The name goes before the claim does. Should it stay, it is a dead lock like any other.
    if (file_.IsAt(path_)) static_cast<void>(remove_file(path_));
    file_ = File();
}

}  // namespace os
