/*
 * Runs real commands through the DOS Command dialog and checks what arrives in the message window
 * and where its lines lead. The scripts are run by a host shell, their output goes to a log in
 * C:\TEMP, and the log is read into the frame's message list when the command has ended. From
 * there Enter opens the named file at its line and column. Other tests cancel, kill or hide the
 * command, or spoil its log, and use /proc to see that no process is left. The last one checks
 * that bookmarks survive from one session to the next.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/os/directory.h"
#include "platform/os/process.h"
#include "platform/ui/controls.h"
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

// Control ids: the list in the bookmark dialog, the command shown while one is running, and the
// field in which it is typed.
enum { kBookmarks = 742, kTitle = 921, kCommand = 961 };

// Copies the texts, so that a test can search them and go on using row numbers after other windows
// have been opened.
std::vector<std::string> messages(test::Workbench& user) {
    std::vector<std::string> texts;
    for (const checker::MessageEntry& entry : user.Frame().Messages().Entries()) {
        texts.push_back(entry.text);
    }
    return texts;
}

// A box counts as an end too: it waits for an answer, and waiting for the dialog alone would never
// finish.
void await_end(test::Workbench& user) {
    user.WaitUntil([&] { return !user.InDialog() || user.InBox(); });
}

// Runs the command from the DOS Command dialog and waits until it has ended, or a box asks something.
void run_dos_command(test::Workbench& user, const std::string& command) {
    user.Choose(cmd::kDosCommand);
    user.Fill(kCommand, command);
    user.Click(ui::IDOK);
    await_end(user);
}

TEST(DosCommand, RunsMakeAndLeadsToWhatItReports) {
    test::install_tools();
    write_file("c:\\src\\a.c", "1\r\n2\r\n3\r\n");
    // Make waits until the test writes "go", which gives time to look at the running dialog. The
    // loop also ends when a.c disappears, so it does not run on if the test stops early.
    test::write_host_file(test::host_path("c:\\src") + "/My Proj.mak",
                          "all:\n\t@while [ -e a.c -a ! -e go ]; do sleep 0.05; done\n\t@echo Compiling\n"
                          "\t@printf '%0300d\\n' 0\n"
                          "\t@echo 'Error a.c 3: Undefined symbol' >&2\n");
    test::Workbench user({"c:\\src\\my proj.mak"});
    user.Choose(cmd::kDosCommand);
    // The suggested command quotes the argument, because the makefile's name has a space.
    EXPECT_EQ(user.Text(kCommand), "make \"-fMy Proj.mak\"");
    user.KeepScreenshot("dos_arguments");
    // The added option keeps make's own lines about directories out of the list compared below.
    user.Fill(kCommand, "make --no-print-directory \"-fMy Proj.mak\"");
    user.Click(ui::IDOK);

    // The workbench answers while make runs.
    EXPECT_EQ(user.Caption(), "Running");
    EXPECT_THAT(user.Text(kTitle), testing::StartsWith("make "));
    user.KeepScreenshot("dos_running");
    write_file("c:\\src\\go", "");
    await_end(user);
    // The line of 300 zeros comes as entries of 255 and 45. What went to the error output is
    // listed too, in its place.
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
    // The second run starts with the message window already open but behind b.mak. It must come to
    // the front again, with the new messages in place of the old.
    for (int run = 0; run < 2; ++run) {
        run_dos_command(user, "compile");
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

// With the real make and gcc: a recursive make, a tab-indented line, and gcc's quotes in a UTF-8 locale.
TEST(DosCommand, FollowsMakeIntoItsDirectoriesAndGccToItsCharacter) {
    if (!os::find_program("make") || !os::find_program("gcc")) GTEST_SKIP() << "make or gcc is missing";
    test::install_tools();
    // The ghost line is printed after the make in sub has ended, so its name belongs to the top
    // directory.
    write_file("c:\\src\\makefile", "all:\n\t@$(MAKE) -C sub\n\t@echo 'ghost.c:3:1: error: gone'\n");
    // The dash lets make go on after gcc fails; otherwise the ghost line would never be printed.
    write_file("c:\\src\\sub\\makefile", "all:\n\t-gcc -fsyntax-only deep.c\n");
    write_file("c:\\src\\sub\\deep.c",
               "int f(int x)\n{\n\tint q = 1;\n\t\treturn x+q+y; /* caf\xC3\xA9 */\n}\n");
    // The UTF-8 locale makes gcc write curved quotes, the three-byte sequences searched for below.
    write_file("c:\\src\\build.bat", "LC_ALL=C.UTF-8 exec make\n");
    write_file("c:\\src\\top.mak", "");
    test::Workbench user({"c:\\src\\top.mak"});
    run_dos_command(user, "build");
    const std::vector<std::string> texts = messages(user);
    const auto error = std::ranges::find_if(texts, [](const std::string& text) {
        // Column 28: two tabs fill 16 columns, "return " ends at 23, and x+q+ takes 24 to 27,
        // which puts y at 28.
        return text.starts_with("deep.c:4:28: error: \xE2\x80\x98y\xE2\x80\x99 undeclared");
    });
    ASSERT_NE(error, texts.end()) << testing::PrintToString(texts);
    const int row = static_cast<int>(error - texts.begin());

    // The list keeps the lines as gcc wrote them; it shows UTF-8 as the characters that it writes.
    const ui::Window list = user.Frame().MessageWindow()->ActiveView()->Handle();
    EXPECT_THAT(ui::list_text(list, row), testing::HasSubstr("error: \xE2\x80\x98y\xE2\x80\x99"));
    // gcc repeats the source line under its message. The end of the comment finds that row, which
    // has an é to show.
    const auto echo =
        std::ranges::find_if(texts, [](const std::string& text) { return text.ends_with("*/"); });
    ASSERT_NE(echo, texts.end());
    EXPECT_THAT(ui::list_text(list, static_cast<int>(echo - texts.begin())),
                testing::HasSubstr("caf\xC3\xA9 */"));
    user.KeepScreenshot("make_messages");

    user.Do([&] { ui::list_select(list, row); });
    user.Press("Enter");
    EXPECT_EQ(user.Window().GetFileName(), "c:\\src\\sub\\deep.c");
    EXPECT_EQ(user.Window().ActiveView()->CaretLine(), 3);
    // The typed character shows where the caret really stands: directly before the undeclared y.
    user.Type("@");
    EXPECT_THAT(user.DocumentText(), testing::HasSubstr("\t\treturn x+q+@y;"));

    // Once make has left sub, names are the top directory's again; one that isn't there opens nothing.
    user.Do([&] { user.Frame().MessageWindow()->Activate(); });
    const auto ghost = std::ranges::find(texts, "ghost.c:3:1: error: gone");
    ASSERT_NE(ghost, texts.end());
    user.Do([&] { ui::list_select(list, static_cast<int>(ghost - texts.begin())); });
    // The name is looked up in c:\src, not in sub. As no such file exists a box says so, and no
    // empty document is opened under that name.
    user.Press("Enter");
    EXPECT_EQ(user.Answer("OK"), "'c:\\src\\ghost.c' does not exist.");
    EXPECT_EQ(user.Frame().FindDocumentFrame("c:\\src\\ghost.c"), nullptr);
}

