// The ".~lk" file by which a writer keeps the other workstations from a data file.
#pragma once

#include <string>
#include <string_view>

#include "platform/os/file.h"

namespace dbase {

// The file stays open without sharing while the lock is held. That claim dies with its process, which is
// how a live lock is told from one that a crash left behind.
class LockFile {
public:
    static constexpr int kStaleSeconds = 10 * 60;

    LockFile() = default;
    LockFile(const LockFile&) = delete;
    ~LockFile() { Release(); }

    // One attempt, which finds the file busy when someone else has the lock. A dead lock is taken over
    // when it is the user's own, or older than kStaleSeconds.
    os::Status Take(std::string_view data_path, std::string_view user_id);
    void Release();
    bool IsHeld() const { return file_.IsOpen(); }

private:
    os::Status Create(std::string_view user_id);

    std::string path_;
    os::File file_;
};

}  // namespace dbase
