#pragma once
// The Sun window's own short Sun formula: mean longitude and anomaly with the equation of
// the centre, a fixed obliquity, and the azimuth and elevation for the station.

#include "calendar.h"

namespace orv {

struct SunTrackPosition {
    long double meanLongitudeDeg = 0; // L, 0..360
    long double meanAnomalyDeg = 0;   // M, 0..360
    long double declinationDeg = 0;
    long double subSolarLonWestDeg = 0; // WEST positive, -180..180
    long double azimuthDeg = 0;         // north 0, east 90; rounded to 0.01
    long double elevationDeg = 0;       // rounded to 0.01
};

// Days since 1989-12-31 0 h UT (the astronomers' epoch 1990.0, where the constants hold).
long double sunTrackDays(DateTime utc);

// The Sun for a station at latitudeDeg (north positive) and longitudeWestDeg (WEST
// positive), d days after the epoch.
SunTrackPosition sunTrackPosition(long double d, long double latitudeDeg, long double longitudeWestDeg);

} // namespace orv
