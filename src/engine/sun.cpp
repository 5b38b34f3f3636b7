#include "sun.h"

#include "numeric.h"

#include <algorithm>
#include <cmath>

namespace orv {

SunState sunVisibility(long double altitudeKm, long double lonWestRad, long double latRad, DateTime localTime,
                       long double utcOffsetHours) {
    constexpr long double obliquityDeg = 23.4406L;
    constexpr long double twoPi = 6.283185307L;
    constexpr long double tropicalYear = 365.242197L;
    constexpr long double pi = 3.1415926535L;
    const long double degToRad = constants::degToRad;

    // The constants below hold at the astronomers' epoch 1990.0, which is 1989 December 31,
    // 0 h UT; counting from January 1 put the Sun a day late (0.4 degree in declination).
    const DateTime reference = DateTime::fromCivil(1989, 12, 31);
    const long double t = localTime.days - (reference.days + utcOffsetHours / 24);

    const long double g0 = 99.4033L * degToRad;
    const long double gha = (twoPi / tropicalYear + twoPi) * t + g0;
    const long double mrse = twoPi * t / tropicalYear + g0 + pi;
    const long double mas = (0.98560027L * t + 356.6349L) * degToRad;
    const long double tas = mrse + 0.03343L * std::sin(mas) + 0.00034L * std::sin(2 * mas);

    const long double c = std::cos(tas), s = std::sin(tas);
    const long double eps = obliquityDeg * degToRad;
    SunState sun;
    sun.sunX = c * std::cos(-gha) - s * std::cos(eps) * std::sin(-gha);
    sun.sunY = -c * std::sin(-gha) - s * std::cos(eps) * std::cos(-gha);
    sun.sunZ = s * std::sin(eps);

    const long double dec = std::asin(std::clamp(sun.sunZ, -1.0L, 1.0L));
    const long double sunLonWest = std::atan2(sun.sunY, sun.sunX);
    const long double cosJ = std::sin(dec) * std::sin(latRad) +
                             std::cos(dec) * std::cos(latRad) * std::cos(lonWestRad - sunLonWest);
    const long double j = std::acos(std::clamp(cosJ, -1.0L, 1.0L));
    const long double horizon = std::acos(
        std::clamp(constants::earthRadiusKm / (altitudeKm + constants::earthRadiusKm), -1.0L, 1.0L));
    sun.sunlit = j <= horizon + pi / 2;
    return sun;
}

} // namespace orv
