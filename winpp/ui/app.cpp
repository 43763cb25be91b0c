/*
 * Sets up the application object, reads the command line and takes everything down again. WinMain
 * makes the object, calls Init, hands control to the program's run function and returns the exit
 * code; the destructor then undoes what Init got done, which initialised_ and started_desktop_
 * record. The words that Init stores in arguments_ are sorted on demand into switches and files,
 * and OpenArgsAndRun opens the files before it enters Run. The free functions reach the one object
 * through current_app.
 */
#include "winpp/ui/app.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "platform/os/drives.h"
#include "platform/os/environment.h"
#include "platform/ui/desktop.h"
#include "platform/ui/instance.h"
#include "platform/ui/loop.h"
#include "winpp/base/error_handler.h"
#include "winpp/base/heap.h"
#include "winpp/base/leak_report.h"
#include "winpp/base/operation.h"
#include "winpp/ui/dialog.h"
#include "winpp/ui/main_win.h"

namespace {

WLApp* current_app = nullptr;

bool is_switch(const std::string& word) {
    return word.starts_with('-') || (word.starts_with('/') && !os::is_host_path(word));
}

// Without one, the settings and all else that belongs beside the program would be written to other places.
bool has_program_path(const std::string& name) {
    if (!os::program_path().empty()) return true;
    show_message(name.c_str(), Icon::Stop,
                 "Can't run from this directory: the program's path must have at most %zu characters, and "
                 "differ from every other in more than case.",
                 os::kMaxPath);
    return false;
}

// Keeps the idle calls coming while a modal dialog or a box holds the loop.
bool WLHOOK1PROC(const ui::Message& message) {
    if (message.id == ui::WM_TIMER && !message.window && message.code == WLApp::kIdleTimer) app().CallIdle();
    return false;
}

}  // namespace

WLApp::WLApp(WLAppOptions options) : options_(std::move(options)), leak_baseline_(heap_block_count()) {
    wl_assert(current_app == nullptr, "app == 0");
    current_app = this;
}

// The order matters: the timer and the filter go first, so that no idle call reaches a window that
// is being destroyed, and the windows go before the report, so that their blocks don't count as
// leaks. current_app is cleared last, since code that runs during the destruction may still call
// app().
WLApp::~WLApp() {
    if (initialised_) {
        ui::kill_timer({}, kIdleTimer);
        ui::set_message_filter({});
        DestroyWindows();
        report_heap_leaks(leak_baseline_, ProgramDirectory(), arguments_);
    }
    if (started_desktop_) ui::stop();
    current_app = nullptr;
}

void WLApp::DestroyWindows() {
    if (main_window_) main_window_->Destroy();
    while (!modeless_.empty()) {
        // The entry is erased before its window is destroyed, so the loop ends even if the dialog
        // doesn't take itself off the list.
        const ui::Window window = modeless_.front()->Handle();
        modeless_.erase(modeless_.begin());
        ui::destroy_window(window);
    }
    // A WM_QUIT left in the queue would close the leak report's box before anyone saw it.
    while (ui::peek_message()) {
    }
}

WLApp* WLApp::Current() {
    return current_app;
}

bool WLApp::Init(const std::vector<std::string>& words) {
    ResetLeakBaseline();
    arguments_ = {os::program_path()};
    // Leaves room for the program's path: of 70 words 63 are kept, which makes 64 arguments.
    arguments_.insert(arguments_.end(), words.begin(),
                      words.begin() + std::min(words.size(), kMaxArguments - 1));
    for (const KeyBinding& accelerator : options_.accelerators)
        accelerators_.Add(accelerator.key, accelerator.command);

    const bool was_started = ui::is_started();
    if (!ui::start(options_.name)) return false;
    // Set before the path check, so that a failure there still stops the desktop, but not one that
    // was already running.
    started_desktop_ = !was_started;
    if (!has_program_path(options_.name)) return false;
    ui::set_message_filter(WLHOOK1PROC);
    initialised_ = true;
    return true;
}

void WLApp::ResetLeakBaseline() {
    leak_baseline_ = heap_block_count();
}

std::string WLApp::CommandLine() const {
    std::string line;
    for (size_t i = 1; i < arguments_.size(); ++i)
        line += (i > 1 ? " " : "") + arguments_[i];
    return line;
}

std::string WLApp::ProgramDirectory() const {
    return os::program_directory();
}

std::vector<std::string> WLApp::Switches() const {
    std::vector<std::string> switches;
    for (size_t i = 1; i < arguments_.size(); ++i) {
        if (is_switch(arguments_[i])) switches.push_back(arguments_[i]);
    }
    return switches;
}

std::vector<std::string> WLApp::FileArguments() const {
    std::vector<std::string> files;
    for (size_t i = 1; i < arguments_.size(); ++i) {
        const std::string& word = arguments_[i];
        if (word.empty() || is_switch(word)) continue;
        if (const os::Result<std::string> path = os::path_from_argument(word))
            files.push_back(*path);
        else
            warning_box(nullptr, "Can't open file '%s': %s.", word.c_str(), path.status().Text());
    }
    return files;
}

void WLApp::AddModeless(WLModelessDialog& dialog) {
    modeless_.insert(modeless_.begin(), &dialog);
}

void WLApp::RemoveModeless(WLModelessDialog& dialog) {
    std::erase(modeless_, &dialog);
}

bool WLApp::ForwardToRunningInstance(std::string_view frame_class) const {
    if (ui::claim_instance(frame_class)) return false;
    // An instance that ended in between has left its place free.
    return ui::send_to_instance(frame_class, FileArguments()) || !ui::claim_instance(frame_class);
}

void WLApp::OpenArgsAndRun(bool new_document_if_none) {
    if (!wl_assert(main_window_ != nullptr, "mainWin")) return;
    main_window_->Show();
    bool opened = false;
    for (const std::string& path : FileArguments()) {
        // OpenDocument stands left of || so that it is called for a file even after another has
        // opened. An operation for each file lets the next be tried when one fails, and
        // main_window_ is tested each time because the window may be gone by then.
        run_operation([&] { opened = (main_window_ && main_window_->OpenDocument(path)) || opened; });
    }
    if (!main_window_) return;
    if (new_document_if_none && !opened) {
        std::string untitled_name;
        main_window_->NewDocument(untitled_name, 0);
    }
    Run();
}

WLApp& app() {
    // A reference can't be null, so the program ends here; main_window() is for callers that can
    // do without.
    if (!wl_assert(current_app != nullptr, "app")) os::exit_program(kFatalExitCode);
    return *current_app;
}

WLMainWin* main_window() {
    return current_app ? current_app->MainWindow() : nullptr;
}

int WinMain(int argc, char** argv, void (*run)(WLApp&), WLAppOptions options) {
    WLApp application(std::move(options));
    // With argc at 0 both pointers are argv, and the list of words is empty.
    if (!application.Init({argv + std::min(argc, 1), argv + argc})) return EXIT_FAILURE;
    try {
        run(application);
    } catch (const std::bad_alloc&) {
        // Outside the operations, as while the main window is made, nothing can go on without the memory.
        heap_out_of_memory();
    }
    return application.ExitCode();
}
