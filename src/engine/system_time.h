#pragma once
// The computer's time zone seen from a local time of the clock: the count of seconds that
// daylight-saving changes do not move, and the offset of local time from UTC.

#include "calendar.h"

#include <cstdint>

namespace orv {

// The computer's local time as seconds since 1970 UTC (by the computer's time zone), for
// intervals that must hold between runs.
std::int64_t unixSeconds(DateTime localTime);

// The computer's offset of local time from UTC at that local time, in hours, daylight
// saving included (the TZ variable or the system's zone).
long double systemUtcOffsetHours(DateTime localTime);

} // namespace orv
