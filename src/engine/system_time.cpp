#include "system_time.h"

#include <ctime>

namespace orv {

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

} // namespace orv
