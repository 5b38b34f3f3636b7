#include "next_orbit.h"

#include "pass.h"
#include "propagator.h"

namespace orv {

DateTime nextOrbitStart(bool visibleNow, DateTime aosUtc, int lineCount, DateTime nowUtc) {
    return visibleNow ? aosUtc.plusDays(lineCount / 1440.0L) : nowUtc;
}

NextOrbitTrack computeNextOrbit(const ElementSet& elements, const Station& station, DateTime trackStartUtc) {
    int year, month, day, hour, minute, second;
    trackStartUtc.civil(year, month, day, hour, minute, second);
    CalendarTime start;
    start.year = year;
    start.month = month;
    start.day = day;
    start.hour = hour;
    start.minute = minute;

    NextOrbitTrack track;
    track.trackStart = DateTime::fromCivil(year, month, day, hour, minute);
    Propagator propagator;
    const long double stepDays = 1.0L / 1440;
    propagator.setup(elements, station, start, stepDays);
    for (long double offset = 0; offset < 2 && track.points.size() < maxPassPoints; offset += stepDays) {
        const SatPosition& position = propagator.Calcul_position(offset);
        if (position.elevationDeg >= station.minElevationDeg + 0.1L) break;
        track.points.push_back({position.subLatDeg, position.lonWest180(), position.radiusKm * 10});
    }
    return track;
}

} // namespace orv
