#include "sun_track.h"

#include "numeric.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {
// The window's own constants, kept as typed so positions match those users know.
constexpr long double pi = 3.1415926535L;
constexpr long double twoPi = 6.283185307L;
constexpr long double k = 2.0L * pi / 360.0L;
constexpr long double tropicalYearDays = 365.242197L;
constexpr long double obliquityDeg = 23.4406L;

long double degrees360(long double radians) {
    long double r = std::fmod(radians / k, 360.0L);
    return r < 0 ? r + 360.0L : r;
}
long double rounded(long double deg) {
    return roundHalfEven(deg * 100.0L) / 100.0L;
}
} // namespace

long double sunTrackDays(DateTime utc) {
    // The constants hold at 1990.0 = 1989 December 31, 0 h UT; counting from January 1
    // would put the Sun a day late (about a degree along its path).
    static const DateTime epoch = DateTime::fromCivil(1989, 12, 31);
    return utc.days - epoch.days;
}

SunTrackPosition sunTrackPosition(long double d, long double latitudeDeg, long double longitudeWestDeg) {
    const long double theta = (twoPi / tropicalYearDays + twoPi) * d + 99.4033L * k;
    const long double L = d * twoPi / tropicalYearDays + 99.4033L * k + pi;
    const long double M = (0.98560027L * d + 356.6349L) * k;
    const long double lambda = L + 0.03343L * std::sin(M) + 0.00034L * std::sin(2 * M);
    const long double eps = obliquityDeg * k;

    const long double sinDec = std::sin(lambda) * std::sin(eps);
    const long double dec = std::asin(sinDec);
    const long double x =
        std::cos(lambda) * std::cos(theta) + std::sin(lambda) * std::cos(eps) * std::sin(theta);
    const long double y =
        std::cos(lambda) * std::sin(theta) - std::sin(lambda) * std::cos(eps) * std::cos(theta);
    const long double sunLonWestDeg = std::atan2(y, x) / k;

    const long double phi = latitudeDeg * k;
    const long double hourAngle = (longitudeWestDeg - sunLonWestDeg) * k;
    const long double sinEl =
        std::cos(hourAngle) * std::cos(dec) * std::cos(phi) + std::sin(dec) * std::sin(phi);
    const long double el = std::asin(std::clamp(sinEl, -1.0L, 1.0L));
    // Rounding can push the cosine a hair beyond 1 with the Sun due north or south.
    const long double cosAz = (sinDec - std::sin(phi) * std::sin(el)) / (std::cos(phi) * std::cos(el));
    long double az = std::acos(std::clamp(cosAz, -1.0L, 1.0L)) / k;
    if (std::cos(dec) * std::sin(hourAngle) / std::cos(el) < 0) az = 360.0L - az;

    SunTrackPosition p;
    p.meanLongitudeDeg = degrees360(L);
    p.meanAnomalyDeg = degrees360(M);
    p.declinationDeg = dec / k;
    p.subSolarLonWestDeg = sunLonWestDeg;
    p.azimuthDeg = rounded(az);
    p.elevationDeg = rounded(el / k);
    return p;
}

} // namespace orv
