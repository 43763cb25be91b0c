// How soon a program on the window layer paints, beside a bare Qt window, and what it costs when idle.
#include <sys/resource.h>

#include "bench/support.h"
#include "platform/os/clock.h"
#include "tests/support/virtual_desktop.h"

namespace {

constexpr char kSample[] = DOVIK_PROGRAM_DIR "/sample_program";
constexpr char kBareWindow[] = DOVIK_PROGRAM_DIR "/bare_window";
constexpr int kRuns = 15;
constexpr int kShortStaySeconds = 1;
constexpr int kLongStaySeconds = 21;

// The system adds a child's time to these totals only once the child has ended and been waited
// for, so a program that still runs counts for nothing here.
double processor_seconds_of_children() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double processor_seconds_for_stay(test::VirtualDesktop& desktop, int seconds) {
    const double before = processor_seconds_of_children();
    const auto program = desktop.Launch({kSample});
    os::sleep_milliseconds(seconds * 1000);
    // The kill has to come before the second reading, because the time of a program that still
    // runs would be missing from the difference.
    program->Kill();
    return processor_seconds_of_children() - before;
}

}  // namespace

int main() {
    const test::Sandbox sandbox;
    test::VirtualDesktop desktop;
    const double bare = bench::best_command_seconds({kBareWindow}, kRuns);
    const double ours = bench::best_command_seconds({kSample, "--first-paint"}, kRuns);
    bench::report_ratio("First paint of a frame with a document : a bare Qt window", ours, bare, 1.5);

    // The difference between two stays leaves out the start.
    const double idle = processor_seconds_for_stay(desktop, kLongStaySeconds) -
                        processor_seconds_for_stay(desktop, kShortStaySeconds);
    // The stays differ by 21 - 1 = 20 seconds, so 1% of the time is 20 / 100.0 = 0.2 seconds of
    // processor time, and a ratio of 1.0 means that the idle program used just that.
    bench::report_ratio("Processor time when idle, caret and timer running : 1% of the time", idle,
                        (kLongStaySeconds - kShortStaySeconds) / 100.0, 1.0);
}
