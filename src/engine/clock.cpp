#include "clock.h"

#include <chrono>
#include <ctime>

namespace orv {

DateTime systemLocalTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateTime::fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec + micros / 1e6L);
}

namespace {

std::time_t systemTime(DateTime localTime) {
    int year, month, day, hour, minute, second;
    localTime.civil(year, month, day, hour, minute, second);
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1; // the zone's rule for that date
    return std::mktime(&local);
}

} // namespace

std::int64_t unixSeconds(DateTime localTime) {
    return static_cast<std::int64_t>(systemTime(localTime));
}

long double systemUtcOffsetHours(DateTime localTime) {
    const std::time_t seconds = systemTime(localTime);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<long double>(local.tm_gmtoff) / 3600;
}

DateTime Clock::now() const {
    return fixed_ ? *fixed_ : systemLocalTime();
}

void Clock::advanceSeconds(long double seconds) {
    if (!fixed_) fixed_ = systemLocalTime();
    fixed_ = fixed_->plusDays(seconds / 86400);
}

Clock& Clock::instance() {
    static Clock clock;
    return clock;
}

} // namespace orv
