/*
 * Converts between a Time and text by way of the host's local calendar. The parsers eat their text
 * from the front of a string_view cursor with small take functions, so a date and a time of day
 * can be read one after the other from the same line. A failed parse also leaves the cursor
 * wherever reading stopped, so a caller who wants to try again must keep a copy. The date order
 * used by default is a single value shared by the whole program.
 */
#include "dbase/store/date_text.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <unordered_map>

#include "platform/os/clock.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

// Years are counted from 1900, as in std::tm. The last is the last whole year that fits a Time.
constexpr int kYearBase = 1900;
constexpr int kCentury = 100;
// 1970, and also the dividing line for years of two digits: from 70 on they belong to the 1900s,
// below it to the 2000s.
constexpr int kFirstYear = 70;
// 2037. A 32-bit count of seconds runs out in January 2038.
constexpr int kLastYear = 137;
constexpr int kMonths = 12;
constexpr int kLongestMonth = 31;
constexpr std::size_t kDaysRemembered = 4096;

DateOrder users_order = DateOrder::MonthDayYear;

struct Date {
    int year;
    int month;
    int day;
};

std::tm broken_down(Time time) {
    // localtime_r wants a pointer to time_t, which may be wider than Time.
    const std::time_t seconds = time;
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

std::optional<Time> to_time(std::tm& parts) {
    // Lets mktime find out whether daylight saving applies on that day. A fixed value could shift
    // the result by an hour.
    parts.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&parts);
    // mktime reports failure as -1, so the last second before 1970 is refused along with real
    // failures.
    if (seconds == -1 || seconds > std::numeric_limits<Time>::max()) return std::nullopt;
    return static_cast<Time>(seconds);
}

void skip_blanks(std::string_view& cursor) {
    // With nothing but blanks left the search returns npos, which is cut to the size so that the
    // cursor ends up empty.
    cursor.remove_prefix(std::min(cursor.find_first_not_of(" \t"), cursor.size()));
}

bool take(std::string_view& cursor, char wanted) {
    if (!cursor.starts_with(wanted)) return false;
    cursor.remove_prefix(1);
    return true;
}

std::optional<int> take_number(std::string_view& cursor, int lowest, int highest) {
    const std::size_t length = std::min(cursor.find_first_not_of("0123456789"), cursor.size());
    int number = 0;
    for (const char digit : cursor.substr(0, length)) {
        // Holding the number at one above the highest keeps a long run of digits from overflowing,
        // and it still fails the range check. With a highest of 12, "99999" goes 9, 13, 13, 13,
        // 13.
        number = std::min(number * 10 + (digit - '0'), highest + 1);
    }
    // All the digits are taken even if the number is then refused.
    cursor.remove_prefix(length);
    if (length == 0 || number < lowest || number > highest) return std::nullopt;
    return number;
}

std::optional<int> take_year(std::string_view& cursor) {
    std::optional<int> year = take_number(cursor, 0, kYearBase + kLastYear);
    if (!year) return std::nullopt;
    // Two-digit and full years both end up counted from 1900: 95 stays 95, 5 becomes 105, and 2005
    // becomes 105. 1969 becomes 69, which the range check below refuses.
    if (*year >= kCentury)
        *year -= kYearBase;
    else if (*year < kFirstYear)
        *year += kCentury;
    if (*year < kFirstYear || *year > kLastYear) return std::nullopt;
    return year;
}

// month/day[/year] or day/month[/year]; in either order also month/year, for the years 70 to 99.
std::optional<Date> take_date_year_last(std::string_view& cursor, bool month_first) {
    const std::optional<int> first = take_number(cursor, 1, month_first ? kMonths : kLongestMonth);
    if (!first || !take(cursor, '/')) return std::nullopt;
    // The limit is wide enough for a two-digit year, because only the value shows whether this is
    // a day, a month or a year.
    const std::optional<int> second = take_number(cursor, 1, kCentury - 1);
    if (!second) return std::nullopt;
    // Too large for a day or month, so it can only be a year. With the month first, "5/97" is May
    // 1, 1997, while "5/40" is refused, and so is "5/97/" because nothing may follow the year.
    if (*second > (month_first ? kLongestMonth : kMonths)) {
        if (*second < kFirstYear || cursor.starts_with('/')) return std::nullopt;
        return Date{*second, *first, 1};
    }
    // Without a second slash the current local year is meant.
    const std::optional<int> year =
        take(cursor, '/') ? take_year(cursor) : broken_down(current_time()).tm_year;
    if (!year) return std::nullopt;
    return month_first ? Date{*year, *first, *second} : Date{*year, *second, *first};
}

