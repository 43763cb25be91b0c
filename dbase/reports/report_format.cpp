/*
 * Converts a format to a setup's entries and back. Entry 0 is the kind's number and entry 1 + n
 * the flag of state n, an order on which parsing and saving must agree.
 */
#include "dbase/reports/report_format.h"

#include "dbase/queries/setups.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

// A format's file is a setup whose description is the title. Its entries are the kind and the states' flags.
constexpr char kExtension[] = "~rf";

}  // namespace

ReportFormat parse_report_format(const std::string& title, std::vector<std::string> entries) {
    // Makes every index below valid: a short list is filled up with empty strings and a longer one
    // is cut.
    entries.resize(1 + kMaxStates);
    ReportFormat format{title};
    // A number outside 0 to 5 leaves the default, WeekRate.
    if (const int kind = leading_int(entries.front()); kind >= 0 && kind < kChartKinds) {
        format.kind = static_cast<ChartKind>(kind);
    }
    for (int state = 0; state < kMaxStates; ++state) {
        format.shown[state] = leading_int(entries[1 + state]) != 0;
    }
    return format;
}

std::vector<SavedReportFormat> list_report_formats(std::string_view key) {
    std::vector<SavedReportFormat> formats;
    for (const Setup& setup : LoadSetupList(kExtension, key)) {
        formats.push_back({parse_report_format(setup.description, setup.entries), setup.path});
    }
    return formats;
}

os::Status save_report_format(const std::string& key, const ReportFormat& format) {
    // Stored as the number that parse_report_format casts back.
    Lines entries{std::to_string(static_cast<int>(format.kind))};
    for (const bool shown : format.shown) {
        entries.push_back(shown ? "1" : "0");
    }
    return save_setup(kExtension, key, format.title, entries).status();
}

}  // namespace dbase
