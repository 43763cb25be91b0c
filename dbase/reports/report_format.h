// The look of a trend chart, and the files in the team directory that keep such looks under their titles.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/reports/statistics.h"

namespace dbase {

// The values are stored. Even ones go by weeks.
enum class ChartKind { WeekRate, MonthRate, WeekCumulative, MonthCumulative, WeekLine, MonthLine };
inline constexpr int kChartKinds = 6;

struct ReportFormat {
    std::string title;
    ChartKind kind = ChartKind::WeekRate;
    std::array<bool, kMaxStates> shown{};

    bool Shows(int state) const { return state == kUncategorized || shown[state]; }
    PeriodLength Length() const {
        return static_cast<int>(kind) % 2 == 0 ? PeriodLength::Week : PeriodLength::Month;
    }
    bool IsRate() const { return kind == ChartKind::WeekRate || kind == ChartKind::MonthRate; }
    bool IsCumulative() const {
        return kind == ChartKind::WeekCumulative || kind == ChartKind::MonthCumulative;
    }
    bool operator==(const ReportFormat&) const = default;
};

// From the lines that follow the title in its file. Missing ones count as 0.
ReportFormat parse_report_format(const std::string& title, std::vector<std::string> entries);

struct SavedReportFormat {
    ReportFormat format;
    std::string path;
};

// Sorted by title.
std::vector<SavedReportFormat> list_report_formats(std::string_view key);
// Over the one with exactly that title, or else into a new file.
os::Status save_report_format(const std::string& key, const ReportFormat& format);

}  // namespace dbase
