/*
 * Drives the real workbench by keyboard on copies of the example sources, once to follow the
 * checker's findings and once to build and reopen a project. Start has to come first, since it
 * fills C:\WORK and launches the program on the fixture's desktop. After that, window titles tell
 * when the next keys may follow, and results are read from the clipboard or from files.
 */
#include <gmock/gmock.h>

#include "tests/journeys/checker_run.h"
#include "tests/journeys/installed_programs.h"
#include "tests/support/virtual_desktop.h"

namespace {

using testing::HasSubstr;

constexpr char kWork[] = "C:\\WORK";

class CheckingJourney : public testing::Test {
protected:
    void Start(std::vector<std::string> words) {
        test::copy_from_host(DOVIK_SOURCE_DIR "/examples", kWork);
        words.insert(words.begin(), test::copy_programs());
        workbench_ = desktop_.Launch(words);
        desktop_.AwaitTitle("Dovik");
    }

    void Press(const std::string& keys, const std::string& title_afterwards = {}) {
        desktop_.Press(keys);
        if (!title_afterwards.empty()) desktop_.AwaitTitle(title_afterwards);
    }

    void RunChecker(const std::string& key) { test::run_checker(desktop_, key); }

    // Selects with the keys, and copies.
    void ExpectText(const std::string& keys, const std::string& text) {
        // The keys go out once and only the clipboard is polled, so they must leave the wanted
        // text selected; it may be just a part of what is copied.
        Press(keys + " ctrl+c");
        EXPECT_TRUE(test::eventually([&] { return desktop_.Clipboard().find(text) != std::string::npos; }))
            << "wanted " << text << ", copied " << desktop_.Clipboard();
    }

    void ChooseFile(const std::string& name) {
        desktop_.Type(name + "\n");
        desktop_.AwaitTitle("Dovik");
    }

    test::VirtualDesktop desktop_;
    std::unique_ptr<test::ChildProcess> workbench_;
};

TEST_F(CheckingJourney, FromAFindingToItsLineAndOnWithoutSaving) {
    Start({"boiler.dvn"});
    RunChecker("F9");
    ExpectText("F3 Return Home shift+End", "return digits;");
    Press("Home Up Up Up Up Up Up Up");
    // No key in this test saves the edit, so the comparison with the host's display.c at the end
    // fails if a checker run writes it out.
    desktop_.Type("static ");

    Press("alt+w 1");
    RunChecker("F9");
    ExpectText("alt+w 2 Home F3 Return Home shift+End", "if (state = BURNER_ON)");

    // The outputs join the project, the messages and the two sources in the Window menu.
    const std::string whole_text = "ctrl+Home ctrl+shift+End";
    // Four windows are open by now, so the outputs of F8, F7 and F6 get the numbers 5, 6 and 7;
    // another order of runs would change which number shows which output.
    RunChecker("F8");
    ExpectText("alt+w 5 " + whole_text, "temperature > 600");
    Press("alt+w 1");
    RunChecker("F7");
    ExpectText("alt+w 6 " + whole_text, "sensor_average");
    Press("alt+w 1");
    RunChecker("F6");
    ExpectText("alt+w 7 " + whole_text, "boiler.h");
    EXPECT_EQ(test::read_file("display.c"), test::read_host_file(DOVIK_SOURCE_DIR "/examples/display.c"));
}

TEST_F(CheckingJourney, ANewProjectGetsFilesAndOptionsAndIsReopened) {
    Start({});
    Press("alt+l n", "New Project");
    ChooseFile("mine");
    Press("Insert", "Add Files to Project");
    ChooseFile("sensor.c");
    Press("alt+l e", "mine.dvn");
    Press("alt+3 Return", "Dovik");
    Press("alt+f l alt+l o", "Open Project");
    ChooseFile("mine.dvn");
    ExpectText("Return shift+End", "Smooths the readings");
    Press("alt+x");
    EXPECT_EQ(workbench_->Wait(), 0);
    EXPECT_THAT(test::read_file("mine.dvn"), HasSubstr("\n-3\t"));
    EXPECT_FALSE(test::exists("C:\\DOVIK\\HEAP.LOG"));
}

}  // namespace
