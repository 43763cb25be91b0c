// The ".~lk" file by which a writer keeps the other workstations from a data file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/os/lock_file.h"

namespace dbase {

// Taken over only when its taker is known to be gone, whoever the taker was (os::LockFile): the same user
// at another workstation holds it as anyone else would.
class LockFile {
public:
    // One attempt, which finds the file busy when someone else has the lock.
    os::Status Take(std::string_view data_path, std::string_view user_id);
    // Whether this is still the lock under the file's name; AccessDenied when someone else has taken it.
    os::Status Confirm() { return lock_.Confirm(); }
    void Release() noexcept { lock_.Release(); }
    bool IsHeld() const { return lock_.IsHeld(); }

private:
    os::LockFile lock_;
};

// What every reader of a lock shows: its first line, "USERID:date".
struct LockHolder {
    std::string user_id;
    std::string since;  // as the holder wrote it
};
// From what a lock file holds; nothing when its first line is not whole.
std::optional<LockHolder> lock_holder_in(std::string_view contents);

// The lock file of a data file.
std::string lock_path(std::string_view data_path);

}  // namespace dbase
