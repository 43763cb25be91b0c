/*
 * Drives the workbench by menus, keys, drops and dialogs to check its project window and its
 * message window. The project tests write a project file, act on it as a user would and compare
 * the rows shown with the text on disk, also when the file is damaged, read-only or unreadable.
 * The helpers look up the list of the active child at each call, so a window with a list must be
 * in front when they are used. The message window tests fill the frame's message list directly, or
 * need no entries, and check moving, key handling and the window's return in a later session.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/os/directory.h"
#include "platform/os/profile.h"
#include "platform/ui/window.h"
#include "shell/checking/message_win.h"
#include "shell/checking/option_ids.h"
#include "tests/shell/checking_workbench.h"
#include "tests/shell/workbench.h"
#include "tests/support/failing_files.h"
#include "windoc/view/view.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// The project window and the message window both keep their list under this id, so the helpers
// below serve the tests of either.
constexpr int kList = shell::ListWindow::kListId;
constexpr char kProject[] = "C:\\WORK\\p.dvn";

// Creates the sources too, empty, so that opening the project asks about no missing file. For
// {"a.c", "b.c"} the project reads "# Mine", "a.c", "b.c", with bare line feeds; the workbench
// writes CR LF.
void write_project(const std::vector<std::string>& files) {
    std::string text = "# Mine\n";
    for (const std::string& name : files) {
        test::write_file(name, "");
        text += name + "\n";
    }
    test::write_file(kProject, text);
}

// There must be an active child, as it is used without a check. The window is not kept between
// calls, because opening or closing a project changes it.
ui::Window active_list(const test::Workbench& user) {
    return user.Frame().ActiveChild()->Item(kList);
}

std::vector<std::string> listed(const test::Workbench& user) {
    std::vector<std::string> rows;
    for (int row = 0; row < ui::list_count(active_list(user)); ++row) {
        rows.push_back(ui::list_text(active_list(user), row));
    }
    return rows;
}

// Rows count from 0, so 1 is the second file.
int selected(const test::Workbench& user) {
    return ui::list_selection(active_list(user));
}

// Leaves the popup open for IsEnabled or Choose; a test that goes on with keys has to press Esc
// first.
void open_popup(test::Workbench& user) {
    user.RightClickAt(active_list(user), {8, 8});
}

TEST(Project, IsMadeGivenFilesAndOptionsAndReopened) {
    for (const char* name : {"main.c", "sub\\two words.c", "sub\\a.cpp", "sub\\z.h"}) {
        test::write_file(name, "");
    }
    test::Workbench user;
    user.Choose("Lint|New Lint File...");
    // Given in capitals and without an extension, the name still becomes p.dvn.
    user.ChooseFile("C:\\WORK\\P");
    EXPECT_THAT(test::read_file(kProject), HasSubstr("# Windows Version"));
    open_popup(user);
    EXPECT_FALSE(user.IsEnabled("Add Files"));
    EXPECT_FALSE(user.IsEnabled("Delete this File"));
    EXPECT_FALSE(user.IsEnabled("Lint Source"));
    user.Press("Esc Ins");
    // The header z.h is left out, the others are listed relative to the project's directory, and
    // the selection ends on row 1, the last of them.
    user.ChooseFiles({"C:\\WORK\\sub\\a.cpp", "C:\\WORK\\sub\\two words.c", "C:\\WORK\\sub\\z.h"});
    EXPECT_THAT(listed(user), ElementsAre("sub\\a.cpp", "sub\\two words.c"));
    EXPECT_EQ(selected(user), 1);

    user.Choose("Lint|Edit Lint File...");
    // Checking this option is what puts the "-C" line into the project that is read back below.
    user.Check(shell::option_id::kNestedComments);
    user.Click("Save");
    user.Press("Ins");
    user.ChooseFile("C:\\WORK\\MAIN.C");
    // Closing and reopening makes the next list come from the disk, not from the window's memory.
    user.Choose("File|Close");
    user.Choose("Lint|Open Lint File...");
    user.ChooseFile(kProject);
    EXPECT_THAT(listed(user), ElementsAre("main.c", "sub\\a.cpp", "sub\\two words.c"));
    EXPECT_THAT(test::read_file(kProject), HasSubstr("\n-C\t"));
    open_popup(user);
    user.KeepScreenshot("project_window");

    // Down goes from row 0 to row 1, sub\a.cpp. After its deletion the next file moves up into the
    // selected row, so Enter opens "two words.c".
    user.Press("Esc Down Del");
    EXPECT_EQ(user.Answer("Yes"), "Are you sure you want to delete sub\\a.cpp?");
    EXPECT_THAT(test::read_file(kProject), EndsWith("# Files\r\nmain.c\r\nsub\\two words.c\r\n"));
    user.Press("Enter");
    EXPECT_EQ(user.Window().GetFileName(), "c:\\work\\sub\\two words.c");
    // A list window keeps assigned keys from the frame, so opening a source has to turn the key
    // map on again.
    EXPECT_TRUE(app().IsKeyMapEnabled());
    user.Exit();
}

TEST(Project, TakesDroppedSourcesOnly) {
    write_project({"z.c"});
    for (const char* name : {"main.c", "util.h", "readme.txt", "other.dvn"}) {
        test::write_file(name, "");
    }
    test::Workbench user({"p.dvn"});
    // Of the three only main.c is a source; the header and the text file are passed over without a
    // message.
    user.Drop(user.Frame().Handle(), {"C:\\WORK\\MAIN.C", "C:\\WORK\\UTIL.H", "C:\\WORK\\README.TXT"});
    EXPECT_EQ(user.Answer("Yes"), "Add the files you dropped to the Project?");
    EXPECT_THAT(listed(user), ElementsAre("main.c", "z.c"));
    EXPECT_THAT(test::read_file(kProject), EndsWith("main.c\r\nz.c\r\n"));

    // main.c is already in the project and other.dvn is no source, so nothing is left to add, and
    // a second box says so.
    user.Drop(user.Frame().Handle(), {"C:\\WORK\\main.c", "C:\\WORK\\other.dvn"});
    user.Answer("Yes");
    EXPECT_EQ(user.Answer("OK"), "No files were added to the project.");

    // A project dropped by itself is opened without a question. Its file is empty, and so is its
    // list.
    user.Drop(user.Frame().Handle(), {"C:\\WORK\\other.dvn"});
    EXPECT_FALSE(user.InBox());
    EXPECT_EQ(user.Window().GetFileName(), "c:\\work\\other.dvn");
    EXPECT_THAT(listed(user), testing::IsEmpty());
    user.Exit();
}

TEST(Project, AsksAboutMissingFilesAndLinesThatMakeNoSense) {
    test::write_file("here.c", "");
    // The option line with unprintable bytes raises no question, but the last line is taken for a
    // file name. The space after \xFE also ends the escape: the d and a of "damaged" are hex
    // digits and would be read into it.
    test::write_file(kProject, "# Mine\n-wfbr\n-\x01\xFF\nkept.c\nhere.c\n\x02\xFE damaged\n");
    test::Workbench user({"p.dvn"});
    // Yes keeps the name though the file is missing; No drops it from the list and from the disk.
    // here.c exists, so nothing is asked about it.
    EXPECT_THAT(user.Answer("Yes"), HasSubstr("kept.c does not exist. Retain it in the project anyway?"));
    EXPECT_THAT(user.Answer("No"), HasSubstr("damaged does not exist"));
    EXPECT_THAT(listed(user), ElementsAre("kept.c", "here.c"));
    // Rewriting the file list must not lose the user's own comment or the options above it.
    EXPECT_THAT(test::read_file(kProject),
                testing::AllOf(HasSubstr("# Mine"), HasSubstr("-wfbr"), EndsWith("kept.c\r\nhere.c\r\n")));
    user.Exit();
}

TEST(Project, ReadOnlyCannotBeChanged) {
    // missing.c does not exist, yet no question about it is expected: the first box answered is
    // the one that Ins brings up.
    test::write_file(kProject, "missing.c\n");
    ASSERT_TRUE(os::set_read_only(kProject, true));
    test::Workbench user({"p.dvn"});
    for (const char* key : {"Ins", "Del"}) {
        user.Press(key);
        EXPECT_EQ(user.Answer("OK"), "Can't write to the project file c:\\work\\p.dvn.");
    }
    open_popup(user);
    // The options can still be looked at; only the controls that would change or save them are
    // disabled.
    user.Choose("Edit...");
    EXPECT_EQ(user.Caption(), "Project c:\\work\\p.dvn");
    EXPECT_FALSE(user.IsEnabled(shell::option_id::kSave));
    EXPECT_FALSE(user.IsEnabled(shell::option_id::kCompiler));
    user.Press("Esc");
    user.Exit();
}

TEST(Project, StaysModifiedUntilItIsWritten) {
    write_project({"a.c", "b.c"});
    test::Workbench user({"p.dvn"});
    user.Press("Del");
    {
        // Yes sets off the write, so the failure must be in place before the answer and gone
        // before the later File|Save.
        const test::FailingWrite full_disk;
        user.Answer("Yes");
    }
    EXPECT_EQ(user.Answer("OK"), "Error writing c:\\work\\p.dvn, file not saved.");
    // The window has lost a.c while the disk still lists it. The modified flag records that
    // difference until a save succeeds.
    EXPECT_TRUE(user.Window().IsModified());
    EXPECT_THAT(test::read_file(kProject), HasSubstr("a.c"));

    user.Choose("File|Save");
    EXPECT_FALSE(user.Window().IsModified());
    EXPECT_THAT(test::read_file(kProject), Not(HasSubstr("a.c")));
    user.Exit();
}

TEST(Project, ThatCantBeReadIsNeitherOpenedNorWrittenOver) {
    write_project({"a.c", "b.c"});
    const std::string before = test::read_file(kProject);
    test::Workbench user;
    user.Choose("File|Open...");
    {
        const test::FailingRead failure(3);  // two for DOVIK.CFG, then the project's first
        user.ChooseFile(kProject);
        EXPECT_TRUE(failure.Happened());
    }
    EXPECT_EQ(user.Answer("OK"), "Can't read c:\\work\\p.dvn: the disk could not be read or written.");
    // An empty project window left open here could be saved over the good file.
    EXPECT_TRUE(user.Frame().Children().empty());
    EXPECT_EQ(test::read_file(kProject), before);

    user.Choose("File|Open...");
    user.ChooseFile(kProject);
    EXPECT_THAT(listed(user), ElementsAre("a.c", "b.c"));
    user.Exit();
}

TEST(Project, ThatIsNoPlainFileSaysWhyItCantBeRead) {
    const std::string host = test::host_path(kProject);
    // Each entry puts something else at the project's path. The one with permissions must stay
    // last: where it is skipped its file is not removed, and would be in the way of another entry.
    const std::function<void()> make_unreadable[] = {
        [&] { std::filesystem::create_directory(host); },
        [&] { ASSERT_EQ(::mkfifo(host.c_str(), 0644), 0); },
        [&] {
            write_project({"a.c"});
            std::filesystem::permissions(host, std::filesystem::perms::none);
        },
    };
    test::Workbench user;
    for (const auto& make : make_unreadable) {
        make();
        // Root reads any file whatever its mode.
        if (::access(host.c_str(), R_OK) == 0 && std::filesystem::is_regular_file(host)) continue;
        user.Do([&] { user.Frame().OpenDocument(kProject, nullptr); });
        EXPECT_THAT(user.Answer("OK"), testing::StartsWith("Can't read c:\\work\\p.dvn: "));
        EXPECT_TRUE(user.Frame().Children().empty());
        // Clears the path for the next entry; remove takes an empty directory and a FIFO as well
        // as a file.
        std::filesystem::remove(host);
    }
    user.Exit();
}

TEST(Project, RunsNotWhenADirectoryStandsForItsOptions) {
    write_project({"a.c"});
    std::filesystem::create_directory(test::host_path("C:\\WORK\\project.cfg"));
    test::CheckingWorkbench user({"p.dvn"});
    user.Press("F9");
    // The box comes up in the course of the run, not at once with the key, hence the wait.
    user.WaitUntil([&] { return user.Caption() == "Dovik"; });
    EXPECT_EQ(user.Answer("OK"), "Can't read c:\\work\\project.cfg: access is denied.");
    user.AwaitEndOfRun();
    user.Click("OK");
    // The unreadable options stop the run before a.c is checked, so there are no findings.
    EXPECT_EQ(user.Messages(), "");
    user.Exit();
}

TEST(Project, CanBeEditedAsText) {
    write_project({"a.c"});
    test::Workbench user({"p.dvn"});
    user.Press("F1");
    EXPECT_EQ(user.HelpTitle(), "The project window");
    open_popup(user);
    user.Choose("Edit as Text");
    // The text takes the place of the project window; two windows on one file could save over each
    // other.
    EXPECT_EQ(user.Frame().Children().size(), 1u);
    EXPECT_EQ(user.DocumentText(), "# Mine\na.c\n");
    EXPECT_TRUE(app().IsKeyMapEnabled());

    user.Choose("File|Close");
    user.Choose("File|Open...");
    // Opening it from the menu gives the project window again, so the choice of text lasted only
    // for that window.
    user.ChooseFile(kProject);
    EXPECT_THAT(listed(user), ElementsAre("a.c"));
    user.Exit();
}

TEST(MessageWindow, LeadsFromEntryToEntryAndToTheirLines) {
    test::write_file("long.c", std::string(39'999, '\n') + "\tint x;\n");
    test::Workbench user;
    checker::MessageList& messages = user.Frame().Messages();
    // Four kinds of entry: row 0 has no file, row 1 a file and line, row 2 a file without a line,
    // and row 3 also a column and the message number 102.
    messages.Add("no place");
    messages.Add("first", "c:\\work\\long.c", 2);
    messages.Add("no line", "c:\\work\\long.c");
    messages.Add("far down", "c:\\work\\long.c", 40'000, 6, 102);
    user.Choose("Lint|Message");
    EXPECT_FALSE(user.IsEnabled("Lint|Message"));

    open_popup(user);
    EXPECT_FALSE(user.IsEnabled("Goto Error line"));
    EXPECT_FALSE(user.IsEnabled("Help on this error"));
    // Enter and F9 do nothing on row 0, which has no place. The first F3 goes to row 1, the second
    // skips row 2, which has no line, and lands on row 3.
    user.Press("Esc Enter F9 F3 F3");
    EXPECT_EQ(selected(user), 3);
    const int beeps = user.Beeps();
    // No entry follows row 3, so F3 beeps and the selection stays for Ctrl+F3 to start from.
    user.Press("F3");
    EXPECT_EQ(user.Beeps(), beeps + 1);
    user.Press("Ctrl+F3");
    EXPECT_EQ(selected(user), 1);
    user.Press("F3 Enter");
    EXPECT_EQ(user.Window().View()->GetCaret(), (TextPosition{39'999, 8}));

    user.Frame().MessageWindow()->Activate();
    // Row 3 has a message number and gets that message's help. Home goes to row 0, which has none,
    // and F1 then explains the window.
    user.Press("F1");
    EXPECT_THAT(user.HelpText(), HasSubstr("declared but not used"));
    user.Press("Home F1");
    EXPECT_EQ(user.HelpTitle(), "The message window");
    user.Exit();
}

TEST(MessageWindow, KeepsAssignedKeysFromTheFrameAndPassesOnItsMaximizedState) {
    test::write_file("a.c", "");
    test::Workbench user;
    user.Choose("Lint|Message");
    // With the message window in front the key must not reach the frame, whose dialog it opens
    // further down when a document is active.
    user.Press("Ctrl+B");
    EXPECT_FALSE(user.InDialog()) << "Goto Book Mark";
    user.Do([&] { ui::show_window(user.Frame().MessageWindow()->Handle(), ui::SW_MAXIMIZE); });
    user.Close(user.Frame().MessageWindow()->Handle());
    // The document opens after the maximized message window is closed, and takes over its state.
    user.Drop(user.Frame().Handle(), {"C:\\WORK\\a.c"});
    EXPECT_TRUE(ui::is_zoomed(user.Window().Handle()));
    user.Press("Ctrl+B");
    EXPECT_TRUE(user.InDialog());
    user.Press("Esc");
    user.Exit();
}

TEST(MessageWindow, ComesBackWithTheSession) {
    ASSERT_TRUE(os::write_profile_string("C:\\DOVIK\\DOVIKW.INI", "DOVIKW", "RestoreSession", "1"));
    ui::Rect place;
    {
        test::Workbench user;
        user.Choose("Lint|Message");
        place = ui::window_rect(user.Frame().MessageWindow()->Handle());
        user.Exit();
    }
    test::Workbench user;
    ASSERT_TRUE(user.Frame().MessageWindow());
    EXPECT_EQ(ui::window_rect(user.Frame().MessageWindow()->Handle()), place);
    user.Exit();
}

}  // namespace