// gcc counts a tab to the next multiple of 8 and a character of UTF-8 as one column, or two when it is wide;
// the editor counts characters of UTF-8 and bytes of Latin-1, with its own tab width.
TEST(DosCommand, LeadsToTheCharacterThatGccMeansInAUtf8AndALatin1Text) {
    if (!os::find_program("gcc")) GTEST_SKIP() << "gcc is missing";
    test::install_tools();
    // Here y is at gcc's column 40: 8 for the tab, 17 up to and including the quote, 1 + 1 + 2 for
    // the three characters, the last being wide, and 10 more up to y. In bytes it would be
    // somewhere else.
    const std::string utf8_text = "\tconst char *s = \"\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD\"; return y;";
    // Each \xE9 is one Latin-1 character but no valid UTF-8, so the editor has to count this file
    // by bytes.
    const std::string latin1_text = "\tconst char *s = \"\xE9\xE9\"; return y;";
    write_file("c:\\src\\u.c", "int f(void)\n{\n" + utf8_text + "\n}\n");
    write_file("c:\\src\\l.c", "int f(void)\n{\n" + latin1_text + "\n}\n");
    write_file("c:\\src\\compile.bat", "LC_ALL=C.UTF-8 exec gcc -fsyntax-only u.c l.c\n");
    write_file("c:\\src\\top.mak", "");
    test::Workbench user({"c:\\src\\top.mak"});
    run_dos_command(user, "compile");
    const std::vector<std::string> texts = messages(user);
    for (const auto& [name, line] : {std::pair{"u.c", utf8_text}, std::pair{"l.c", latin1_text}}) {
        const auto error = std::ranges::find_if(texts, [&](const std::string& text) {
            return text.starts_with(std::string(name) + ":3:") && text.find("error:") != std::string::npos;
        });
        ASSERT_NE(error, texts.end()) << testing::PrintToString(texts);
        // Enter brought the source to the front in the round before, so the list must be made
        // active again.
        user.Do([&] { user.Frame().MessageWindow()->Activate(); });
        const ui::Window list = user.Frame().MessageWindow()->ActiveView()->Handle();
        user.Do([&] { ui::list_select(list, static_cast<int>(error - texts.begin())); });
        user.Press("Enter");
        EXPECT_EQ(user.Window().GetFileName(), std::string("c:\\src\\") + name);
        user.Type("@");
        std::string typed = line;
        // The last y of the line is the undeclared one, and the @ is expected directly before it.
        typed.insert(typed.rfind('y'), "@");
        EXPECT_THAT(user.DocumentText(), testing::HasSubstr(typed)) << name;
    }
}

