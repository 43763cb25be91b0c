// Query and in-tray windows and their dialogs, in the whole workbench.
#include <numeric>

#include "dbase/queries/column_dialogs.h"
#include "dbase/queries/compare_dialog.h"
#include "dbase/queries/field_list_dialog.h"
#include "dbase/queries/query_dialog.h"
#include "dbase/queries/query_document.h"
#include "dbase/records/in_tray.h"
#include "dbase/records/record_ids.h"
#include "dbase/team/field_controls.h"
#include "tests/dbase/queries/sample_records.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_files.h"
#include "windoc/commands/command_ids.h"
#include "windoc/frame/window_state.h"

namespace dbase {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kQueryFile[] = "C:\\DOVIK\\APOLLO\\core.qry";
constexpr char kInTrayFile[] = "C:\\DOVIK\\APOLLO\\core.itr";
// The Compare dialog shows its value under these ids, as a Combo() for a choice field and as an
// Edit() for text.
constexpr FieldIds kValue = field_ids(0);

// Drives the whole workbench as a user would. Start() writes the record list that a window is to
// show, starts the workbench and presses the button that opens the window. The tests then go
// through menus and dialogs, and check the window's text, its document and the files written.
class QueryWindows : public SampleRecords {
protected:
    void TearDown() override {
        // The workbench has to go before the base class clears away the records that it works on.
        user_.reset();
        SampleRecords::TearDown();
    }

    // With those records in the window's file.
    test::Workbench& Start(const Indexes& records, int button = kIdQueryWindow) {
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(make_directories(directory_part(kQueryFile)));
        EXPECT_TRUE(write_query_file(button == kIdQueryWindow ? kQueryFile : kInTrayFile,
                                     {"APOLLO:CORE", "APOLLO", 0, "Default", records}));
        close_user_database();
        user_.emplace();
        Press(*user_, button);
        return *user_;
    }

    // The cast to a reference throws if the active window is of another kind, so a test can't go
    // on with the wrong document.
    QueryDocument& Document() { return dynamic_cast<QueryDocument&>(*user_->Window().Document()); }
    ui::Window List() { return user_->Window().ActiveView()->Handle(); }
    ui::Window Bar() { return user_->Window().ChildObjects().front()->Handle(); }

    // At the first line.
    void Choose(const char* item) {
        user_->RightClickAt(List(), {20, 5});
        user_->Choose(item);
    }

    // A field's number is also its row in the field list.
    void AddColumns(std::initializer_list<int> fields) {
        for (const int field : fields)
            user_->DoubleClick(kIdFieldList, field);
    }

    void SaveAs(const char* description) {
        user_->Fill(kIdSetupDescription, description);
        user_->KeepScreenshot("save_setup");
        user_->Click(kIdOk);
    }

