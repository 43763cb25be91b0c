/*
 * Plays a user at the lint option dialogs and checks both what they show and what Save writes.
 * Choices reach disk only through Save: tests on "Lint|Edit Lint File..." read back p.dvn, the
 * others use the file named by kConfig or save nothing. Pages such as the defines or the warnings
 * open on top of the main dialog and must be closed before its buttons are used again. The tests
 * share no workbench: each starts its own, after writing the files it needs, and ends it with
 * Exit.
 */
#include "platform/os/drives.h"
#include "platform/ui/controls.h"
#include "shell/checking/option_ids.h"
#include "tests/shell/workbench.h"
#include "tests/support/failing_files.h"

namespace {

using namespace shell::option_id;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr char kConfig[] = "C:\\DOVIK\\DOVIK.CFG";

// Fits entry boxes where the text alone is enough and OK accepts it at once. A printf name also
// needs its argument count, so that one is entered step by step.
void add_entry(test::Workbench& user, int button, const char* text) {
    user.Click(button);
    user.Fill(kEntryText, text);
    user.Click(ui::IDOK);
}

TEST(LintOptions, ACompilerBringsItsDirectoryLibraryAndMacros) {
    test::write_file("p.dvn", "");
    test::Workbench user({"p.dvn"});
    user.Choose("Lint|Edit Lint File...");
    user.Select(kCompiler, "Borland C++ 4.0X");
    EXPECT_TRUE(user.IsChecked(kLocalOverride));
    EXPECT_THAT(user.Rows(kFirstList), ElementsAre("c:\\bc4\\include"));
    EXPECT_THAT(user.Rows(kSecondList), ElementsAre("c:\\dovik\\qbcpp4.dvb"));
    user.Click(kDefines);
    EXPECT_THAT(user.Rows(kFirstList), testing::Contains("__TURBOC__"));
    user.Click("Close");
    user.KeepScreenshot("project_options");

    // The drive typed here matters: the next compiler's directory is expected as z:\ic86\include,
    // while its library stays on c:.
    user.Click(kFirstEdit);
    user.Fill(kEntryText, "Z:\\OLD");
    user.Click(ui::IDOK);
    user.Select(kCompiler, "Intel iC86");
    EXPECT_TRUE(user.IsChecked(kInt32));
    user.Click(kGeneralWarnings);
    EXPECT_FALSE(user.IsEnabled(812)) << "long fields";
    user.Click("Close");
    user.Click(kSave);
    // The closing \r\n shows that an option fills its line to the end. The absent __TURBOC__ shows
    // that a new compiler takes away the macros of the one before.
    EXPECT_THAT(test::read_file("p.dvn"),
                AllOf(HasSubstr("-KO1"), HasSubstr("-KV7"), HasSubstr("-Iz:\\ic86\\include\r\n"),
                      HasSubstr("-lc:\\dovik\\qic86.dvb\r\n"), HasSubstr("-Dselector=_selector\r\n"),
                      Not(HasSubstr("__TURBOC__"))));
    user.Exit();
}

// A row's directory that isn't there doesn't take the place of one that works unless the user says so.
TEST(LintOptions, AsksBeforeAHeaderDirectoryThatDoesntExistReplacesOneThatDoes) {
    // Writing a file is what makes its directory exist. c:\bc4\include and c:\tc\include are left
    // out on purpose, so choosing those compilers raises the question.
    test::write_file("C:\\USR\\INCLUDE\\string.h", "");
    test::write_file("C:\\BORLANDC\\INCLUDE\\string.h", "");
    test::write_file("p.dvn", "-Ic:\\usr\\include\r\n");
    test::Workbench user({"p.dvn"});
    user.Choose("Lint|Edit Lint File...");
    user.Select(kCompiler, "Borland C++ 4.0X");
    user.WaitUntil([&] { return user.InBox(); });
    EXPECT_EQ(user.Answer("No"),
              "The header directory 'c:\\bc4\\include' does not exist. Replace "
              "'c:\\usr\\include' with it?");
    // "No" keeps only the directory; the library row still follows the new compiler.
    EXPECT_THAT(user.Rows(kFirstList), ElementsAre("c:\\usr\\include"));
    EXPECT_THAT(user.Rows(kSecondList), ElementsAre("c:\\dovik\\qbcpp4.dvb"));

    // One that exists replaces it without a question.
    user.Select(kCompiler, "Borland C++ 3.X");
    EXPECT_FALSE(user.InBox());
    EXPECT_THAT(user.Rows(kFirstList), ElementsAre("c:\\borlandc\\include"));
    user.Select(kCompiler, "TurboC++ 1.0");
    user.WaitUntil([&] { return user.InBox(); });
    user.Answer("Yes");
    EXPECT_THAT(user.Rows(kFirstList), ElementsAre("c:\\tc\\include"));
    user.Click(ui::IDCANCEL);
    user.Exit();
}

// Refused values lie just outside the range where it has an edge there: 0 for 1 to 4, 256 against
// 255, 9 against 10.
TEST(LintOptions, SaveRefusesNumbersOutOfRangeAndReportsAFailedWrite) {
    const struct {
        int id;
        const char* refused;
        const char* accepted;
        const char* complaint;
    } kCases[] = {
        {kCharConstantLength, "0", "4", "Character constant lengths must be in the range 1 to 4"},
        {kIdentifierLength, "5", "0", "Identifier lengths must be 0 (meaning 1023)"},
        {kErrorLimit, "256", "255", "Error count values"},
        {kWarningLimit, "9", "10", "Warning count values"},
    };
    test::Workbench user;
    user.Choose("Options|Lint Options...");
    user.KeepScreenshot("lint_options");
    for (const auto& each : kCases) {
        user.Fill(each.id, each.refused);
    }
    // All four fields are wrong at first and Save reports one at a time, so the rows of kCases
    // must stand in the order in which the dialog checks them. Each round mends the field just
    // reported, and the next Save gets as far as the following one.
    for (const auto& each : kCases) {
        user.Click(kSave);
        EXPECT_THAT(user.Answer("OK"), HasSubstr(each.complaint));
        user.Fill(each.id, each.accepted);
    }
    const std::string before = test::read_file(kConfig);
    {
        // Writes fail only while this object lives, so the block has to end before the Save
        // further down can succeed.
        const test::FailingWrite full_disk;
        user.Click(kSave);
    }
    EXPECT_THAT(user.Answer("OK"), HasSubstr("file not saved"));
    EXPECT_EQ(test::read_file(kConfig), before);

    // No field is filled again: the failed write has left the dialog open with its values.
    user.Click(kSave);
    EXPECT_THAT(test::read_file(kConfig),
                AllOf(HasSubstr("-Kc4"), HasSubstr("-Ki0"), HasSubstr("-e255"), HasSubstr("-w10")));
    user.Choose("Options|Lint Options...");
    for (const auto& each : kCases) {
        EXPECT_EQ(user.Text(each.id), each.accepted);
    }
    user.Press("Esc");
    user.Exit();
}

TEST(LintOptions, ListsReachTheFileAndComeBack) {
    test::write_file("inc\\deep\\a.h", "");
    test::write_file("lib\\my lib.dvb", "");
    test::write_file("lib\\other.dvb", "");
    // A name already in the file, to show that it is kept and sorted in among the new ones.
    test::write_file("p.dvn", "-F129my_scan\n");
    test::Workbench user({"p.dvn"});
    user.Choose("Lint|Edit Lint File...");

    user.Click(kFirstNew);
    // Goes down one level per double-click. The list is read anew each time because "[deep]"
    // appears only once "[inc]" is open.
    for (const char* directory : {"[inc]", "[deep]"}) {
        user.DoubleClick(kDirectories, ui::list_find(user.Item(kDirectories), directory));
    }
    user.KeepScreenshot("edit_header");
    user.Click(ui::IDOK);
    // Browsing must not move the current directory, since the entries are saved relative to it, as
    // in inc\deep.
    EXPECT_EQ(os::current_directory(), "C:\\WORK");
    user.Click(kSecondNew);
    user.ChooseFiles({"C:\\WORK\\lib\\my lib.dvb", "C:\\WORK\\lib\\other.dvb"});
    user.Click(kSecondDelete);

    user.Click(kDefines);
    add_entry(user, kFirstNew, "DEBUG");
    // Edits the row in place: DEBUG becomes DEBUG=2, and later only that one row comes back.
    user.DoubleClick(kFirstList, 0);
    user.Fill(kEntryText, "DEBUG=2");
    user.KeepScreenshot("edit_define");
    user.Click(ui::IDOK);
    add_entry(user, kSecondNew, "NDEBUG");
    user.KeepScreenshot("defines");
    user.Click("Close");

    user.Click(kTypeWarnings);
    add_entry(user, kFirstNew, "word");
    add_entry(user, kFirstNew, "byte");
    user.KeepScreenshot("type_warnings");
    user.Click("Close");

    user.Click(kGeneralWarnings);
    user.Click(kFirstNew);
    user.Fill(kEntryText, "log_to");
    user.Fill(kFixedArguments, "0");
    // Zero is not taken: the box stays open for the 2. In the file -F0 marks an exit name, as in
    // -F0die.
    user.Click(ui::IDOK);
    user.Fill(kFixedArguments, "2");
    user.KeepScreenshot("edit_printf");
    user.Click(ui::IDOK);
    // Moves to the list of exit names, so the same New button now adds "die" there and not among
    // the printf names.
    user.Press("Alt+X");
    add_entry(user, kFirstNew, "die");
    user.KeepScreenshot("general_warnings");
    user.Click("Close");

    user.Click(kStyleWarnings);
    user.Check(829);
    user.Fill(kLargeFunctionLines, "42");
    user.KeepScreenshot("style_warnings");
    user.Click("Close");
    user.Click(kSave);

    // A final \r proves that nothing follows on the line. The strings that span lines check the
    // order too: "word" was added before "byte" but is saved after it.
    for (const char* word : {"-Iinc\\deep\r", "-llib\\my lib.dvb\r", "-DDEBUG=2\r", "-UNDEBUG\r",
                             "-Nbyte\r\n-Nword\r", "-F2log_to\r\n-F129my_scan\r\n-F0die\r", "-wlfb42"}) {
        EXPECT_THAT(test::read_file("p.dvn"), HasSubstr(word));
    }
    user.Choose("Lint|Edit Lint File...");
    EXPECT_THAT(user.Rows(kFirstList), ElementsAre("inc\\deep"));
    EXPECT_THAT(user.Rows(kSecondList), ElementsAre("lib\\my lib.dvb"));
    user.Click(kGeneralWarnings);
    EXPECT_THAT(user.Rows(kPrintfNames), ElementsAre("log_to(2)", "my_scan(129)"));
    EXPECT_THAT(user.Rows(kExitNames), ElementsAre("die"));
    user.Press("Esc");
    user.Click(kDefines);
    EXPECT_THAT(user.Rows(kFirstList), ElementsAre("DEBUG=2"));
    user.Click(kFirstDelete);
    user.Click("Close");
    // Closing the defines page writes nothing by itself, so Cancel here still drops the deletion
    // and DEBUG=2 stays in the file.
    user.Click("Cancel");
    EXPECT_THAT(test::read_file("p.dvn"), HasSubstr("-DDEBUG=2"));
    user.Exit();
}

TEST(LintOptions, UncheckingAWarningUnchecksItsRefinement) {
    constexpr int kUnreachable = 801;
    constexpr int kUnreachableBreak = 868;
    test::Workbench user;
    user.Choose("Options|Lint Options...");
    user.Click(kGeneralWarnings);
    user.Check(kUnreachable);
    // Checked first so that unchecking 801 has something to clear; 868 must end up both unchecked
    // and disabled.
    user.Check(kUnreachableBreak);
    user.Check(kUnreachable, false);
    EXPECT_FALSE(user.IsChecked(kUnreachableBreak));
    EXPECT_FALSE(user.IsEnabled(kUnreachableBreak));
    user.Press("Esc Esc");
    user.Exit();
}

}  // namespace