// year/month[/day]
std::optional<Date> take_date_year_first(std::string_view& cursor) {
    const std::optional<int> year = take_year(cursor);
    if (!year || !take(cursor, '/')) return std::nullopt;
    const std::optional<int> month = take_number(cursor, 1, kMonths);
    if (!month) return std::nullopt;
    // A missing day means the first of the month, but a slash with no valid day after it is an
    // error.
    const std::optional<int> day = take(cursor, '/') ? take_number(cursor, 1, kLongestMonth) : 1;
    if (!day) return std::nullopt;
    return Date{*year, *month, *day};
}

}  // namespace

DateOrder user_date_order() {
    return users_order;
}

void set_user_date_order(DateOrder order) {
    users_order = order;
}

Time current_time() {
    return static_cast<Time>(os::now());
}

std::string format_date(Time time, DateOrder date_order) {
    const std::tm parts = broken_down(time);
    // 105, for 2005, gives 5, which the formats print as 05.
    const int year = parts.tm_year % kCentury;
    const int month = parts.tm_mon + 1;
    switch (date_order) {
    case DateOrder::MonthDayYear: return format_text("%d/%d/%02d", month, parts.tm_mday, year);
    case DateOrder::DayMonthYear: return format_text("%d/%d/%02d", parts.tm_mday, month, year);
    case DateOrder::YearMonthDay: return format_text("%02d/%d/%d", year, month, parts.tm_mday);
    }
    return {};
}

std::string format_time(Time time) {
    const std::tm parts = broken_down(time);
    return format_text("%2d:%02d:%02d", parts.tm_hour, parts.tm_min, parts.tm_sec);
}

std::string format_date_time(Time time, DateOrder date_order) {
    return format_date(time, date_order) + ' ' + format_time(time);
}

std::optional<Time> parse_date(std::string_view& cursor, DateOrder date_order) {
    skip_blanks(cursor);
    const std::optional<Date> date = date_order == DateOrder::YearMonthDay
                                         ? take_date_year_first(cursor)
                                         : take_date_year_last(cursor, date_order == DateOrder::MonthDayYear);
    if (!date) return std::nullopt;
    // The host's conversion looks at the time zone's file each time, which an import of many thousand
    // dates would notice; the few days they fall on are remembered.
    static std::unordered_map<int, std::optional<Time>> days;
    const int key = (date->year * 16 + date->month) * 32 + date->day;
    if (const auto known = days.find(key); known != days.end()) return known->second;
    // Forgetting everything at once keeps the map small without tracking which dates are old. A
    // forgotten date is merely converted again.
    if (days.size() >= kDaysRemembered) days.clear();
    // The hour, minute and second are left at zero, which makes it midnight. to_time normalizes
    // these parts in place, and the comparison below relies on that.
    std::tm parts{.tm_mday = date->day, .tm_mon = date->month - 1, .tm_year = date->year};
    const std::optional<Time> time = to_time(parts);
    // A day that the month lacks has been carried into the next one.
    const bool exists =
        parts.tm_year == date->year && parts.tm_mon == date->month - 1 && parts.tm_mday == date->day;
    // Refused dates are remembered too, as an empty value.
    return days[key] = exists ? time : std::nullopt;
}

std::optional<Time> parse_time(std::string_view& cursor, Time day) {
    skip_blanks(cursor);
    const std::optional<int> hour = take_number(cursor, 0, 23);
    if (!hour || !take(cursor, ':')) return std::nullopt;
    const std::optional<int> minute = take_number(cursor, 0, 59);
    if (!minute) return std::nullopt;
    // Seconds may be left out and then count as 0, but a second colon must be followed by them.
    const std::optional<int> second = take(cursor, ':') ? take_number(cursor, 0, 59) : 0;
    if (!second) return std::nullopt;
    // Only the calendar date of day is kept; its own time of day is overwritten.
    std::tm parts = broken_down(day);
    parts.tm_hour = *hour;
    parts.tm_min = *minute;
    parts.tm_sec = *second;
    return to_time(parts);
}

}  // namespace dbase
