// The time of day, the calendar and a stopwatch.
#pragma once

#include <cstdint>

namespace os {

// Seconds since 1970.
int64_t now();

// Milliseconds from an arbitrary start; never goes back.
int64_t ticks();

void sleep_milliseconds(int milliseconds);

// Lets a test skip ahead: moves both now() and ticks().
void advance_clock(int64_t milliseconds);

struct LocalTime {
    int year = 1970;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;      // 0 is Sunday
    int day_of_year = 0;  // 0 is 1 January
};

LocalTime to_local_time(int64_t time);

// Ignores weekday and day_of_year; a field out of its range carries into the next.
int64_t from_local_time(const LocalTime& local);

}  // namespace os
