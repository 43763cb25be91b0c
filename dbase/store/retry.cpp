#include "dbase/store/retry.h"

#include "platform/os/clock.h"

namespace dbase {
namespace {

// Most clashes last for one read or write, so each round tries a few times in quick succession before it
// settles for the long wait.
constexpr int kPausesOfRound[] = {1, 2, 3, 5, 8, 13, 21, 34, kRetryWaitMilliseconds};

Waiter current_waiter;

}  // namespace

os::Status retry_while_busy(const std::function<os::Status()>& attempt) {
    for (int round = 0; round < kRetryRounds; ++round) {
        for (const int pause : kPausesOfRound) {
            if (const os::Status status = attempt(); !is_busy(status)) return status;
            wait_for_others(pause);
        }
    }
    return attempt();
}

void set_waiter(Waiter waiter) {
    current_waiter = std::move(waiter);
}

void wait_for_others(int milliseconds) {
    if (current_waiter) {
        current_waiter(milliseconds);
    } else {
        os::sleep_milliseconds(milliseconds);
    }
}

}  // namespace dbase
