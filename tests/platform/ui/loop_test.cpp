// The order of input, timers, and recovery from faults.
#include <csignal>

#include "platform/os/clock.h"
#include "platform/os/fault_trap.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/dialog.h"
#include "platform/ui/mdi.h"
#include "tests/platform/ui/sample_test.h"

using namespace ui;
using testing::ElementsAre;

namespace {

using Loop = SampleTest;

TEST_F(Loop, FastTypingMixedWithBoundKeysKeepsItsOrder) {
    // Typed characters and bound keys take different ways through the program, so a mark that
    // overtook a letter would show in the text.
    user.Press("a Ctrl+B Shift+b Tab Ctrl+B c");
    EXPECT_EQ(Text(), "a<mark>B\t<mark>c");
}

TEST_F(Loop, KeysTypedAheadFollowTheFocusThroughMenusDialogsAndNewWindows) {
    // Kept now, because the keys open a second document and ActiveView() then returns that one's
    // view.
    const Window first = program->ActiveView();
    // The Ctrl+B between n and m falls to the dialog and leaves no mark in either text. The later
    // mark, between c and d, is made from the menu bar.
    user.Press("a Ctrl+O n Ctrl+B m Return b Alt+F n c F10 Right m d");
    EXPECT_EQ(program->TextOf(first), "a[nm]b");
    EXPECT_EQ(Text(), "c<mark>d");
}

TEST_F(Loop, LeavingAMenuGivesTheKeysBack) {
    user.Press("Alt+F Esc Esc x");
    EXPECT_EQ(Text(), "x");
    EXPECT_EQ(get_focus(), program->ActiveView());
}

TEST_F(Loop, AnArmedMenuBarKeepsTheKeysAudiblyUntilEscapeOrF10) {
    for (const std::string leaving : {"Esc", "F10"}) {
        for (const char* arming : {"F10", "Alt+E", "Alt+F Right"}) {
            user.Press(arming);
            // This closes the menu but leaves the bar armed, which is why q and F9 below give one
            // beep each instead of reaching the document.
            user.Press("Esc");
            user.KeepScreenshot("armed menu bar");
            const int beeps = user.Beeps();
            user.Press("q F9 " + leaving + " x");
            EXPECT_EQ(user.Beeps(), beeps + 2) << arming << " " << leaving;
        }
    }
    // One x for each of the three ways in combined with the two ways out; a q here would mean that
    // the bar let a key through.
    EXPECT_EQ(Text(), "xxxxxx");
    EXPECT_EQ(get_focus(), program->ActiveView());
}

TEST_F(Loop, PostedMessagesComeBeforeInput) {
    Listen({WM_CHAR, WM_USER});
    // The spy set by Listen is copied before it is replaced, so the new one can post its message
    // and still record through the old one.
    const auto record = program->spy;
    program->spy = [=](const Message& message) {
        // The message is posted while the key is being handled, before its WM_CHAR is heard, and
        // must overtake that WM_CHAR.
        if (message.id == WM_KEYDOWN) post_message({.window = message.window, .id = WM_USER});
        return record(message);
    };
    user.Type("x");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].id, WM_USER);
}

TEST_F(Loop, IdleCallsGoOnUnderAMenuADialogAndABox) {
    const auto expect_idle_calls = [&] {
        const int before = program->idle_calls;
        // Two more calls are needed, so one that was just under way when the count was read is not
        // enough.
        user.WaitUntil([&] { return program->idle_calls > before + 1; });
    };
    user.Press("Alt+F");
    expect_idle_calls();
    user.Press("o");
    ASSERT_EQ(user.Caption(), "Options");
    expect_idle_calls();
    user.Do([] { message_box({.caption = "Note", .text = "Look"}); });
    expect_idle_calls();
    EXPECT_EQ(user.Answer("OK"), "Look");
}

// Long work that changes a window at each step and pumps after it: the window is painted about once a frame,
// not at each pump, and at last as it ends up.
TEST_F(Loop, AWindowChangedAtEachPumpIsPaintedOncePerFrame) {
    const Window view = program->ActiveView();
    // Paints still due from opening the document are done before counting begins.
    user.Settle();
    Listen({WM_PAINT});
    int64_t took = 0;
    user.Do([&] {
        const int64_t start = os::ticks();
        for (int step = 0; step < 300; ++step) {
            invalidate(view);
            while (const auto message = peek_message())
                dispatch_message(*message);
        }
        took = os::ticks() - start;
        // This comes after the last pump, so its paint is still owed when the work ends; the wait
        // below fails if it is dropped.
        invalidate(view);
    });
    // A frame is taken as 16 ms, with two paints to spare for the ends: work of 160 ms may paint
    // 12 times, though it invalidates 300 times.
    EXPECT_LE(heard.size(), static_cast<size_t>(took / 16 + 2)) << took << " ms";
    const size_t during = heard.size();
    user.WaitUntil([&] { return heard.size() > during; });
}

