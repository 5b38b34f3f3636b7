#include "element_set.h"

namespace orv {

DateTime epochUtc(const ElementSet& elements) {
    return DateTime::fromCivil(elements.epochYear, 1, 1).plusDays(elements.epochDayOfYear - 1);
}

ElementSet moonElementSet() {
    ElementSet moon;
    moon.name = "MOON";
    // The catalogue number is the one of the file's "MOON" set (extractElementSet).
    moon.epochText = "02292.83258022 ";
    moon.setTleEpochYear(2);
    moon.epochDayOfYear = 292.8325802195L;
    moon.inclinationDeg = 25.1909L;
    moon.raanDeg = 11.1617L;
    moon.eccentricity = 0.0572L;
    moon.argPerigeeDeg = 187.2761L;
    moon.meanAnomalyDeg = 171.7374L;
    moon.meanMotionRevPerDay = 0.036600996L;
    moon.decayRevPerDay2 = 0;
    moon.orbitNumberAtEpoch = 0;
    return moon;
}

} // namespace orv
