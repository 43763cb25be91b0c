// Running out of memory ends the operation that needed it; the workbench goes on with its documents.
#include <filesystem>

#include "platform/os/message_box.h"
#include "platform/ui/loop.h"
#include "platform/ui/window.h"
#include "shell/frame/edit_main_frame.h"
#include "tests/shell/checking_workbench.h"
#include "tests/support/memory/failing_allocation.h"

namespace {

using testing::HasSubstr;

// 16 MiB, or 16,777,216 bytes. The huge file is four times that, 67,108,864 bytes, so its text
// cannot fit however little else is allocated.
constexpr size_t kMemoryLeft = 16 << 20;
// Only the start of the report, to be matched with HasSubstr, since what follows depends on which
// copies could be made.
constexpr char kLowMemory[] = "There is very little memory left in the system. All changed open files";

// More than the memory that is left. It reads as zeros, and takes no room on the disk.
void write_huge_file(const std::string& path) {
    test::write_file(path, "");
    std::filesystem::resize_file(test::host_path(path), 4 * kMemoryLeft);
}

// What a second instance does with the file named on its command line.
void hand_over_huge_file(test::Workbench& user, const char* answer) {
    // Lives until the function returns, so the opening, the report and the answer all run with
    // little memory, and the caller goes on with the normal amount.
    const test::FailingAllocation failing(kMemoryLeft);
    user.Do([&] {
        ui::post_message(
            {.window = user.Frame().Handle(), .id = ui::WM_OPENFILE, .files = {"C:\\WORK\\BIG.C"}});
    });
    EXPECT_THAT(user.Answer(answer), HasSubstr(kLowMemory));
    // Without this the test could pass although no allocation was ever refused.
    EXPECT_TRUE(failing.Happened());
}

TEST(OutOfMemory, EndsTheOpeningOfAFileHandedOverAndTheWorkGoesOn) {
    test::write_file("a.c", "\r\n");
    write_huge_file("big.c");
    test::Workbench user({"a.c"});
    user.Type("unsaved");
    hand_over_huge_file(user, "Yes");
    user.Settle();
    EXPECT_EQ(ui::child_windows(user.Frame().Client()->Handle()).size(), 1u)
        << "no empty window that a save would write over the file that did not fit";
    // The report wrote the unsaved text to TEMP; a.c itself changes only with the File|Save below.
    EXPECT_EQ(test::read_file("C:\\TEMP\\a.c"), "unsaved\r\n");
    user.Type("!");
    EXPECT_EQ(user.DocumentText(), "unsaved!\n");
    user.Choose("File|Save");
    EXPECT_EQ(test::read_file("a.c"), "unsaved!\r\n");

    user.Type("?");
    // The answer No ends the workbench. The copy is made afresh first: it has the "?" that was
    // typed after the save.
    hand_over_huge_file(user, "No");
    EXPECT_FALSE(user.IsRunning());
    EXPECT_EQ(test::read_file("C:\\TEMP\\a.c"), "unsaved!?\r\n");
}

// The report runs when memory is short: wherever its own allocations fail, the box is shown all the same,
// and it names each copy that could not be made.
TEST(OutOfMemory, TheReportIsGivenWhereverItsOwnMemoryRunsOut) {
    test::write_file("a.c", "\r\n");
    test::write_file("b.c", "\r\n");
    test::Workbench user({"a.c", "b.c"});
    std::string shown;
    // Room is taken beforehand so that assigning the text in the presenter needs no allocation,
    // which might be the one that fails.
    shown.reserve(8192);
    long failing = 0;
    for (const char* name : {"C:\\WORK\\a.c", "C:\\WORK\\b.c"}) {
        user.Do([&] { user.Frame().OpenDocument(name, nullptr); });
        user.Type("x");
    }
    // Each pass lets a later allocation fail, until a pass in which none does. If numbers 0 to 11
    // fail and 12 does not, failing ends at 13.
    for (bool failed = true; failed; ++failing) {
        // Every pass starts from modified documents and no copies; a copy left by the pass before
        // would hide one that was not made.
        for (WLMDIChild* window : user.Frame().Children()) {
            user.Do([&] { window->SetModified(true); });
        }
        for (const char* copy : {"C:\\TEMP\\a.c", "C:\\TEMP\\b.c"}) {
            std::filesystem::remove(test::host_path(copy));
        }
        user.Do([&] {
            // The presenter answers in place of the user and keeps the text, which may be gone
            // once the box has returned.
            const os::MessagePresenter before = os::set_message_presenter([&](const os::MessageBox& box) {
                shown.assign(box.text);
                return os::Answer::Yes;
            });
            shown.clear();
            {
                const test::FailingNthAllocation failure(failing);
                shell::report_out_of_memory();
                failed = failure.Happened();
            }
            os::set_message_presenter(before);
        });
        EXPECT_THAT(shown, HasSubstr(kLowMemory)) << failing;
        for (const std::string name : {"a.c", "b.c"}) {
            // A copy counts only when it is whole. A file cut short by the failure must be named
            // in the report like a missing one.
            const bool copied =
                test::exists("C:\\TEMP\\" + name) && test::read_file("C:\\TEMP\\" + name) == "x\r\n";
            EXPECT_TRUE(copied || shown.find("c:\\work\\" + name) != std::string::npos)
                << name << " after " << failing << ": " << shown;
        }
    }
    // The last pass has no failure, so more than ten passes mean at least ten failures that the
    // report came through.
    EXPECT_GT(failing, 10);
    EXPECT_TRUE(user.IsRunning());
    user.Do([&] { user.Frame().Abandon(); });
}

TEST(OutOfMemory, EndsACheckerRunWithWhatItFoundAndTheNextRunWorks) {
    test::write_file("a.c", "int main(void) { int x; if (x = 1) return 0; return 1; }\r\n");
    write_huge_file("big.c");
    // The order matters: a.c is checked before big.c uses up the memory, so there is a finding to
    // keep.
    test::write_file("p.dvn", "a.c\r\nbig.c\r\n");
    test::CheckingWorkbench user({"p.dvn"});
    {
        const test::FailingAllocation failing(kMemoryLeft);
        user.Press("F9");
        user.WaitUntil([&] { return user.Caption() == "Memory Seriously Low"; });
        EXPECT_THAT(user.Answer("Yes"), HasSubstr(kLowMemory));
        EXPECT_TRUE(failing.Happened());
    }
    user.AwaitEndOfRun();
    user.Click("OK");
    EXPECT_THAT(user.Messages(), HasSubstr("unintended assignment"));
    ASSERT_NE(user.Frame().MessageWindow(), nullptr);
    user.Choose("File|Close");

    ASSERT_TRUE(std::filesystem::remove(test::host_path("big.c")));
    // The same name with a small text, so the unchanged project can now be checked to its end.
    test::write_file("big.c", "int f(void) { return 0; }\r\n");
    EXPECT_THAT(user.Run(), HasSubstr("big.c"));
    user.Exit();
}

}  // namespace
