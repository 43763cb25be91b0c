/*
 * Drives the setup program through its windows as a user would, inside a sandbox, and then reads
 * the files it left behind. The Installing fixture lays out an installation image and a compiler's
 * header. Start launches the setup, a test fills in and clicks the dialog, and Finish answers the
 * boxes and returns their texts in order. Start has to come before any other use of the driver.
 * The remaining tests call single steps of the setup directly and compare their results and files
 * with what is expected.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <set>

#include "checker/config/checker_config.h"
#include "checker/config/compiler_table.h"
#include "install/default_config.h"
#include "install/run_and_wait.h"
#include "install/setup_main.h"
#include "install/system_files.h"
#include "platform/os/clock.h"
#include "platform/os/directory.h"
#include "platform/ui/desktop.h"
#include "platform/ui/window.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_files.h"
#include "tests/support/recorded_boxes.h"
#include "tests/support/sandbox.h"
#include "tests/support/ui/driver.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"
#include "winpp/ui/main_win.h"

namespace install {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Control numbers in the setup's dialog. Those without a value follow on: kDirectories is 594 and
// kInstallDirectory is 716.
enum { kDrive = 593, kDirectories, kHeaderDirectory = 713, kCompiler = 715, kInstallDirectory };

constexpr char kSuccess[] = "Dovik for Windows and DOS successfully installed.";

class Installing : public testing::Test {
protected:
    void SetUp() override {
        test::copy_from_host(DOVIK_PROGRAM_DIR "/../image", "C:\\IMAGE");
        // Gives the setup a header directory it can accept; one without STDIO.H brings up a
        // further box.
        test::write_file("C:\\BC4\\INCLUDE\\STDIO.H", "");
    }

    // The source decides what the setup does: an image is installed, while a directory already
    // installed is reconfigured. Returns once a dialog or a box is up, so a test can act at once.
    void Start(const char* source = "C:\\IMAGE") {
        user_.emplace();
        // The lambda copies the pointer, not the text, so the caller's string has to last while
        // the setup may still read it.
        user_->Start([source] {
            WLApp application(setup_options());
            ASSERT_TRUE(application.Init({source}));
            setup_main(application);
        });
        user_->WaitUntil([&] { return user_->InDialog() || user_->InBox(); });
    }

    // Presses the default button, and answers every question alike until the setup ends.
    std::vector<std::string> Finish(const char* answer = "Yes") {
        // A test may have clicked already and left a box open, and then there is no dialog button
        // to press.
        if (!user_->InBox()) user_->Click(ui::IDOK);
        std::vector<std::string> texts;
        // The wait ends for a box or for the end of the setup, and the second test tells these
        // apart. A wait that fails also ends the loop.
        while (user_->WaitUntil([&] { return user_->InBox() || !user_->IsRunning(); }) &&
               user_->IsRunning()) {
            // Only a text ending in a question mark gets the given answer, since a plain notice is
            // closed with OK.
            texts.push_back(user_->Answer(user_->BoxText().ends_with('?') ? answer : "OK"));
        }
        // The driver is dropped so that the same test can start the setup again.
        user_.reset();
        return texts;
    }

    std::optional<test::Driver> user_;
};

TEST_F(Installing, InstallsThenReconfiguresWhereItFindsTheWorkbench) {
    // The space, dollar and percent signs each need care in the launcher files checked below.
    const std::string directory = "C:\\MY $TOOLS 100%";
    Start();
    user_->KeepScreenshot("install");
    user_->Fill(kInstallDirectory, "Q:\\DOVIK");
    user_->Click(ui::IDOK);
    // The refusal leaves the dialog open, so a valid directory can be filled in next.
    EXPECT_THAT(user_->Answer("OK"), HasSubstr("'Q:\\DOVIK' is not valid"));
    user_->Fill(kInstallDirectory, directory);
    EXPECT_THAT(Finish(), ElementsAre(HasSubstr("AUTOEXEC.BAT"), HasSubstr("Program Manager"), kSuccess));

    for (const char* name : {"DOVIKW.EXE", "ZARP.EXE", "dovikw.ini", "rinfo.bat", "qbcpp4.dvb",
                             "include\\stdio.h", "help\\workbench.md"}) {
        EXPECT_TRUE(test::exists(join_path(directory, name))) << name;
    }
    // Whichever compiler Lint Options names later, its library description is there.
    const std::string standard_library = test::read_file(join_path(directory, "qgen.dvb"));
    for (const checker::CompilerVendor& vendor : checker::compiler_vendors()) {
        const std::string library = vendor.LibraryPath(directory);
        // Comparing contents as well as existence catches a vendor whose library is there but
        // differs from the standard one.
        EXPECT_TRUE(test::exists(library) && test::read_file(library) == standard_library) << library;
    }
    EXPECT_FALSE(test::exists(directory + "\\libs.pif"));
    const std::string launchers = test::sandbox_root() + "/home/.local/share/applications/";
    EXPECT_EQ(test::run_command(
                  {"desktop-file-validate", launchers + "dovik.desktop", launchers + "dovik-help.desktop"})
                  .output,
              "");
    // A quoted Exec argument needs a backslash before the dollar sign, and that backslash is
    // escaped once more as part of a string value. A single percent sign would start a field code
    // such as %F, so "100%" becomes "100%%".
    EXPECT_THAT(test::read_host_file(launchers + "dovik.desktop"),
                HasSubstr("/MY \\\\$TOOLS 100%%/dovikw\" %F"));
    EXPECT_FALSE(test::exists("Z:" + launchers + "dovik-license.desktop"));

    // Reconfiguring copies nothing, so a file taken away stays away.
    ASSERT_TRUE(os::remove_file(join_path(directory, "rinfo.bat")));
    // Starting from the installed directory makes the setup offer a change of settings, with the
    // directory itself fixed.
    Start(directory.c_str());
    EXPECT_FALSE(user_->IsEnabled(kInstallDirectory));
    EXPECT_EQ(user_->Text(ui::IDOK), "Modify");
    user_->Select(kCompiler, "Other");
    EXPECT_EQ(user_->Text(kHeaderDirectory), "c:\\other\\include");
    user_->Select(kDrive, "[-z-]");
    user_->Select(kDrive, "[-c-]");
    // The first row leads to C:\BC4. STDIO.H lies one level deeper, in INCLUDE, so the setup
    // remarks on its absence below.
    user_->DoubleClick(kDirectories, 0);
    EXPECT_EQ(user_->Text(kHeaderDirectory), "c:\\bc4");
    EXPECT_THAT(Finish(), ElementsAre(HasSubstr("does not contain STDIO.H"), HasSubstr("DOVIKOLD.CFG"),
                                      testing::_, kSuccess));
    EXPECT_THAT(test::read_file(directory + "\\dovik.cfg"), HasSubstr("-KV13\t"));
    // The configuration from the first installation is kept under the old name, still with its own
    // -KV option.
    EXPECT_THAT(test::read_file(directory + "\\dovikold.cfg"), HasSubstr("-KV2\t"));
    EXPECT_FALSE(test::exists(join_path(directory, "rinfo.bat")));
}

// However many descriptions are missing, one box says that they are being made.
TEST_F(Installing, MakesTheMissingLibraryDescriptionsBehindOneBox) {
    Start();
    Finish();
    const char* const kMissing[] = {"qbcpp31", "qmsc70", "symc"};
    for (const char* name : kMissing) {
        const std::string library = format_text("C:\\DOVIK\\%s.dvb", name);
        ASSERT_TRUE(os::remove_file(library));
        // The script stands in for the real library maker. Its pause keeps the work going long
        // enough for a box to be seen.
        test::write_file(format_text("C:\\DOVIK\\%s.bat", name),
                         format_text("sleep 0.2\ncp qgen.dvb %s.dvb\n", name));
    }
    Start("C:\\DOVIK");
    user_->Click(ui::IDOK);
    std::set<ui::Window> boxes;
    while (user_->WaitUntil([&] {
        // The condition runs again and again during the wait, so it collects the window on each
        // look. A set counts one window once however often it is seen; a box for each library
        // would give three.
        if (user_->Caption() == "Creating Library") boxes.insert(user_->Front());
        return user_->InBox() || !user_->IsRunning();
    }) && user_->IsRunning()) {
        user_->Answer(user_->BoxText().ends_with('?') ? "No" : "OK");
    }
    EXPECT_EQ(boxes.size(), 1U);
    for (const char* name : kMissing)
        EXPECT_TRUE(test::exists(format_text("C:\\DOVIK\\%s.dvb", name))) << name;
}

TEST_F(Installing, OpensCentredOnTheHeaderDirectoryWhereEnterEntersTheChosenOne) {
    ASSERT_TRUE(make_directories("C:\\BC4\\INCLUDE\\Sys"));
    Start();
    const ui::Rect place = ui::window_rect(user_->Front());
    const ui::Rect screen = ui::screen_rect();
    // Comparing sums of edges avoids halving. Sums that differ by up to 2 put the centres at most
    // one pixel apart.
    EXPECT_NEAR(place.left + place.right, screen.left + screen.right, 2);
    EXPECT_NEAR(place.top + place.bottom, screen.top + screen.bottom, 2);

    user_->Select(kDirectories, "[sys]");
    user_->Press("Return");
    // Return in the list must enter the directory; had it pressed the default button, the dialog
    // would be gone.
    ASSERT_TRUE(user_->InDialog());
    EXPECT_EQ(user_->Text(kHeaderDirectory), "c:\\bc4\\include\\sys");
    user_->Press("Esc");
    user_.reset();

    // Of a header directory that isn't there, the list shows the part that is.
    ASSERT_TRUE(os::rename_file("C:\\BC4\\INCLUDE", "C:\\BC4\\OLD"));
    Start();
    // With INCLUDE renamed, the deepest part of the path still there is C:\BC4, which now contains
    // OLD.
    EXPECT_THAT(user_->Rows(kDirectories), testing::Contains("[old]"));
}

TEST_F(Installing, MakesDirectoriesAsTypedAndRefusesAHeaderDirectoryItCantUse) {
    Start();
    user_->Fill(kInstallDirectory, "c:\\New Dovik\\Here");
    // Two kinds of unusable entry: an empty one, and a host path whose last name is 130 characters
    // long.
    for (const std::string& typed : {std::string(), test::sandbox_root() + "/" + std::string(130, 'x')}) {
        user_->Fill(kHeaderDirectory, typed);
        // Read back from the field because the message quotes the text as shown, which may differ
        // from what was typed.
        const std::string shown = user_->Text(kHeaderDirectory);
        user_->Click(ui::IDOK);
        EXPECT_EQ(user_->Answer("OK"),
                  "The include directory '" + shown + "' is not valid. Please choose a new directory.");
    }
    // A host path to a usable directory is accepted, and the configuration below names it as a DOS
    // path.
    user_->Fill(kHeaderDirectory, test::host_path("C:\\BC4\\INCLUDE"));
    Finish();
    EXPECT_THAT(test::list_directory("C:\\"), testing::Contains("New Dovik"));
    // Directories created on the way keep the capitals that were typed.
    EXPECT_THAT(test::list_directory("C:\\New Dovik"), ElementsAre("Here"));
    EXPECT_THAT(test::read_file("C:\\New Dovik\\Here\\dovik.cfg"), HasSubstr("\r\n-Ic:\\bc4\\include\r\n"));
}

TEST_F(Installing, KeepsANewerFileOnRequestAndTheUsersSettingsAlways) {
    test::write_file("C:\\DOVIK\\rinfo.bat", "mine");
    test::write_file("C:\\DOVIK\\dovikw.ini", "mine");
    // Dated ahead of the present, so that the copy in the image counts as the older one.
    ASSERT_TRUE(os::set_modified_time("C:\\DOVIK\\rinfo.bat", os::now() + 1000));
    Start();
    user_->Click(ui::IDOK);
    user_->WaitUntil([&] { return user_->InBox(); });
    EXPECT_THAT(user_->BoxText(), HasSubstr("rinfo.bat is older"));
    // A hasty Enter keeps it.
    user_->Press("Return");
    // Finish would click the dialog's button if no box were open, so the next box has to be up
    // before it is called.
    user_->WaitUntil([&] { return user_->InBox() || !user_->IsRunning(); });
    // Declining the change to AUTOEXEC.BAT leads to a box naming AUTOEXEC.DVN instead, and the
    // check below finds that no AUTOEXEC.BAT was made.
    EXPECT_THAT(Finish("No"), ElementsAre(testing::_, HasSubstr("AUTOEXEC.DVN"), testing::_, kSuccess));
    // Joined so that one comparison covers both files, each of which must still read "mine".
    EXPECT_EQ(test::read_file("C:\\DOVIK\\rinfo.bat") + test::read_file("C:\\DOVIK\\dovikw.ini"), "minemine");
    EXPECT_TRUE(test::exists("C:\\DOVIK\\DOVIKW.EXE"));
    EXPECT_FALSE(test::exists("C:\\AUTOEXEC.BAT"));
}

TEST_F(Installing, ADamagedImageNeverEndsInSuccess) {
    const std::string list = test::read_file("C:\\IMAGE\\install.ini");
    // Each case holds a file of the image, its damaged contents and the message expected. They
    // cover a broken archive, a listed file that is absent, and a target that climbs out of the
    // install directory with "..", which must not create C:\escaped.
    const std::array<std::string, 3> cases[] = {
        {"libs.exe", "no archive", "There was an error installing Dovik."},
        {"install.ini", "missing,missing,1\r\n" + list, "There was an error installing Dovik."},
        {"install.ini", "install,..\\escaped,1\r\n" + list, "The installation image is damaged."},
    };
    for (const auto& [name, contents, message] : cases) {
        test::write_file("C:\\IMAGE\\" + name, contents);
        Start();
        // The failure message has to be the sole box, so no success can follow it.
        EXPECT_THAT(Finish(), ElementsAre(HasSubstr(message)));
        EXPECT_FALSE(test::exists("C:\\DOVIK\\DOVIKW.EXE") || test::exists("C:\\escaped"));
    }
}

// The setup's windows stay alive while it waits, and the wait ends soon after the program does.
TEST(RunAndWait, EndsSoonAfterTheProgramAndAtOnceWhenItCannotStart) {
    using Clock = std::chrono::steady_clock;
    test::write_file("C:\\DOVIK\\pause.bat", "sleep 1\n");
    test::write_file("C:\\DOVIK\\fails.bat", "exit 3\n");
    test::Driver user;
    // Runs an application with a bare main window, so that run_and_wait is called where windows
    // are being served.
    user.Start([] {
        WLApp application(setup_options());
        ASSERT_TRUE(application.Init());
        struct Window : WLMainWin {
            Window() : WLMainWin("Setup") { Create(); }
        };
        application.SetMainWindow(new Window);
        application.Run();
    });
    const struct {
        const char* script;
        // False stands for a program that couldn't start and also for one that ended with an
        // error, as the script with exit 3 shows.
        bool ran;
        std::chrono::milliseconds shortest, longest;
    } kCases[] = {
        {"C:\\DOVIK\\missing.bat", false, {}, std::chrono::milliseconds(200)},
        {"C:\\DOVIK\\fails.bat", false, {}, std::chrono::milliseconds(500)},
        {"C:\\DOVIK\\pause.bat", true, std::chrono::seconds(1), std::chrono::milliseconds(1500)},
    };
    for (const auto& c : kCases) {
        // Empty until the call returns, which lets the wait below tell an unfinished call from a
        // result of false.
        std::optional<bool> ran;
        const Clock::time_point start = Clock::now();
        user.Do([&] { ran = run_and_wait(c.script, "Waiting"); });
        ASSERT_TRUE(user.WaitUntil([&] { return ran.has_value(); }));
        const auto waited = Clock::now() - start;
        EXPECT_EQ(*ran, c.ran) << c.script;
        EXPECT_TRUE(waited >= c.shortest && waited < c.longest)
            << c.script << " took " << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count();
    }
}

TEST(DefaultConfig, MeansWhatTheCompilerTableSaysAndReportsFailure) {
    test::RecordedBoxes boxes;
    for (int index = 0; const checker::CompilerVendor& vendor : checker::compiler_vendors()) {
        ASSERT_TRUE(write_default_config({.compiler = index}));
        checker::CheckerConfig config;
        config.LoadDefaults("C:\\DOVIK");
        const auto& options = config.Options();
        // The index moves on here, after it was used to write the configuration, so it names the
        // same vendor in both places.
        EXPECT_EQ(options.vendor, index++);
        // The double negation turns each option into a bool, so that it can be compared with the
        // table's flags.
        EXPECT_EQ(std::tuple(!!options.sizeof_in_if, !!options.int_is_32_bits, !!options.pseudo_registers,
                             !!options.extern_register),
                  std::tuple(vendor.sizeof_in_if, vendor.int_is_32_bits, vendor.pseudo_registers,
                             vendor.extern_register))
            << vendor.name;
    }
    bool written = false;
    // Makes the writes fail in turn. After a failure the function must return false and leave the
    // -KV13 file from the loop above intact; -KV2 may appear only after a success.
    test::fail_each_write([&] { written = write_default_config({}); },
                          [&](bool failed) {
                              EXPECT_NE(written, failed);
                              EXPECT_THAT(test::read_file("C:\\DOVIK\\DOVIK.CFG"),
                                          HasSubstr(failed ? "-KV13" : "-KV2"));
                          });
}

TEST(SystemFiles, PathEntriesAreComparedWhole) {
    const std::string long_line = "PATH C:\\" + std::string(104, 'X');
    // Each pair is the file before and after. A trailing backslash or other case still counts as
    // the same directory, so the first stays unchanged. PATHEXT is not PATH, and c:\doviks is a
    // different directory. An entry such as d:\dovik is replaced where it stands, and a line
    // already 112 characters long gets a second line rather than growing.
    const std::pair<std::string, std::string> cases[] = {
        {"set path=c:\\dos;c:\\new\\dovik\\\r\n", "set path=c:\\dos;c:\\new\\dovik\\\r\n"},
        {"PATHEXT=x\n", "PATHEXT=x\r\nPATH=C:\\DOS;C:\\NEW\\DOVIK\r\n"},
        {"path a\r\n @path c:\\doviks\r\nwin\r\n", "path a\r\n @PATH C:\\DOVIKS;C:\\NEW\\DOVIK\r\nwin\r\n"},
        {"PATH=c:\\dos;d:\\dovik;c:\\bin\r\n", "PATH=C:\\DOS;C:\\NEW\\DOVIK;C:\\BIN\r\n"},
        {"PATH=.;c:\\dos\r\n", "PATH=.;C:\\DOS;C:\\NEW\\DOVIK\r\n"},
        {long_line + "\r\n", long_line + "\r\nSET PATH=%PATH%;C:\\NEW\\DOVIK\r\n"},
    };
    ASSERT_TRUE(make_directories("C:\\NEW\\DOVIK") && change_directory("C:\\NEW\\DOVIK"));
    for (const auto& [before, after] : cases) {
        test::RecordedBoxes boxes;
        boxes.WillAnswer(Answer::Yes);
        test::write_file("C:\\AUTOEXEC.BAT", before);
        EXPECT_TRUE(update_autoexec_path({.install_directory = "c:\\new\\dovik"}));
        EXPECT_EQ(test::read_file("C:\\AUTOEXEC.BAT"), after);
        // An unchanged file must cause no question; a changed one must leave its former text in
        // AUTOEXEC.OLD.
        EXPECT_TRUE(before == after ? boxes.shown().empty() : test::read_file("C:\\AUTOEXEC.OLD") == before);
    }
}

TEST(SystemFiles, ThePifAndTheDriverAreInstalledWhenTheImageHasThem) {
    test::RecordedBoxes boxes;
    test::write_file("C:\\WINDOWS\\_default.pif", "old");
    // The refusal comes first, while the old file is still there to be kept; accepting would
    // replace it.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        // Written anew for each round, so the second doesn't depend on what the first did with the
        // file.
        test::write_file("C:\\DOVIK\\_default.pif", "new");
        boxes.WillAnswer(answer);
        EXPECT_TRUE(update_default_pif({}));
        EXPECT_EQ(test::read_file("C:\\WINDOWS\\_default.pif"), answer == Answer::Yes ? "new" : "old");
    }
    // The new file is also found as ndefault.pif, and the one replaced is kept as _default.old.
    EXPECT_EQ(test::read_file("C:\\WINDOWS\\ndefault.pif") + test::read_file("C:\\WINDOWS\\_default.old"),
              "newold");

    // The driver is already named under [other], which must not count: the line belongs in
    // [386Enh].
    const std::string before = "[386Enh]\r\ndevice=a.386\r\n[other]\r\ndevice=windpmi.386\r\n";
    test::write_file("C:\\WINDOWS\\system.ini", before);
    // The first update adds the line and the second finds it, so running the setup twice doesn't
    // enter the driver twice.
    for (const Update expected : {Update::Changed, Update::Unchanged}) {
        test::write_file("C:\\DOVIK\\windpmi.386", "driver");
        EXPECT_EQ(update_system_ini({}), expected);
    }
    EXPECT_THAT(test::read_file("C:\\WINDOWS\\system.ini"),
                testing::StartsWith("[386Enh]\r\ndevice=windpmi.386\r\ndevice=a.386"));
    // Still the text from before the first update, so the second run hasn't overwritten the saved
    // copy.
    EXPECT_EQ(test::read_file("C:\\WINDOWS\\system.dvn"), before);
    EXPECT_EQ(test::read_file("C:\\WINDOWS\\SYSTEM\\windpmi.386"), "driver");
}

}  // namespace
}  // namespace install
