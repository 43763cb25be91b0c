// A file whose presence keeps others out: the team database's ".~lk" files and the redirector's "dovik.~lk".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/os/directory.h"
#include "platform/os/file.h"

namespace os {

// Whether the file system shows who has a file open, which the caller has open and claimed without sharing.
// Where it does, a file that nobody else has claimed is nobody's; where it doesn't, every claim is granted,
// or a claim holds only on the host that made it.
bool claims_are_shown(std::string_view path);

// Whether claims made on one host hold on the others that use a file system of that kind (the `f_type` of
// statfs), mounted with those options. Some network file systems keep them on the host that made them.
bool claims_pass_between_hosts(int64_t file_system_type, std::string_view mount_options);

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
