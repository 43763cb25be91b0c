// Dates and times of day as text, in local time and in one of three date orders.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dbase/store/bytes.h"

namespace dbase {

// The values are those of iDate in WIN.INI.
enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

// The order of everything that the user reads or types; import and export pass their own.
DateOrder user_date_order();
void set_user_date_order(DateOrder order);

Time current_time();

std::string format_date(Time time, DateOrder date_order = user_date_order());
std::string format_time(Time time);
std::string format_date_time(Time time, DateOrder date_order = user_date_order());

// Midnight of the date at the start of `cursor`, which is left behind the last character used.
std::optional<Time> parse_date(std::string_view& cursor, DateOrder date_order = user_date_order());
// The time of day at the start of `cursor`, on the date of `day`.
std::optional<Time> parse_time(std::string_view& cursor, Time day);

}  // namespace dbase
