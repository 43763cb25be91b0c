/*
 * Drives the setup from one maximised window. setup_main creates the window and runs the
 * application, and the first Idle call starts run_install. That asks for the choices, copies and
 * unpacks the image unless an installed copy is being reconfigured, writes the default
 * configuration and only then changes the system files. One Setup value, completed by the dialog,
 * is passed down to the steps, and later steps work on files that earlier ones left in the install
 * directory, so their order matters.
 */
#include "install/setup_main.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "checker/config/compiler_table.h"
#include "install/copy_dialog.h"
#include "install/default_config.h"
#include "install/install_dialog.h"
#include "install/run_and_wait.h"
#include "install/system_files.h"
#include "platform/os/directory.h"
#include "platform/os/launcher.h"
#include "platform/ui/instance.h"
#include "winpp/base/file.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"
#include "winpp/ui/dc.h"
#include "winpp/ui/main_win.h"

namespace install {
namespace {

constexpr char kWorkbench[] = "DOVIKW.EXE";

// Ignores each result, so it also works after a copy that stopped halfway.
void remove_installed(const Setup& setup, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // Most of them are not there.
        static_cast<void>(os::remove_file(join_path(setup.install_directory, name)));
    }
}

// Every compiler of the table gets its description, so that choosing another one under Lint Options
// keeps the library check. The missing ones are made behind one box, the chosen compiler's first, and the
// first failure ends the step.
bool create_libraries(const Setup& setup) {
    const auto& vendors = checker::compiler_vendors();
    std::vector<std::string> libraries;
    // Vendors may share a library, and the chosen one comes round a second time in the loop over
    // the table. The search in the list keeps each batch file from running twice.
    const auto add_missing = [&](const checker::CompilerVendor& vendor) {
        const std::string library = vendor.LibraryPath(setup.install_directory);
        if (!file_exists(library) && std::ranges::find(libraries, library) == libraries.end())
            libraries.push_back(library);
    };
    // The choice is used as an index, so it must lie within the vendor table.
    add_missing(vendors[setup.compiler]);
    std::ranges::for_each(vendors, add_missing);

    std::vector<std::string> batches;
    // Each library is made by a batch file with the same base name in the install directory: for a
    // library file abc.lib that is abc.bat. Both lists keep the same order, which the check below
    // relies on.
    for (const std::string& library : libraries)
        batches.push_back(join_path(setup.install_directory, set_extension(file_name_part(library), "bat")));
    const std::size_t ran = run_all_and_wait(batches, "Creating Library");
    // A status of 0 is not enough, the library must also exist now. If ran is 1, library 0 is
    // looked for on disk, and library 1 is reported without looking because its script failed.
    for (std::size_t n = 0; n < libraries.size(); ++n) {
        if (n >= ran || !file_exists(libraries[n])) {
            tell(format_text("Can't create %s.", libraries[n].c_str()));
            return false;
        }
    }
    return true;
}

bool create_progman_group(const Setup& setup) {
    // Declining the group counts as success.
    if (!ask("Do you want Setup to create a Program Manager group for Dovik?")) return true;
    const std::string workbench = join_path(setup.install_directory, kWorkbench);
    const std::string license = join_path(setup.install_directory, "LICENSE.TXT");
    std::vector<os::Launcher> launchers = {
        {"dovik", "Dovik for Windows", "applications-development", {workbench}, true},
        {"dovik-help", "Dovik Help", "help-browser", {join_path(setup.install_directory, "WINHELP.EXE")}},
    };
    if (file_exists(license))
        launchers.push_back({"dovik-license", "Dovik License", "text-x-generic", {workbench, license}});
    // all_of stops at the first launcher that can't be made, so at most one message appears.
    return std::ranges::all_of(launchers, [](const os::Launcher& launcher) {
        const bool made = static_cast<bool>(os::create_launcher(launcher));
        if (!made) tell(format_text("Can't create %s.", (launcher.name + " icon").c_str()));
        return made;
    });
}

// A step that fails has said so, and doesn't keep the others from being done.
void finish_install(const Setup& setup) {
    // The &= below evaluates its right side even when complete is already false. With && a failed
    // step would skip the later ones.
    bool complete = update_autoexec_path(setup);
    app().PumpPending();
    complete &= update_default_pif(setup);
    complete &= create_libraries(setup);
    const Update system_ini = update_system_ini(setup);
    complete &= system_ini != Update::Failed;
    complete &= create_progman_group(setup);
    // A changed SYSTEM.INI brings the restart question in place of the success message, even if
    // another step failed. Unchanged counts as done.
    if (system_ini == Update::Changed) {
        // Nothing needs restarting on this host: either answer ends the setup.
        ask("Windows must be restarted to have these changes take effect. Restart Windows now?");
    } else if (complete) {
        tell("Dovik for Windows and DOS successfully installed.");
    }
}

bool install_image(WLWin& owner, const Setup& setup) {
    const std::string list_path = join_path(setup.source_directory, "install.ini");
    const auto entries = read_image_list(list_path);
    if (!entries) {
        // A list that is missing or holds a bad name is blamed on the image, any other error on
        // opening the file.
        const bool damaged = entries.status().IsMissing() || entries.error() == os::Error::BadName;
        tell(damaged ? "The installation image is damaged." : "Can't open initialization file.");
        return false;
    }
    // libs.pif is run from the install directory, so unpacking is tried only after copying has
    // succeeded.
    const bool installed = copy_files(owner, setup, *entries) &&
                           run_and_wait(join_path(setup.install_directory, "libs.pif"), "Unpacking");
    if (!installed) {
        tell(
            "There was an error installing Dovik. Your hard disk may be full. The installation is "
            "incomplete. "
            "Please try again.");
        // run_install takes a directory with DOVIKW.EXE for an installed workbench, so a broken
        // installation must not keep it.
        remove_installed(setup, {"dovikw.exe", "dovik.exe"});
    }
    // The files used only for unpacking go whether or not it worked.
    remove_installed(setup, {"libs.exe", "libs.bat", "libs.pif", "chmod.exe", "y.dat"});
    return installed;
}

void run_install(WLWin& owner) {
    if (ui::is_instance_running("EditMainFrame")) {
        tell(
            "An instance of Dovik is already running. Please terminate that instance and restart the "
            "install.");
        return;
    }
    const std::vector<std::string> arguments = app().FileArguments();
    // The first file argument names the source directory. Without one it is the directory of the
    // setup program.
    Setup setup{arguments.empty() ? app().ProgramDirectory() : arguments.front()};
    setup.reconfigure = file_exists(join_path(setup.source_directory, kWorkbench));
    if (setup.reconfigure) setup.install_directory = to_lower(setup.source_directory);

    if (!run_install_dialog(owner, setup)) return;
    // Reconfiguring skips the copying, and the system files are left alone unless the
    // configuration was written.
    if ((setup.reconfigure || install_image(owner, setup)) && write_default_config(setup))
        finish_install(setup);
}

class SetupWindow : public WLMainWin {
public:
    SetupWindow() : WLMainWin("Dovik") {
        CreateParams().text = "Dovik Setup";
        CreateParams().style |= ui::WS_MAXIMIZE;
        Create();
    }

