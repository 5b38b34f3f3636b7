#include "sgp4_frames.h"

#include "sgp4_constants.h"

#include <cmath>

namespace orv {

using namespace sgp4_constants;

namespace {

constexpr double julianDate2000 = 2451545.0; // 2000 January 1, 12 h
constexpr double daysPerCentury = 36525.0;
constexpr double earthRotationRadPerS = 7.29211514670698e-5; // with the 1982 expression's rate

} // namespace

double gmst1982Rad(double julianDateUt1) {
    const double tut1 = (julianDateUt1 - julianDate2000) / daysPerCentury;
    // Seconds of sidereal time; 1/240 turns seconds of time into degrees.
    const double seconds = -6.2e-6 * tut1 * tut1 * tut1 + 0.093104 * tut1 * tut1 +
                           (876600.0 * 3600 + 8640184.812866) * tut1 + 67310.54841;
    double gmst = std::fmod(seconds * (pi / 180.0) / 240.0, twoPi);
    if (gmst < 0.0) gmst += twoPi;
    return gmst;
}

EarthFixedState temeToEarthFixed(const TemeState& teme, double gmstRad) {
    const double c = std::cos(gmstRad), s = std::sin(gmstRad);
    const Vec3& r = teme.positionKm;
    const Vec3& v = teme.velocityKmPerS;
    EarthFixedState fixed;
    fixed.positionKm = {c * r.x + s * r.y, -s * r.x + c * r.y, r.z};
    // The frame turns under the satellite: subtract omega x r.
    fixed.velocityKmPerS = {c * v.x + s * v.y + earthRotationRadPerS * fixed.positionKm.y,
                            -s * v.x + c * v.y - earthRotationRadPerS * fixed.positionKm.x, v.z};
    return fixed;
}

StationFrame StationFrame::at(double latitudeRad, double eastLongitudeRad, double radiusKm) {
    return at(std::sin(latitudeRad), std::cos(latitudeRad), std::sin(eastLongitudeRad),
              std::cos(eastLongitudeRad), radiusKm);
}

StationFrame StationFrame::at(double sinLat, double cosLat, double sinLon, double cosLon, double radiusKm) {
    StationFrame frame;
    frame.up = {cosLat * cosLon, cosLat * sinLon, sinLat};
    frame.north = {-sinLat * cosLon, -sinLat * sinLon, cosLat};
    frame.east = {-sinLon, cosLon, 0.0};
    frame.positionKm = {radiusKm * frame.up.x, radiusKm * frame.up.y, radiusKm * frame.up.z};
    return frame;
}

LookAngles lookAngles(const StationFrame& s, const Vec3& p) {
    constexpr double degree = pi / 180.0;
    LookAngles seen;
    const Vec3 d{p.x - s.positionKm.x, p.y - s.positionKm.y, p.z - s.positionKm.z};
    seen.rangeKm = d;
    seen.distanceKm = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    seen.upKm = d.x * s.up.x + d.y * s.up.y + d.z * s.up.z;
    seen.northKm = d.x * s.north.x + d.y * s.north.y + d.z * s.north.z;
    seen.eastKm = d.x * s.east.x + d.y * s.east.y;
    seen.elevationDeg =
        std::atan2(seen.upKm, std::sqrt(seen.northKm * seen.northKm + seen.eastKm * seen.eastKm)) / degree;
    double azimuth = std::atan2(seen.eastKm, seen.northKm) / degree;
    if (azimuth < 0.0) azimuth += 360.0;
    seen.azimuthDeg = azimuth < 360.0 ? azimuth : 0.0;
    return seen;
}

} // namespace orv
