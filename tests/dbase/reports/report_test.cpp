/*
 * Checks the report window from its figures up to its dialogs. The fixture stores four records
 * whose dispositions change around a new year, and the first two tests compare the day statistics
 * built from them with figures worked out beforehand, also when reads fail. The other two drive a
 * workbench through the Project List: they open the chart, save and print its formats, and see
 * which keys and help the active window takes. Each test starts with the clock moved to 8 January
 * 1997.
 */
#include "dbase/reports/chart.h"
#include "tests/dbase/reports/team_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_files.h"
#include "windoc/frame/window_state.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Four records around the new year of 1997, whose Saturdays are 21 and 28 December and 4 and 11 January.
class Report : public TeamFixture {
protected:
    void SetUp() override {
        // Far enough from Greenwich that a day counted in UTC would be the wrong one.
        ::setenv("TZ", "EST5", true);
        ::tzset();
        // The zone has to be set first, as At() works in local time. The difference is in seconds
        // and the clock moves by milliseconds, hence the 1000.
        os::advance_clock((At(1997, 1, 8) - os::now()) * 1000);
        TeamFixture::SetUp();
        // At 23:00 EST it is already 04:00 on the 29th in UTC, which would move this record from
        // week 51 to week 52. The Severity line names 'Open' too but is no change of disposition:
        // counted, it would make week 52 plot 2 Open instead of 1.
        AddRecord({.originated = At(1996, 12, 28, 23)}, "Closed",
                  "Originated by Ada on 12/28/96 23:00:00\r\n"
                  "Disposition changed to 'Deferred' by Ron on Call on 12/31/96  9:00:00\r\n"
                  "Severity changed to 'Open' by Ada on 1/2/97  9:00:00\r\n"
                  "Disposition changed to 'Closed' and assigned to Ada by Ada on 1/6/97  9:00:00\r\n");
        AddRecord({.originated = At(1996, 12, 17), .closed = At(1997, 1, 2)}, "Closed", "");
        AddRecord({.originated = At(1996, 12, 30), .assigned = At(1997, 1, 7)}, "Open", "");
        // No choice is called 'Lost', so this record is the Uncategorized 1 of January.
        AddRecord({.originated = At(1997, 1, 5)}, "Lost", "");
    }

    void AddRecord(ProblemRecord record, const char* disposition, const char* log) {
        record.values[kDispositionField].text = disposition;
        Add(record, "", log);
    }

    // For each period: year:number, then the values of Closed, Open, Deferred and Uncategorized.
    std::string Plotted(ChartKind kind) {
        const ReportFormat format{.kind = kind};
        std::string text;
        for (const Period& period : build_periods(*build_day_statistics(*Open()), format.Length())) {
            text += format_text("%d:%d=", period.year, period.number);
            for (const int state : {0, 1, 2, kUncategorized}) {
                text += std::to_string(plotted_value(format, period, state));
            }
            text += ' ';
        }
        return text;
    }
};

TEST_F(Report, CountsAsWorkedOutByHand) {
    // In week 52 the second record closes, the third opens and the first is deferred, hence 1110.
    EXPECT_EQ(Plotted(ChartKind::WeekRate), "1996:50=0100 1996:51=0100 1996:52=1110 1997:1=1001 ");
    // A line counts the records standing in a state when the period ends: two are open on 28
    // December, though only one was opened that week.
    EXPECT_EQ(Plotted(ChartKind::WeekLine), "1996:50=0100 1996:51=0200 1996:52=1110 1997:1=2101 ");
    EXPECT_EQ(Plotted(ChartKind::MonthRate), "1996:12=0310 1997:1=2001 ");
    // January is not December plus January's rate, which would give 2311.
    EXPECT_EQ(Plotted(ChartKind::MonthCumulative), "1996:12=0310 1997:1=2101 ");
}

