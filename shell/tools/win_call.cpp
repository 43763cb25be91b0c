#include "shell/tools/win_call.h"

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

enum { kTitle = 921, kStartCommand };

const ui::DialogTemplate kRunningDialog{
    "DLGDOSRUN", "Running", {value(kTitle, 56).With(ui::SS_CENTER | ui::SS_NOPREFIX)}};

std::string redirector_path() {
    return join_path(os::program_directory(), "ZARP.EXE");
}

// One run of the redirector.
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
                    command.minimized ? os::ProcessOutput::Discarded : os::ProcessOutput::Shared});
        if (started) process_.emplace(std::move(*started));
        return process_.has_value();
    }

    int Wait() {
        for (int pass = 0; pass < kMostPumpPasses; ++pass) {
            if (const std::optional<os::ProcessEnd> end = process_->Poll()) return ExitCallBack(*end);
            if (app().Pump()) return kSpawnFailed;
        }
        show_message("win_spawn", Icon::Exclamation, "Task %04x died on timeout", process_->Id());
        return kSpawnFailed;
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

    // Only the command's end closes the dialog, so Cancel and the close box do nothing.
    bool OnCommand(int id, int) override {
        if (id != kStartCommand) return true;
        status_ = win_spawn(command_);
        End(kResultOk);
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
    return static_cast<bool>(os::remove_own_file(path));
}

std::string host_file_name(const std::string& path) {
    const auto file = os::file_info(path);
    return file ? file->name : file_name_part(path);
}

}  // namespace shell
