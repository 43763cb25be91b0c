#include "dbase/store/lock_file.h"

#include "dbase/store/team_files.h"
#include "platform/os/clock.h"
#include "platform/os/directory.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

constexpr os::Error kBusy = os::Error::SharingViolation;
constexpr std::size_t kLongestLine = 127;

std::string lock_line(std::string_view user_id) {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const os::LocalTime now = os::to_local_time(os::now());
    const std::string time =
        format_text("%s %s %02d %02d:%02d:%02d %d", kDays[now.weekday], kMonths[now.month - 1], now.day,
                    now.hour, now.minute, now.second, now.year);
    return format_text("%s:%s\r\n", std::string(user_id).c_str(), time.c_str());
}

// An empty file names no owner: its maker died before writing, or has yet to claim it and will try again.
bool may_break(std::string_view line, std::string_view user_id, const os::FileInfo& info) {
    return line.empty() || line.substr(0, line.find(':')) == user_id ||
           os::now() - info.modified > LockFile::kStaleSeconds;
}

// Succeeds when the way is clear for another try at creating the file.
os::Status remove_dead_lock(const std::string& path, std::string_view user_id) {
    os::Result<os::File> file = os::File::Open(path, {os::Access::Read, os::Share::Exclusive});
    if (!file) return file.status().IsMissing() ? os::Status() : file.status();
    // Its owner may have released it, and another taken the name, between the opening and the claim.
    if (!file->IsAt(path)) return kBusy;

    std::string line(kLongestLine, '\0');
    const os::Result<std::size_t> length = file->Read(line.data(), line.size());
    if (!length) return length.status();
    line.resize(*length);
    const os::Result<os::FileInfo> info = os::file_info(path);
    if (!info || !may_break(line, user_id, *info)) return kBusy;
    return os::remove_file(path);
}

}  // namespace

os::Status LockFile::Take(std::string_view data_path, std::string_view user_id) {
    if (IsHeld()) return {};
    path_ = set_extension(canonical_path(data_path), kLockExtension);
    os::Status status = Create(user_id);
    if (status.error() != os::Error::Exists) return status;
    status = remove_dead_lock(path_, user_id);
    if (status) status = Create(user_id);
    return status.error() == os::Error::Exists ? kBusy : status;
}

os::Status LockFile::Create(std::string_view user_id) {
    os::Result<os::File> file =
        os::File::Open(path_, {os::Access::ReadWrite, os::Share::Exclusive, os::Creation::CreateNew});
    if (!file) return file.status();
    if (!file->IsAt(path_)) return kBusy;
    file_ = std::move(*file);
    const os::Status written = file_.Write(lock_line(user_id));
    if (!written) Release();
    return written;
}

void LockFile::Release() {
    if (!IsHeld()) return;
    // The name goes before the claim does. Should it stay, it is a dead lock like any other.
    if (file_.IsAt(path_)) static_cast<void>(os::remove_file(path_));
    file_ = os::File();
}

}  // namespace dbase
