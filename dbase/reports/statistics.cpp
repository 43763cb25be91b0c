/*
 * Turns problem records and their logs into daily counts for each state, and these into weeks or
 * months. build_day_statistics first gathers every record's dates and state, then loads the logs
 * in batches. DayCounter derives each record's stays from its log and notes them as differences by
 * day, which Finish adds up. build_periods needs only that result, so a change of period length
 * doesn't read the database again.
 */
#include "dbase/reports/statistics.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>

#include "dbase/store/date_text.h"
#include "platform/os/clock.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

namespace chrono = std::chrono;

constexpr int kLastWeek = 52;
constexpr int kDaysInWeek = 7;
// An open text store shuts the other workstations out, so it is closed after this many logs.
constexpr size_t kLogsAtATime = 1000;

// Days are counted from 1 January 1970 by the local calendar, so consecutive dates differ by 1
// whatever the time of day. date_of goes back the other way.
int local_day(int64_t time) {
    const os::LocalTime local = os::to_local_time(time);
    const chrono::sys_days date = chrono::year(local.year) / local.month / local.day;
    return static_cast<int>(date.time_since_epoch().count());
}

chrono::sys_days date_of(int day) {
    return chrono::sys_days(chrono::days(day));
}

// What is kept of a record between the two passes; the log is only an id, as its text is loaded
// later.
struct History {
    Time originated;
    Time settled;  // closed, or else assigned
    int state;
    TextId log;
};

struct StateChange {
    int state;
    int day;
};

// A stay in a state is noted at its two ends only, so the work doesn't grow with its length.
class DayCounter {
public:
    explicit DayCounter(const FieldDef& field)
        : field_name_(field.PlainName()), states_(split_choices(field.choices)) {
        states_.resize(std::min<size_t>(states_.size(), kMaxStates));
        // Records start in the state named "Open" or, if the field has none, in its first state.
        const int open = StateOf("Open");
        open_ = open == kUncategorized ? 0 : open;
    }

    int StateOf(std::string_view name) const {
        const auto found = std::ranges::find(states_, name);
        return found == states_.end() ? kUncategorized : static_cast<int>(found - states_.begin());
    }

    // Splits the record's life into stays, each ending at the next change.
    void Count(const History& record, std::string_view log) {
        std::vector<StateChange> changes = ChangesIn(log);
        int state = open_;
        // Without usable log lines the record's own fields stand in. With a known state and a
        // settled date it moves from open_ to that state on that day; otherwise it counts in its
        // present state from the start.
        if (changes.empty() && record.state != kUncategorized && record.settled != 0) {
            // One that was only assigned is still open, and has not entered that state a second time.
            if (record.state != open_) changes.push_back({record.state, local_day(record.settled)});
        } else if (changes.empty()) {
            state = record.state;
        }
        // An end mark that closes the last stay. Its state is never counted, because the loop
        // counts the state before each change.
        changes.push_back({state, tomorrow_});

        // A record without an origin date starts at the earliest day noted so far, or at its own
        // first change when there is none yet.
        int start = record.originated != 0 ? local_day(record.originated)
                    : steps_.empty()       ? changes.front().day
                                           : steps_.begin()->first;
        for (const StateChange& change : changes) {
            CountStay(state, start, change.day);
            state = change.state;
            start = change.day;
        }
    }

    DayStatistics Finish() const {
        DayStatistics statistics{states_};
        if (steps_.empty()) return statistics;
        statistics.first_day = steps_.begin()->first;
        StateCounts in_state{};
        // Every day up to tomorrow gets an entry, also those without a step, so a day's index is
        // its distance from first_day. Steps of +1 on day 10 and -1 on day 13 give 1, 1, 1, 0.
        for (int day = statistics.first_day; day <= tomorrow_; ++day) {
            const auto found = steps_.find(day);
            const Tally step = found == steps_.end() ? Tally() : found->second;
            std::ranges::transform(in_state, step.in_state, in_state.begin(), std::plus());
            statistics.days.push_back({step.entered, in_state});
        }
        return statistics;
    }

private:
    // "Disposition changed to 'Closed' by Ann on 3/15/96 14:30:00"
    std::optional<StateChange> ChangeIn(std::string_view line) const {
        // The search starts behind the field's name so that a quote within the name isn't taken
        // for the value's. In a shorter line it finds nothing.
        const size_t open_quote = line.find('\'', field_name_.size());
        if (!line.starts_with(field_name_) || open_quote == line.npos) return std::nullopt;
        const size_t close_quote = line.find('\'', open_quote + 1);
        constexpr std::string_view kOn = " on ";
        // The last " on " is the one before the date, even if the user's name contains another;
        // one inside the quoted value is refused below.
        const size_t on = line.rfind(kOn);
        if (close_quote == line.npos || on == line.npos || on < close_quote) return std::nullopt;
        const int state = StateOf(line.substr(open_quote + 1, close_quote - open_quote - 1));
        // A state that is no longer among the choices is passed over, and the record stays in the
        // one before.
        if (state == kUncategorized) return std::nullopt;
        line.remove_prefix(on + kOn.size());
        // A date that can't be read counts as now.
        return StateChange{state, local_day(parse_date(line).value_or(current_time()))};
    }

