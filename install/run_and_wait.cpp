/*
 * Runs scripts as separate processes, one at a time, while a small modeless box stays up.
 * run_all_and_wait holds the box for the whole batch, and run_script polls each process between
 * rounds of the application's Pump. The first script that can't be started, ends badly or overruns
 * its time stops the batch, so the count returned is also the index of the script that failed.
 */
#include "install/run_and_wait.h"

#include "platform/os/clock.h"
#include "platform/os/drives.h"
#include "platform/os/process.h"
#include "winpp/base/path.h"
#include "winpp/ui/app.h"
#include "winpp/ui/dialog.h"

namespace install {
namespace {

constexpr int kWaitText = 723;
// 10000 rounds of the idle timer.
constexpr int64_t kLongestWaitMilliseconds = 500'000;

const ui::DialogTemplate kWaitDialog{
    "DLGSPAWN", "", {ui::layout::label(kWaitText, "Please wait . . .").Width(32)}};

class WaitDialog : public WLModelessDialog {
public:
    explicit WaitDialog(const char* caption) : WLModelessDialog(kWaitDialog, nullptr) {
        Create();
        SetText(caption);
    }

    bool OnCommand(int, int) override { return true; }
};

// Lets the box stand while the script runs.
bool run_script(const std::string& script) {
    const auto program = os::host_path(script);
    if (!program) return false;
    auto process = os::Process::Start(
        {*program}, {.directory = directory_part(script) + '\\', .input_file = os::kNoInput});
    if (!process) return false;

    // The limit, a little over eight minutes, starts afresh for each script.
    const int64_t deadline = os::ticks() + kLongestWaitMilliseconds;
    // A Pump() that returns true ends the wait just as the deadline does, and the script then
    // counts as failed.
    do {
        if (const auto end = process->Poll()) return end->exited && end->exit_code == 0;
    } while (!app().Pump() && os::ticks() < deadline);
    return false;
}

}  // namespace

bool run_and_wait(const std::string& script, const char* caption) {
    return run_all_and_wait({script}, caption) == 1;
}

std::size_t run_all_and_wait(const std::vector<std::string>& scripts, const char* caption) {
    if (scripts.empty()) return 0;
    const WaitDialog dialog(caption);
    std::size_t ran = 0;
    while (ran < scripts.size() && run_script(scripts[ran]))
        ++ran;
    return ran;
}

}  // namespace install
