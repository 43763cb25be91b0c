// A newcomer's first day, with the real programs and an empty home directory.
#include <gmock/gmock.h>

#include "tests/journeys/checker_run.h"
#include "tests/support/sandbox.h"
#include "tests/support/virtual_desktop.h"

namespace {

// The steps of the day, each of which starts in the window where the one before ended.
// CreateTeamAndProject, for example, leaves the Project List open, and SubmitAndFind clicks into
// it at once. They can't be reordered or run alone.
class FirstDay : public testing::Test {
protected:
    void Go(const std::string& keys, const std::string& title) { desktop_.Go(keys, title); }
    void Await(const std::string& title) { desktop_.AwaitWindow(title); }
    void FillIn(const std::string& mnemonic, const std::string& text) { desktop_.FillIn(mnemonic, text); }

    // Polls, since the program writes the file some time after the keys. A file that isn't there
    // yet counts as not holding the text.
    static bool ComesToHold(const char* path, const std::string& text) {
        return test::eventually(
            [&] { return test::exists(path) && test::read_file(path).find(text) != std::string::npos; });
    }

    void Install() {
        const auto setup = desktop_.Launch({DOVIK_PROGRAM_DIR "/../image/install"});
        Await("Dovik Install");
        desktop_.Press("alt+c End");
        FillIn("alt+h", "c:\\dovik\\include");
        Go("Return", "Setup");
        // The headers are not there yet; AUTOEXEC.BAT; the launchers.
        for (int question = 0; question < 3; ++question) {
            // Each question has the same title, and so does the window after the third answer,
            // which the Return below closes.
            Go("alt+y", "Setup");
        }
        desktop_.Press("Return");
        ASSERT_EQ(setup->Wait(), 0);
    }

    void MendAFinding() {
        test::run_checker(desktop_, "F9");
        desktop_.Press("Home F3 F3 Return Home shift+End");
        // Typing replaces the selected line whole, so the text brings its own four spaces of
        // indentation; the check below expects them right after the brace's line.
        desktop_.Type("    if (state == BURNER_ON)");
        desktop_.Press("alt+f s");
        ASSERT_TRUE(ComesToHold("main.c", "{\r\n    if (state == BURNER_ON)\r\n"));
    }

    void CheckIn() {
        Go("alt+o v", "Version Control Setup");
        desktop_.Press("alt+u alt+r");
        FillIn("alt+a", "newcomer");
        Go("Return", "Dovik");
        Go("alt+l v", "Version Control Status");
        Go("alt+c", "Create Archive");
        Go("alt+c", "Dovik");
        ASSERT_TRUE(ComesToHold("RCS\\main.c,v", "if (state == BURNER_ON)"));
    }

    void CreateTeamAndProject() {
        test::write_file("C:\\TEAM\\readme.txt", "");
        Go("alt+o m", "Mail Directory Setup");
        FillIn("alt+d", "C:\\TEAM");
        FillIn("alt+n", "Nora Newcomer");
        Go("Return Return", "Dovik");
        Go("alt+n p", "Project List");
        Go("alt+n", "Edit Project");
        FillIn("alt+i", "BOILER");
        FillIn("alt+n", "Boiler");
        Go("alt+u Tab space alt+n Return", "Project List");
        Go("alt+s", "Sub Project Name");
        FillIn("alt+s", "CORE");
        FillIn("alt+f", "Controller");
        Go("Return", "Project List");
    }

    void SubmitAndFind() {
        // Five buttons stand between the list and Submit Report.
        desktop_.ClickAt(100, 45);
        // End selects the last row, the sub-project's. Six Tabs then pass the five buttons and
        // stop on Submit Report.
        Go("End Tab Tab Tab Tab Tab Tab space", "Submit Record");
        FillIn("alt+e", "The burner never turns on");
        Go("alt+o Return", "Project List");
        // The focus is still on Submit Report, so a single Tab reaches the next button, which
        // opens the query window.
        Go("Tab space", "Dovik");
        desktop_.ClickAt(300, 300, 3);
        Go("q", "Query");
        // Home and two Downs choose the third entry, whichever was selected before.
        desktop_.Press("alt+f Home Down Down");
        Go("Tab space", "Compare");
        desktop_.Type("The burner never turns on");
        Go("Return", "Query");
        Go("alt+c Return", "Dovik");
        // The window's file lists the indexes of the records found.
        EXPECT_TRUE(ComesToHold("C:\\DOVIK\\BOILER\\CORE.QRY", "\r\n0\r\n"));
    }

    test::VirtualDesktop desktop_;
};

TEST_F(FirstDay, FromTheImageToAProblemFoundByAQuery) {
    ::setenv("LOGNAME", "newcomer", true);
    test::copy_from_host(DOVIK_SOURCE_DIR "/examples", "C:\\WORK");
    // A failed ASSERT in a helper returns from that helper only; this wrapper ends the test too,
    // before later keys go to the wrong window.
    ASSERT_NO_FATAL_FAILURE(Install());
    const auto workbench = desktop_.Launch({test::host_path("C:\\DOVIK\\DOVIKW.EXE"), "/A", "boiler.dvn"});
    Await("Dovik");
    ASSERT_NO_FATAL_FAILURE(MendAFinding());
    ASSERT_NO_FATAL_FAILURE(CheckIn());
    ASSERT_NO_FATAL_FAILURE(CreateTeamAndProject());
    ASSERT_NO_FATAL_FAILURE(SubmitAndFind());
    desktop_.Press("alt+f x");
    // The exit is awaited first, so that the look for HEAP.LOG comes after all that the workbench
    // does while closing.
    EXPECT_EQ(workbench->Wait(), 0);
    EXPECT_FALSE(test::exists("C:\\DOVIK\\HEAP.LOG"));
}

}  // namespace
