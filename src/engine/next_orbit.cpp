#include "next_orbit.h"

#include "orbit_track.h"
#include "pass.h"

namespace orv {

DateTime nextOrbitStart(bool visibleNow, DateTime aosUtc, int lineCount, DateTime nowUtc) {
    return visibleNow ? aosUtc.plusDays(lineCount / 1440.0L) : nowUtc;
}

NextOrbitTrack computeNextOrbit(const ElementSet& elements, const Station& station, DateTime trackStartUtc,
                                OrbitModel model) {
    CalendarTime start = trackStartUtc.civilFields(false);
    NextOrbitTrack track;
    track.trackStart = DateTime::fromCivil(static_cast<int>(start.year), static_cast<int>(start.month),
                                           static_cast<int>(start.day), static_cast<int>(start.hour),
                                           static_cast<int>(start.minute));
    const long double stepDays = 1.0L / 1440;
    const std::unique_ptr<OrbitTrack> orbit = makeOrbitTrack(model, elements, station, start, stepDays);
    for (long double offset = 0; offset < 2 && track.points.size() < maxPassPoints; offset += stepDays) {
        const SatPosition* placed = orbit->positionAt(offset);
        // The track ends where the model can no longer place the satellite.
        if (!placed) break;
        const SatPosition& position = *placed;
        if (position.elevationDeg >= station.minElevationDeg + 0.1L) break;
        track.points.push_back({position.subLatDeg, position.lonWest180(), position.radiusKm * 10});
    }
    return track;
}

} // namespace orv