    // The steps pump messages while they run and hold a reference to this window, so it must
    // outlast them.
    bool CanClose() override { return !installing_; }

    bool Idle() override {
        // The flag is cleared before the work starts, so an Idle call from a pump inside the
        // installation doesn't start a second one.
        if (std::exchange(pending_, false)) start_install();
        return true;
    }

    // From blue at the top to black.
    void Paint(WLPaintDC& dc) override {
        constexpr int kBands = 128;
        const ui::Rect area = ClientRect();
        for (int band = 0; band < kBands; ++band) {
            // Each band reaches one pixel into the next, so rounding leaves no gap: at a height of
            // 600, band 0 covers 0 to 5 and band 1 starts at 4. Blue falls by 2 a band, from 256
            // held to 255 down to 2.
            dc.Canvas().FillRect(
                {0, area.bottom * band / kBands, area.right, area.bottom * (band + 1) / kBands + 1},
                ui::rgb(0, 0, std::min(256 - 2 * band, 255)));
        }
    }

private:
    void start_install() {
        installing_ = true;
        run_install(*this);
        // CanClose() refuses while this is set, so it is cleared before Close().
        installing_ = false;
        Close();
    }

    bool pending_ = true;
    bool installing_ = false;
};

}  // namespace

WLAppOptions setup_options() {
    // With an idle period of 50, 10000 rounds come to the 500,000 milliseconds that run_and_wait
    // allows a script.
    return {.idle_period = 50, .idle_burst = 100, .accept_dropped_files = false, .translate_alt_tab = true};
}

void setup_main(WLApp& application) {
    application.SetMainWindow(new SetupWindow);
    application.Run();
}

}  // namespace install
