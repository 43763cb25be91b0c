/*
 * Tests the main frame as its user meets it: menus, toolbar, option dialogs, help, printing, and
 * the settings that pass from one run to the next. Settings are put into the INI file before a
 * Workbench is made, because the program takes them in as it starts, and those written at the end
 * are read back after Exit. Tests about the next run make a second Workbench once the first has
 * gone. One table of dialogs serves both the check of their help and that of their place on the
 * screen.
 */
#include <csignal>
#include <set>

#include "dbase/store/session.h"
#include "platform/os/directory.h"
#include "platform/os/fault_trap.h"
#include "platform/os/profile.h"
#include "platform/os/registration.h"
#include "platform/ui/desktop.h"
#include "platform/ui/help.h"
#include "platform/ui/window.h"
#include "shell/app/key_settings.h"
#include "shell/bar/button_table.h"
#include "shell/bar/pictures.h"
#include "shell/checking/option_ids.h"
#include "shell/frame/menus.h"
#include "tests/shell/workbench.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_files.h"
#include "windoc/commands/command_ids.h"
#include "windoc/commands/key_assignment.h"
#include "windoc/edit/edit_actions.h"
#include "winpp/base/text.h"

namespace {

using testing::HasSubstr;

constexpr char kIni[] = "C:\\DOVIK\\DOVIKW.INI";

// The word "missing" comes back for a key that isn't there, so the tests can tell an absent
// setting from an empty one.
std::string setting(const char* key, const char* section = "DOVIKW") {
    return os::get_profile_string(kIni, section, key, "missing");
}

// Has to come before the Workbench that is to see the value. The function returns nothing because
// ASSERT_TRUE leaves by a plain return.
void set(const char* key, const char* value, const char* section = "DOVIKW") {
    ASSERT_TRUE(os::write_profile_string(kIni, section, key, value));
}

TEST(Menus, EveryCommandHasHelpAPictureAndAMnemonicOfItsOwn) {
    // These share a letter with an earlier item; the key then steps from one to the other.
    const std::set<int> sharing = {cmd::kFileTypeOptions, cmd::kNotifications};
    const ui::Menu bar = shell::make_menu_bar();
    // kFixedFileItems is one more than the number of items made here for the first menu, so an
    // item added to that menu needs the constant raised with it.
    EXPECT_EQ(bar.Items().front().items.size() + 1, shell::kFixedFileItems);
    for (const ui::MenuItem& menu : bar.Items()) {
        // Begun anew for each menu: the same letter may be used in two menus, but not twice in
        // one.
        std::set<char> mnemonics;
        for (const ui::MenuItem& item : menu.items) {
            if (item.id == 0) continue;
            EXPECT_NE(shell::command_help(item.id), "") << item.text;
            if (sharing.contains(item.id)) continue;
            // Takes the letter behind the "&", so "&Find" gives f. In a text without one, npos + 1
            // wraps round to 0 and the first letter is taken. The insertion fails if the letter is
            // in the set already.
            EXPECT_TRUE(mnemonics.insert(to_lower(item.text.at(item.text.find('&') + 1))).second)
                << item.text;
        }
    }
    for (const shell::ButtonAction& button : shell::ButtonTable()) {
        EXPECT_NE(shell::command_help(button.command), "") << button.name;
        EXPECT_TRUE(shell::load_picture(button.picture)) << button.name;
    }
}

namespace option = shell::option_id;

// Every dialog that the menus open, with the topic of its help.
const struct {
    const char* command;
    int button;  // inside the dialog of the command, 0 for none
    const char* topic;
} kDialogs[] = {
    {"File|New", 0, "File Type"},
    {"File|Page Setup...", 0, "Page Setup"},
    {"File|Compare...", 0, "Compare Files"},
    {"Search|Find...", 0, "Find"},
    {"Search|Replace...", 0, "Replace"},
    {"Search|Find functions", 0, "Find Function"},
    {"Search|Find Files Containing...", 0, "Find Files Containing"},
    {"Search|Goto Line...", 0, "Goto Line"},
    {"Search|Goto Book Mark...", 0, "Book Marks"},
    {"Options|Document Options...", 0, "Document Options"},
    {"Options|Editor Options...", 0, "Editor Options"},
    {"Options|File Type Options...", 0, "Edit File Properties"},
    {"Options|Key Assignments...", 0, "Keyboard Assignments"},
    {"Options|Mail Setup...", 0, "Mail Setup"},
    {"Options|Lint Options...", 0, "Lint Options"},
    {"Options|Lint Options...", option::kFirstNew, "Edit Header"},
    {"Options|Lint Options...", option::kDefines, "Lint Options"},
    {"Options|Lint Options...", option::kStyleWarnings, "Style Warnings"},
    {"Options|Lint Options...", option::kTypeWarnings, "Type Warnings"},
    {"Options|Lint Options...", option::kGeneralWarnings, "General Warnings"},
};

TEST(Menus, TheHelpButtonOfEveryDialogShowsItsTopic) {
    // Several of the commands work on a document, so one has to be open.
    test::write_file("a.c", "int main(void) { return 0; }\r\n");
    test::Workbench user({"a.c"});
    for (const auto& dialog : kDialogs) {
        user.Choose(dialog.command);
        if (dialog.button) user.Click(dialog.button);
        user.Click(ui::IDHELP);
        EXPECT_EQ(user.HelpTitle(), dialog.topic) << dialog.command << " " << dialog.button;
        // The help has to close first, so that Escape goes to the dialog.
        ui::close_help();
        // A row with a button has two dialogs open, one over the other, so one Escape may not be
        // enough.
        while (user.InDialog())
            user.Press("Esc");
    }
    user.Press("F1");
    EXPECT_EQ(user.HelpTitle(), "The edit window");
}

TEST(Menus, EveryDialogLiesWithinTheScreen) {
    test::write_file("a.c", "int main(void) { return 0; }\r\n");
    test::Workbench user({"a.c"});
    const ui::Rect screen = ui::screen_rect();
    for (const auto& dialog : kDialogs) {
        user.Choose(dialog.command);
        if (dialog.button) user.Click(dialog.button);
        // One that is too wide for the room keeps its width, and runs off the right of the screen.
        const ui::Rect place = user.FramePlace(user.Front());
        EXPECT_TRUE(place.left >= screen.left && place.top >= screen.top && place.right <= screen.right &&
                    place.bottom <= screen.bottom)
            << dialog.command << " " << dialog.button << ": " << place.left << "," << place.top << ","
            << place.right << "," << place.bottom;
        while (user.InDialog())
            user.Press("Esc");
    }
}

TEST(Menus, FollowTheFileTypeOfTheActiveWindow) {
    const struct {
        const char* file;
        bool checkable;
        bool has_dos_command;
    } kCases[] = {
        {"a.c", true, false},
        {"a.txt", false, false},
        {"a.mak", false, true},
    };
    test::Workbench user;
    for (const auto& each : kCases) {
        test::write_file(each.file, "");
        // Dropping the file on the frame opens it and makes its window active, and the state of
        // the menu has to follow at once.
        user.Drop(user.Frame().Handle(), {std::string("C:\\WORK\\") + each.file});
        EXPECT_EQ(user.IsEnabled("Lint|Lint Source..."), each.checkable) << each.file;
        EXPECT_EQ(user.IsEnabled("Lint|Run DOS Command"), each.has_dos_command) << each.file;
    }
    user.Choose("Window|Close All");
    // With the windows closed there is nothing to paste into. The frame still has to answer that
    // the command was handled.
    user.Do([&] { EXPECT_TRUE(user.Frame().OnCommand(action::kPaste, 0)); });
    user.Exit();
}

TEST(Frame, AFirstRunLeavesItsSettingsKeysAndAssociations) {
    test::Workbench user;
    for (const char* bar : {"ButtonBar", "EditBar", "MessageBar", "ProjectBar", "QueryBar", "ReportBar"}) {
        EXPECT_NE(setting(bar), "missing") << bar;
    }
    EXPECT_EQ(setting("ButtonBar"), "8;9;-1;17;20;-1;21;0");
    // The button layouts are written at the start, but this setting at the end: it is missing here
    // and "1" after Exit.
    EXPECT_EQ(setting("Barenable"), "missing");
    EXPECT_FALSE(user.IsEnabled("Lint|Lint Source..."));
    user.Exit();
    EXPECT_EQ(setting("Doclist"), "txt;bat;mak;cpp");
    EXPECT_EQ(setting("Header"), "%f - %d");
    EXPECT_EQ(setting("Barenable"), "1");
    // Stays out of the file because nobody has saved document options as the default.
    EXPECT_EQ(setting("Tabs"), "missing");
    const auto defaults = build_default_key_map().Bindings();
    // One key for each binding, numbered from KeyAssignment0, with the key and its command as two
    // numbers.
    EXPECT_EQ(os::get_profile_keys(kIni, "KeyAssignment").size(), defaults.size());
    EXPECT_EQ(setting("KeyAssignment0", "KeyAssignment"),
              format_text("%d,%d", defaults.front().key, defaults.front().command));
    EXPECT_EQ(os::class_key_value("dovikdoc\\shell\\print\\command"), "c:\\dovik\\dovikw.exe /p %1");
}

// Each setting is broken in its own way: button numbers out of range and a letter among them, two
// numbers where a place needs more, a negative tab width, an enormous point size, a window record
// with impossible numbers, and a key without its command. The program has to start all the same,
// and typing and saving have to work.
TEST(Frame, DamagedSettingsGiveAWorkingWorkbench) {
    set("EditBar", "10;999;10;x;-1;9");
    set("WindowPos", "1,2");
    set("Cursor", "77");
    set("Tabs", "-3");
    set("PointSize", "2000000000");
    set("RestoreSession", "1");
    set("Win0", "0,0,-5,99999999999,4,C:\\WORK\\a.c,900,900,900,-4,7,900,900", "Positions");
    set("KeyAssignment0", "368", "KeyAssignment");
    test::write_file("a.c", "\tone\r\n");
    // No file is named here. a.c is opened from the record in Win0, in spite of the numbers around
    // its name.
    test::Workbench user;
    user.Press("Esc Ctrl+Home");
    user.Type("x");
    EXPECT_THAT(user.DocumentText(), HasSubstr("x\tone"));
    // The button is enabled some time after the typing, and a click on a disabled button does
    // nothing.
    user.WaitUntil([&] { return user.IsToolEnabled(cmd::kSave); });
    user.ClickTool(cmd::kSave);
    user.Exit();
}

TEST(Frame, KeyAssignmentsThatCouldNotBeReadAreNotToBeWrittenBack) {
    set("KeyAssignment0", "368,1", "KeyAssignment");
    KeyMap keys;
    {
        // Makes a read fail for as long as it lives. The block ends it before the second attempt.
        const test::FailingRead failure;
        EXPECT_FALSE(shell::read_key_assignments(keys));
        ASSERT_TRUE(failure.Happened());
    }
    // After a failed read the map holds the defaults, so the keys still work. The false result is
    // what tells the caller that these aren't the user's own and must not take their place in the
    // file.
    EXPECT_EQ(keys.Bindings().size(), build_default_key_map().Bindings().size());
    keys = {};
    EXPECT_TRUE(shell::read_key_assignments(keys));
    // After a good read the map has the one stored key and no defaults mixed in.
    EXPECT_EQ(keys.Bindings().size(), 1u);
}

TEST(Frame, TheNextRunReopensTheWindowsAsTheyWere) {
    set("RestoreSession", "1");
    set("Autonew", "1");
    // The comma in the second name is also what separates the fields of a window's record, so the
    // name has to survive being read back.
    for (const char* name : {"gone.c", "a,1.c", "top.c"}) {
        test::write_file(name, "one\r\ntwo three\r\n");
    }
    ui::Rect rect;
    {
        test::Workbench user({"gone.c", "top.c", "a,1.c"});
        // The caret goes to the second line and past its "t". The selection from there to the end
        // is "wo three".
        user.Press("Down Right Shift+End");
        rect = *user.Window().Placement().rect;
        user.Exit();
    }
    // The record of this window stays behind without its file. The next run has to leave it out
    // and still open the other two.
    ASSERT_TRUE(os::remove_file("gone.c"));
    test::Workbench user;
    EXPECT_EQ(user.Frame().Children().size(), 2u);
    EXPECT_THAT(to_lower(user.Window().GetFileName()), HasSubstr("a,1.c"));
    EXPECT_EQ(user.Window().GetSelectedText(), "wo three");
    EXPECT_EQ(user.Window().Placement().rect, rect);
}

TEST(Frame, AMaximizedFrameKeepsItsNormalPlaceAndComesBackMaximized) {
    ui::Rect normal;
    {
        test::Workbench user;
        // Taken before the frame is maximized, as this is the place that has to be saved.
        normal = ui::normal_rect(user.Frame().Handle());
        user.Do([&] { ui::show_window(user.Frame().Handle(), ui::SW_MAXIMIZE); });
        // The window takes its new size later than the call, and leaving too early would save the
        // old state.
        user.WaitUntil([&] { return ui::is_zoomed(user.Frame().Handle()); });
        user.Exit();
    }
    // The four numbers are the normal place, though the frame filled the screen when it closed.
    // The last number carries the maximized state.
    EXPECT_EQ(setting("WindowPos"),
              format_text("%d,%d,%d,%d,2", normal.left, normal.top, normal.right, normal.bottom));
    test::Workbench user;
    EXPECT_TRUE(ui::is_zoomed(user.Frame().Handle()));
    EXPECT_EQ(ui::normal_rect(user.Frame().Handle()), normal);
    user.Exit();
}

TEST(Frame, APlaceTooLargeForThisScreenIsBroughtWithinIt) {
    set("WindowPos", "-3000,-2000,9000,7000,0");
    ui::Rect screen;
    // Reads the screen when it is called, not when it is made. The value is filled in once the
    // first workbench exists, and serves on after that one has gone.
    const auto within_screen = [&](const ui::Rect& place) {
        return place.left >= screen.left && place.top >= screen.top && place.right <= screen.right &&
               place.bottom <= screen.bottom;
    };
    {
        test::Workbench user;
        screen = ui::screen_rect();
        EXPECT_TRUE(within_screen(user.FramePlace(user.Frame().Handle())));
        user.Press("F1");
        EXPECT_NE(user.HelpTitle(), "");
        EXPECT_TRUE(within_screen(user.HelpPlace()));
        ui::close_help();
        user.Choose("Options|Editor Options...");
        EXPECT_TRUE(within_screen(user.FramePlace(user.Front())));
        user.Click("Cancel");
        user.Exit();
    }
    // The file must now hold the corrected place and not the one it started with, or the next run
    // would have to mend it again.
    const auto saved = split(setting("WindowPos"), ",");
    ASSERT_EQ(saved.size(), 5u);
    EXPECT_TRUE(
        within_screen({std::stoi(saved[0]), std::stoi(saved[1]), std::stoi(saved[2]), std::stoi(saved[3])}));
}

TEST(Frame, APrintRunLeavesTheSavedWindowsAlone) {
    // The saved session has b.c in it, which this run doesn't open. Since RestoreSession is on,
    // writing the session at the end would put a.c in its place.
    constexpr char kRecord[] = "0,0,300,200,4,C:\\WORK\\b.c,0,0,0,0,0,0,0";
    set("RestoreSession", "1");
    set("Win0", kRecord, "Positions");
    test::write_file("a.c", "int printed;\r\n");
    test::write_file("b.c", "");
    test::Workbench user({"/p", "a.c"});
    user.WaitUntil([&] { return user.Caption() == "Print to File"; });
    user.ChooseFile("a.pdf");
    // A print run ends by itself, without Exit from the test.
    user.WaitUntil([&] { return !user.IsRunning(); });
    // The "-" sends the extracted text to the output, where it can be compared.
    EXPECT_THAT(test::run_command({"pdftotext", "a.pdf", "-"}).output, HasSubstr("int printed;"));
    EXPECT_EQ(setting("Win0", "Positions"), kRecord);
}

TEST(Frame, HostPathsAreFilesAndOtherWordsSwitches) {
    test::write_file("a.c", "");
    // A host path may begin with the same slash as a switch, so the two have to be told apart. The
    // unknown /x must neither open a window nor stop the start.
    test::Workbench user({test::host_path("a.c"), "-DC:\\TEAM", "/uAVERYLONGNAME", "/x"});
    EXPECT_EQ(user.Frame().Children().size(), 1u);
    EXPECT_EQ(dbase::session().team_settings.directory, "C:\\TEAM");
    // The name is cut after eight characters: AVERYLONGNAME gives AVERYLON.
    EXPECT_EQ(dbase::session().team_settings.user_id, "AVERYLON");
}

TEST(Frame, AFaultIsReportedAndTheUserMayStillSave) {
    test::write_file("a.c", "\r\n");
    test::Workbench user({"a.c"});
    user.Type("work");
    user.Frame().SetPendingHook([] {
        // The hook removes itself before the fault, so that it doesn't strike again when the
        // program goes on to its boxes.
        shell::main_frame()->SetPendingHook({});
        // Passed on as a message's dispatch does: the sanitizer can't follow a long jump on the driver's
        // stack.
        throw os::catch_fault([] { ::raise(SIGSEGV); }).value();
    });
    user.WaitUntil([&] { return user.InBox(); });
    EXPECT_THAT(user.Answer("OK"), testing::ContainsRegex("internal error at [0-9a-f]{4}:[0-9a-f]{4} and"));
    // After the report the program closes like a normal exit, with the question about unsaved
    // text. Yes writes the file, and then the program ends.
    EXPECT_THAT(user.Answer("Yes"), HasSubstr("Save changes"));
    EXPECT_FALSE(user.IsRunning());
    EXPECT_EQ(test::read_file("a.c"), "work\r\n");
}

TEST(Options, DocumentOptionsAreCheckedAndBelongToTheDocument) {
    // Ids of the dialog's controls, so kSaveAsDefault is 714 and kWrap 719.
    enum { kTabs = 713, kSaveAsDefault, kMargin = 718, kWrap };
    test::Workbench user({"a.c", "b.c"});
    user.Choose("Options|Document Options...");
    user.KeepScreenshot("document_options");
    // The values just outside both ends of the range. The dialog stays open after the message, so
    // the next value can go into the same field.
    for (const char* tabs : {"0", "17"}) {
        user.Fill(kTabs, tabs);
        user.Click(ui::IDOK);
        EXPECT_EQ(user.Answer("OK"), "Tabstops must be in the range 1 to 16.") << tabs;
    }
    // The tab width has to be right before the margin is tried, or its message would be the one to
    // appear.
    user.Fill(kTabs, "2");
    for (const char* margin : {"39", "1001"}) {
        user.Fill(kMargin, margin);
        user.Click(ui::IDOK);
        EXPECT_EQ(user.Answer("OK"), "Margin must be in the range 40 to 1000.") << margin;
    }
    user.Fill(kMargin, "60");
    user.Check(kWrap, false);
    user.Click(ui::IDOK);

    // A second window on the same document has to show the same options, as they aren't kept per
    // window.
    user.Choose("Window|New Window");
    user.Choose("Options|Document Options...");
    EXPECT_EQ(user.Text(kTabs) + ' ' + user.Text(kMargin), "2 60");
    EXPECT_FALSE(user.IsChecked(kWrap));
    user.Click(ui::IDCANCEL);

    user.Drop(user.Frame().Handle(), {"C:\\WORK\\a.c"});
    user.Choose("Options|Document Options...");
    // a.c still has the wrapping that was turned off for b.c.
    EXPECT_TRUE(user.IsChecked(kWrap));
    user.Fill(kTabs, "8");
    user.Check(kSaveAsDefault);
    user.Click(ui::IDOK);
    user.Choose("File|Exit");
    // The number of questions depends on how many documents have changes, so they are answered
    // until none is left.
    while (user.InBox()) {
        user.Answer("No");
    }
    // The value comes from a.c, where the default box was checked, and not from the 2 that was set
    // for b.c alone.
    EXPECT_EQ(setting("Tabs"), "8");
}

TEST(Options, TheToolbarIsEditedAndRemembered) {
    enum { kActions = 1052, kAdd, kRemove, kToolbar, kUp, kDown, kGap, kEnableToolbar };
    set("ButtonBar", "8;9");
    test::Workbench user;
    user.Choose("Options|Editor Options...");
    user.KeepScreenshot("editor_options");
    user.DoubleClick(kActions, 0);
    user.Click(kAdd);
    user.Click(kDown);
    user.Click(kDown);
    user.Click(kGap);
    user.Click(kUp);
    user.Select(kToolbar, 0);
    user.Click(kRemove);
    user.Check(kEnableToolbar, false);
    // Without a toolbar there is nothing to arrange, so these controls go off. The layout made so
    // far has to be kept, since the box is checked again below and the result is saved.
    for (const int id : {kActions, kToolbar, kAdd, kRemove, kUp, kDown}) {
        EXPECT_FALSE(user.IsEnabled(id)) << id;
    }
    user.Check(kEnableToolbar);
    user.Click(ui::IDOK);
    // The added button has to work in the bar at once, without a new start.
    user.ClickTool(cmd::kAbout);
    user.KeepScreenshot("about");
    user.Click(ui::IDOK);
    user.Exit();
    // Button 8 was removed. Behind 9 there are now a gap, written as -1, and button 0, which shows
    // the About box.
    EXPECT_EQ(setting("ButtonBar"), "9;-1;0");
}

TEST(Options, EachGapOfALayoutMovesTheLaterButtonsAndARepeatedButtonIsShownOnce) {
    // Starts the program anew for each layout, as the bar is built from the setting at the start.
    // Returns the left edges of the New and Open buttons, numbers 8 and 9 in a layout.
    const auto distances = [](const char* layout) {
        set("ButtonBar", layout);
        test::Workbench user;
        const std::pair<int, int> lefts{user.ToolLeft(cmd::kNew), user.ToolLeft(cmd::kOpen)};
        user.Exit();
        return lefts;
    };
    const auto [new_alone, open_beside] = distances("8;9");
    const auto [new_after_gap, open_after_gap] = distances("-1;8;8;-1;9");
    const auto [new_after_gaps, open_after_gaps] = distances("-1;-1;8;-1;-1;9");
    const auto [new_twice, open_after_twice] = distances("8;8;9;9");
    // The second 8 and 9 take no room, so the distance is the same as with "8;9".
    EXPECT_EQ(open_after_twice - new_twice, open_beside - new_alone);
    EXPECT_GE(new_after_gap - new_alone, 10);
    // The normal distance between the two buttons is taken off, which leaves the width of the gap
    // by itself.
    EXPECT_GE(open_after_gap - new_after_gap - (open_beside - new_alone), 10);
    EXPECT_GT(new_after_gaps, new_after_gap);
    // Two gaps in a row count as two and move the button further than one.
    EXPECT_GT(open_after_gaps - new_after_gaps, open_after_gap - new_after_gap);
}

TEST(Options, AButtonActsWhenReleasedOverItAndNotWhileDisabled) {
    set("ButtonBar", "8;18");
    test::Workbench user;
    const ui::Window bar = user.ToolBar();
    // Twelve units in from the button's left edge and from the top of the bar lie inside the
    // button.
    const ui::Point on_new{user.ToolLeft(cmd::kNew) + 12, 12};
    const ui::Point on_find_next{user.ToolLeft(cmd::kFindNext) + 12, 12};
    // Without a document there is nothing to search, so the button is off and the click on it must
    // have no effect.
    EXPECT_FALSE(user.IsToolEnabled(cmd::kFindNext));
    user.ClickAt(bar, on_find_next);
    EXPECT_FALSE(user.InDialog());
    user.MouseDown(bar, on_new);
    // The press began on the button but ends 200 units to the right of it, which has to cancel the
    // click.
    user.MouseUp(bar, {on_new.x + 200, 12});
    EXPECT_FALSE(user.InDialog());
    user.ClickAt(bar, on_new);
    EXPECT_EQ(user.Caption(), "File Type");
    user.Press("Esc");
    user.Exit();
}

TEST(Printing, FollowsPageSetupEvenWithMarginsLargerThanThePage) {
    enum { kHeader = 715, kNumberLines = 717, kLeft = 731, kTop = 733 };
    std::string text;
    // A hundred lines fill more than one page with ordinary margins, so the page numbers and the
    // repeated header can be seen.
    for (int line = 1; line <= 100; ++line) {
        text += format_text("line%d\r\n", line);
    }
    test::write_file("a.c", text);
    test::Workbench user({"a.c"});
    const auto print = [&](const char* pdf) {
        user.Press("Ctrl+P");
        user.ChooseFile(pdf);
        // The dialog stays until the printing is done, and before that the file may be incomplete.
        user.WaitUntil([&] { return !user.InDialog(); });
        return test::run_command({"pdftotext", "-layout", pdf, "-"}).output;
    };
    user.Choose("File|Page Setup...");
    user.KeepScreenshot("page_setup");
    user.Fill(kHeader, "Listing");
    user.Fill(kLeft, "0.299");
    user.Check(kNumberLines);
    user.Click(ui::IDOK);
    EXPECT_THAT(print("a.pdf"),
                testing::ContainsRegex("Listing.*Page 1 of 2.*Listing.*100 +line100.*Page 2 of 2"));

    user.Choose("File|Page Setup...");
    // The third decimal is cut off, not rounded: 0.299 becomes 0.29.
    EXPECT_EQ(user.Text(kLeft), "0.29");
    user.Fill(kLeft, "99");
    user.Fill(kTop, "99");
    user.Click(ui::IDOK);
    // With margins that leave no room at all, some lines still have to fit on a page, or the
    // printing would not get anywhere. The 100 lines on 50 pages come to two a page.
    EXPECT_THAT(print("b.pdf"), HasSubstr("Page 50 of 50"));
}

}  // namespace