    std::vector<StateChange> ChangesIn(std::string_view log) const {
        std::vector<StateChange> changes;
        for (const std::string& line : split(log, "\r\n")) {
            if (const auto change = ChangeIn(line)) changes.push_back(*change);
        }
        return changes;
    }

    // Both ends belong to the stay: from 10 to 15 adds 1 at day 10 and takes it off at 16. A start
    // in the future is moved to tomorrow, the last day that Finish reports. If the end lies before
    // the start, the entry is counted but no stay.
    void CountStay(int state, int first, int last) {
        first = std::min(first, tomorrow_);
        ++steps_[first].entered[state];
        if (last < first) return;
        ++steps_[first].in_state[state];
        --steps_[last + 1].in_state[state];
    }

    std::string field_name_;
    std::vector<std::string> states_;
    int open_;
    // Fixed once, so that all records end on the same day even if the count runs past midnight.
    int tomorrow_ = local_day(current_time()) + 1;
    std::map<int, Tally> steps_;  // in_state holds the change from the day before
};

os::Status count_batch(RecordDatabase& database, std::span<const History> records, DayCounter& counter) {
    os::Status status = database.OpenFileDatabase();
    if (!status) return status;
    for (const History& record : records) {
        const auto log = database.LoadText(record.log);
        status = log.status();
        if (!status) break;
        counter.Count(record, *log);
    }
    // The store is closed even after a failed load, and the first error is the one returned.
    const os::Status closed = database.CloseFileDatabase();
    return status ? closed : status;
}

bool starts_period(chrono::sys_days date, PeriodLength length) {
    if (length == PeriodLength::Week) return chrono::weekday(date) == chrono::Sunday;
    return chrono::year_month_day(date).day() == chrono::day(1);
}

void name_after(Period& period, chrono::sys_days date, PeriodLength length) {
    const chrono::year_month_day calendar(date);
    period.year = static_cast<int>(calendar.year());
    period.number = static_cast<int>(static_cast<unsigned>(calendar.month()));
    if (length == PeriodLength::Month) return;

    const auto day_of_year = (date - chrono::sys_days(calendar.year() / 1 / 1)).count();
    // Week 1 begins on the year's first Sunday. Sunday 7 January 1996 gives (6 - 0 + 7) / 7 = 1,
    // while Monday 1 January gives (0 - 1 + 7) / 7 = 0 and so goes to week 52 of 1995.
    period.number =
        static_cast<int>((day_of_year - chrono::weekday(date).c_encoding() + kDaysInWeek) / kDaysInWeek);
    if (period.number == 0) {
        period.number = kLastWeek;
        --period.year;
    }
}

}  // namespace

os::Result<DayStatistics> build_day_statistics(RecordDatabase& database) {
    DayCounter counter(database.Fields()[kDispositionField]);
    std::vector<History> records;
    const os::Status read = database.ForEachProblem([&](int, const ProblemRecordView& record) {
        records.push_back({record.Originated(), record.Closed() != 0 ? record.Closed() : record.Assigned(),
                           counter.StateOf(record.Value(kDispositionField)), record.Log()});
        return true;
    });
    if (!read) return read;

    // 2500 records make batches of 1000, 1000 and 500.
    for (std::span<const History> rest = records; !rest.empty();) {
        const auto batch = rest.first(std::min(rest.size(), kLogsAtATime));
        if (const os::Status counted = count_batch(database, batch, counter); !counted) return counted;
        rest = rest.subspan(batch.size());
    }
    return counter.Finish();
}

std::vector<Period> build_periods(const DayStatistics& statistics, PeriodLength length) {
    std::vector<Period> periods;
    for (int day = statistics.first_day; const Tally& tally : statistics.days) {
        const chrono::sys_days date = date_of(day++);
        // The first day opens a period wherever it falls, so the first one may be short.
        if (periods.empty() || starts_period(date, length)) periods.emplace_back();
        Period& period = periods.back();
        std::ranges::transform(period.entered, tally.entered, period.entered.begin(), std::plus());
        // Entries add up over the period, but the number in a state is that of its last day so
        // far. Adding it too would count a record once for each day.
        period.in_state = tally.in_state;
        name_after(period, date, length);
    }
    return periods;
}

}  // namespace dbase
