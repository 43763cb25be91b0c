/*
 * Words the reason why a team file could not be opened. with_cause fits it into a finished
 * message, refusal_cause picks the wording from the error, and for a busy file lock_holder reads
 * who has the lock. The files are looked at again after the failure, so the wording describes the
 * moment of asking.
 */
#include "dbase/store/refusal.h"

#include "dbase/store/team_files.h"
#include "platform/os/drives.h"
#include "platform/os/file.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

constexpr std::size_t kLongestLockLine = 127;

std::string shown_path(std::string_view path) {
    return to_lower(os::full_path(path).value_or(std::string(path)));
}

// The data file is what the user knows, unless only its lock keeps them out.
std::string refused_path(std::string_view data_path) {
    const std::string lock = lock_path(data_path);
    const auto is_denied = [](std::string_view path) {
        // One byte is enough, since only the error counts.
        return os::read_past_claims(path, 1).error() == os::Error::AccessDenied;
    };
    // With both denied, the data file is the one named.
    return !is_denied(data_path) && is_denied(lock) ? lock : std::string(data_path);
}

}  // namespace

std::string refusal_cause(std::string_view path, os::Status status) {
    if (path.empty()) return {};
    const std::string shown = shown_path(path);
    switch (status.error()) {
    case os::Error::BadFormat:
    case os::Error::BadName: return {};
    case os::Error::AccessDenied:
        return format_text("access to '%s' is denied", shown_path(refused_path(path)).c_str());
    case os::Error::SharingViolation:
        // Without a readable holder, who may have left by now, the user learns only that the file
        // is in use.
        if (const std::optional<LockHolder> holder = lock_holder(path)) {
            return format_text("'%s' is in use by %s since %s", shown.c_str(), holder->user_id.c_str(),
                               holder->since.c_str());
        }
        return format_text("'%s' is in use", shown.c_str());
    default: return format_text("'%s': %s", shown.c_str(), status.Text());
    }
}

std::optional<LockHolder> lock_holder(std::string_view data_path) {
    const os::Result<std::string> start = os::read_past_claims(lock_path(data_path), kLongestLockLine);
    return start ? lock_holder_in(*start) : std::nullopt;
}

std::string with_cause(std::string_view message, std::string_view path, os::Status status) {
    const std::string why = refusal_cause(path, status);
    // A message without a closing '.' also stays as it is, since the next line cuts off its last
    // character unseen.
    if (why.empty() || !message.ends_with('.')) return std::string(message);
    return std::string(message.substr(0, message.size() - 1)) + ": " + why + ".";
}

}  // namespace dbase
