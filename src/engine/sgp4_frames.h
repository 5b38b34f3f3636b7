#pragma once
// From the TEME frame of SGP4 to the Earth-fixed frame: a rotation by the Greenwich
// mean sidereal time of the 1982 IAU expression, the sidereal time the model is
// defined with (polar motion, a few metres, is left out).

#include "sgp4.h"

namespace orv {

// Julian date of 1949 December 31, 0 h UTC, the origin of the model's epochs.
inline constexpr double julianDate1950 = 2433281.5;

// Greenwich mean sidereal time (IAU 1982) at a UT1 Julian date, in radians, 0 to 2 pi.
double gmst1982Rad(double julianDateUt1);

// The same sidereal time through a run of days after a start: the expression's value at the
// start and its rate there. The terms of second and third order that a straight line leaves
// out stay below 1e-11 rad over a month.
struct SiderealClock {
    double atStartRad = 0;
    double radPerDay = 0;

    static SiderealClock startingAt(double julianDateUt1);
    double angleRad(double daysAfterStart) const { return atStartRad + radPerDay * daysAfterStart; }
};

// Position and velocity in the Earth-fixed frame (x toward longitude 0, z to the north pole).
struct EarthFixedState {
    Vec3 positionKm;
    Vec3 velocityKmPerS; // relative to the rotating Earth
};

// The Earth's rotation with the 1982 expression's rate.
inline constexpr double earthRotationRadPerS = 7.29211514670698e-5;

// From the TEME state turned by the sidereal angle (Sgp4::propagate's frameAngleRad): the
// velocity becomes the one relative to the turning Earth.
inline EarthFixedState earthFixedOfTurned(const TemeState& turned) {
    const Vec3& r = turned.positionKm;
    const Vec3& v = turned.velocityKmPerS;
    // The frame turns under the satellite: subtract omega x r.
    return {r, {v.x + earthRotationRadPerS * r.y, v.y - earthRotationRadPerS * r.x, v.z}};
}

// The WGS-84 ellipsoid, on which maps, GPS receivers and every SGP4 tracker place a station.
inline constexpr double wgs84EquatorialRadiusKm = 6378.137;
inline constexpr double wgs84Flattening = 1.0 / 298.257223563;

// A station in the Earth-fixed frame: its place and its local up, north and east directions.
struct StationFrame {
    Vec3 positionKm;
    Vec3 up, north, east;

    // latitude and east longitude in radians, or their sines and cosines; radiusKm from
    // the Earth's centre along the latitude's direction.
    static StationFrame at(double latitudeRad, double eastLongitudeRad, double radiusKm);
    static StationFrame at(double sinLat, double cosLat, double sinLon, double cosLon, double radiusKm);
    // A geodetic point: latitude and east longitude in radians, heightKm above the ellipsoid;
    // up is the ellipsoid's normal.
    static StationFrame onWgs84(double latitudeRad, double eastLongitudeRad, double heightKm);
};

// The geodetic latitude (radians, -pi/2 to pi/2) of the ellipsoid's point below an
// Earth-fixed point, as maps give the latitude of a sub-satellite point.
double geodeticLatitudeRad(const Vec3& pointKm);

// An Earth-fixed point as the station sees it.
struct LookAngles {
    Vec3 rangeKm; // the point minus the station
    double distanceKm = 0;
    double upKm = 0, northKm = 0, eastKm = 0;
    double elevationDeg = 0; // -90 to 90
    double azimuthDeg = 0;   // 0 <= az < 360, from north through east
};

LookAngles lookAngles(const StationFrame& station, const Vec3& pointKm);
// Its elevation alone, the same value lookAngles gives.
double elevationDeg(const StationFrame& station, const Vec3& pointKm);

} // namespace orv
