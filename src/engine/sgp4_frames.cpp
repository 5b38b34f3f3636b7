#include "sgp4_frames.h"

#include "paired_math.h"
#include "sgp4_constants.h"

#include <cmath>

namespace orv {

using namespace sgp4_constants;

namespace {

constexpr double julianDate2000 = 2451545.0; // 2000 January 1, 12 h
constexpr double daysPerCentury = 36525.0;
constexpr double earthRotationRadPerS = 7.29211514670698e-5; // with the 1982 expression's rate

} // namespace

// Seconds of sidereal time turned into radians (1/240 turns seconds of time into degrees).
constexpr double secondToRad = pi / 180.0 / 240.0;
constexpr double linearSeconds = 876600.0 * 3600 + 8640184.812866;

double gmst1982Rad(double julianDateUt1) {
    const double tut1 = (julianDateUt1 - julianDate2000) / daysPerCentury;
    const double seconds =
        -6.2e-6 * tut1 * tut1 * tut1 + 0.093104 * tut1 * tut1 + linearSeconds * tut1 + 67310.54841;
    double gmst = std::fmod(seconds * (pi / 180.0) / 240.0, twoPi);
    if (gmst < 0.0) gmst += twoPi;
    return gmst;
}

SiderealClock SiderealClock::startingAt(double julianDateUt1) {
    const double tut1 = (julianDateUt1 - julianDate2000) / daysPerCentury;
    const double secondsPerCentury = -3 * 6.2e-6 * tut1 * tut1 + 2 * 0.093104 * tut1 + linearSeconds;
    return {gmst1982Rad(julianDateUt1), secondsPerCentury / daysPerCentury * secondToRad};
}

EarthFixedState earthFixedOfTurned(const TemeState& turned) {
    const Vec3& r = turned.positionKm;
    const Vec3& v = turned.velocityKmPerS;
    // The frame turns under the satellite: subtract omega x r.
    return {r, {v.x + earthRotationRadPerS * r.y, v.y - earthRotationRadPerS * r.x, v.z}};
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

StationFrame StationFrame::onWgs84(double latitudeRad, double eastLongitudeRad, double heightKm) {
    constexpr double e2 = wgs84Flattening * (2.0 - wgs84Flattening);
    const double sinLat = std::sin(latitudeRad), cosLat = std::cos(latitudeRad);
    StationFrame frame = at(sinLat, cosLat, std::sin(eastLongitudeRad), std::cos(eastLongitudeRad), 0.0);
    // The radius of curvature in the prime vertical.
    const double n = wgs84EquatorialRadiusKm / std::sqrt(1.0 - e2 * sinLat * sinLat);
    const double across = (n + heightKm) * cosLat;
    frame.positionKm = {across * std::cos(eastLongitudeRad), across * std::sin(eastLongitudeRad),
                        (n * (1.0 - e2) + heightKm) * sinLat};
    return frame;
}

double geodeticLatitudeRad(const Vec3& r) {
    constexpr double a = wgs84EquatorialRadiusKm;
    constexpr double b = a * (1.0 - wgs84Flattening);
    constexpr double e2 = wgs84Flattening * (2.0 - wgs84Flattening);
    constexpr double ep2 = e2 / (1.0 - e2);
    const double p = std::hypot(r.x, r.y);
    if (p == 0.0) return r.z < 0.0 ? -pi / 2 : pi / 2;
    // Bowring's formula on the reduced latitude: from the first guess one round leaves
    // 1e-8 rad, a second one the rounding of doubles, from the surface out to the Moon.
    double latitude = std::atan2(r.z, p * (1.0 - e2));
    for (int round = 0; round < 2; ++round) {
        const double reduced = std::atan2((1.0 - wgs84Flattening) * std::sin(latitude), std::cos(latitude));
        const double s = std::sin(reduced), c = std::cos(reduced);
        latitude = std::atan2(r.z + ep2 * b * s * s * s, p - e2 * a * c * c * c);
    }
    return latitude;
}

namespace {

constexpr double degreesPerRadian = 180.0 / pi;

// The point minus the station, its components along up, north and east, and the
// horizontal part (never negative).
struct Topocentric {
    Vec3 d;
    double up, north, east, horizontal;
};

Topocentric topocentricOf(const StationFrame& s, const Vec3& p) {
    Topocentric t;
    t.d = {p.x - s.positionKm.x, p.y - s.positionKm.y, p.z - s.positionKm.z};
    t.up = t.d.x * s.up.x + t.d.y * s.up.y + t.d.z * s.up.z;
    t.north = t.d.x * s.north.x + t.d.y * s.north.y + t.d.z * s.north.z;
    t.east = t.d.x * s.east.x + t.d.y * s.east.y;
    t.horizontal = std::sqrt(t.north * t.north + t.east * t.east);
    return t;
}

// The angles come from arctangents of ratios, without atan2's cases of signs, which cost
// more. The elevation from that of up over the horizontal part (straight overhead the
// ratio is infinite: 90 degrees).
double elevationFrom(const Topocentric& t, double atanOfUpOverHorizontal) {
    if (t.horizontal == 0.0 && t.up == 0.0) return 0.0; // the station itself
    return atanOfUpOverHorizontal * degreesPerRadian;
}

// The azimuth from north through east, 0 <= az < 360, from that of east over north, in the
// half of the circle the sign of north gives.
double azimuthFrom(const Topocentric& t, double atanOfEastOverNorth) {
    double azimuth = t.east > 0.0 ? 90.0 : t.east < 0.0 ? 270.0 : 0.0;
    if (t.north != 0.0) azimuth = atanOfEastOverNorth * degreesPerRadian + (t.north < 0.0 ? 180.0 : 0.0);
    if (azimuth < 0.0) azimuth += 360.0;
    return azimuth < 360.0 ? azimuth : 0.0;
}

} // namespace

double elevationDeg(const StationFrame& station, const Vec3& pointKm) {
    const Topocentric t = topocentricOf(station, pointKm);
    return elevationFrom(t, atanOf(t.up / t.horizontal));
}

LookAngles lookAngles(const StationFrame& s, const Vec3& p) {
    const Topocentric t = topocentricOf(s, p);
    LookAngles seen;
    seen.rangeKm = t.d;
    seen.distanceKm = std::sqrt(t.d.x * t.d.x + t.d.y * t.d.y + t.d.z * t.d.z);
    seen.upKm = t.up;
    seen.northKm = t.north;
    seen.eastKm = t.east;
    const auto [upAngle, eastAngle] = atanOfTwo(t.up / t.horizontal, t.east / t.north);
    seen.elevationDeg = elevationFrom(t, upAngle);
    seen.azimuthDeg = azimuthFrom(t, eastAngle);
    return seen;
}

} // namespace orv
