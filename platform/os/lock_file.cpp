#include "platform/os/lock_file.h"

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

}  // namespace

// A second claim fails where claims hold, within one process too.
bool claims_are_shown(std::string_view path) {
    return File::Open(path, kClaimWhole).error() == Error::SharingViolation;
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
