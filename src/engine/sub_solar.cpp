#include "sub_solar.h"

#include "numeric.h"
#include "sun.h"

#include <algorithm>
#include <cmath>

namespace orv {

GeoPoint SubSolarPoint(DateTime localTime, long double utcOffsetHours) {
    const SunState sun = sunVisibility(0, 0, 0, localTime, utcOffsetHours);
    GeoPoint point;
    point.latDeg = std::asin(std::clamp(sun.sunZ, -1.0L, 1.0L)) / constants::degToRad;
    point.lonWestDeg = std::atan2(sun.sunY, sun.sunX) / constants::degToRad;
    return point;
}

bool IsSunlit(long double latRad, long double lonWestRad, long double radiusKm, DateTime localTime,
              long double utcOffsetHours) {
    return sunVisibility(radiusKm - constants::earthRadiusKm, lonWestRad, latRad, localTime, utcOffsetHours)
        .sunlit;
}

} // namespace orv
