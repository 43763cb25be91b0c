// Makes file calls fail, to see that no failure damages a file or passes for success.
#pragma once

#include <functional>

#include "platform/os/file_faults.h"

namespace test {

// While it exists, the n-th write, flush or rename (counted from 1) fails as on a full disk.
class FailingWrite {
public:
    explicit FailingWrite(int n = 1) : FailingWrite(n, false) {}
    FailingWrite(const FailingWrite&) = delete;
    ~FailingWrite();

    bool Happened() const { return remaining_ <= 0; }

protected:
    FailingWrite(int n, bool reads);

private:
    int remaining_;
};

// The same for the n-th read.
class FailingRead : public FailingWrite {
public:
    explicit FailingRead(int n = 1) : FailingWrite(n, true) {}
};

// While it exists, the file system holds no share claims: as where it has no locks, each one is granted.
class UnheldClaims {
public:
    UnheldClaims() { os::set_claims_unheld(true); }
    UnheldClaims(const UnheldClaims&) = delete;
    ~UnheldClaims() { os::set_claims_unheld(false); }
};

// Runs the action with its first write failing, then its second, and so on until it gets through without
// a failure. After each run `check` hears whether a call failed. Returns the number of runs that failed.
int fail_each_write(const std::function<void()>& action, const std::function<void(bool failed)>& check);

}  // namespace test
