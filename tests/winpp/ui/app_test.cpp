// The application object: arguments, the loop, idle calls, a second instance and the end of a run.
#include <sys/mman.h>

#include "platform/os/clock.h"
#include "platform/os/environment.h"
#include "platform/os/fault_trap.h"
#include "platform/ui/instance.h"
#include "platform/ui/loop.h"
#include "tests/support/child_process.h"
#include "tests/support/recorded_boxes.h"
#include "tests/winpp/ui/notepad.h"
#include "winpp/base/heap.h"
#include "winpp/base/message.h"
#include "winpp/ui/about.h"
#include "winpp/ui/font.h"
#include "winpp/ui/hourglass.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class App : public notepad::Test {
protected:
    void AwaitIdleCalls(int count) {
        // The target is counted from the present total, so idle calls made before this point do
        // not satisfy the wait.
        const int wanted = frame->idle_calls + count;
        user.WaitUntil([&] { return frame->idle_calls >= wanted; });
    }
};

TEST_F(App, OpensTheFilesAmongItsArgumentsAndNoBlankDocument) {
    test::write_file("a.c", "A");
    test::write_file("two words.c", "B");
    Start({"a.c", "/x", "-Dteam", test::host_path("two words.c")});
    EXPECT_THAT(app().Switches(), ElementsAre("/x", "-Dteam"));
    // Exactly two children means that the file arguments kept the blank document from being made;
    // the file named last ends up active.
    ASSERT_EQ(frame->Children().size(), 2u);
    EXPECT_EQ(frame->Children()[0]->GetFileName(), "C:\\WORK\\a.c");
    EXPECT_EQ(ActiveNote().text, "B");
}

TEST_F(App, KeepsSixtyFourArguments) {
    // Switches open nothing, so a run with 70 of them still starts with a blank document, and the
    // arguments past the 64th are dropped.
    Start(std::vector<std::string>(70, "-w"));
    EXPECT_EQ(app().Arguments().size(), 64u);
    EXPECT_EQ(ActiveNote().Text(), "Note Untitled 1");
}

TEST_F(App, FastTypingMixedWithBoundKeysKeepsItsOrder) {
    // Ctrl+B is bound twice: to kExit here and to kMark in the key map that Start fills. The key
    // map must win, or the first Ctrl+B would end the run. F2 is bound here alone and reaches the
    // note as an accelerator.
    Start({},
          {.accelerators = {{key_code('B', kKeyCtrl), cmd::kExit}, {key_code(ui::VK_F2), notepad::kMark}}});
    user.Press("a Ctrl+B b c F2 Ctrl+B d");
    EXPECT_EQ(ActiveNote().text, "a<mark>bc<mark><mark>d");
}

TEST_F(App, AModalDialogKeepsItsKeysFromTheKeyMap) {
    Start();
    user.Do([&] { show_about_dialog(frame, "Notepad", "Version 1", ""); });
    // This Ctrl+B must leave no mark in the note. The one found below comes from the second
    // Ctrl+B, pressed after Enter has closed the dialog.
    user.Press("Ctrl+B Enter");
    EXPECT_FALSE(user.InDialog());
    user.Press("a Ctrl+B");
    EXPECT_EQ(ActiveNote().text, "a<mark>");
}

TEST_F(App, IdleCallsGoOnUnderMenusDialogsAndBoxesUntilDeclinedOnce) {
    Start();
    user.Press("Alt+F");
    AwaitIdleCalls(3);
    // The first Esc closes the popup and the second leaves the menu bar.
    user.Press("Esc Esc");
    user.Do([&] { show_about_dialog(frame, "Notepad", "Version 1", ""); });
    AwaitIdleCalls(3);
    user.Do([] { show_message("Box", {}, "Wait"); });
    AwaitIdleCalls(3);

    frame->wants_idle = false;
    // Waits for the one call that returns false. Setting wants_idle back to true afterwards must
    // not revive the calls, since nobody asks Idle again, whatever input follows.
    AwaitIdleCalls(1);
    frame->wants_idle = true;
    const int calls = frame->idle_calls;
    user.Answer("OK");
    user.Click(kIdOk);
    user.Type("typing");
    EXPECT_EQ(frame->idle_calls, calls);
}

TEST_F(App, ABurstOfIdleCallsNeedsNoMessages) {
    // With so long a period the 100 calls have to come from the burst rather than from the timer.
    Start({}, {.idle_period = 3'600'000, .idle_burst = 100});
    EXPECT_TRUE(user.WaitUntil([&] { return frame->idle_calls >= 100; }));
}

TEST_F(App, PumpPendingNeverWaitsAndAQuitInsideItStillEndsTheRun) {
    Start({}, {.idle_period = 3'600'000});
    std::vector<bool> results;
    user.Do([&] {
        // Nothing is pending yet, so this returns false at once. The second call dispatches the
        // posted kExit and returns true, and the outer loop must still learn of the quit that the
        // inner one met.
        results.push_back(app().PumpPending());
        ui::post_command(frame->Handle(), cmd::kExit);
        results.push_back(app().PumpPending());
    });
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_FALSE(user.IsRunning());
}

TEST_F(App, TheHourglassWaitLastsItsTimeAndLetsNoCommandStart) {
    Start();
    bool waited = false;
    user.Do([&] {
        // Returns after the clock has moved by the full time, so waited stays false until
        // advance_clock below. Keys pressed meanwhile are dropped, which is why the note ends with
        // "b" alone and no mark.
        wait_with_hourglass(3'600'000);
        waited = true;
    });
    user.Press("a Ctrl+B");
    EXPECT_FALSE(waited);
    EXPECT_EQ(ui::get_capture(), frame->Handle());

    os::advance_clock(3'600'000);
    user.WaitUntil([&] { return waited; });
    EXPECT_FALSE(ui::get_capture());
    user.Type("b");
    EXPECT_EQ(ActiveNote().text, "b");
}

