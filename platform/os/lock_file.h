// A file whose presence keeps others out: the team database's ".~lk" files and the redirector's "dovik.~lk".
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/os/directory.h"
#include "platform/os/file.h"

namespace os {

// Whether the file system shows who has a file open, which the caller has open and claimed without sharing.
// Where it does, a file that nobody else has claimed is nobody's; where it doesn't, every claim is granted.
bool claims_are_shown(std::string_view path);

// The file is made exclusively and stays open without sharing while the lock is held. That claim dies with
// its process, on this host or another, so a lock that nobody claims was left by a process that is gone
// and is taken over at once.
class LockFile {
public:
    // Where the file system grants every claim, nobody can be shown to hold a lock; this then decides,
    // from what the lock holds, whether it may be broken all the same.
    using MayBreakUnclaimed = std::function<bool(std::string_view contents, const FileInfo& info)>;

    LockFile() = default;
    LockFile(const LockFile&) = delete;
    ~LockFile() { Release(); }

    // One attempt, which finds the lock busy (SharingViolation) while a live process holds it.
    Status Take(std::string_view path, std::string_view contents, const MayBreakUnclaimed& may_break);
    void Release();
    bool IsHeld() const { return file_.IsOpen(); }

private:
    Status Create(std::string_view contents);

    std::string path_;
    File file_;
};

}  // namespace os