TEST(DosCommand, ThatIsKilledIsReportedWithoutAnEarlierLog) {
    test::install_tools();
    // A log left by an earlier run. If it were read after the command was killed, its "stale" line
    // would pass for output.
    write_file("C:\\TEMP\\VERSION.~LG", "Error old.c 1: stale\r\n");
    write_file("a.mak", "");
    // The script kills the process that started it, which therefore cannot report how the command
    // ended.
    write_file("die.bat", "kill -9 $PPID");
    test::Workbench user({"c:\\work\\a.mak"});
    run_dos_command(user, "die");
    EXPECT_THAT(user.Answer("OK"), testing::EndsWith("died without notification"));
    EXPECT_THAT(messages(user), ElementsAre("die"));
}

// What is left of a process: its state letter, or none once it is gone and reaped.
std::optional<char> process_state(int id) {
    std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
    std::string line;
    // The line reads like "42 (sleep) S 1 ...". The name in brackets may itself contain spaces or
    // brackets, so the last bracket is the one to count from, and the state is two characters
    // after it.
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) return std::nullopt;
    return line[line.rfind(')') + 2];
}

// Ended children of this process that nobody has waited for. Entries of /proc that have no
// readable stat line are skipped, and only a process's number can reach stoi, as it needs state Z.
std::vector<int> zombie_children() {
    std::vector<int> zombies;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
        // After the name come the state and then the parent's id, separated by spaces.
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        char state = 0;
        int parent = 0;
        rest >> state >> parent;
        if (state == 'Z' && parent == ::getpid()) zombies.push_back(std::stoi(entry.path().filename()));
    }
    return zombies;
}

TEST(DosCommand, ThatDoesntEndIsEndedWithEverythingItStartedByCancelOrEscape) {
    test::install_tools();
    write_file("a.mak", "");
    // The script records the id of its background sleep, so the test can see whether that process
    // ends too and not just the shell.
    write_file("forever.bat", "sleep 100000 & echo $! > sleeper; echo started; wait");
    test::Workbench user({"c:\\work\\a.mak"});
    for (const char* way : {"Cancel", "Esc"}) {
        // Fails only if an old file is there and cannot be removed. Left in place, it would give
        // the second round the id of the first round's process.
        ASSERT_FALSE(test::exists("sleeper") && !os::remove_file("sleeper"));
        user.Do([&] { user.Frame().FindDocumentFrame("c:\\work\\a.mak")->Activate(); });
        user.Choose(cmd::kDosCommand);
        user.Fill(kCommand, "forever");
        user.Click(ui::IDOK);
        // The shell creates the file before echo writes to it, so its existence alone is not
        // enough to read an id.
        user.WaitUntil([] { return test::exists("sleeper") && !test::read_file("sleeper").empty(); });
        const int sleeper = std::stoi(test::read_file("sleeper"));
        // A process that is gone counts as Z here, so this says that the sleep is really running
        // before it is cancelled.
        EXPECT_NE(process_state(sleeper).value_or('Z'), 'Z');
        if (way == std::string("Esc")) {
            user.Press(way);
        } else {
            user.KeepScreenshot("dos_running");
            user.Click(way);
        }
        await_end(user);
        EXPECT_FALSE(user.InBox()) << user.BoxText();
        // What the command wrote before it was cancelled is kept.
        EXPECT_THAT(messages(user), ElementsAre("forever", "started")) << way;
        // The sleep may end slightly after the dialog, and may stay a zombie until its new parent
        // reaps it; either state will do.
        user.WaitUntil([&] { return process_state(sleeper).value_or('Z') == 'Z'; });
        EXPECT_EQ(process_state(sleeper).value_or('Z'), 'Z') << way;
        // The workbench's own children must have been waited for, or each cancelled command would
        // leave an entry in the process table.
        EXPECT_THAT(zombie_children(), ElementsAre()) << way;
    }

    // One that won't be asked is made to end, and with it the redirector, so nothing was kept. One that
    // ends when asked goes, and what it started that won't be asked goes after it.
    for (const char* command : {"stubborn", "orphaning"}) {
        // An ignored signal stays ignored in the programs a shell starts, so neither this shell
        // nor its sleep ends on TERM.
        write_file("stubborn.bat", "trap '' TERM; sleep 100000 & echo $! > sleeper; wait");
        // Only the inner shell ignores TERM; exec turns it into the sleep, so the recorded id is
        // the sleep's own. The outer shell ends when asked and leaves it behind.
        write_file("orphaning.bat", "(trap '' TERM; exec sleep 100000) & echo $! > sleeper; wait");
        ASSERT_TRUE(os::remove_file("sleeper"));
        user.Do([&] { user.Frame().FindDocumentFrame("c:\\work\\a.mak")->Activate(); });
        user.Choose(cmd::kDosCommand);
        user.Fill(kCommand, command);
        user.Click(ui::IDOK);
        user.WaitUntil([] { return test::exists("sleeper") && !test::read_file("sleeper").empty(); });
        const int sleeper = std::stoi(test::read_file("sleeper"));
        user.Click("Cancel");
        await_end(user);
        EXPECT_FALSE(user.InBox()) << user.BoxText();
        EXPECT_THAT(messages(user), ElementsAre(command));
        user.WaitUntil([&] { return process_state(sleeper).value_or('Z') == 'Z'; });
        EXPECT_EQ(process_state(sleeper).value_or('Z'), 'Z') << command;
        EXPECT_THAT(zombie_children(), ElementsAre());
    }
}

