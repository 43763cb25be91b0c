/*
 * Runs the checker from the workbench and looks at what the user gets: messages that lead to
 * source lines, outputs that open as documents, and runs that end early by cancel, by a hook or by
 * a fault. Findings are read from the frame's messages, which a run fills and the message window
 * lists. CheckingWorkbench::Run presses the key, waits for the end and closes the progress dialog,
 * so a test that needs that dialog open takes these steps itself. The last two tests call
 * shell::run_checker directly, to pass hooks of their own.
 */
#include <csignal>

#include "platform/ui/loop.h"
#include "shell/checking/checker_run.h"
#include "tests/shell/checking_workbench.h"
#include "windoc/view/view.h"

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Controls of the progress dialog, which must still be open when they are read.
constexpr int kTotalLines = 764;
constexpr int kTotalWarnings = 765;

void copy_example() {
    test::copy_from_host(DOVIK_SOURCE_DIR "/examples", "C:\\WORK");
}

TEST(CheckerRun, FindsAMistakeLeadsToItAndSeesItMendedWithoutSaving) {
    copy_example();
    test::CheckingWorkbench user({"boiler.dvn"});
    user.Press("F9");
    // Run() would close the dialog, and the totals have to be read from it first.
    user.AwaitEndOfRun();
    EXPECT_GT(std::stoi(user.Text(kTotalLines)), 80);
    EXPECT_EQ(user.Text(kTotalWarnings), std::to_string(user.Frame().Messages().RunWarnings()));
    user.KeepScreenshot("linting_source");
    user.Press("Enter");
    EXPECT_THAT(user.Messages(), HasSubstr("'samples_taken' has a different declaration"));
    ASSERT_EQ(user.Frame().ActiveChild(), user.Frame().MessageWindow());

    ui::list_select(user.MessageRows(), ui::list_find_prefix(user.MessageRows(), "Warning main.c(14)"));
    user.Press("Enter");
    EXPECT_EQ(user.Window().GetFileName(), "c:\\work\\main.c");
    EXPECT_EQ(user.Window().View()->GetCaret().line, 13);
    user.KeepScreenshot("findings");
    // Eleven steps back from the end of the line pass " BURNER_ON)" and stop right behind the "=",
    // so the one typed next turns the assignment into a comparison.
    user.Press("End Left Left Left Left Left Left Left Left Left Left Left");
    user.Type("=");
    // The finding about last_temperature has to stay: it shows that the second run got through the
    // sources and didn't just come back empty.
    EXPECT_THAT(user.Run(), AllOf(Not(HasSubstr("unintended assignment")), HasSubstr("last_temperature"),
                                  Not(HasSubstr("never defined"))));
    EXPECT_EQ(ui::list_count(user.MessageRows()), std::ssize(user.Frame().Messages().Entries()));
    // The file still has the single "=", so the run took its text from the window and not from the
    // disk.
    EXPECT_THAT(test::read_file("main.c"), HasSubstr("state = BURNER_ON)"));
    user.Choose("File|Exit");
    user.Answer("No");
}

TEST(CheckerRun, OutputsOpenAsUntitledDocuments) {
    const struct {
        const char* key;
        const char* name;
        const char* text;
    } kCases[] = {
        {"F8", "c:\\work\\sensor.~pp", "int history[8"},
        {"F7", "c:\\work\\sensor.~pr", "sensor_average"},
        {"F6", "c:\\work\\sensor.~mk", "boiler.h"},
    };
    copy_example();
    test::CheckingWorkbench user({"sensor.c"});
    for (const auto& each : kCases) {
        user.Open("sensor.c");
        user.Run(each.key);
        EXPECT_FALSE(test::exists(each.name));
        // The output is expected as the second child. That holds because each round ends by
        // closing the output and the message window, which leaves sensor.c alone for the next.
        user.Frame().Children()[1]->Activate();
        EXPECT_EQ(user.Window().GetTitle(), each.name);
        EXPECT_TRUE(user.Window().Document()->IsUntitled());
        EXPECT_THAT(user.DocumentText(), HasSubstr(each.text));
        user.Choose("File|Close");
        user.Answer("No");
        // A run doesn't have to leave a message window, so there may be none to close.
        if (WLWin* messages = user.Frame().MessageWindow()) user.Close(messages->Handle());
    }
    user.Exit();
}

