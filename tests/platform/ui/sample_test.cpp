/*
 * Runs one sample program until it ends normally, re-entering the same object after each fault or
 * runtime error noted in `escapes`.
 */
#include "tests/platform/ui/sample_test.h"

#include "platform/os/fault_trap.h"

void SampleTest::Run() {
    sample::Program running;
    program = &running;
    for (bool ended = false; !ended;) {
        try {
            ended = !os::catch_fault([&] { running.Run(); });
            if (!ended) escapes.push_back("fault");
        } catch (const std::runtime_error& error) {
            escapes.push_back(error.what());
        }
    }
}
