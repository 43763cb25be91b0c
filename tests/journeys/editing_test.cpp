#include <gmock/gmock.h>

#include "platform/os/profile.h"
#include "tests/journeys/installed_programs.h"
#include "tests/support/virtual_desktop.h"

namespace {

using testing::HasSubstr;

constexpr char kIni[] = "C:\\DOVIK\\DOVIKW.INI";

bool comes_to_hold(const char* path, const std::string& text) {
    return test::eventually([&] { return test::read_file(path) == text; });
}

// Whether the screen shows a run of pixels of that colour.
bool shows_colour(test::VirtualDesktop& desktop, const std::string& rgb) {
    desktop.Screenshot(test::host_path("screen.ppm"));
    return test::read_file("screen.ppm").find(rgb + rgb) != std::string::npos;
}

TEST(Journey, EditSaveAndComeBack) {
    const std::string dovikw = test::copy_programs();
    ASSERT_TRUE(os::write_profile_string(kIni, "DOVIKW", "RestoreSession", "1"));
    ASSERT_TRUE(os::write_profile_string(kIni, "DOVIKW", "PointSize", "-32"));
    test::write_file("a.c", "#define TEXT\n");
    test::write_file("b.c", "\n");
    test::write_file("pasted", "int pasted;");
    test::VirtualDesktop desktop;

    auto workbench = desktop.Launch({dovikw, "a.c"});
    desktop.AwaitTitle("Dovik");
    const std::string preprocessor_green("\x00\xFF\x00", 3);
    EXPECT_TRUE(test::eventually([&] { return shows_colour(desktop, preprocessor_green); }));

    const auto other_program = desktop.Launch({"xclip", "-quiet", "-selection", "clipboard", "pasted"});
    ASSERT_TRUE(test::eventually([&] { return desktop.Clipboard() == "int pasted;"; }));
    desktop.Type("12");
    desktop.Press("alt+BackSpace alt+BackSpace shift+BackSpace ctrl+v alt+w w alt+f s");
    EXPECT_TRUE(comes_to_hold("a.c", "1int pasted;#define TEXT\r\n"));
    desktop.Press("alt+f l");

    EXPECT_EQ(desktop.Launch({dovikw, "b.c"})->Wait(), 0);
    desktop.Type("handed");
    desktop.Press("alt+f s alt+x");
    EXPECT_EQ(workbench->Wait(), 0);
    EXPECT_EQ(test::read_file("b.c"), "handed\r\n");

    workbench = desktop.Launch({dovikw});
    desktop.AwaitTitle("Dovik");
    desktop.Type(" over");
    desktop.Press("alt+f s alt+x");
    EXPECT_EQ(workbench->Wait(), 0);
    EXPECT_EQ(test::read_file("b.c"), "handed over\r\n");
    EXPECT_THAT(os::get_profile_string(kIni, "Positions", "Win0"), HasSubstr("a.c"));
    EXPECT_FALSE(test::exists("C:\\DOVIK\\HEAP.LOG"));
}

// A Ctrl-Z inside the text and a word in UTF-8 come back as they were, beside what the user added.
TEST(Journey, EditingKeepsEveryByteThatTheUserDidntChange) {
    const std::string dovikw = test::copy_programs();
    const std::string first_line = "/* caf\xC3\xA9 */";
    const std::string rest = "int a;\x1Aint b;\r\n\x1A\r\nlast\r\n";
    test::write_file("mixed.c", first_line + "\r\n" + rest);
    test::write_file("word", "n\xC3\xA9");
    test::VirtualDesktop desktop;

    auto workbench = desktop.Launch({dovikw, "mixed.c"});
    desktop.AwaitTitle("Dovik");
    const auto other_program = desktop.Launch({"xclip", "-quiet", "-selection", "clipboard", "word"});
    ASSERT_TRUE(test::eventually([&] { return desktop.Clipboard() == "n\xC3\xA9"; }));
    desktop.Press("End ctrl+v");
    desktop.Type("!");
    desktop.Press("alt+f s");
    EXPECT_TRUE(comes_to_hold("mixed.c", first_line + "n\xC3\xA9!\r\n" + rest));

    desktop.Press("Home shift+End ctrl+c");
    EXPECT_TRUE(test::eventually([&] { return desktop.Clipboard() == first_line + "n\xC3\xA9!"; }));
    desktop.Press("alt+f x");
    EXPECT_EQ(workbench->Wait(), 0);
}

// Typing, pasting from another program and deleting go a character at a time in each encoding, and every
// other byte stays: UTF-8 takes UTF-8, Latin-1 takes only what fits, and ASCII becomes UTF-8.
TEST(Journey, EachEncodingTakesTypedAndPastedTextAsItHoldsIt) {
    const std::string dovikw = test::copy_programs();
    test::write_file("u.c", "/* caf\xC3\xA9 */\r\nint x;\r\n");
    test::write_file("l.c", "caf\xE9\r\nint y;\r\n");
    test::write_file("a.c", "int a;\r\n");
    test::VirtualDesktop desktop;
    // A keyboard that has the accented letters on keys of their own: a letter that xdotool has to make up
    // for a moment may be read after the moment has passed when the machine is busy.
    ASSERT_EQ(desktop.Launch({"setxkbmap", "-layout", "fr"})->Wait(), 0);
    std::unique_ptr<test::ChildProcess> other_program;
    const auto copy_elsewhere = [&](const std::string& utf8) {
        test::write_file("copied", utf8);
        other_program = desktop.Launch({"xclip", "-quiet", "-selection", "clipboard", "copied"});
        return test::eventually([&] { return desktop.Clipboard() == utf8; });
    };

    // Each step is saved and waited for before the next.
    const auto step = [&](const std::string& keys, const char* file, const std::string& holds) {
        desktop.Press(keys + " alt+f s");
        return comes_to_hold(file, holds);
    };

    auto workbench = desktop.Launch({dovikw, "u.c"});
    desktop.AwaitTitle("Dovik");
    ASSERT_TRUE(copy_elsewhere("n\xC3\xA9 \xE2\x82\xAC"));
    EXPECT_TRUE(step("End ctrl+v", "u.c", "/* caf\xC3\xA9 */n\xC3\xA9 \xE2\x82\xAC\r\nint x;\r\n"));
    EXPECT_TRUE(step("eacute", "u.c", "/* caf\xC3\xA9 */n\xC3\xA9 \xE2\x82\xAC\xC3\xA9\r\nint x;\r\n"));
    EXPECT_TRUE(step("BackSpace BackSpace exclam Home Right Right Right Right Right Right Delete", "u.c",
                     "/* caf */n\xC3\xA9 !\r\nint x;\r\n"));

    EXPECT_EQ(desktop.Launch({dovikw, "l.c"})->Wait(), 0);
    ASSERT_TRUE(copy_elsewhere("\xC3\xA9t\xC3\xA9"));
    EXPECT_TRUE(step("End ctrl+v", "l.c", "caf\xE9\xE9t\xE9\r\nint y;\r\n"));
    EXPECT_TRUE(step("egrave", "l.c", "caf\xE9\xE9t\xE9\xE8\r\nint y;\r\n"));
    ASSERT_TRUE(copy_elsewhere("\xE2\x82\xAC"));
    desktop.Press("ctrl+v");
    desktop.AwaitWindow("Paste");
    desktop.Press("Return");
    desktop.AwaitTitle("Dovik");
    EXPECT_TRUE(step("BackSpace exclam", "l.c", "caf\xE9\xE9t\xE9!\r\nint y;\r\n"));

    EXPECT_EQ(desktop.Launch({dovikw, "a.c"})->Wait(), 0);
    ASSERT_TRUE(copy_elsewhere("\xE2\x86\x92x"));
    EXPECT_TRUE(step("End eacute", "a.c", "int a;\xC3\xA9\r\n"));
    EXPECT_TRUE(step("ctrl+v", "a.c", "int a;\xC3\xA9\xE2\x86\x92x\r\n"));
    EXPECT_TRUE(step("BackSpace BackSpace exclam", "a.c", "int a;\xC3\xA9!\r\n"));
    desktop.Press("alt+f x");
    EXPECT_EQ(workbench->Wait(), 0);
}

TEST(Journey, ThePrintSwitchPrintsAndExits) {
    const std::string dovikw = test::copy_programs();
    test::write_file("a.c", "int printed;\n");
    test::VirtualDesktop desktop;
    ::setenv("CUPS_SERVER", test::host_path("no-printers").c_str(), true);

    const auto workbench = desktop.Launch({dovikw, "/P", "a.c"});
    desktop.AwaitTitle("Print to File");
    desktop.Press("ctrl+a");
    desktop.Type(test::host_path("out.pdf") + "\n");
    EXPECT_EQ(workbench->Wait(), 0);
    EXPECT_THAT(test::run_command({"pdftotext", "out.pdf", "-"}).output, HasSubstr("int printed;"));
    EXPECT_THAT(os::get_profile_keys(kIni, "Positions"), testing::IsEmpty());
}

// git, make or a second editor change files behind the open windows; pressing Enter at each question keeps
// what the other program wrote.
TEST(Journey, WhatAnotherProgramWroteBehindTheWindowsStays) {
    const std::string dovikw = test::copy_programs();
    for (const char* name : {"a.c", "b.c", "c.c"})
        test::write_file(name, "one\r\n");
    test::write_file("p.dvn", "a.c\r\nc.c\r\n");
    test::VirtualDesktop desktop;
    auto workbench = desktop.Launch({dovikw, "p.dvn", "a.c"});
    desktop.AwaitTitle("Dovik");
    // Both windows are open once the Window menu leads to the second.
    desktop.Press("alt+w 2");
    desktop.Type("mine ");
    desktop.Press("alt+f s");
    EXPECT_TRUE(comes_to_hold("a.c", "mine one\r\n"));
    desktop.Type("more ");
    // Once the window has copied its line, it is done with the save and the typing before the other program
    // comes.
    desktop.Press("Home shift+End ctrl+c");
    ASSERT_TRUE(test::eventually([&] { return desktop.Clipboard() == "mine more one"; }));

    const auto another_program = [&](const std::string& line) {
        EXPECT_EQ(desktop.Launch({"sh", "-c", line})->Wait(), 0) << line;
    };
    another_program("printf 'two\\r\\n' >> a.c");
    desktop.Go("alt+f s", "Save");
    desktop.Go("Return", "Dovik");
    EXPECT_EQ(test::read_file("a.c"), "mine one\r\ntwo\r\n");

    another_program("printf 'b.c\\r\\n' >> p.dvn");
    desktop.Press("alt+w 1");
    desktop.Go("Delete", "Delete Project File");
    desktop.Go("Return", "Dovik");
    EXPECT_TRUE(
        test::eventually([] { return test::read_file("p.dvn").find("\na.c\r") == std::string::npos; }));
    EXPECT_THAT(test::read_file("p.dvn"), HasSubstr("\nc.c\r\nb.c\r\n"));

    desktop.Press("alt+w 2");
    desktop.Go("alt+f x", "Dovik");
    desktop.Go("Return", "Save");
    desktop.Go("Return", "Dovik");
    EXPECT_EQ(test::read_file("a.c"), "mine one\r\ntwo\r\n") << "the window stays open with its text";
    desktop.Go("alt+f x", "Dovik");
    desktop.Press("alt+n");
    EXPECT_EQ(workbench->Wait(), 0);
    EXPECT_EQ(test::read_file("a.c"), "mine one\r\ntwo\r\n");
}

}  // namespace
