/*
 * Reads the host's clocks and converts between seconds and calendar fields in local time. The
 * offset in skipped is added to both clocks, so advance_clock moves them together without any
 * waiting.
 */
#include "platform/os/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace os {
namespace {

constexpr int kFirstHostYear = 1900;

std::chrono::milliseconds skipped{0};

}  // namespace

int64_t now() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() + skipped);
}

int64_t ticks() {
    // The steady clock doesn't follow changes to the host's time of day, so a deadline reckoned
    // from it holds.
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch() + skipped;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

void sleep_milliseconds(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void advance_clock(int64_t milliseconds) {
    skipped += std::chrono::milliseconds(milliseconds);
}

LocalTime to_local_time(int64_t time) {
    const std::time_t seconds = time;
    std::tm host{};
    // A time that can't be converted gives the default fields, 1 January 1970.
    if (!::localtime_r(&seconds, &host)) return {};
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {host.tm_year + kFirstHostYear,
            host.tm_mon + 1,
            host.tm_mday,
            host.tm_hour,
            host.tm_min,
            host.tm_sec,
            host.tm_wday,
            host.tm_yday};
}

int64_t from_local_time(const LocalTime& local) {
    std::tm host{};
    host.tm_year = local.year - kFirstHostYear;
    host.tm_mon = local.month - 1;
    host.tm_mday = local.day;
    host.tm_hour = local.hour;
    host.tm_min = local.minute;
    host.tm_sec = local.second;
    // A negative value makes mktime work out for itself whether summer time applies.
    host.tm_isdst = -1;
    return std::mktime(&host);
}

}  // namespace os
