#include <unistd.h>

#include "shell/checking/message_win.h"
#include "tests/shell/tools/installed_tools.h"
#include "tests/shell/workbench.h"
#include "tests/support/failing_files.h"
#include "windoc/commands/command_ids.h"
#include "windoc/types/file_type.h"
#include "windoc/view/win_view.h"

namespace {

using test::write_file;
using testing::ElementsAre;

enum { kBookmarks = 742, kTitle = 921, kCommand = 961 };

std::vector<std::string> messages(test::Workbench& user) {
    std::vector<std::string> texts;
    for (const checker::MessageEntry& entry : user.Frame().Messages().Entries()) {
        texts.push_back(entry.text);
    }
    return texts;
}

void await_end(test::Workbench& user) {
    user.WaitUntil([&] { return !user.InDialog() || user.InBox(); });
}

TEST(DosCommand, RunsMakeAndLeadsToWhatItReports) {
    test::install_tools();
    write_file("c:\\src\\a.c", "1\r\n2\r\n3\r\n");
    test::write_host_file(test::host_path("c:\\src") + "/My Proj.mak",
                          "all:\n\t@while [ -e a.c -a ! -e go ]; do sleep 0.05; done\n\t@echo Compiling\n"
                          "\t@printf '%0300d\\n' 0\n"
                          "\t@echo 'Error a.c 3: Undefined symbol' >&2\n");
    test::Workbench user({"c:\\src\\my proj.mak"});
    user.Choose(cmd::kDosCommand);
    EXPECT_EQ(user.Text(kCommand), "make \"-fMy Proj.mak\"");
    user.KeepScreenshot("dos_arguments");
    user.Fill(kCommand, "make --no-print-directory \"-fMy Proj.mak\"");
    user.Click(ui::IDOK);

    // The workbench answers while make runs, and can't be got out of waiting.
    user.Press("Esc");
    EXPECT_EQ(user.Caption(), "Running");
    EXPECT_THAT(user.Text(kTitle), testing::StartsWith("make "));
    user.KeepScreenshot("dos_running");
    write_file("c:\\src\\go", "");
    await_end(user);
    EXPECT_THAT(messages(user), ElementsAre(testing::StartsWith("make "), "Compiling", std::string(255, '0'),
                                            std::string(45, '0'), "Error a.c 3: Undefined symbol"));

    user.Press("Enter");
    EXPECT_EQ(user.Window().GetFileName(), "c:\\src\\a.c");
    EXPECT_EQ(user.Window().ActiveView()->CaretLine(), 2);
}

TEST(DosCommand, LeadsToTheLineAndColumnOfTheHostCompilersMessagesAndShowsThemInFront) {
    test::install_tools();
    write_file("c:\\src\\a.c", "one\r\ntwo\r\nthree\r\n");
    write_file("c:\\src\\b.mak", "");
    write_file("c:\\src\\compile.bat",
               "echo \"a.c: In function 'main':\"\n"
               "echo \"a.c:2:3: error: 'x' undeclared (first use in this function)\" >&2\n"
               "echo \"a.c:3: warning: implicit declaration of function 'f'\" >&2\n");
    test::Workbench user({"c:\\src\\b.mak"});
    for (int run = 0; run < 2; ++run) {
        user.Choose(cmd::kDosCommand);
        user.Fill(kCommand, "compile");
        user.Click(ui::IDOK);
        await_end(user);
        EXPECT_EQ(user.Frame().ActiveChild(), static_cast<WLMDIChild*>(user.Frame().MessageWindow())) << run;
        EXPECT_THAT(messages(user),
                    ElementsAre("compile", "a.c: In function 'main':", testing::StartsWith("a.c:2:3:"),
                                testing::StartsWith("a.c:3:")));
        user.Press("Up Enter");
        EXPECT_EQ(user.Window().GetFileName(), "c:\\src\\a.c");
        EXPECT_EQ(dynamic_cast<WinView&>(*user.Window().ActiveView()).GetCaret(), (TextPosition{1, 2}));
        user.Do([&] { user.Frame().FindDocumentFrame("c:\\src\\b.mak")->Activate(); });
    }
}

TEST(DosCommand, ThatIsKilledIsReportedWithoutAnEarlierLog) {
    test::install_tools();
    write_file("C:\\TEMP\\VERSION.~LG", "Error old.c 1: stale\r\n");
    write_file("a.mak", "");
    write_file("die.bat", "kill -9 $PPID");
    test::Workbench user({"c:\\work\\a.mak"});
    user.Choose(cmd::kDosCommand);
    user.Fill(kCommand, "die");
    user.Click(ui::IDOK);
    await_end(user);
    EXPECT_THAT(user.Answer("OK"), testing::EndsWith("died without notification"));
    EXPECT_THAT(messages(user), ElementsAre("die"));
}

TEST(DosCommand, WhoseOutputCantBeReadSaysSo) {
    test::install_tools();
    write_file("a.mak", "");
    write_file("hello.bat", "echo hello");
    test::Workbench user({"c:\\work\\a.mak"});
    user.Choose(cmd::kDosCommand);
    user.Fill(kCommand, "hello");
    {
        const test::FailingRead failure;
        user.Click(ui::IDOK);
        await_end(user);
        EXPECT_TRUE(failure.Happened());
    }
    EXPECT_EQ(user.Answer("OK"), "Can't read c:\\temp\\version.~lg: the disk could not be read or written.");
    EXPECT_THAT(messages(user), ElementsAre("hello"));
}

// TEMP may be shared: what another account left at the log's name is neither removed nor taken for output.
TEST(DosCommand, TakesNoOtherAccountsLogForItsOutput) {
    test::install_tools();
    write_file("a.mak", "");
    write_file("hello.bat", "echo hello");
    write_file("C:\\TEMP\\VERSION.~LG", "Error planted.c 1: planted\r\n");
    if (::chown(test::host_path("C:\\TEMP\\VERSION.~LG").c_str(), 65534, 65534) != 0)
        GTEST_SKIP() << "only root gives files away";
    test::Workbench user({"c:\\work\\a.mak"});
    user.Choose(cmd::kDosCommand);
    user.Fill(kCommand, "hello");
    user.Click(ui::IDOK);
    await_end(user);
    EXPECT_EQ(user.Answer("OK"), "Can't read c:\\temp\\version.~lg: it belongs to another account.");
    EXPECT_THAT(messages(user), ElementsAre("hello"));
    EXPECT_EQ(test::read_file("C:\\TEMP\\VERSION.~LG"), "Error planted.c 1: planted\r\n");
}

TEST(DosCommand, InTheBackgroundOutlivesTheMenuCommand) {
    test::install_tools();
    write_file("a.mak", "");
    write_file("later.bat", "while [ -e a.mak -a ! -e go ]; do sleep 0.05; done; echo done");
    test::Workbench user({"c:\\work\\a.mak"});
    user.Window().Document()->Type()->AsFileType()->Settings().dos = {
        .enabled = true, .command = "later", .minimize = true, .background = true, .get_log = true};
    user.Choose(cmd::kDosCommand);
    EXPECT_FALSE(user.InDialog());
    write_file("go", "");
    user.WaitUntil(
        [] { return test::exists("C:\\DOVIK\\RESULT.~LG") && !test::exists("C:\\DOVIK\\dovik.~lk"); });
    EXPECT_EQ(test::read_file("C:\\TEMP\\VERSION.~LG"), "done\r\n");
    EXPECT_THAT(messages(user), ElementsAre());
}

TEST(DosCommand, NeedsTheRedirectorOfTheProgramDirectory) {
    write_file("a.mak", "");
    test::copy_from_host(DOVIK_PROGRAM_DIR "/zarp", "C:\\WORK\\zarp");
    test::Workbench user({"c:\\work\\a.mak"});
    user.Choose(cmd::kDosCommand);
    EXPECT_THAT(user.Answer("OK"), testing::StartsWith("Can't run DOS commands."));
}

TEST(Bookmarks, LastFromRunToRunAndLeadBackToTheirLine) {
    write_file("a;b.c", "1\r\n2\r\n3\r\n");
    {
        test::Workbench user({"c:\\work\\a;b.c"});
        user.Press("Alt+B Down Down Alt+B Up Alt+B Down Alt+B");
        user.Close(user.Window().Handle());
        user.Exit();
    }
    test::Workbench user;
    user.Choose(cmd::kGotoBookmark);
    EXPECT_THAT(user.Rows(kBookmarks),
                ElementsAre("3: c:\\work\\a;b.c", "2: c:\\work\\a;b.c", "1: c:\\work\\a;b.c"));
    user.KeepScreenshot("bookmarks");
    user.Click("Delete");
    user.DoubleClick(kBookmarks, 0);
    EXPECT_EQ(user.Window().GetFileName(), "c:\\work\\a;b.c");
    EXPECT_EQ(user.Window().ActiveView()->CaretLine(), 1);

    // Deleting the last row leaves no row chosen, and Goto then leaves the caret alone.
    user.Press("Ctrl+Home");
    user.Choose(cmd::kGotoBookmark);
    user.Select(kBookmarks, 1);
    user.Click("Delete");
    EXPECT_THAT(user.Rows(kBookmarks), ElementsAre("2: c:\\work\\a;b.c"));
    user.Click("Goto");
    EXPECT_FALSE(user.InDialog());
    EXPECT_EQ(user.Window().ActiveView()->CaretLine(), 0);
}

}  // namespace