TEST_F(Loop, AWindowCanDestroyItselfFromItsOwnHandlers) {
    for (const MessageId fatal : {WM_KEYDOWN, WM_PAINT, WM_SETFOCUS, WM_SIZE}) {
        // The spy of the round before is removed first, so that the new document is created
        // undisturbed and its handle can be captured below.
        program->spy = nullptr;
        const Window survivor = program->ActiveView();
        const Window document = program->NewDocument("Doomed");
        program->spy = [=](const Message& message) {
            // The message is for the view, and its handler destroys the document around it.
            // Returning false lets normal handling go on with a window that no longer exists.
            if (message.id == fatal && parent_window(message.window) == document) destroy_window(document);
            return false;
        };
        // These three steps bring about the four messages between them. After the fatal one, the
        // remaining calls get a dead handle and must cope with it.
        set_focus(document);
        move_window(document, {10, 10, 300, 200});
        user.Press("Up");
        EXPECT_FALSE(is_window(document)) << fatal;
        EXPECT_EQ(get_focus(), survivor) << fatal;
    }
}

TEST_F(Loop, QuitEndsNestedDialogsAndThenTheProgram) {
    user.Choose("File|Options...");
    os::Answer answer{};
    user.Do([&] { answer = message_box({.text = "Sure?", .buttons = os::Buttons::YesNoCancel}); });
    // Runs while the box is open over the dialog, so one quit has to end both inner loops before
    // the program's own.
    user.Do([] { post_quit_message(0); });
    EXPECT_EQ(answer, os::Answer::Cancel);
    EXPECT_FALSE(user.IsRunning());
}

class Faults : public SampleTest {
protected:
    Faults() { EXPECT_TRUE(os::install_fault_trap()); }
    ~Faults() override { os::remove_fault_trap(); }

    void FaultAt(MessageId id, WindowKind kind) {
        program->spy = [=](const Message& message) {
            // The tests before raise() confine the fault to one message and one kind of window. It
            // strikes again at each match until the spy is replaced.
            return message.id == id && window_kind(message.window) == kind && std::raise(SIGSEGV) == 0;
        };
    }

    void ExpectPaintingGoesOn() {
        program->spy = nullptr;
        Listen({WM_PAINT});
        user.Type("ok");
        EXPECT_FALSE(heard.empty());
        // The exact match also shows that a key whose handler faulted left nothing in the text:
        // the x typed in the first test is absent.
        EXPECT_THAT(user.PaintedText(program->ActiveView()), ElementsAre("ok"));
    }
};

TEST_F(Faults, InAKeyHandlerReachTheRecoveryPoint) {
    FaultAt(WM_CHAR, WindowKind::Child);
    user.Type("x");
    EXPECT_THAT(escapes, ElementsAre("fault"));
    ExpectPaintingGoesOn();
}

TEST_F(Faults, InAPaintHandlerAreReportedOnce) {
    FaultAt(WM_PAINT, WindowKind::Child);
    // The handler would fault at each of the three paints, yet the recovery point may be reached
    // only once.
    for (int i = 0; i < 3; ++i) {
        invalidate(program->ActiveView());
        user.Settle();
    }
    EXPECT_THAT(escapes, ElementsAre("fault"));
    ExpectPaintingGoesOn();
}

TEST_F(Faults, CloseTheModalDialogInTheirWay) {
    user.Choose("File|Options...");
    const Window dialog = user.Front();
    FaultAt(WM_COMMAND, WindowKind::Dialog);
    user.Click(sample::kBackup);
    EXPECT_THAT(escapes, ElementsAre("fault"));
    // A dialog still counted as modal would keep the frame from getting the keys typed next.
    EXPECT_FALSE(is_window(dialog) || is_modal_open());
    ExpectPaintingGoesOn();
}

TEST_F(Faults, AnExceptionFromAPaintHandlerIsThrownByTheLoop) {
    program->spy = [this](const Message& message) {
        // Throws only until the recovery point has recorded something, so later paints go through.
        if (message.id == WM_PAINT && escapes.empty()) throw std::runtime_error("no ink");
        return false;
    };
    invalidate(program->ActiveView());
    user.Settle();
    EXPECT_THAT(escapes, ElementsAre("no ink"));
    ExpectPaintingGoesOn();
}

}  // namespace