TEST(CheckerRun, ASecondOutputReplacesTheFirstInItsWindow) {
    test::write_file("a.c", "int first;\n");
    test::CheckingWorkbench user({"a.c"});
    user.Run("F8");
    // The typing is meant for a.c, so the source has to be the active window again after its
    // output has opened.
    user.Type("int second;");
    user.Run("F8");
    // The source and one output. A second output window would make three.
    ASSERT_EQ(user.Frame().Children().size(), 2u);
    user.Frame().Children()[1]->Activate();
    EXPECT_THAT(user.DocumentText(), HasSubstr("second"));
    EXPECT_TRUE(user.Window().Document()->IsUntitled());
    EXPECT_FALSE(test::exists("a.~pp"));
}

TEST(CheckerRun, TakesItsOptionsFromTheRightFiles) {
    // The sum of the names that are defined has to equal WANTED, or #error reports it. b.dvn
    // together with project.cfg gives 0 + 1 + 1 = 2 and passes. b.dvn without project.cfg gives 1
    // against 2, and a.dvn with it gives 2 against 1, and both fail.
    test::write_file("m.c",
                     "#if defined FIRST + defined SECOND + defined LOCAL != WANTED\n#error wrong\n#endif\n"
                     "int main(void) { return 0; }\n");
    test::write_file("a.dvn", "-DFIRST\n-DWANTED=1\n");
    test::write_file("b.dvn", "-DSECOND\n-DWANTED=2\nm.c\n");
    test::write_file("project.cfg", "-DLOCAL\n");
    test::write_file("other.c", "");
    test::CheckingWorkbench user({"m.c"});
    EXPECT_THAT(user.Run(), Not(HasSubstr("Error")));
    user.Open("b.dvn");
    EXPECT_THAT(user.Run(), Not(HasSubstr("Error")));
    EXPECT_FALSE(user.Frame().MessageWindow());

    user.Press("Ins");
    user.ChooseFile("C:\\WORK\\other.c");
    // Adding a source writes the project back. Options that came from project.cfg must not move
    // into it on the way.
    EXPECT_THAT(test::read_file("b.dvn"), AllOf(HasSubstr("other.c"), Not(HasSubstr("LOCAL"))));
    user.Exit();
}

TEST(CheckerRun, ChecksAnUntitledDocumentAndReportsAMissingHeader) {
    test::CheckingWorkbench user;
    user.Do([&] { user.Frame().Registry().TypeForPath("a.c")->OpenNew(""); });
    // Kept before the run, while the document is active. The document has no file to be found by,
    // so the message has to lead back to this very window.
    const DocumentFrame* untitled = &user.Window();
    user.Type("#include \"nowhere.h\"\n");
    EXPECT_THAT(user.Run(), HasSubstr("can't find file 'nowhere.h'"));
    ui::list_select(user.MessageRows(), ui::list_find_prefix(user.MessageRows(), "Error"));
    user.Press("Enter");
    EXPECT_EQ(user.Frame().ActiveChild(), untitled);
    user.Choose("File|Exit");
    user.Answer("No");
}

// The test's own user can't act while the program is busy. This one presses the dialog's button twice, and
// Escape, as soon as the run has reported something.
class ImpatientUser : public WLWin {
public:
    explicit ImpatientUser(shell::EditMainFrame& frame) : WLWin(&frame, "Impatient"), frame_(frame) {
        // A style of 0 leaves out the visible bit too: the window is there to receive a timer, not
        // to be seen. The style has to be set before Create, and the timer needs the handle that
        // Create makes.
        CreateParams().style = 0;
        Create();
        ui::set_timer(Handle(), 1, 1);
    }

