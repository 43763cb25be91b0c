// Import, export and a trend report grow in proportion to the number of records, and an import keeps pace
// with the disk: with writing and flushing as many bytes as it adds to the files. sqlite3 reading the same
// file into a table of the same columns is shown beside it; it writes a fiftieth of those bytes.
#include "dbase/transfer/transfer.h"

#include <cstdlib>
#include <filesystem>

#include "bench/support.h"
#include "dbase/reports/statistics.h"
#include "dbase/store/new_team.h"
#include "dbase/store/session.h"
#include "winpp/base/heap.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace {

using namespace dbase;

constexpr int kRecords = 50'000;
constexpr int kRuns = 3;
constexpr int kImportRuns = 9;
// For four times the records: growth in proportion gives 4, quadratic growth 16.
constexpr double kLimit = 5.5;
constexpr double kDiskLimit = 1.3;

struct Times {
    double importing, exporting, reporting;
    double writing;  // as many bytes as the import added, flushed
};

template <class Outcome>
void require(const Outcome& outcome) {
    if (!outcome) std::abort();
}

// Counts the files directly in the directory and does not go down into others.
std::uintmax_t directory_bytes(const std::string& directory) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    return bytes;
}

Times measure(int records) {
    std::string text;
    for (int n = 0; n < records; ++n) {
        // Number 13 gives Ada,2/14/94,"Problem 13, described",Closed. Days stop at 28, so each
        // date exists in its month. The comma inside the description makes the import depend on
        // the quote character set below.
        text += format_text("Ada,%d/%d/%d,\"Problem %d, described\",%s\r\n", n % 12 + 1, n % 28 + 1,
                            90 + n % 9, n, n % 3 ? "Closed" : "Open");
    }
    test::write_file("records.csv", text);

    // Static, so that the second call of measure goes on counting and no project id comes twice.
    static int projects = 0;
    std::unique_ptr<RecordDatabase> database;
    // Built anew for each use, because start_afresh replaces the database and a Transfer made
    // earlier would refer to the one before.
    const auto transfer = [&](const char* path) {
        return Transfer{
            *database,
            *session().user_database,
            "Bench",
            path,
            {{kOriginatorPosition}, {kOriginatedPosition}, {kDescriptionPosition}, {kFirstCustomPosition}},
            {.quote = '"'}};
    };
    const auto start_afresh = [&] {
        database = open_record_database(
            {.id = format_text("P%d", ++projects), .sub_projects = {{"S", "Sub"}}}, 0, "Bench");
    };
    start_afresh();
    const std::string directory = test::host_path(directory_part(database->Path()));
    // An untimed import into a new project shows how many bytes the yardstick has to write.
    require(import_records(transfer("records.csv"), {}));
    const std::string written_bytes = std::to_string(directory_bytes(directory));
    const std::string written = test::host_path("written.bin");
    // Each import starts on an empty project, and each write on a removed file. dd reads its count
    // in bytes, and with conv=fsync it ends after the data is flushed.
    const bench::TwoTimes importing = bench::best_seconds_in_turn(
        [&] { require(import_records(transfer("records.csv"), {})); },
        [&] {
            require(test::run_command({"dd", "if=/dev/zero", "of=" + written, "bs=1M", "iflag=count_bytes",
                                       "count=" + written_bytes, "conv=fsync", "status=none"})
                        .status == 0);
        },
        kImportRuns, start_afresh, [&] { std::filesystem::remove(written); });
    // The export and the report work on the database of the last timed import, which holds the
    // records once.
    return {importing.ours,
            bench::best_seconds([&] { require(export_records(transfer("exported.csv"))); }, kRuns),
            bench::best_seconds([&] { require(build_day_statistics(*database)); }, kRuns),
            importing.yardstick};
}

// In one transaction, as the shell's .import makes it.
double sqlite_import_seconds() {
    // Raised before each run, so each one creates its table in a new database file; in an old one
    // the table would already exist. The input is the records.csv that the last call of measure
    // left.
    static int tables = 0;
    return bench::best_seconds(
        [&] {
            const test::CommandResult result =
                test::run_command({"sqlite3", format_text("import%d.db", tables),
                                   "create table records(originator, originated, description, disposition)",
                                   ".import --csv records.csv records"});
            // The output must be empty as well, since the shell can print complaints about rows
            // and still exit with 0.
            require(result.status == 0 && result.output.empty());
        },
        kRuns, [&] { ++tables; });
}

}  // namespace

int main() {
    const test::Sandbox sandbox;
    set_heap_check_on_free(false);
    session().team_settings = {"C:\\WORK", "ADMIN", "key"};
    require(create_team("Ada", "", "Bench"));
    // The smaller count has to come first: the second call leaves the file of 50,000 records that
    // sqlite_import_seconds reads.
    const Times few = measure(kRecords / 4), many = measure(kRecords);
    bench::report_ratio("team: import 50,000 records / write and flush as many bytes", many.importing,
                        many.writing, kDiskLimit);
    bench::report_ratio("team: import 50,000 records / sqlite3 .import", many.importing,
                        sqlite_import_seconds(), bench::kNoLimit);
    bench::report_ratio("team: import 50,000 records / 12,500", many.importing, few.importing, kLimit);
    bench::report_ratio("team: export 50,000 records / 12,500", many.exporting, few.exporting, kLimit);
    bench::report_ratio("team: report on 50,000 records / 12,500", many.reporting, few.reporting, kLimit);
    // The session outlives main's locals, so it is emptied before the sandbox goes.
    session() = {};
}
