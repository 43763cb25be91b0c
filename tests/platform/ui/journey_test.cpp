// The sample as a real process, on a real display or none.
#include <gmock/gmock.h>

#include "platform/ui/instance.h"
#include "tests/support/virtual_desktop.h"
#include "tests/tools/sample/sample.h"

namespace {

constexpr char kSample[] = DOVIK_PROGRAM_DIR "/sample_program";

TEST(Journey, TypingAheadThroughADialogThenAHandOverAndExit) {
    test::VirtualDesktop desktop;
    const auto first = desktop.Launch({kSample});
    desktop.AwaitTitle("Sample");
    // The letters n and m are sent without waiting for the dialog that Ctrl+O opens, yet must end
    // up in it and not in the document.
    desktop.Press("a ctrl+o n m");
    desktop.AwaitTitle("Options");
    desktop.Press("Return");
    desktop.AwaitTitle("Sample");
    // The first Escape closes the menu and the second leaves the menu bar, so c is text again;
    // Alt+E c then copies.
    desktop.Press("b ctrl+b alt+e Escape Escape c alt+e c");
    EXPECT_TRUE(test::eventually([&] { return desktop.Clipboard() == "a[nm]b<mark>c"; }))
        << desktop.Clipboard();

    EXPECT_TRUE(ui::is_instance_running(sample::kFrameClass));
    // The second process exits at once and the first one opens the file: z is alone in its
    // document.
    EXPECT_EQ(test::run_command({kSample, "C:\\A.C"}).status, 0);
    desktop.Press("z alt+e c");
    EXPECT_TRUE(test::eventually([&] { return desktop.Clipboard() == "z"; })) << desktop.Clipboard();

    desktop.Press("alt+f x");
    EXPECT_EQ(first->Wait(), 0);
    EXPECT_FALSE(ui::is_instance_running(sample::kFrameClass));
}

TEST(Journey, WithoutADisplayTheProgramSaysSoInOneLine) {
    for (const char* display : {"DISPLAY=", "DISPLAY=:9999"}) {
        const auto result =
            test::run_command({"env", "QT_QPA_PLATFORM=", "WAYLAND_DISPLAY=", display, kSample});
        EXPECT_EQ(result.status, 1) << display;
        EXPECT_EQ(result.output, "sample: can't open a display\n") << display;
    }
}

}  // namespace
