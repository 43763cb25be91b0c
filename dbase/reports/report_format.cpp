#include "dbase/reports/report_format.h"

#include <algorithm>

#include "dbase/store/session.h"
#include "dbase/store/team_files.h"
#include "platform/os/directory.h"
#include "platform/os/file.h"
#include "winpp/base/joined_list.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

constexpr char kExtension[] = "~rf";

std::string next_line(std::string_view& text) {
    std::string line = next_token(text, "\n");
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

const std::string& title_of(const SavedReportFormat& saved) {
    return saved.format.title;
}

}  // namespace

std::optional<ReportFormat> parse_report_format(std::string_view text, std::string_view key) {
    if (!equal_ignoring_case(next_line(text), key) || text.empty()) return std::nullopt;
    ReportFormat format{next_line(text)};
    if (const int kind = leading_int(next_line(text)); kind >= 0 && kind < kChartKinds) {
        format.kind = static_cast<ChartKind>(kind);
    }
    for (bool& shown : format.shown) {
        shown = leading_int(next_line(text)) != 0;
    }
    return format;
}

std::vector<SavedReportFormat> list_report_formats(std::string_view key) {
    const std::string& directory = session().team_settings.directory;
    std::vector<SavedReportFormat> formats;
    for (const os::FileInfo& file : os::find_files(join_path(directory, "*", kExtension)).value_or({})) {
        const std::string path = join_path(directory, file.name);
        if (auto format = parse_report_format(os::read_file(path).value_or(""), key))
            formats.push_back({*format, path});
    }
    std::ranges::stable_sort(formats, {}, title_of);
    return formats;
}

os::Status save_report_format(const std::string& key, const ReportFormat& format) {
    std::string text =
        format_text("%s\r\n%s\r\n%d\r\n", key.c_str(), format.title.c_str(), static_cast<int>(format.kind));
    for (const bool shown : format.shown) {
        text += format_text("%d\r\n", shown);
    }
    const std::vector<SavedReportFormat> formats = list_report_formats(key);
    const auto old = std::ranges::find(formats, format.title, title_of);
    if (old != formats.end()) return os::replace_file(old->path, text);
    return create_timed_file(session().team_settings.directory, kExtension, text).status();
}

}  // namespace dbase
