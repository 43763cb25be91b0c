// Searching a sub-project against sqlite3, and how filling and sorting a query window grow with the records.
#include <cstdlib>
#include <numeric>

#include "bench/support.h"
#include "dbase/queries/query_file.h"
#include "dbase/queries/record_sort.h"
#include "dbase/store/new_team.h"
#include "dbase/store/session.h"
#include "windoc/text/editor.h"
#include "winpp/base/heap.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

constexpr int kRecords = 50000;
// For four times the records. Work in proportion gives 4, and a sort by comparisons about 4.6 (4
// times 15.6 / 13.6, the binary logarithms of the counts), while quadratic work would give 16.
constexpr double kGrowthLimit = 5.5;
// These positions follow the order of the values in sample_record: the disposition is first, then
// the severity, then the number.
constexpr int kSeverity = kFirstCustomPosition + 1;
constexpr int kNumber = kFirstCustomPosition + 2;

template <class Outcome>
void require(const Outcome& outcome) {
    if (!outcome) std::abort();
}

// The same number gives the same record, for the database and the sqlite3 table alike. 7919 shares
// no factor with 50,000, so the times are all different and out of order: number 1 gets 7919 * 600
// past the base, number 7 gets 5433 * 600. Number 13 is "Open" (13 % 3 = 1) and "Urgent" (13 / 5 %
// 4 = 2), so it meets both conditions of the query.
ProblemRecord sample_record(int number) {
    const char* const dispositions[] = {"Closed", "Open", "Deferred"};
    const char* const severities[] = {"Low", "Normal", "Urgent", "Critical"};
    ProblemRecord record{.originated = 820000000 + number * 7919 % kRecords * 600, .originator = "ADMIN"};
    record.values = {
        {{0, dispositions[number % 3]}, {0, severities[number / 5 % 4]}, {0, std::to_string(number)}}};
    return record;
}

std::unique_ptr<RecordDatabase> make_database(const std::string& id, int count) {
    auto database = open_record_database({.id = "BENCH", .sub_projects = {{id}}}, 0, "");
    require(static_cast<bool>(database));
    // Held in a local, so the lock lasts until the function returns, past the save.
    const LockHold held = database->Lock();
    require(held && database->OpenFileDatabase());
    for (int i = 0; i < count; ++i) {
        ProblemRecord record = sample_record(i);
        // The text is stored first, so that the record is added with the id of its description.
        // The step repeats after 977 records, which gives the sort equal descriptions to deal
        // with.
        require(database->StoreText(record.description.id,
                                    format_text("Fails in step %d, see the log", i * 31 % 977)));
        require(database->AddProblem(record));
    }
    require(database->CloseFileDatabase() && database->Save());
    return database;
}

// The searched fields are columns, and the rest of each record's bytes stands behind them.
void make_yardstick_table() {
    std::string script = "create table records(disposition, severity, rest); begin;\n";
    for (int i = 0; i < kRecords; ++i) {
        const ProblemRecord record = sample_record(i);
        script += format_text("insert into records values('%s', '%s', zeroblob(%zu));\n",
                              record.values[0].text.c_str(), record.values[1].text.c_str(),
                              kProblemRecordLength - 2 * kValueTextWidth);
    }
    test::write_file("rows.sql", script + "commit;\n");
    require(test::run_command({"sqlite3", "rows.db", ".read rows.sql"}).status == 0);
}

// Filled from the back, so the highest record comes first: a count of 4 gives 3, 2, 1, 0.
std::vector<int> all_records(const RecordDatabase& database) {
    std::vector<int> records(database.Count());
    std::iota(records.rbegin(), records.rend(), 0);
    return records;
}

// The conditions match those of the sqlite3 command in main, where LIKE ignores the case of ASCII
// letters, so 'open' meets "Open". Parsing the query is not timed.
double search_seconds(RecordDatabase& database) {
    const FieldTable fields = build_field_table(database.Fields());
    const Query query =
        parse_query({"'&Disposition' == \"open\"", "And", "'&Severity' Contains \"urg\""}, fields);
    require(write_query_file("bench.qry", {}));
    return bench::best_seconds(
        [&] { require(run_query("bench.qry", query, fields, database, *session().user_database)); });
}

// The query file is made as text beforehand. The timed part parses it, formats a line for each
// record and appends the lines to a new Editor, so a cost per append that grew with the text would
// show in the ratio.
double fill_seconds(RecordDatabase& database) {
    const Columns columns{{kOriginatorPosition}, {kOriginatedPosition}, {kSeverity}, {kDescriptionPosition}};
    const std::string file = format_query_file({.records = all_records(database)});
    return bench::best_seconds([&] {
        const auto lines =
            format_window_lines(parse_query_file(file).records, columns, database, *session().user_database);
        require(lines);
        Editor text;
        for (const std::string& line : *lines)
            require(text.InsertLine(text.LineCount(), line) == Editor::Result::Ok);
    });
}

double sort_seconds(RecordDatabase& database) {
    // The severity has just four values and descriptions repeat, so many comparisons have to go on
    // to the number, which is different in each record.
    const Columns columns{{kSeverity, 1}, {kDescriptionPosition}, {kNumber}};
    const std::vector<int> records = all_records(database);
    return bench::best_seconds(
        [&] { require(build_sorted_list(records, columns, database, *session().user_database)); });
}

}  // namespace
}  // namespace dbase

int main() {
    using namespace dbase;
    const test::Sandbox sandbox;
    set_heap_check_on_free(false);
    session().team_settings = {"C:\\TEAM", "ADMIN", "key"};
    // The directory and the session's settings have to be in place before the team is created in
    // them.
    require(make_directories("C:\\TEAM") && create_team("Ada Admin", "", "Setup"));
    const auto quarter = make_database("QUARTER", kRecords / 4);
    const auto whole = make_database("WHOLE", kRecords);
    make_yardstick_table();

    const double sqlite = bench::best_command_seconds(
        {"sqlite3", "rows.db",
         "select rowid from records where disposition like 'open' and severity like '%urg%'"});
    bench::report_ratio("two-condition query, 50,000 records, against sqlite3", search_seconds(*whole),
                        sqlite, 1);
    bench::report_ratio("filling a query window, 50,000 against 12,500 records", fill_seconds(*whole),
                        fill_seconds(*quarter), kGrowthLimit);
    bench::report_ratio("sorting a query window, 50,000 against 12,500 records", sort_seconds(*whole),
                        sort_seconds(*quarter), kGrowthLimit);
    // The session is no local of main, so it is emptied by hand while the sandbox still stands.
    session() = {};
}
