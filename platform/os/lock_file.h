// A file whose presence keeps others out: the team database's ".~lk" files and the redirector's "dovik.~lk".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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

// Who took a lock, from the line that follows the taker's own first line.
struct LockTaker {
    std::string host;
    long process = 0;
    std::string token;  // random, and new at every taking
};
std::optional<LockTaker> lock_taker(std::string_view contents);

// The file is written whole under a name of its own, then linked to the lock's name, which fails while that
// name exists; so a lock never shows without its contents. The taker's line comes first, then the host, the
// process and a token. The token alone says whose a lock is: it is released, renewed and checked by it.
//
// The lock stays open and claimed while it is held. Where the file system shows claims to every host, a lock
// that nobody claims was left by a process that is gone and is taken over at once. Where it doesn't, a lock
// is taken over only once it has not been renewed for ten minutes, or when it names this host and a process
// of this host that is gone; one that can't be read is judged by its age alone.
class LockFile {
public:
    static constexpr int kStaleSeconds = 10 * 60;

    LockFile() = default;
    LockFile(const LockFile&) = delete;
    ~LockFile() { Release(); }

    // One attempt. SharingViolation when the lock is busy, for whatever reason.
    Status Take(std::string_view path, std::string_view first_line);
    // Whether the lock under its name is still this one; renews it when it is. AccessDenied when it is not.
    Status Confirm();
    // Removes the lock only if it is still this one.
    void Release() noexcept;
    bool IsHeld() const { return held_; }

    // The steps of taking, checking and releasing, at which a test may stop the process.
    enum class Step { Written, Held, Confirmed, MovedAway, Released };
    using StepHook = std::function<void(Step)>;
    static void SetStepHook(StepHook hook);

private:
    Status Place(const std::string& unique);
    Status ClearIfDead(const std::string& unique);

    std::string path_;
    bool held_ = false;
    std::string contents_;  // as written, token included
    File file_;             // keeps the claim
};

}  // namespace os
