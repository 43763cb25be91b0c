// The application object: command line, main window, message loop and idle calls.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "winpp/ui/key_map.h"
#include "winpp/ui/settings.h"

class WLMainWin;
class WLModelessDialog;

// Where the programs that share this library differ.
struct WLAppOptions {
    std::string name = "Dovik";
    int idle_period = 100;  // milliseconds
    int idle_burst = 0;     // that many idle calls may follow each other without waiting for a message
    bool accept_dropped_files = true;
    bool translate_alt_tab = false;
    std::vector<KeyBinding> accelerators;  // fixed keys, consulted after the user's key map
};

// There is one at a time. A test makes one, calls Init, and lets it go out of scope.
class WLApp : public WLSettings {
public:
    static constexpr int kIdleTimer = 0xABCD;
    static constexpr size_t kMaxArguments = 64;

    explicit WLApp(WLAppOptions options = {});
    WLApp(const WLApp&) = delete;
    // Destroys the windows that are left, then reports the heap blocks that were not freed.
    ~WLApp();

    // Null when there is none.
    static WLApp* Current();

    // The words of the command line, without the program. False, having said why, without a display.
    [[nodiscard]] bool Init(const std::vector<std::string>& words = {});

    const WLAppOptions& Options() const { return options_; }
    // The program's path first.
    const std::vector<std::string>& Arguments() const { return arguments_; }
    std::string CommandLine() const;
    std::string ProgramDirectory() const;
    // The arguments that begin with '-', or with '/' and are no path of the host's.
    std::vector<std::string> Switches() const;
    // The others as full paths. The user is told of one that has no such path.
    std::vector<std::string> FileArguments() const;

    // Null again once the window is destroyed.
    WLMainWin* MainWindow() const { return main_window_; }
    void SetMainWindow(WLMainWin* window) { main_window_ = window; }
    void SetMdiClient(ui::Window client) { mdi_client_ = client; }
    void AddModeless(WLModelessDialog& dialog);
    void RemoveModeless(WLModelessDialog& dialog);

    KeyMap& Keys() { return keys_; }
    void EnableKeyMap(bool enable) { keys_enabled_ = enable; }
    bool IsKeyMapEnabled() const { return keys_enabled_; }
    // Consults the key map, unless it is off or a modal dialog is up.
    bool DispatchBoundKey(ui::Window target, const ui::Message& message) const;

    // Waits for a message, then handles all that there are: for loops that wait for something. True when
    // the program is to end; the loops further out will hear of it too.
    bool Pump();
    // The same without ever waiting: for long work that keeps the windows alive.
    bool PumpPending();
    // Offers one message to the MDI client, the modeless dialogs and the keys, or else dispatches it.
    void Route(const ui::Message& message);

    // Shows the main window and runs until it is destroyed.
    void Run(bool do_not_show = false);
    void OpenArgsAndRun(bool new_document_if_none);
    int ExitCode() const { return exit_code_; }

    // Starts the idle timer, or gives it another period.
    void SetIdlePeriod(int milliseconds);
    // Calls the main window's Idle, until that has once returned false.
    void CallIdle();

    // True when another instance has that main window class: it now has the files, and this one must stop.
    bool ForwardToRunningInstance(std::string_view frame_class) const;

    // The heap blocks that are live now won't count as leaks.
    void ResetLeakBaseline();

private:
    enum class Wait : bool { No, Yes };
    bool HandleMessages(Wait wait);
    bool HandleMessagesNested(Wait wait);
    bool OfferKey(const ui::Message& message);
    void DestroyWindows();

    WLAppOptions options_;
    std::vector<std::string> arguments_;
    WLMainWin* main_window_ = nullptr;
    ui::Window mdi_client_;
    std::vector<WLModelessDialog*> modeless_;  // newest first
    KeyMap keys_;
    KeyMap accelerators_;
    bool keys_enabled_ = false;
    bool wants_idle_ = true;
    bool initialised_ = false;
    bool started_desktop_ = false;
    int idle_period_ = options_.idle_period;
    int exit_code_ = 0;
    size_t leak_baseline_;
};

// The application object, which must exist.
WLApp& app();
// Null without an application object or a main window.
WLMainWin* main_window();

// The whole of a program's main(): makes the application object, calls the run function, and returns the
// exit code.
int WinMain(int argc, char** argv, void (*run)(WLApp&), WLAppOptions options = {});
