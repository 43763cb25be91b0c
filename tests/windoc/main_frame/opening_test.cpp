// Opening and saving through the registry, the recent files, and the File menu's commands.
#include "platform/os/file.h"
#include "platform/os/profile.h"
#include "platform/os/registration.h"
#include "tests/support/failing_files.h"
#include "tests/windoc/main_frame/small_workbench.h"
#include "windoc/types/dialogs/file_type_dialogs.h"

namespace {

using Texts = std::vector<std::string>;

class Opening : public SmallWorkbench {
protected:
    // Goes by the active view's document, so it shows the type as it is after a save under another
    // name.
    std::string TypeKey() { return file_type_of(View().Document())->Key(); }
};

TEST_F(Opening, StartUpMakesAndRegistersTheFileTypes) {
    EXPECT_EQ(frame->FileTypes().DocList(), "txt;bat;mak;cpp");
    EXPECT_EQ(frame->Filter().front().patterns, "*.CPP;*.C;*.~PP");
    EXPECT_EQ(frame->Filter().back().name, "Any Files (*.*)");
    // Each extension is registered twice, as a class and in the Extensions section of WIN.INI,
    // where "^" stands for the name of the file to open.
    for (const std::string extension : {"CPP", "C", "~PP", "H", "HPP"}) {
        EXPECT_EQ(os::class_key_value("." + extension), "dovikdoc") << extension;
        EXPECT_EQ(os::get_profile_string(os::kWinIniPath, "Extensions", extension),
                  "C:\\DOVIK\\DOVIKW.EXE ^." + extension);
    }
    // The filter for any file must not make the program the owner of every extension.
    EXPECT_EQ(os::class_key_value(".*"), std::nullopt);
}

TEST_F(Opening, SavingSettingsWritesOnlyTheChangedTypes) {
    OpenText("a.c", "");
    file_type_of(View().Document())->SetEnabled(false);
    const char* const kFiles[] = {"C:\\DOVIK\\syntxbat.syn", "C:\\DOVIK\\syntxcpp.syn"};
    // The added line is lost when a file is written anew. After Exit it is still in the file of
    // the unchanged batch type and gone from that of the C type, which was switched off.
    for (const char* path : kFiles)
        test::write_file(path, test::read_file(path) + "mark=5\r\n");
    Exit();
    EXPECT_TRUE(test::read_file(kFiles[0]).ends_with("mark=5\r\n"));
    EXPECT_FALSE(test::read_file(kFiles[1]).ends_with("mark=5\r\n"));
    Start();
    EXPECT_FALSE(SettingsOf("a.c").syntax.enabled);
    EXPECT_EQ(frame->FileTypes().DocList(), "txt;bat;mak;cpp");
}

TEST_F(Opening, TheExtensionChoosesTheType) {
    // The last extension counts, in either case. It has to match in full, so "cp" is not "cpp",
    // and a dot in a directory's name starts no extension. Whatever matches nothing gets the
    // default type.
    const std::pair<const char*, const char*> kCases[] = {
        {"a.tab.C", "cpp"}, {"a.mak", "mak"}, {"a.cp", "txt"}, {"dir.c\\readme", "txt"}};
    for (const auto& [path, key] : kCases) {
        OpenText(path, "x");
        EXPECT_EQ(TypeKey(), key) << path;
    }
}

TEST_F(Opening, AnOpenDocumentIsActivatedAndRestored) {
    OpenText("a.c", "a");
    DocumentFrame* first = frame->ActiveDocumentFrame();
    first->Show(ui::SW_MINIMIZE);
    Command(cmd::kNew);
    ExpectDialog("File Type", 313);
    user.DoubleClick(type_id::kTypes, 1);
    const std::string untitled = View().Document().Title();
    EXPECT_EQ(untitled, "make01.mak");

    // The path is brought to one form and compared without regard to case, so this is the
    // minimized a.c and not a second document.
    EXPECT_TRUE(Open("C:\\WORK\\..\\work\\A.C"));
    EXPECT_EQ(frame->ActiveDocumentFrame(), first);
    EXPECT_FALSE(ui::is_iconic(first->Handle()));
    EXPECT_TRUE(Open(untitled));
    EXPECT_TRUE(View().Document().IsUntitled());
    EXPECT_EQ(frame->Children().size(), 2u);

    Command(cmd::kClose);
    // The number of a closed untitled document isn't used again: make01.mak is followed by
    // make02.mak.
    Command(cmd::kNew);
    user.DoubleClick(type_id::kTypes, 1);
    EXPECT_EQ(View().Document().Title(), "make02.mak");
}

TEST_F(Opening, AMissingFileOpensEmptyButAnUnreadableOneNotAtAll) {
    EXPECT_TRUE(Open("new.c"));
    // A document without a file counts as modified from the start, and nothing is created on disk
    // until it is saved.
    EXPECT_TRUE(View().IsModified());
    EXPECT_FALSE(test::exists("new.c"));

    test::write_file("held", "x");
    // Holds the file for as long as the variable lives, which is to the end of the test.
    const auto holder = os::File::Open("held", {.share = os::Share::Exclusive});
    Open("C:\\WORK\\HELD");
    EXPECT_EQ(user.Answer("OK"), "Sharing violation in file c:\\work\\held.");
    EXPECT_EQ(frame->Children().size(), 1u);
    EXPECT_TRUE(frame->RecentFiles().empty());
}

TEST_F(Opening, AnUntitledDocumentIsNoRecentFile) {
    Command(cmd::kNew);
    user.DoubleClick(type_id::kTypes, 1);
    const std::string untitled = View().Document().Title();
    user.Type("x");
    // The path leads to no file, but its last part is the title of the untitled document, which is
    // activated instead.
    EXPECT_TRUE(Open("C:\\WORK\\" + untitled));
    EXPECT_TRUE(View().Document().IsUntitled());
    EXPECT_TRUE(frame->RecentFiles().empty());
}

TEST_F(Opening, TheProgramMayRefuseAFileExceptWhenRestoringIt) {
    frame->may_open = false;
    test::write_file("a.c", "a");
    EXPECT_FALSE(Open("a.c"));
    const DocumentPlacement placement{};
    // Passing a placement, even an empty one, is what makes this a restore, and the program isn't
    // asked then.
    EXPECT_TRUE(Open("a.c", &placement));
}

TEST_F(Opening, RecentFilesAreListedAndOutliveTheRun) {
    // "2" comes twice and is listed once, at the place of its later opening. "x.qry" is left out,
    // although it was opened between "2" and "last", and so is "bare", opened without a directory.
    for (const char* name : {"old", "2", "3", "4", "5", "6", "7", "8", "R&D", "2", "x.qry", "last"})
        OpenText(std::string("C:\\WORK\\") + name, name);
    OpenText("bare", "");
    Exit();
    Start();
    const Texts items = user.MenuItems("File");
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(Texts(items.begin() + 1, items.begin() + 5),
              (Texts{"-", "1 c:\\work\\last", "2 c:\\work\\2", "3 c:\\work\\r&d"}));
    // Counted from 0, so this is the third file. The "&" in its name, which normally marks a
    // menu's shortcut letter, must not get lost on the way to the file.
    user.Choose(cmd::kFirstRecentFile + 2);
    EXPECT_EQ(Text(), "R&D");
    EXPECT_EQ(frame->RecentFiles().First(), "c:\\work\\r&d");

    // A maximized child puts its own system menu in front of the frame's menus, which moves File
    // one place along. The list must still be found there.
    frame->ActiveDocumentFrame()->Show(ui::SW_MAXIMIZE);
    ASSERT_TRUE(ui::is_zoomed(frame->ActiveDocumentFrame()->Handle()));
    EXPECT_EQ(user.MenuItems("File").at(2), "1 c:\\work\\r&d");
}

TEST_F(Opening, SaveAsChangesTheTypeOnlyAfterAGoodWrite) {
    OpenText("taken.c", "");
    OpenText("a.txt", "/*\nx");
    const auto save_as = [&](const char* path) {
        Command(cmd::kSaveAs);
        user.ChooseFile(path);
    };
    // A name that belongs to another open document is refused before anything is written.
    user.Do([&] { EXPECT_EQ(frame->ActiveDocumentFrame()->SaveDocument("taken.c"), SaveResult::Cancelled); });
    EXPECT_EQ(user.Answer("OK"), "Name taken.c is in use by another document.");
    {
        const test::FailingWrite full_disk;
        save_as("C:\\WORK\\b.c");
        user.Answer("OK");
    }
    // Type and recent files change only once the file is written, so the failed try leaves both
    // alone.
    EXPECT_EQ(TypeKey(), "txt");
    EXPECT_TRUE(frame->RecentFiles().empty());

    save_as("C:\\WORK\\b.c");
    EXPECT_EQ(TypeKey(), "cpp");
    EXPECT_TRUE(View().Flags() & file_type_flag::kSourceChecking);
    EXPECT_EQ(View().TextDocument().LineValue(1), static_cast<int>(LineState::BlockComment));
    EXPECT_EQ(frame->RecentFiles().First(), "c:\\work\\b.c");
}

TEST_F(Opening, SaveAllReportsAFailureOnceAndGoesOn) {
    OpenText("a.txt", "");
    EXPECT_FALSE(IsEnabled(cmd::kSaveAll));
    user.Type("a");
    Command(cmd::kNewWindow);
    OpenText("b.txt", "");
    user.Type("b");
    // Only the first write fails, so b.txt is saved while this still lives. The two views of a.txt
    // give one message between them.
    const test::FailingWrite full_disk;
    user.Choose(cmd::kSaveAll);
    EXPECT_EQ(user.Answer("OK"), "Error writing c:\\work\\a.txt, file not saved.");
    EXPECT_FALSE(user.InBox());
    EXPECT_EQ(test::read_file("b.txt"), "b\r\n");
    // a.txt is still unsaved.
    EXPECT_TRUE(IsEnabled(cmd::kSaveAll));
}

TEST_F(Opening, CloseAllAsksOnceAboutADocumentWithTwoViews) {
    for (const bool newest_first : {false, true}) {
        OpenText("a.txt", "");
        user.Type("a");
        Command(cmd::kNewWindow);
        // In the second round the other view is the active one, so the single question doesn't
        // depend on which window is closed first.
        if (newest_first) Command(cmd::kNextWindow);
        user.Choose(cmd::kCloseAll);
        EXPECT_EQ(user.Answer("No"), "Save changes to c:\\work\\a.txt?") << newest_first;
        EXPECT_FALSE(user.InBox()) << newest_first;
        // Answers a second question, should there be one, so that the next round doesn't start
        // with a box open.
        if (user.InBox()) user.Answer("No");
        EXPECT_TRUE(frame->Children().empty());
    }
}

TEST_F(Opening, InsertSaveSelectionAndRevert) {
    OpenText("a.txt", "one");
    EXPECT_FALSE(IsEnabled(cmd::kRevert));
    EXPECT_FALSE(IsEnabled(cmd::kSaveSelection));
    // Selects "on", which comes back at the end of the line as "oneon".
    user.Press("Shift+Right Shift+Right");
    user.Choose(cmd::kSaveSelection);
    user.ChooseFile("C:\\WORK\\part.txt");
    user.Press("End");
    user.Choose(cmd::kInsertFile);
    user.ChooseFile("C:\\WORK\\part.txt");
    EXPECT_EQ(Text(), "oneon");
    user.Choose(cmd::kRevert);
    EXPECT_EQ(Text(), "one");
    EXPECT_FALSE(View().IsModified());

    // This file was not on disk to begin with, so there is nothing to go back to, and the typed
    // text must survive the failed revert.
    Open("gone.txt");
    user.Type("only copy");
    user.Choose(cmd::kRevert);
    EXPECT_EQ(user.Answer("OK"), "Can't find file c:\\work\\gone.txt.");
    EXPECT_EQ(Text(), "only copy");
}

}  // namespace
