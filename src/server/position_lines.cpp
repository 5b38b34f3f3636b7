/*
 * Formats the lines that other programs read, for a satellite in view, a satellite before its next
 * pass, and the Moon. Each finished line passes through withPoints.
 */
#include "position_lines.h"

#include "data/doppler.h"
#include "engine/numeric.h"

#include <algorithm>

namespace orv::server {

std::string withPoints(std::string line) {
    // Every comma is replaced, including any comma in a satellite name.
    std::replace(line.begin(), line.end(), ',', '.');
    return line;
}

std::string satelliteInViewLine(const std::string& name, long double azimuthDeg, long double elevationDeg,
                                long long dopplerNow) {
    return withPoints(name + " AZ:" + fixedDecimal(azimuthDeg, 1) + " EL:" + fixedDecimal(elevationDeg, 1) +
                      " RR:" + shortestDecimal(data::rangeRateFromDoppler(dopplerNow)) + " AH:Y");
}

std::string satelliteNotInViewLine(const std::string& name, const PassPoint& aos) {
    // The pass point's whole-degree values are written with a fixed ".0" appended, so they keep
    // the one-decimal form of the in-view line.
    return withPoints(name + " AZ:" + std::to_string(aos.azimuthDeg) + ".0" +
                      " EL:" + std::to_string(aos.elevationDeg) + ".0" +
                      " RR:" + shortestDecimal(data::rangeRateFromDoppler(aos.dopplerInt)) + " AH:N");
}

std::string moonLine(const MoonLineFields& fields) {
    // When the Moon is not up, the echo field is this literal zero whatever echoRangeRateKmS
    // holds, while rs is still formatted from its field.
    const std::string echo = fields.up ? fixedDecimal(fields.echoRangeRateKmS, 8) : "0.00000000";
    return withPoints("MOON AZ:" + fixedDecimal(fields.azimuthDeg, 2) +
                      " EL:" + fixedDecimal(fields.elevationDeg, 2) + " RR:" + echo +
                      " RS:" + fixedDecimal(fields.ownRangeRateKmS, 8) + (fields.up ? " AH:Y" : " AH:N"));
}

} // namespace orv::server
