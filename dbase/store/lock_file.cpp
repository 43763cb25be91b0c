#include "dbase/store/lock_file.h"

#include "dbase/store/team_files.h"
#include "platform/os/clock.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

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

// An empty file names no owner: its maker died before writing, or has yet to write and will try again.
bool may_break(std::string_view line, std::string_view user_id, const os::FileInfo& info) {
    return line.empty() || line.substr(0, line.find(':')) == user_id ||
           os::now() - info.modified > LockFile::kStaleSeconds;
}

}  // namespace

os::Status LockFile::Take(std::string_view data_path, std::string_view user_id) {
    return lock_.Take(
        set_extension(canonical_path(data_path), kLockExtension), lock_line(user_id),
        [&](std::string_view line, const os::FileInfo& info) { return may_break(line, user_id, info); });
}

}  // namespace dbase
