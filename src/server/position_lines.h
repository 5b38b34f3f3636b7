#pragma once
// The position lines other programs read: ASCII, a point as the decimal separator
// whatever the locale.

#include "engine/pass.h"

#include <string>

namespace orv::server {

// name + " AZ:" + az + " EL:" + el + " RR:" + rr + " AH:Y". Azimuth and elevation are the
// rotator target of this second (already to the tenth); dopplerNow is the shift of a
// 1000 MHz carrier in hertz, reported as the range rate in km/s.
std::string satelliteInViewLine(const std::string& name, long double azimuthDeg, long double elevationDeg,
                                long long dopplerNow);

// The same line for the first point of the next pass, in whole degrees, with "AH:N".
std::string satelliteNotInViewLine(const std::string& name, const PassPoint& aos);

// The Moon window's line. Up: azimuth and elevation with two decimals, the echo range
// rate rr and the station's own rs (km/s, eight decimals). Not up: the next rise's
// azimuth and elevation, " RR:0.00000000" and "AH:N".
struct MoonLineFields {
    long double azimuthDeg = 0;
    long double elevationDeg = 0;
    long double echoRangeRateKmS = 0;
    long double ownRangeRateKmS = 0;
    bool up = false;
};
std::string moonLine(const MoonLineFields& fields);

// A finished line never carries a decimal comma.
std::string withPoints(std::string line);

} // namespace orv::server
