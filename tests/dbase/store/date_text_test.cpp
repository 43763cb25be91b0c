/*
 * Checks that dates and times turn into text and back in three field orders. The expected values
 * come from at(), which takes local calendar fields, so both directions are compared in local
 * time. The parsers work on a cursor: parsing a date leaves it behind the date, and parsing a time
 * goes on from there and puts the time on the day already found.
 */
#include "dbase/store/date_text.h"

#include <gtest/gtest.h>

#include "platform/os/clock.h"

namespace dbase {
namespace {

using enum DateOrder;

Time at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return static_cast<Time>(os::from_local_time({year, month, day, hour, minute, second}));
}

TEST(DateText, FormatsInEachOrder) {
    const Time time = at(1996, 3, 5, 9, 5, 7);
    EXPECT_EQ(format_date(time, MonthDayYear), "3/5/96");
    EXPECT_EQ(format_date(time, DayMonthYear), "5/3/96");
    EXPECT_EQ(format_date(at(2005, 12, 31), YearMonthDay), "05/12/31");
    EXPECT_EQ(format_date(time, DateOrder{3}), "");
    // Only minutes and seconds get a leading zero, and two spaces part date and time.
    EXPECT_EQ(format_date_time(time, MonthDayYear), "3/5/96  9:05:07");
}

TEST(DateText, ParsesDates) {
    const int this_year = os::to_local_time(os::now()).year;
    // A case without an expected value must be refused. With two numbers, the size of the second
    // decides: 3/15 is a day of this year, 3/96 is the first of a month. 4294969292 is 2^32 +
    // 1996, so a year that wrapped at 32 bits would pass for 1996.
    const struct {
        DateOrder order;
        std::string_view text;
        std::optional<Time> expected;
    } cases[] = {
        {MonthDayYear, "12/31/99", at(1999, 12, 31)},
        {MonthDayYear, " \t12/31/1999", at(1999, 12, 31)},
        {MonthDayYear, "12/31/05", at(2005, 12, 31)},
        {MonthDayYear, "12/31/2037", at(2037, 12, 31)},
        {MonthDayYear, "2/29/96", at(1996, 2, 29)},
        {MonthDayYear, "3/15", at(this_year, 3, 15)},
        {MonthDayYear, "3/96", at(1996, 3, 1)},
        {DayMonthYear, "3/96", at(1996, 3, 1)},
        {DayMonthYear, "31/7/96", at(1996, 7, 31)},
        {YearMonthDay, "96/3/5", at(1996, 3, 5)},
        {YearMonthDay, "96/3", at(1996, 3, 1)},
        {MonthDayYear, "12/31/38"},
        {MonthDayYear, "1/1/100"},
        {MonthDayYear, "13/1/96"},
        {MonthDayYear, "2/29/97"},
        {MonthDayYear, "3 /5/96"},
        {MonthDayYear, "3/45"},
        {MonthDayYear, "3/96/1"},
        {MonthDayYear, "1/1/4294969292"},
        {DayMonthYear, "13/96"},
        {YearMonthDay, "96/3/"},
        {YearMonthDay, ""},
    };
    for (const auto& c : cases) {
        std::string_view cursor = c.text;
        EXPECT_EQ(parse_date(cursor, c.order), c.expected) << c.text;
    }
}

TEST(DateText, ParsesATimeOnTheDateBeforeIt) {
    std::string_view cursor = "3/5/96  9:05 rest";
    const Time day = parse_date(cursor, MonthDayYear).value();
    EXPECT_EQ(parse_time(cursor, day), at(1996, 3, 5, 9, 5));
    EXPECT_EQ(cursor, " rest");
    cursor = "23:59:58";
    EXPECT_EQ(parse_time(cursor, day), at(1996, 3, 5, 23, 59, 58));
    // In turn: hour 24, no minutes, minute 60, a colon without seconds, second 60 and nothing at
    // all.
    for (std::string_view bad : {"24:00", "9", "9:60", "9:05:", "9:05:60", ""})
        EXPECT_FALSE(parse_time(bad, day));
}

}  // namespace
}  // namespace dbase
