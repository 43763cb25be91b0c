#include "shell/tools/win_call.h"

#include <chrono>

#include "platform/os/directory.h"
#include "platform/os/drives.h"
#include "platform/os/environment.h"
#include "platform/os/process.h"
#include "platform/ui/loop.h"
#include "winpp/base/file.h"
#include "winpp/base/message.h"
#include "winpp/base/path.h"
#include "winpp/ui/app.h"
#include "winpp/ui/dialog.h"

namespace shell {
namespace {

using namespace ui::layout;

// Each pass waits for a message, which the idle timer supplies at the latest.
constexpr int kMostPumpPasses = 10000;
// How long a command that was asked to end has before it is made to.
constexpr auto kGraceTime = std::chrono::seconds(2);

enum { kTitle = 921, kCancel, kStartCommand };

const ui::DialogTemplate kRunningDialog{
    "DLGDOSRUN",
    "Running",
    {value(kTitle, 56).With(ui::SS_CENTER | ui::SS_NOPREFIX), buttons({button(kCancel, "Cancel")})}};

std::string redirector_path() {
    return join_path(os::program_directory(), "ZARP.EXE");
}

// One run of the redirector. The command and whatever it starts form a process group, which ends as a
// whole when the run is cancelled or takes too long.
class WinCall {
public:
    [[nodiscard]] bool Run(const ToolCommand& command) {
        const auto redirector = os::host_path(redirector_path());
        if (!redirector) return false;
        os::Words words = command.words;
        words.insert(words.begin(), *redirector);
        // "C:" alone would be the drive's current directory.
        const std::string directory = command.directory + '\\';
        const bool can_enter = !command.directory.empty() && directory_exists(directory);
        auto started = os::Process::Start(
            words, {can_enter ? directory : os::current_directory(), os::kNoInput,
                    command.minimized ? os::ProcessOutput::Discarded : os::ProcessOutput::Shared, true});
        if (started) process_.emplace(std::move(*started));
        return process_.has_value();
    }

    // With a cancel flag there is no time-out: the user decides.
    int Wait(const bool* cancelled = nullptr) {
        std::optional<std::chrono::steady_clock::time_point> asked_to_end;
        bool timed_out = false;
        for (int pass = 0;; ++pass) {
            const std::optional<os::ProcessEnd> end = process_->Poll();
            if (end && !asked_to_end) return ExitCallBack(*end);
            const bool grace_over =
                asked_to_end && std::chrono::steady_clock::now() - *asked_to_end > kGraceTime;
            // What the command started goes with it, even what outlives the redirector.
            if (end && (grace_over || !process_->GroupLives())) {
                process_->Stop(true);
                if (timed_out) {
                    show_message("win_spawn", Icon::Exclamation, "Task %04x died on timeout", process_->Id());
                }
                return kSpawnFailed;
            }
            timed_out = timed_out || (!cancelled && pass >= kMostPumpPasses);
            if (!asked_to_end && (timed_out || (cancelled && *cancelled))) {
                process_->Stop(false);
                asked_to_end = std::chrono::steady_clock::now();
            } else if (grace_over) {
                process_->Stop(true);
            }
            if (app().Pump()) {
                process_->Stop(true);
                process_->Wait();
                return kSpawnFailed;
            }
        }
    }

private:
    int ExitCallBack(os::ProcessEnd end) const {
        if (end.exited) return end.exit_code;
        show_message("win_spawn", Icon::Exclamation, "Task %04x died without notification", process_->Id());
        return kSpawnFailed;
    }

    std::optional<os::Process> process_;
};

class DosRunDialog : public WLModalDialog {
public:
    DosRunDialog(const std::string& title, const ToolCommand& command)
        : WLModalDialog(kRunningDialog, nullptr), title_(title), command_(command) {}

    int status() const { return status_; }

    // Cancel, Escape and the close box end the command; its end closes the dialog.
    bool OnCommand(int id, int) override {
        if (id == kCancel || id == ui::IDCANCEL) {
            cancelled_ = true;
            EnableItem(kCancel, false);
        } else if (id == kStartCommand) {
            WinCall call;
            status_ = call.Run(command_) ? call.Wait(&cancelled_) : kSpawnFailed;
            End(kResultOk);
        }
        return true;
    }

private:
    void OnInitDialog() override {
        SetItemText(kTitle, title_);
        ui::post_command(Handle(), kStartCommand);
    }

    const std::string& title_;
    const ToolCommand& command_;
    int status_ = kSpawnFailed;
    bool cancelled_ = false;
};

}  // namespace

bool check_redirector() {
    if (file_exists(redirector_path())) return false;
    show_message(
        "Command", Icon::Stop,
        "Can't run DOS commands. ZARP.EXE is not in your PATH. It should be in your DOVIK directory.");
    return true;
}

void start_in_background(const ToolCommand& command) {
    if (!WinCall().Run(command)) {
        show_message("Command", Icon::Stop, "Can't start %s.", os::join_command(command.words).c_str());
    }
}

int win_spawn(const ToolCommand& command) {
    WinCall call;
    return call.Run(command) ? call.Wait() : kSpawnFailed;
}

int run_in_dos_dialog(const std::string& title, const ToolCommand& command) {
    DosRunDialog dialog(title, command);
    dialog.Execute();
    return dialog.status();
}

bool remove_old_output(const std::string& path) {
    const os::Status removed = os::remove_file(path);
    return removed || removed.IsMissing();
}

std::string host_file_name(const std::string& path) {
    const auto file = os::file_info(path);
    return file ? file->name : file_name_part(path);
}

}  // namespace shell
