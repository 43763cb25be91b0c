// The ".~lk" file by which a writer keeps the other workstations from a data file.
#pragma once

#include <string_view>

#include "platform/os/lock_file.h"

namespace dbase {

// A lock that no live process holds is taken over at once, whoever left it (os::LockFile).
class LockFile {
public:
    // Only where the file system can't show who holds a lock: a lock that is the user's own, or older than
    // this, is taken to be dead.
    static constexpr int kStaleSeconds = 10 * 60;

    // One attempt, which finds the file busy when someone else has the lock.
    os::Status Take(std::string_view data_path, std::string_view user_id);
    void Release() { lock_.Release(); }
    bool IsHeld() const { return lock_.IsHeld(); }

private:
    os::LockFile lock_;
};

}  // namespace dbase
