/*
 * Runs the workbench from its first step to its last. A start that can hand over to a running
 * instance ends there; otherwise the memory handlers and the fault trap go in first, then the
 * switches are read, the main window is made and the message loop runs. The loop and the closing
 * after a fault both run inside os::catch_fault, so a fault comes back as a value and tear_down
 * still follows. The switches leave their results in print_mode and dbase::session(), so they are
 * read before the window exists.
 */
#include "shell/app/app_main.h"

#include "dbase/commands.h"
#include "platform/os/drives.h"
#include "platform/os/fault_trap.h"
#include "shell/app/associations.h"
#include "shell/app/key_settings.h"
#include "shell/frame/edit_main_frame.h"
#include "shell/frame/settings.h"
#include "windoc/document/refresh_flags.h"
#include "winpp/base/heap.h"
#include "winpp/base/message.h"
#include "winpp/base/operation.h"
#include "winpp/base/text.h"
#include "winpp/ui/app.h"
#include "winpp/ui/font.h"

namespace shell {
namespace {

constexpr size_t kUserIdLength = 8;
// The questions about unsaved work are worth another try when closing faults too, but not endless ones.
constexpr int kAttemptsToClose = 3;

// A bare /D leaves the directory as it is. A refused one is reported and then stored as it was
// typed.
void set_team_directory(const std::string& argument) {
    if (argument.empty()) return;
    const auto directory = os::path_from_argument(argument);
    if (!directory) {
        show_message("Dovik", Icon::Stop, "Can't use the directory %s: %s.", argument.c_str(),
                     directory.status().Text());
    }
    // A directory that was refused must not be replaced by the one of the settings.
    dbase::session().team_settings.directory = directory.value_or(argument);
}

// Clears the earlier state, then takes the second character of each word as the letter, in either
// case, and the rest as its value: "/dc:\team" gives D and "c:\team". The length check protects
// word[1]; a word of exactly two characters has an empty value.
void read_switches(const WLApp& application) {
    print_mode = PrintMode::Off;
    dbase::session() = {};
    for (const std::string& word : application.Switches()) {
        if (word.size() < 2) continue;
        const std::string rest = word.substr(2);
        switch (to_upper(word[1])) {
        case 'A': dbase::session().admin_mode = true; break;
        case 'D': set_team_directory(rest); break;
        case 'P': print_mode = PrintMode::Pending; break;
        case 'U': dbase::session().team_settings.user_id = rest.substr(0, kUserIdLength); break;
        default: break;
        }
    }
}

void run_workbench(WLApp& application, EditMainFrame& frame) {
    application.EnableKeyMap(true);
    frame.Show();
    register_associations();
    // Restoring comes before the call below, because that asks for a new document only if no child
    // window is active by then. A start for printing restores nothing.
    if (print_mode == PrintMode::Off) frame.RestoreWindows();
    bar_refresh_flag = true;
    application.OpenArgsAndRun(workbench_settings.autonew && !frame.ActiveChild());
}

void close_after_fault(const os::Fault& fault) {
    show_message("Internal Error", Icon::Stop,
                 "Dovik had an internal error at %04x:%04x and will now terminate. "
                 "Please inform us of the version nunber, and these values. Thank you.",
                 fault.Segment(), fault.Offset());
    // The window is looked up anew, since the fault may have struck when it was already gone.
    if (WLMainWin* frame = main_window()) frame->Close();
}

void tear_down(WLApp& application, bool keys_were_read) {
    const SettingsBatch batch;
    if (EditMainFrame* frame = main_frame()) frame->Abandon();
    dbase::end_team();
    WLFont::ReportLeaks();
    os::remove_fault_trap();
    set_out_of_memory_handler(nullptr);
    set_out_of_memory_report(nullptr);
    // Assignments that could not be read must not be overwritten with the defaults that stand in
    // for them.
    if (keys_were_read) write_key_assignments(application.Keys());
    application.ResetLeakBaseline();
}

}  // namespace

void app_main(WLApp& application) {
    if (application.ForwardToRunningInstance(EditMainFrame::kClassName)) return;
    set_out_of_memory_handler(on_low_memory);
    set_out_of_memory_report(report_out_of_memory);
    prepare_memory_report();
    set_heap_check_on_free(false);
    if (!os::install_fault_trap()) {
        show_message("Dovik", Icon::Stop, "Can't initialize GP fault handler.");
        return;
    }
    read_switches(application);

    EditMainFrame& frame = *new EditMainFrame;
    application.SetMainWindow(&frame);
    const bool keys_were_read = read_key_assignments(application.Keys());
    auto fault = os::catch_fault([&] { run_workbench(application, frame); });
    // Without a fault the body never runs. Otherwise the first closing that gets through without a
    // new fault ends the loop, and a new fault is the one that the next attempt reports.
    for (int attempt = 0; fault && attempt < kAttemptsToClose; ++attempt) {
        fault = os::catch_fault([&] { close_after_fault(*fault); });
    }
    tear_down(application, keys_were_read);
}

}  // namespace shell