    bool OnTimer(int id) override {
        // Until the run has reported something, each tick just waits for the next. After that the
        // timer is stopped, so the buttons are pressed in one burst and not again.
        if (frame_.Messages().Count() == 0) return true;
        ui::kill_timer(Handle(), id);
        for (const int button : {ui::IDOK, ui::IDOK, ui::IDCANCEL}) {
            // The active window is asked for anew at each press, since the press before may have
            // changed it.
            ui::send_command(ui::active_window(), button);
        }
        return true;
    }

private:
    shell::EditMainFrame& frame_;
};

TEST(CheckerRun, CancelStopsARunOfMinutes) {
    std::string declarations;
    std::string project;
    // 20,000 declarations, listed 20,000 times in the project, make 400 million lines, so a run
    // that ignores the cancel would not end in any useful time.
    for (int i = 0; i < 20'000; ++i) {
        declarations += "extern int name" + std::to_string(i) + ";\n";
        project += "big.c\n";
    }
    test::write_file("big.c", declarations);
    test::write_file("p.dvn", project);
    test::CheckingWorkbench user({"p.dvn"});
    user.Do([&] { new ImpatientUser(user.Frame()); });
    const std::string messages = user.Run();
    EXPECT_THAT(messages, EndsWith("\nUser break\n"));
    // The first and the last place found are the same, so the break is reported once in spite of
    // three presses.
    EXPECT_EQ(messages.find("User break"), messages.rfind("User break"));
    user.Exit();
}

TEST(CheckerRun, EveryModeCanBeStoppedInsideOneLongSource) {
    using enum shell::RunMode;
    constexpr int kLines = 20'000;
    std::string source;
    for (int i = 0; i < kLines; ++i) {
        source += "extern int name" + std::to_string(i) + ";\n";
    }
    test::write_file("big.c", source);
    test::CheckingWorkbench user({"big.c"});
    WLDocument& document = *user.Window().Document();
    for (const shell::RunMode mode : {Lint, Preprocess, Prototypes, Dependencies}) {
        // Starts at 0 for each mode, so the stop waits for progress of this run and not of the one
        // before.
        int64_t lines_read = 0;
        const auto stop_once_begun = [&] {
            if (lines_read > 0) user.Frame().Messages().Stop();
        };
        user.Do([&] {
            user.Frame().ClearMessages();
            shell::run_checker(
                user.Frame(), document, mode,
                {.Yield = stop_once_begun, .Progress = [&](int64_t lines, int64_t) { lines_read = lines; }});
        });
        EXPECT_GT(lines_read, 0) << static_cast<int>(mode);
        // big.c is the one source, so a program that looked for the stop between sources would
        // come to it at 20,000 lines. The limit of 10,000 needs a look inside the source.
        EXPECT_LT(lines_read, kLines / 2) << static_cast<int>(mode);
    }
}

TEST(CheckerRun, AProcessorFaultIsAMessageAndTheNextRunWorks) {
    copy_example();
    test::CheckingWorkbench user({"main.c"});
    user.Do([&] {
        // The signal is raised from the progress hook, and so in the middle of a run.
        shell::run_checker(user.Frame(), *user.Window().Document(), shell::RunMode::Lint,
                           {.Progress = [](int64_t, int64_t) { std::raise(SIGSEGV); }});
    });
    // Findings from before the fault may stand ahead of it, hence the last entry.
    EXPECT_EQ(user.Frame().Messages().Entries().back().location.help_id, 274);
    EXPECT_THAT(user.Run(), AllOf(HasSubstr("unintended assignment"), Not(HasSubstr("internal error"))));
    user.Exit();
}

}  // namespace
