#pragma once
// The map's Sun: the point where the Sun stands at the zenith, and whether a
// satellite sees the Sun (the low-precision model of the eclipse mark).

#include "calendar.h"
#include "map_projection.h"

namespace orv {

// The sub-solar point (latitude, west longitude in degrees) at a local clock time.
GeoPoint SubSolarPoint(DateTime localTime, long double utcOffsetHours);

// True when a satellite at the given sub-satellite point (radians, west positive) and
// geocentric radius (km) is outside the Earth's cylindrical shadow.
bool IsSunlit(long double latRad, long double lonWestRad, long double radiusKm, DateTime localTime,
              long double utcOffsetHours);

} // namespace orv
