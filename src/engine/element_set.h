#pragma once
// The numeric elements of one selected satellite, as cut from its two element lines.

#include <string>

namespace orv {

struct ElementSet {
    std::string name;
    std::string catalogNumber; // 5 characters
    std::string epochText;     // year and day of year as printed (15 characters)
    long double epochYear2 = 0;
    long double epochDayOfYear = 0;
    long double inclinationDeg = 0;
    long double raanDeg = 0;
    long double eccentricity = 0;
    long double argPerigeeDeg = 0;
    long double meanAnomalyDeg = 0;
    long double meanMotionRevPerDay = 0;
    long double decayRevPerDay2 = 0;
    long double bstarPerEarthRadii = 0; // the drag term of the SGP4 model
    long double orbitNumberAtEpoch = 0;
    long double attitudeLatDeg = 0; // antenna attitude from the satellite data file
    long double attitudeLonDeg = 0;
    bool hasAttitude = false;
};

// The lowest mean motion of an orbit around the Earth (beyond it, the Earth's sphere of
// influence ends), in revolutions per day.
inline constexpr long double minimumMeanMotionRevPerDay = 0.01L;

// The built-in elements of the reserved name "MOON".
ElementSet moonElementSet();

} // namespace orv
