#pragma once
// A low-precision Sun for the eclipse mark: is the Sun above a satellite's own horizon?

#include "calendar.h"

namespace orv {

struct SunState {
    long double sunX = 0, sunY = 0, sunZ = 0; // unit vector, Earth-fixed, y axis toward the WEST
    bool sunlit = false;
};

// Sun direction at localTime (a local date-time; utcOffsetHours turns it into UTC) and
// whether a satellite at altitudeKm above (lonWestRad, latRad) sees it.
SunState sunVisibility(long double altitudeKm, long double lonWestRad, long double latRad, DateTime localTime,
                       long double utcOffsetHours);

} // namespace orv
