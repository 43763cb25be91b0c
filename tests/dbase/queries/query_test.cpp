// The query language, sorting, record lines and setup files, without windows.
#include "dbase/queries/headings.h"
#include "dbase/queries/query_file.h"
#include "dbase/queries/record_line.h"
#include "dbase/queries/record_sort.h"
#include "dbase/queries/setups.h"
#include "tests/dbase/queries/sample_records.h"
#include "tests/support/failing_files.h"

namespace dbase {
namespace {

using testing::ElementsAre;

// The first line of a setup file names its key. The tests also write it in lower case and expect
// it to match.
constexpr char kKey[] = "APOLLO:CORE";

// Runs queries and sorts over five sample records, numbered 0 to 4, without a window. Find() takes
// the way of a real search: the lines are parsed against the field table, then evaluated on a
// freshly opened database.
class Queries : public SampleRecords {
protected:
    const UserDatabase& Users() const { return *session().user_database; }

    // A search that fails gives {-1}, which no case expects, so it can't be mistaken for one that
    // found nothing.
    Indexes Find(const Lines& lines) {
        return find_records(parse_query(lines, fields_), fields_, *Open(), Users()).value_or({-1});
    }

    const FieldTable fields_ = build_field_table(default_fields());
};

TEST(QueryText, ItemsParseOrAreRejected) {
    FieldDefs definitions = default_fields();
    // The apostrophe in this caption must not be taken for the quote that closes it.
    definitions[4] = {FieldType::Date, "Reporter's date"};
    // A field without a caption is called by its type and its number counted from 1, so index 5 is
    // "Check field 6". An unassigned one is too, even if it still has an old name.
    definitions[5] = {FieldType::CheckBox};
    definitions[6] = {FieldType::Unassigned, "Old name"};
    const FieldTable fields = build_field_table(definitions);
    using enum QueryOp;
    // An empty second half means the line is rejected. Connectives match in any letter case but
    // not after a space, while captions need their exact case. "Cx" passes for Contains and
    // "contains" doesn't. A value may be bare, missing or unclosed, and text after its closing
    // quote is ignored, but 120 characters are too many.
    const std::pair<std::string, std::optional<QueryNode>> cases[] = {
        {"nOt", {{OpNot}}},
        {"OR", {{OpOr}}},
        {"and", {{OpAnd}}},
        {R"('Assignee' != "a b" rest)", {{OpNotEqual, kAssigneePosition, "a b"}}},
        {"'&Severity'\tCx \"not closed", {{OpContains, kSeverity, "not closed"}}},
        {"'Closed' =", {{OpEqual, kClosedPosition}}},
        {"'Reporter's date' == bare", {{OpEqual, kFirstCustomPosition + 4, "bare"}}},
        {"'Check field 6' == \"1\"", {{OpEqual, kFirstCustomPosition + 5, "1"}}},
        {"'Unassigned field 7' == \"\"", {{OpEqual, kFirstCustomPosition + 6}}},
        {" And", {}},
        {"", {}},
        {"'Closed", {}},
        {"'Closed'", {}},
        {"'closed' == \"\"", {}},
        {"'Closed' contains \"\"", {}},
        {"'Closed' == \"" + std::string(120, 'x'), {}},
    };
    for (const auto& [line, node] : cases)
        EXPECT_EQ(parse_query_item(line, fields), node) << line;
}

TEST_F(Queries, ConditionsAndConnectivesSelectRecords) {
    const std::string open = "'&Disposition' == \"open\"", low = "'&Severity' == \"Low\"";
    const std::string mine = "'Assignee' == \"$user\"";
    // A connective applies to all that follows it. With open = {0, 1, 4}, low = {1, 3} and mine =
    // {0, 3}, "open And low Or mine" is open And {0, 1, 3}, which gives {0, 1}. In the same way
    // "Not open And low" is everything but {1}. Without a connective the last condition decides,
    // an unreadable line is skipped, and an empty query finds nothing.
    const std::pair<Lines, Indexes> cases[] = {
        {{}, {}},
        {{"Not"}, {0, 1, 2, 3, 4}},
        {{open, low}, {1, 3}},
        {{open, "And", low}, {1}},
        {{open, "Or", low}, {0, 1, 3, 4}},
        {{open, "And", low, "Or", mine}, {0, 1}},
        {{"Not", open, "And", low}, {0, 2, 3, 4}},
        {{open, "And", "Not", low}, {0, 4}},
        {{open, "nonsense", "And", low}, {1}},
        {{"'Assignee' Contains \"$USER\""}, {0, 3}},
        {{"'Assignee' != \"$USER\""}, {1, 2, 4}},
        {{"'Assignee' == \"Ada Admin\""}, {0, 3}},
        {{"'Assignee' Contains \"sales\""}, {1}},
        {{"'Assignee' == \"gone\""}, {4}},
        {{"'Closed' == \"\""}, {0, 1, 3, 4}},
        {{"'Originated' == \"3/5/96\""}, {0}},
        {{"'Description' Contains \"crash\""}, {0, 3}},
        {{"'&Severity' Contains \"urg\""}, {0}},
        {{"'Description' Contains \"\""}, {0, 1, 2, 3, 4}},
    };
    for (const auto& [lines, found] : cases)
        EXPECT_EQ(Find(lines), found) << join_lines(lines);

    // A global setting, put back at the end so that later tests start without it. The checks in
    // between are EXPECTs, which don't leave the test early.
    query_match_case = true;
    EXPECT_EQ(Find({"'Description' Contains \"CRASH\""}), Indexes{3});
    EXPECT_EQ(Find({open}), Indexes{});
    EXPECT_EQ(Find({"'&Severity' Contains \"urg\""}), Indexes{});
    query_match_case = false;
}

TEST_F(Queries, SortingComparesValuesAndDescendingIsTheReverse) {
    // Numbers sort by value: record 3 has number 100 and comes last, where text order would put it
    // before 7 and 9.
    const std::pair<Columns, Indexes> cases[] = {
        {{{kComment}}, {1, 4, 2, 0, 3}},
        {{{kNumber}}, {2, 1, 0, 4, 3}},
        {{{kOriginatedPosition}}, {3, 4, 1, 2, 0}},
        {{{kAssigneePosition}}, {2, 0, 3, 1, 4}},
        {{{kDescriptionPosition}}, {4, 0, 2, 3, 1}},
        {{{kDisposition}, {kSeverity, 1}}, {2, 0, 4, 1, 3}},
    };
    // Copies, because both are changed below for the descending run.
    for (auto [columns, order] : cases) {
        EXPECT_EQ(*build_sorted_list({4, 2, 0, 1, 3}, columns, *Open(), Users()), order) << columns[0].field;
        for (Column& column : columns)
            column.value = !column.value;
        std::ranges::reverse(order);
        // Ties must turn round as well. Records 0 and 3 have the same assignee and come as 0, 3
        // ascending but 3, 0 descending.
        EXPECT_EQ(*build_sorted_list({4, 2, 0, 1, 3}, columns, *Open(), Users()), order) << columns[0].field;
    }
}

TEST_F(Queries, CheckBoxesSortClearBeforeChecked) {
    AddSample("", 6, {"Open", "", "", "1"}, "");
    AddSample("", 7, {"Open", "", "", "0"}, "");
    const auto database = Open();
    FieldDefs fields = database->Fields();
    // The definitions hold custom fields only, so the index is the distance from the first custom
    // position.
    fields[kComment - kFirstCustomPosition].type = FieldType::CheckBox;
    database->SetFields(fields);
    EXPECT_EQ(*build_sorted_list({5, 6}, {{kComment}}, *database, Users()), (Indexes{6, 5}));
}

TEST_F(Queries, WindowLinesFollowTheListAndMissingRecordsAreEmpty) {
    // The empty column adds nothing to a line, not even a comma, so six columns give five values.
    // Indexes 99 and -1 have no record but keep an empty line, so that line n still belongs to
    // entry n of the list. Text with a comma or quote is quoted, with inner quotes doubled.
    const Columns columns{{kAssigneePosition}, {},         {kNumber},
                          {kClosedPosition},   {kComment}, {kDescriptionPosition}};
    EXPECT_THAT(*format_window_lines({3, 99, 2, -1, 1}, columns, *Open(), Users()),
                ElementsAre("Ada Admin,100,,c 3,Slow CRASH recovery", "", ",7,4/1/96,ab,Loses data", "",
                            "'Bob O''Neil',9,,a,'Typo, in the ''About'' box\nSecond line'"));
}

TEST_F(Queries, AScanLeavesTheFilesFreeAndRetriesAFailedRead) {
    const auto database = Open();
    ASSERT_TRUE(database->Change([&] {
        os::Status status;
        // Stops at the first record that can't be added and returns that error from the change.
        for (int i = 0; i < 300 && status; ++i)
            status = database->AddProblem({}).status();
        return status;
    }));
    int visited = 0;
    // In the middle of the scan a second database object takes the lock and opens the file, which
    // works only if the scan holds neither while it calls the visitor.
    EXPECT_TRUE(scan_records(*database, Descriptions::Load, [&](const ScannedRecord& record) {
        EXPECT_EQ(record.index, visited++);
        if (record.index != 200) return;
        const auto other = Open();
        const LockHold held = other->Lock();
        EXPECT_TRUE(held && other->OpenFileDatabase());
    }));
    EXPECT_EQ(visited, 305);

    // Replaces the wait between tries, so that the retries below take no time.
    set_waiter([](int) {});
    const Query query = parse_query({"'Description' Contains \"crash\""}, fields_);
    // Makes the nth read fail and expects the full result all the same, until n is past the last
    // read of a search.
    for (int n = 1;; ++n) {
        const test::FailingRead failing(n);
        EXPECT_EQ(find_records(query, fields_, *database, Users()).value_or({}), (Indexes{0, 3})) << n;
        if (!failing.Happened()) break;
    }
}

TEST_F(Queries, AFailedSearchLeavesTheWindowFileAlone) {
    const std::string before = "APOLLO:CORE\r\nAPOLLO,0\r\nDefault\r\n4\r\n";
    const Query query = parse_query({"'&Severity' == \"Low\""}, fields_);
    const auto database = Open();
    os::Status status;
    // Writes the window file afresh each time, so that the failed search starts from the same
    // bytes as the good one.
    const auto search = [&] {
        test::write_file("C:\\core.qry", before);
        status = run_query("C:\\core.qry", query, fields_, *database, Users());
    };
    search();
    EXPECT_EQ(test::read_file("C:\\core.qry"), "APOLLO:CORE\r\nAPOLLO,0\r\nDefault\r\n1\r\n3\r\n");

    set_waiter([](int) {});
    // Cuts the database short while it is open, so the search fails on the way. The old record
    // list must then still be in the window file.
    test::write_file(database->Path(), test::read_file(database->Path()).substr(0, 12000));
    search();
    EXPECT_FALSE(status);
    EXPECT_EQ(test::read_file("C:\\core.qry"), before);
}

TEST(QueryFile, RepeatedIndexesCountOnce) {
    // Either kind of line end will do, and the blank line and the closing \x1A are ignored. The
    // second 7 is dropped and the first keeps its place, giving {7, 3}.
    EXPECT_EQ(parse_query_file("A:B\nA,2\r\nDefault\r\n7\r\n3\r\n\r\n7\r\n\x1A"),
              (QueryFile{"A:B", "A", 2, "Default", {7, 3}}));
}

TEST_F(Queries, SetupsAreListedByKeyAndSavedOverTheirNamesake) {
    // Of these three files only the first is listed: the second has another key and the third has
    // no description.
    test::write_file("C:\\TEAM\\1.~se", "apollo:core\nAlpha\n24\t1\n-1\n<skip>\n8\n");
    test::write_file("C:\\TEAM\\2.~se", "APOLLO:SPARE\r\nOther\r\n");
    test::write_file("C:\\TEAM\\3.~se", "APOLLO:CORE\r\n");
    const std::string first = *save_setup("~se", kKey, "Zed", {});
    EXPECT_NE(*save_setup("~se", kKey, "Mid", {}), first);
    // The same key and description lead to the same file, whose old entries are replaced. An empty
    // column is written as <skip>.
    EXPECT_TRUE(same_path(*save_setup("~se", kKey, "Zed", column_entries({{3, 0}, {}})), first));
    EXPECT_EQ(test::read_file(first), "APOLLO:CORE\r\nZed\r\n3\t0\r\n<skip>\r\n");

    const SetupList setups = LoadSetupList("~se", kKey);
    ASSERT_EQ(setups.size(), 3u);
    EXPECT_EQ(setups[1].description, "Mid");
    // Of the four entries in the first file, 24 and -1 name no field and are dropped, <skip>
    // becomes an empty column, and 8 without a second number gets 0.
    EXPECT_EQ(read_setup_columns(setups[0].entries), (Columns{{}, {8, 0}}));
}

TEST_F(Queries, HeadingsComeOnlyFromTheTeamsSetups) {
    const Columns usual{{kOriginatorPosition, 50}, {kDescriptionPosition, 50}};
    {
        // The default setup can't be written, so the usual columns are used without a file. Once
        // writing works, the same call makes one.
        const test::FailingWrite failing;
        const Headings headings = Headings::Read("Default", kKey);
        EXPECT_EQ(headings.All(), usual);
        EXPECT_EQ(headings.Path(), "");
    }
    const std::string made = Headings::Read("Default", kKey).Path();
    EXPECT_EQ(test::read_file(made), "APOLLO:CORE\r\nDefault\r\n0\t50\r\n2\t50\r\n");
    // Each file holds a good setup, so it is the path that rules it out: outside the team's
    // directory, leading out of it through "..", or with another extension.
    for (const char* path : {"C:\\mine.~ss", "C:\\TEAM\\..\\mine.~ss", "C:\\TEAM\\notes.txt"}) {
        test::write_file(path, "APOLLO:CORE\r\nMine\r\n5\t70\r\n");
        EXPECT_TRUE(same_path(Headings::Read(path, kKey).Path(), made)) << path;
    }
}

TEST_F(Queries, OnlyDraggedWidthsAreWrittenBack) {
    const std::string path = *save_setup("~ss", kKey, "Shared", {"0\t120", "2"});
    Headings headings = Headings::Read(path, kKey);
    ASSERT_TRUE(save_setup("~ss", kKey, "Shared", {"3\t60", "2\t200", "0\t120"}));
    // Meanwhile the setup was saved with other columns and widths. Only field 0, which was
    // dragged, is changed, at its new place in the file, and field 2 keeps the 200 it was given.
    // The width -20 is raised to the least allowed, 5.
    headings.SetWidth(0, -20);
    ASSERT_TRUE(headings.WriteWidths());
    EXPECT_THAT(read_setup(path)->entries, ElementsAre("3\t60", "2\t200", "0\t5"));
}

}  // namespace
}  // namespace dbase