TEST_F(Report, SpansAnyNumberOfDaysAndNeverHidesAFailedRead) {
    // 1902 to 1997 is some 34,700 days. The log closes this record although its own disposition
    // says Open, so on the last day only the record of 30 December is open.
    AddRecord({.originated = At(1902, 1, 1)}, "Open", "Disposition changed to 'Closed' by Ada on 1/1/30\r\n");
    const auto database = Open();
    EXPECT_GT(build_day_statistics(*database)->days.size(), 34'000u);
    for (int read = 1; read <= 4; ++read) {
        const test::FailingRead failure(read);
        const auto statistics = build_day_statistics(*database);
        // Either the failure is reported or the count is right; a log lost in silence could leave
        // the 1902 record open and make this 2.
        EXPECT_TRUE(!statistics || statistics->days.back().in_state[1] == 1);
    }
}

TEST_F(Report, EveryKindIsDrawnPrintedAndKeptUnderItsTitle) {
    enum { kTitle = 1443, kClosedBox, kKind = 1460 };
    test::Workbench user;
    Press(user, kIdReportWindow);
    ASSERT_THAT(user.Frame().ActiveChild()->Text(), HasSubstr("Report APOLLO:CORE"));
    EXPECT_EQ(wanted_bar_layout, BarLayout::Report);

    user.Press("Enter");
    user.Click("Use");
    EXPECT_EQ(user.Answer("OK"), "The report must have a title.");
    user.KeepScreenshot("report_format");
    user.Click(ui::IDCANCEL);

    for (int kind = 0; kind < kChartKinds; ++kind) {
        const std::string title = format_text("chart%d", kind);
        user.Press("Enter");
        user.Fill(kTitle, title);
        user.Click(kKind + 1 + kind);
        user.Click("Use");
        user.KeepScreenshot(title);
        // Odd kinds plot months and even kinds weeks, so the labels to look for alternate.
        const auto shows_all =
            AllOf(HasSubstr(title), HasSubstr("Deferred"), HasSubstr("Uncategorized"),
                  HasSubstr(kind % 2 ? "12/96" : "96:52"), HasSubstr(kind % 2 ? "Months" : "Weeks"));
        EXPECT_THAT(join_texts(user.PaintedText(ui::get_focus()), " "), shows_all);

        user.Choose("File|Print");
        user.ChooseFile("C:\\WORK\\" + title + ".pdf");
        EXPECT_THAT(test::run_command({"pdftotext", title + ".pdf", "-"}).output, shows_all);
        if (const char* pictures = std::getenv("DOVIK_SCREENSHOTS"))
            test::run_command({"cp", title + ".pdf", pictures});
    }

    user.Press("Enter");
    user.Select(kTitle, "chart2");
    EXPECT_TRUE(user.IsChecked(kKind + 3));
    user.Check(kClosedBox, false);
    user.Click("Use");
    const auto formats = list_report_formats("apollo:core");
    // Using chart2 again under its old title replaces that format, so there are still six.
    ASSERT_EQ(formats.size(), 6u);
    EXPECT_THAT(test::read_file(formats[2].path),
                testing::StartsWith("APOLLO:CORE\r\nchart2\r\n2\r\n0\r\n1\r\n1\r\n0\r\n"));

    Press(user, kIdReportWindow);
    // A second request for the same sub-project goes to the window already open.
    EXPECT_EQ(user.Frame().Children().size(), 1u);

    // Once worked out, the figures come back without the records being read again.
    user.Choose("File|Close");
    const std::string path = Open()->Path(), records = test::read_file(path);
    test::write_file(path, "damaged");
    Press(user, kIdReportWindow);
    EXPECT_FALSE(user.InBox());
    EXPECT_THAT(user.Frame().ActiveChild()->Text(), HasSubstr("Report APOLLO:CORE"));
    test::write_file(path, records);
    user.Exit();
}

TEST_F(Report, TheChartTakesOnlyItsOwnKeysAndHelp) {
    test::Workbench user;
    Press(user, kIdQueryWindow);
    Press(user, kIdReportWindow);
    ASSERT_THAT(user.Frame().ActiveChild()->Text(), HasSubstr("Report APOLLO:CORE"));

    // The key assigned to Find.
    user.Press("Ctrl+S");
    // Ctrl+S must do nothing while the chart is active, though a query window that would take it
    // is open behind.
    EXPECT_FALSE(user.InDialog());
    user.Press("Enter");
    EXPECT_EQ(user.Caption(), "Report Format");
    user.Click("Help");
    EXPECT_EQ(user.HelpTitle(), "Report Format");
    user.Click(ui::IDCANCEL);

    user.Choose("Window|Next");
    EXPECT_EQ(wanted_bar_layout, BarLayout::Query);
    user.Press("Ctrl+S");
    EXPECT_EQ(user.Caption(), "Find");
    user.Click(ui::IDCANCEL);

    user.Choose("Window|Next");
    EXPECT_EQ(wanted_bar_layout, BarLayout::Report);
    user.Press("F1");
    EXPECT_EQ(user.HelpTitle(), "The report window");
}

}  // namespace
}  // namespace dbase