TEST(SecondInstance, HandsOverFullPathsAndStops) {
    test::ChildProcess second([] {
        // The child process is started before the first instance exists, so it has to poll for the
        // frame class. Its exit code tells what went wrong: 2 for no instance found, 1 for a
        // failed Init or hand-over.
        if (!test::eventually([] { return ui::is_instance_running(notepad::kFrameClass); })) return 2;
        const test::Driver desktop;
        WLApp application;
        return application.Init({"a.c", "/x", "..\\b.c"}) &&
                       application.ForwardToRunningInstance(notepad::kFrameClass)
                   ? 0
                   : 1;
    });
    test::Driver user;
    notepad::Frame* frame = nullptr;
    user.Start([&] {
        WLApp application;
        ASSERT_TRUE(application.Init());
        // The first instance finds nobody to forward to and goes on. It has to ask before it makes
        // its own frame, which has the class that is looked for.
        ASSERT_FALSE(application.ForwardToRunningInstance(notepad::kFrameClass));
        application.SetMainWindow(frame = new notepad::Frame);
        application.Run();
    });
    ASSERT_EQ(second.Wait(), 0);
    ASSERT_TRUE(user.WaitUntil([&] { return frame->Children().size() == 2; }));
    EXPECT_EQ(frame->Children()[0]->GetFileName(), "C:\\WORK\\a.c");
    // The relative name was resolved in the sender's directory, C:\WORK, before it was handed
    // over. The /x switch opened no document.
    EXPECT_EQ(frame->Children()[1]->GetFileName(), "C:\\b.c");
}

TEST(Start, AProgramThatNoDosPathLeadsToRefusesToRun) {
    const test::Driver desktop;
    test::RecordedBoxes boxes;
    os::set_program_path("");
    EXPECT_FALSE(WLApp().Init());
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(StartsWith("Can't run from this directory")));
}

TEST_F(App, ACleanRunLeavesNoReport) {
    Start();
    user.Choose("File|New");
    user.Choose("File|Exit");
    EXPECT_FALSE(user.IsRunning());
    EXPECT_FALSE(test::exists("C:\\DOVIK\\HEAP.LOG"));
}

TEST_F(App, BlocksLeftAtTheEndAreReportedInABoxThatStays) {
    Start();
    // 5 + 300 gives the 305 bytes in the report. The blocks are freed after the run has ended, so
    // that the report still finds them.
    void* blocks[] = {heap_alloc(5), heap_alloc(300)};
    user.Choose("File|Exit");
    EXPECT_THAT(user.Answer("OK"), StartsWith("There are 2 heap blocks still in use allocating 305 bytes"));
    EXPECT_THAT(test::read_file("C:\\DOVIK\\HEAP.LOG"), HasSubstr("2 blocks [305 bytes] not freed"));
    EXPECT_FALSE(user.IsRunning());
    for (void* block : blocks)
        heap_free(block);
}

TEST(Fonts, ThoseStillAliveAreReported) {
    const test::Driver desktop;
    test::RecordedBoxes boxes;
    {
        const WLFont kept;
        auto middle = std::make_unique<WLFont>(kept);
        const WLFont copy = kept;
        // Destroys the font made between the other two, so the list loses an entry from its middle
        // and must still reach both neighbours.
        middle.reset();
        WLFont::ReportLeaks();
    }
    // The fonts of the block are gone, so this call adds no box; the single text expected below
    // comes from the call inside.
    WLFont::ReportLeaks();
    EXPECT_THAT(boxes.TakeTexts(),
                ElementsAre(testing::MatchesRegex("2 fonts allocated\n([ 0-9a-f]+: h = [0-9a-f]{4}\n){2}")));
}

// Kept out of line so that the font lies in a stack frame of its own, which the fault abandons
// without running the destructor. The write goes to a page mapped with PROT_NONE and must fault.
[[gnu::noinline]] void fault_with_a_font_on_the_stack() {
    const WLFont abandoned;
    static void* const page = mmap(nullptr, 1, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile char*>(page) = 1;
}

// Takes the place of the abandoned frames with other data.
[[gnu::noinline]] void scribble_on_the_stack() {
    // volatile keeps the compiler from dropping writes to an array that is not read.
    volatile unsigned char frames[4096];
    for (volatile unsigned char& byte : frames)
        byte = 0xA5;
}

TEST(Fonts, AFaultWithAFontOnTheStackLeavesTheListWhole) {
    test::RecordedBoxes boxes;
    ASSERT_TRUE(os::install_fault_trap());
    auto older = std::make_unique<WLFont>();
    ASSERT_TRUE(os::catch_fault(fault_with_a_font_on_the_stack));
    // Has to run between the fault and the next change to the list. Links stored in the abandoned
    // font itself would now read as 0xA5 bytes, and releasing older or adding newer would follow
    // them.
    scribble_on_the_stack();
    older.reset();
    { const WLFont newer; }
    // older and newer are both destroyed by now, so the one font reported is the abandoned one.
    WLFont::ReportLeaks();
    os::remove_fault_trap();
    EXPECT_THAT(boxes.TakeTexts(),
                ElementsAre(testing::MatchesRegex("1 fonts allocated\n[ 0-9a-f]+: h = [0-9a-f]{4}\n")));
}

}  // namespace
