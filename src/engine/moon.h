#pragma once
// A low-precision lunar theory for EME work: the Moon's mean orbital elements with the
// principal periodic perturbations of longitude, latitude and distance, accurate to a
// few tenths of a degree, and the Moon seen from a station on the Earth's surface.

#include "calendar.h"

#include <optional>
#include <string>

namespace orv {

// A place on the Earth as the Moon computations use it.
struct MoonSite {
    long double latitudeDeg = 0;      // north positive
    long double longitudeEastDeg = 0; // EAST positive
    long double radiusKm = 0;         // distance from the Earth's centre, with the altitude
};

// A site at latitudeDeg, longitudeEastDeg and altitudeM, its radius on the reference ellipsoid.
MoonSite moonSiteAt(long double latitudeDeg, long double longitudeEastDeg, long double altitudeM);

// The centre of a 4-, 6- or 8-character locator's cell (either case), at altitudeM above the
// reference ellipsoid; nullopt unless the locator is valid.
std::optional<MoonSite> moonSiteFromLocator(const std::string& locator, long double altitudeM = 0);

struct MoonPosition {
    long double raDeg = 0;              // geocentric right ascension
    long double decDeg = 0;             // geocentric declination
    long double distanceEr = 0;         // geocentric distance, Earth radii
    long double subLunarLatDeg = 0;     // north positive (= decDeg)
    long double subLunarLonEastDeg = 0; // east positive, -180..180
    long double azimuthDeg = 0;         // topocentric, north 0, east 90
    long double elevationDeg = 0;       // topocentric, with the parallax
    long double slantEr = 0;            // station to Moon, Earth radii
};

// Days since 1999-12-31 00:00 UTC, the epoch of the mean elements.
long double moonEpochDays(DateTime utc);

// The Moon's mean orbital elements d days after the epoch (ecliptic and equinox of date).
struct MoonElements {
    long double ascendingNodeDeg = 0;   // N
    long double inclinationDeg = 0;     // i
    long double perigeeArgumentDeg = 0; // w
    long double semiMajorAxisEr = 0;    // a, Earth radii
    long double eccentricity = 0;       // e
    long double meanAnomalyDeg = 0;     // M
};
MoonElements moonElements(long double d);

// The geocentric Moon at utc (every field but the station's az, el and slant), and the
// Greenwich mean sidereal time at 0 h UT of that day in hours.
struct GeocentricMoon {
    MoonPosition position;
    long double gmst0Hours = 0;
    long double utHours = 0;
};
GeocentricMoon geocentricMoon(DateTime utc);

struct TopocentricMoon {
    long double azimuthDeg = 0;
    long double elevationDeg = 0;
    long double slantEr = 0;
};
// The Moon seen from the site: azimuth, elevation with the parallax, and the slant range
// from the triangle Earth centre - site - Moon (one Earth radius to the site).
TopocentricMoon topocentricMoon(const GeocentricMoon& moon, const MoonSite& site);

// Slant range from the law of sines for a Moon at elevationDeg and distanceEr.
long double slantRangeEr(long double elevationDeg, long double distanceEr);

// The Moon for the site at utc. live: azimuth and elevation rounded to 0.01 degree.
MoonPosition moonPosition(DateTime utc, const MoonSite& site, bool live);

} // namespace orv