    // Optional so that a test can quit the workbench and start a second one on the same files.
    std::optional<test::Workbench> user_;
};

TEST_F(QueryWindows, AQueryIsComposedSavedAndRunAgain) {
    test::Workbench& user = Start({});
    EXPECT_EQ(user.Window().Text(), "Query APOLLO:CORE");
    EXPECT_EQ(wanted_bar_layout, BarLayout::Query);
    // With no line to open, Enter must do nothing.
    user.Press("Enter");
    ASSERT_FALSE(user.InDialog());

    Choose("Queries...");
    // An empty query can't be saved.
    EXPECT_FALSE(user.IsEnabled(kIdSaveSetup));
    user.DoubleClick(kIdFieldList, kDisposition);
    EXPECT_EQ(user.Text(kValue.Combo()), "Closed");
    user.Select(kValue.Combo(), "Open");
    user.KeepScreenshot("compare_choice");
    user.Click(kIdOk);
    user.Click(kIdAnd);
    user.Select(kIdFieldList, "Assignee");
    user.Click(kIdAddCondition);
    user.KeepScreenshot("compare");
    user.Click(kIdOk);
    user.Click(kIdNot);
    user.Click(kIdDeleteItem);
    user.DoubleClick(kIdFieldList, kDescriptionPosition);
    user.Type("typo");
    user.Click("Contains");
    user.Check(kIdCompareMatchCase);
    user.Click(kIdOk);
    // Or is added at the end, where Down can't move it further. Up then takes it in front of the
    // description condition, and Up on the first row changes nothing.
    user.Click(kIdOr);
    user.Click(kIdItemDown);
    user.Click(kIdItemUp);
    user.Select(kIdColumnList, 0);
    user.Click(kIdItemUp);
    // The last confirmed Compare dialog decides the case for every condition.
    user.DoubleClick(kIdColumnList, 2);
    EXPECT_TRUE(user.IsChecked(kIdCompareMatchCase));
    user.Check(kIdCompareMatchCase, false);
    user.Click(kIdOk);
    const Lines items{"'&Disposition' == \"Open\"", "And", "'Assignee' == \"$USER\"", "Or",
                      "'Description' Contains \"typo\""};
    EXPECT_EQ(user.Rows(kIdColumnList), items);
    user.Click(kIdSaveSetup);
    EXPECT_EQ(user.Caption(), "Save Query");
    SaveAs("Mine and typos");
    EXPECT_EQ(user.Text(kIdSetupList), "Mine and typos");
    user.KeepScreenshot("query");
    user.Click(kIdOk);
    // The query means open And (mine Or typo): record 0 is the user's own and record 1 has the
    // typo.
    EXPECT_EQ(user.DocumentText(),
              "'Bob O''Neil',Crash on start\n'Bob O''Neil','Typo, in the ''About'' box\nSecond line'\n");
    EXPECT_EQ(user.Status(), " Line 1 of 2 lines");

    // Added while the window is open, so it shows up only when the query is run again.
    AddSample("ADMIN", 9, {"Open"}, "Later");
    user.Press("Down");
    Choose("Queries...");
    EXPECT_EQ(user.Rows(kIdColumnList), items);
    user.Click(kIdOk);
    EXPECT_EQ(Document().Records(), (Indexes{0, 1, 5}));
    EXPECT_EQ(user.Status(), " Line 1 of 3 lines");

    Choose("Queries...");
    // Opens the Contains condition again. Its value is kept, but confirming the dialog as it
    // stands turns the operator into ==.
    user.DoubleClick(kIdColumnList, 4);
    EXPECT_EQ(user.Text(kValue.Edit()), "typo");
    EXPECT_TRUE(user.IsChecked(kIdTestFor + 1));
    user.Click(kIdOk);
    EXPECT_EQ(user.Rows(kIdColumnList).back(), "'Description' == \"typo\"");
    user.Select(kIdSetupList, "Mine and typos");
    EXPECT_EQ(user.Rows(kIdColumnList), items);
}

TEST_F(QueryWindows, HeadingsWidthsAndOrderAreKept) {
    test::Workbench& user = Start({0, 1, 2, 3, 4});
    Choose("Headings...");
    user.Click(kIdRemoveColumn);
    AddColumns({kSeverity, kNumber, kSeverity, kOriginatedPosition});
    user.Select(kIdColumnList, 0);
    // The description has three columns to pass, so the fourth Down finds it at the end already.
    // The second Severity was not added.
    for (int i = 0; i < 4; ++i)
        user.Click(kIdColumnDown);
    EXPECT_THAT(user.Rows(kIdColumnList), ElementsAre("Severity", "Record #", "Originated", "Description"));
    user.KeepScreenshot("headings");
    user.Click("Use");
    // Cancelling the question for a name returns to the dialog with its columns intact, so Use can
    // be pressed again.
    user.Click(kIdCancel);
    user.Click("Use");
    SaveAs("Triage");
    ASSERT_FALSE(user.InDialog());
    // Columns start 50 wide, with edges at 50, 100 and 150, and an edge can be caught a pixel off.
    // The width runs from the column's left edge to where the mouse is released: 180 - 100 = 80
    // here, then 120 - 50 = 70.
    user.Drag(Bar(), {151, 8}, {180, 8});
    user.Drag(Bar(), {99, 8}, {120, 8});

    Choose("Sort...");
    EXPECT_FALSE(user.IsEnabled(kIdOk));
    AddColumns({kSeverity});
    // The box belongs to the column selected in the list, so it changes as another one is added or
    // selected.
    user.Check(kIdDescending);
    AddColumns({kNumber});
    EXPECT_FALSE(user.IsChecked(kIdDescending));
    user.Select(kIdColumnList, 0);
    EXPECT_TRUE(user.IsChecked(kIdDescending));
    user.Click(kIdSaveSetup);
    SaveAs("Worst first");
    // Only a changed setup is saved.
    user.Click(kIdSaveSetup);
    EXPECT_EQ(user.Caption(), "Sort Setup");
    user.KeepScreenshot("sort");
    user.Click(kIdOk);
    const std::string sorted = user.DocumentText();
    // Records 1 and 3 are both of Low severity, so their numbers, 9 and 100, decide between them.
    EXPECT_EQ(Document().Records(), (Indexes{2, 0, 4, 1, 3}));
    EXPECT_THAT(LoadSetupList(kSortExtension, "APOLLO:CORE").at(0).entries, ElementsAre("9\t1", "10\t0"));

    // The new window can know the order and widths only from what was written to files.
    user.Choose("File|Close");
    Press(user, kIdQueryWindow);
    EXPECT_EQ(user.DocumentText(), sorted);
    EXPECT_EQ(
        Document().ShownColumns(),
        (Columns{{kSeverity, 50}, {kNumber, 70}, {kOriginatedPosition, 80}, {kDescriptionPosition, 50}}));
    EXPECT_THAT(user.PaintedText(Bar()).at(0), HasSubstr("Record #"));
    // The list shows a line break as a space and quotes undoubled, unlike the document's text.
    EXPECT_THAT(user.PaintedText(List()).at(3), HasSubstr("Typo, in the 'About' box Second line"));

    Choose("Headings...");
    // The dialog opens with the default columns although the window uses Triage, which has to be
    // selected to see its own.
    EXPECT_THAT(user.Rows(kIdColumnList), ElementsAre("Originator", "Description"));
    user.Select(kIdSetupList, "Triage");
    EXPECT_THAT(user.Rows(kIdColumnList), ElementsAre("Severity", "Record #", "Originated", "Description"));
    user.Click(kIdCancel);
    // A right click also moves to the line under the mouse, here the second.
    user.RightClickAt(List(), {200, 25});
    user.KeepScreenshot("query_window");
    user.Press("Esc");
    EXPECT_EQ(user.Status(), " Line 2 of 5 lines");

    // Past the column's own left edge, and one digit fewer in the file.
    user.Drag(Bar(), {120, 8}, {30, 8});
    user.Choose("File|Close");
    Press(user, kIdQueryWindow);
    EXPECT_EQ(
        Document().ShownColumns(),
        (Columns{{kSeverity, 50}, {kNumber, 5}, {kOriginatedPosition, 80}, {kDescriptionPosition, 50}}));
}

TEST_F(QueryWindows, KeysMoveFindAndEditButTypeNothing) {
    test::Workbench& user = Start({4, 3, 2, 1, 0});
    const std::string text = user.DocumentText();
    user.Press("Ctrl+End Down x Del Backspace Ctrl+V Up");
    EXPECT_EQ(user.Status(), " Line 4 of 5 lines");
    EXPECT_EQ(user.DocumentText(), text);

    Choose("Find...");
    user.Type("Loses\n");
    EXPECT_EQ(user.Status(), " Line 3 of 5 lines");
    // Opens the record of the current line. Its new description must show in the list without
    // another search.
    user.Press("Enter");
    user.Fill(kIdDescription, "Keeps data");
    user.Click(kIdOk);
    ASSERT_FALSE(user.InDialog());
    EXPECT_THAT(user.PaintedText(List()).at(2), HasSubstr("Keeps data"));
    user.Press("F1");
    EXPECT_EQ(user.HelpTitle(), "The query window");
}

TEST_F(QueryWindows, RecordsAreCopiedToTheInTrayAndDeletedThere) {
    test::Workbench& user = Start({3, 1});
    Choose("Copy to Intray");
    EXPECT_EQ(user.Window().Text(), "Intray APOLLO:CORE");
    EXPECT_EQ(intray_frame_count, 1);
    Choose("Query Window");
    user.Press("Down");
    // Sent as a command, because Choose() would click the first line and copy record 3 again.
    user.Do([&] { user.Window().OnCommand(cmd::kCopyToIntray, 0); });
    EXPECT_EQ(user.Window().Text(), "Intray APOLLO:CORE");
    EXPECT_EQ(Document().Records(), (Indexes{1, 3}));
    user.RightClickAt(List(), {200, 60});
    user.KeepScreenshot("in_tray");
    user.Press("Esc");

    user.Press("Down");
    {
        // When the file can't be written the record stays in the tray, so the next Del removes the
        // same one.
        const test::FailingWrite failing;
        user.Press("Del");
        EXPECT_THAT(user.Answer("OK"), HasSubstr("Can't write"));
    }
    user.Press("Del");
    EXPECT_EQ(read_query_file(kInTrayFile)->records, Indexes{1});
    EXPECT_EQ(user.Status(), " Line 1 of 1 lines");
    // The second Del meets an empty tray and must do nothing.
    user.Press("Del Del");
    EXPECT_EQ(read_query_file(kInTrayFile)->records, Indexes{});
    user.Press("F1");
    EXPECT_EQ(user.HelpTitle(), "The in-tray window");
    user.Choose("File|Close");
    EXPECT_EQ(intray_frame_count, 0);
}

TEST_F(QueryWindows, TheNextRunReopensTheWindowWithItsWidths) {
    test::write_file("C:\\DOVIK\\DOVIKW.INI",
                     test::read_file("C:\\DOVIK\\DOVIKW.INI") + "RestoreSession=1\n");
    test::Workbench& user = Start({3, 1, 0});
    const std::string text = user.DocumentText();
    // The width is dragged in a second window on the same document, which is then closed. The
    // first one must have taken it over for it to be there after the restart.
    user.Choose(cmd::kNewWindow);
    user.Drag(Bar(), {50, 8}, {90, 8});
    user.Choose("File|Close");
    user.Press("Down");
    user.Exit();

    user_.emplace();
    EXPECT_EQ(user_->DocumentText(), text);
    // Caret lines count from 0, so this is the second line, where Down left it.
    EXPECT_EQ(user_->Window().ActiveView()->CaretLine(), 1);
    EXPECT_EQ(Document().ShownColumns().front().value, 90);
    Choose("Report Window");
    EXPECT_THAT(user_->Frame().ActiveChild()->Text(), HasSubstr("Report APOLLO:CORE"));
}

TEST_F(QueryWindows, SubmitNeedsItsRight) {
    test::Workbench& user = Start({2}, kIdInTrayWindow);
    // No query window is open, so the in-tray stays in front.
    Choose("Query Window");
    EXPECT_EQ(user.Window().Text(), "Intray APOLLO:CORE");
    Choose("Submit...");
    ASSERT_FALSE(user.InBox());
    user.Click(kIdCancel);
    // Changing the user in the session is enough: the right is checked when Submit is chosen.
    session().team_settings.user_id = "BOB";
    Choose("Submit...");
    EXPECT_THAT(user.Answer("OK"), HasSubstr("permission"));
}

TEST_F(QueryWindows, EachDialogsHelpShowsItsOwnTopic) {
    test::Workbench& user = Start({0});
    const auto help = [&] {
        user.Click("Help");
        return user.HelpTitle();
    };
    Choose("Headings...");
    EXPECT_EQ(help(), "Headings Setup");
    user.Click(kIdCancel);
    Choose("Sort...");
    EXPECT_EQ(help(), "Sort Setup");
    user.Click(kIdCancel);
    Choose("Queries...");
    EXPECT_EQ(help(), "Query");
    // Save needs at least one item in the query, and a lone And will do.
    user.Click(kIdAnd);
    user.Click(kIdSaveSetup);
    EXPECT_EQ(help(), "Saving a setup");
    user.Click(kIdCancel);
    user.Click(kIdAddCondition);
    EXPECT_EQ(help(), "Compare Files");
    // Closes the Compare dialog; the next click closes the query dialog under it.
    user.Click(kIdCancel);
    user.Click(kIdCancel);
    EXPECT_FALSE(user.InDialog());
}

TEST_F(QueryWindows, PrintingRepeatsTheHeadingsOnEveryPage) {
    // Severity, which the last page must show, is a column of this setup and not one of the usual
    // two.
    ASSERT_TRUE(save_setup(kHeadingsExtension, "APOLLO:CORE", "Wide", {"9\t70", "3\t90", "1\t80", "2\t50"}));
    Indexes records(80);
    std::iota(records.begin(), records.end(), 0);
    // Only records 0 to 4 exist, and the other lines print empty just to fill the pages. The swap
    // puts record 0, "Crash on start", on the last line and so on page 2.
    std::swap(records[0], records.back());
    test::Workbench& user = Start(records);
    Choose("Print");
    user.ChooseFile("C:\\WORK\\query.pdf");
    ASSERT_FALSE(user.InDialog());
    const std::string text = test::run_command({"pdftotext", "query.pdf", "-"}).output;
    if (const char* pictures = std::getenv("DOVIK_SCREENSHOTS"))
        test::run_command({"cp", "query.pdf", pictures});
    // pdftotext ends each page with a form feed, so this is what follows page 1. If there were
    // none, substr() would throw and fail the test.
    const std::string last_page = text.substr(text.find('\f'));
    EXPECT_THAT(text, HasSubstr("Slow CRASH recovery"));
    for (const char* expected : {"Query APOLLO:CORE", "Severity", "Crash on start", "Page 2 of 2"})
        EXPECT_THAT(last_page, HasSubstr(expected));
}

}  // namespace
}  // namespace dbase
