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

}  // namespace

os::Status LockFile::Take(std::string_view data_path, std::string_view user_id) {
    return lock_.Take(lock_path(data_path), lock_line(user_id));
}

std::optional<LockHolder> lock_holder_in(std::string_view contents) {
    const size_t end = contents.find_first_of("\r\n");
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = contents.substr(0, end);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    return LockHolder{std::string(line.substr(0, colon)), std::string(line.substr(colon + 1))};
}

std::string lock_path(std::string_view data_path) {
    return set_extension(canonical_path(data_path), kLockExtension);
}

}  // namespace dbase