TEST(DosCommand, WhoseOutputCantBeReadSaysSo) {
    test::install_tools();
    write_file("a.mak", "");
    write_file("hello.bat", "echo hello");
    test::Workbench user({"c:\\work\\a.mak"});
    user.Choose(cmd::kDosCommand);
    user.Fill(kCommand, "hello");
    {
        // Set up after the dialog is filled in, so that the reads before it are not the ones that
        // fail. It lasts until the log has been read.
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
    // Giving a file to another account needs privileges, so the test is skipped where this is
    // refused.
    if (::chown(test::host_path("C:\\TEMP\\VERSION.~LG").c_str(), 65534, 65534) != 0)
        GTEST_SKIP() << "only root gives files away";
    test::Workbench user({"c:\\work\\a.mak"});
    run_dos_command(user, "hello");
    EXPECT_EQ(user.Answer("OK"), "Can't read c:\\temp\\version.~lg: it belongs to another account.");
    EXPECT_THAT(messages(user), ElementsAre("hello"));
    // The other account's file stays as it was: neither removed nor written over by the command's
    // output.
    EXPECT_EQ(test::read_file("C:\\TEMP\\VERSION.~LG"), "Error planted.c 1: planted\r\n");
}

TEST(DosCommand, InTheBackgroundOutlivesTheMenuCommand) {
    test::install_tools();
    write_file("a.mak", "");
    // Runs until the test writes "go", or until a.mak is gone, so that the script does not outlast
    // the test's files.
    write_file("later.bat", "while [ -e a.mak -a ! -e go ]; do sleep 0.05; done; echo done");
    test::Workbench user({"c:\\work\\a.mak"});
    // With a command set for the file's type and background chosen, the menu command starts it
    // without a dialog and returns while it is still running.
    user.Window().Document()->Type()->AsFileType()->Settings().dos = {
        .enabled = true, .command = "later", .minimize = true, .background = true, .get_log = true};
    user.Choose(cmd::kDosCommand);
    EXPECT_FALSE(user.InDialog());
    write_file("go", "");
    // The end shows only in files: the result must have been written and the lock removed before
    // the log can be read.
    user.WaitUntil(
        [] { return test::exists("C:\\DOVIK\\RESULT.~LG") && !test::exists("C:\\DOVIK\\dovik.~lk"); });
    EXPECT_EQ(test::read_file("C:\\TEMP\\VERSION.~LG"), "done\r\n");
    // The log is written, but a background command puts nothing into the message list.
    EXPECT_THAT(messages(user), ElementsAre());
}

TEST(DosCommand, NeedsTheRedirectorOfTheProgramDirectory) {
    write_file("a.mak", "");
    // A copy in the working directory must not do: the tools are not installed where the program
    // looks, so a box comes up instead of the dialog.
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
        // Closed before the exit, so the marks must outlive their document as well as the session.
        // The semicolon in the name has to survive being stored.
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
