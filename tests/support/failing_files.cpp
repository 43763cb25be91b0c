/*
 * Counts file calls in a hook and makes one of them fail, then builds on that to repeat an action
 * until every counted call in it has had its turn to fail.
 */
#include "tests/support/failing_files.h"

namespace test {

FailingWrite::FailingWrite(int n, bool reads) : remaining_(n) {
    os::set_file_fault_hook([this, reads](os::FileCall call) {
        const bool counts =
            reads ? call == os::FileCall::Read : call != os::FileCall::Read && call != os::FileCall::SetMode;
        // With n = 2, the first counted call leaves 1 and passes, the second reaches 0 and fails,
        // and later ones go below zero and pass again.
        if (!counts || --remaining_ != 0) return os::Error::None;
        return reads ? os::Error::InputOutput : os::Error::DiskFull;
    });
}

FailingWrite::~FailingWrite() {
    os::set_file_fault_hook({});
}

int fail_each_write(const std::function<void()>& action, const std::function<void(bool failed)>& check) {
    const auto run_failing = [&action](int n) {
        const FailingWrite failure(n);
        action();
        return failure.Happened();
    };
    for (int failures = 0;; ++failures) {
        // The fault is already removed when this returns, so file calls made by the check don't
        // fail.
        const bool failed = run_failing(failures + 1);
        check(failed);
        if (!failed) return failures;
    }
}

}  // namespace test
