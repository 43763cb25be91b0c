// Waiting for a file that another workstation is using.
#pragma once

#include <functional>

#include "platform/os/status.h"

namespace dbase {

inline constexpr int kRetryRounds = 8;
inline constexpr int kRetryWaitMilliseconds = 1000;

inline bool is_busy(os::Status status) {
    return status.error() == os::Error::SharingViolation;
}

// Repeats the attempt for as long as it finds its file busy, which is about eight seconds at most.
os::Status retry_while_busy(const std::function<os::Status()>& attempt);

// How the time between attempts passes. With an empty waiter, as at the start, the process sleeps.
using Waiter = std::function<void(int milliseconds)>;
void set_waiter(Waiter waiter);
void wait_for_others(int milliseconds);

}  // namespace dbase
