// Document windows: their menu state, their files, and closing them.
#include "tests/support/failing_files.h"
#include "tests/winpp/ui/notepad.h"

namespace {

using Documents = notepad::Test;

TEST(SuggestedName, IsTheDocumentsOwnName) {
    const struct {
        const char* title;
        bool untitled;
        const char* name;
    } kCases[] = {
        {"c:\\src\\deflate_stored_helper.c", false, "deflate_stored_helper.c"},
        {"c:\\src\\with space.c", false, "with space.c"},
        {"c:\\src\\notes-2", false, "notes-2"},
        {"c:\\src\\f\xC3\xAFle.text", false, "f\xC3\xAFle.text"},
        {"C:\\My Files\\MAIN.C", false, "main.c"},
        {"Untitled 1", true, "untitled.1"},
        {"Untitled - 12", true, "untitled.12"},
        {"", true, ""},
    };
    for (const auto& [title, untitled, name] : kCases)
        EXPECT_EQ(suggested_file_name(title, untitled), name) << title;
}

TEST_F(Documents, MenusFollowTheActiveChild) {
    test::write_file("a.c", "A");
    Start({"a.c"});
    EXPECT_FALSE(user.IsEnabled("File|Save"));
    // Next needs a second child, and there is just one so far.
    EXPECT_FALSE(user.IsEnabled("Window|Next"));
    user.Type("x");
    EXPECT_TRUE(user.IsEnabled("File|Save"));
    user.Choose("File|Save");
    EXPECT_EQ(test::read_file("a.c"), "Ax");

    user.Choose("File|New");
    user.Type("y");
    // Modified text is not enough for Save: the document also needs a file name, which an untitled
    // one lacks.
    EXPECT_FALSE(user.IsEnabled("File|Save")) << "untitled";
    user.Choose("Window|Next");
    EXPECT_EQ(ActiveNote().text, "Ax");

    user.Choose("Window|Close All");
    // One answer is enough, because a.c was saved above and just the untitled document is still
    // modified.
    user.Answer("No");
    for (const char* item : {"File|Close", "File|Save As", "Window|Rows", "Window|Close All"})
        EXPECT_FALSE(user.IsEnabled(item)) << item;
}

TEST_F(Documents, TileInRowsAndInColumns) {
    Start();
    // Start has already made one blank document, so this gives the two that tiling needs.
    user.Choose("File|New");
    // Reads the rectangle afresh on each call, so the same lambda serves before and after the
    // second tiling.
    const auto place = [&](int child) { return ui::window_rect(frame->Children()[child]->Handle()); };
    user.Choose("Window|Rows");
    EXPECT_EQ(place(0).left, place(1).left);
    EXPECT_NE(place(0).top, place(1).top);
    user.Choose("Window|Columns");
    EXPECT_NE(place(0).left, place(1).left);
    EXPECT_EQ(place(0).top, place(1).top);
}

TEST_F(Documents, OpenStartsBesideTheActiveFileAndLeavesTheFramesNameAlone) {
    test::write_file("C:\\src\\a.c", "A");
    test::write_file("C:\\src\\b.c", "B");
    Start({"C:\\src\\a.c"});
    frame->SetName("kept");
    user.Choose("File|Open");
    // The dialog starts in the directory of the active file, not in the current directory C:\WORK.
    EXPECT_THAT(user.SuggestedFile(), testing::StartsWith("C:\\src"));
    user.ChooseFile("C:\\src\\b.c");
    EXPECT_EQ(ActiveNote().Text(), "Note c:\\src\\b.c");
    EXPECT_EQ(frame->GetFileName(), "kept");
}

TEST_F(Documents, CancellingTheFileDialogCancelsTheClose) {
    Start();
    user.Type("precious");
    user.Choose("File|Close");
    EXPECT_EQ(user.Answer("Yes"), "Save changes to Untitled 1?");
    EXPECT_EQ(user.SuggestedFile(), "C:\\work\\untitled.1");
    // Yes alone does not close the window: the document has no file yet, so leaving the file
    // dialog means that nothing was saved and the close is off. The second round picks a name and
    // goes through.
    user.Press("Esc");
    ASSERT_EQ(frame->Children().size(), 1u);

    user.Choose("File|Close");
    user.Answer("Yes");
    user.ChooseFile("C:\\WORK\\kept.txt");
    EXPECT_EQ(test::read_file("kept.txt"), "precious");
    EXPECT_TRUE(frame->Children().empty());
}

TEST_F(Documents, AFailedWriteKeepsTheWindowOpenAndModified) {
    test::write_file("a.c", "A");
    Start({"a.c"});
    user.Type("x");
    user.Choose("File|Exit");
    // Made after the exit was chosen and before the answer, so that it is in force when Yes starts
    // the save.
    const test::FailingWrite full_disk;
    user.Answer("Yes");
    EXPECT_EQ(user.Answer("OK"), "Error writing C:\\WORK\\a.c, file not saved.");
    ASSERT_TRUE(user.IsRunning());
    EXPECT_TRUE(ActiveNote().IsModified());
    // The old contents survive since the file is replaced as a whole or not at all.
    EXPECT_EQ(test::read_file("a.c"), "A");
}

TEST_F(Documents, ExitAsksForEachAndACancelKeepsThemAll) {
    Start();
    user.Type("one");
    user.Choose("File|New");
    user.Type("two");
    user.Choose("File|Exit");
    // No for the first document must not close it yet. The Cancel that follows for the second
    // keeps both, so windows may close only after the last question.
    user.Answer("No");
    EXPECT_EQ(user.Answer("Cancel"), "Save changes to Untitled 2?");
    EXPECT_EQ(frame->Children().size(), 2u);

    // Closing the frame's window asks about both documents again, as the earlier No was not kept.
    user.Close(frame->Handle());
    user.Answer("No");
    user.Answer("No");
    EXPECT_FALSE(user.IsRunning());
}

}  // namespace
