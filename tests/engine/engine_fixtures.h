#pragma once
// Element sets and stations shared by the engine tests.

#include "engine/element_set.h"
#include "engine/station.h"

namespace orv::test {

// ISS (ZARYA) of January 2018, as printed in the sample element file.
inline ElementSet iss2018() {
    ElementSet e;
    e.name = "ISS (ZARYA)";
    e.catalogNumber = 25544;
    e.setTleEpochYear(18);
    e.epochDayOfYear = 20.89808844L;
    e.inclinationDeg = 51.6424L;
    e.raanDeg = 32.9776L;
    e.eccentricity = 0.0003646L;
    e.argPerigeeDeg = 28.7227L;
    e.meanAnomalyDeg = 39.5332L;
    e.meanMotionRevPerDay = 15.54190080L;
    e.decayRevPerDay2 = 0.00002078L;
    e.orbitNumberAtEpoch = 9561;
    return e;
}

// JN18CU, Paris.
inline Station paris() {
    Station s;
    s.latitudeDeg = 48.854L;
    s.longitudeWestDeg = -2.208L;
    return s;
}

inline constexpr long double minute = 1.0L / 1440;

} // namespace orv::test
