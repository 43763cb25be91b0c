// How a sub-project's records moved between the states of their first field, by day, week and month.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dbase/store/record_database.h"

namespace dbase {

// The first field's choices are the states; choices beyond these count as uncategorized.
inline constexpr int kMaxStates = 16;
inline constexpr int kUncategorized = kMaxStates;

using StateCounts = std::array<int, kMaxStates + 1>;

struct Tally {
    StateCounts entered{};
    StateCounts in_state{};  // on the day of a change, a record is in both states
};

struct DayStatistics {
    std::vector<std::string> states;
    int first_day = 0;  // local calendar days since 1970
    std::vector<Tally> days;
};

// From every record's change log, up to tomorrow.
os::Result<DayStatistics> build_day_statistics(RecordDatabase& database);

enum class PeriodLength { Week, Month };

// Its in-state counts are those of its last day.
struct Period : Tally {
    int year = 0;
    int number = 0;  // of the week, 1-52, or of the month, 1-12
};

// Weeks end on Saturday. The days of a year before its first Sunday belong to the year before.
std::vector<Period> build_periods(const DayStatistics& statistics, PeriodLength length);

}  // namespace dbase
