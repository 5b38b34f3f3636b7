#pragma once
// The ground track of the explorer's satellite from now (or from the end of the
// pass in view) until it next rises, for the map.

#include "calendar.h"
#include "element_set.h"
#include "orbit_track.h"
#include "station.h"

#include <vector>

namespace orv {

struct TrackPoint {
    long double latDeg = 0;          // geocentric sub-satellite latitude
    long double lonWest180 = 0;      // west positive, -180 < lon <= 180
    long double radiusKmTimes10 = 0; // distance from the Earth's centre, not the altitude
};

struct NextOrbitTrack {
    DateTime trackStart;            // UTC of the first point
    std::vector<TrackPoint> points; // one per minute; empty: the satellite rises at once
};

// The track from trackStartUtc (seconds dropped), minute by minute for at most 48 hours,
// ending before the first minute at which the satellite stands 0.1 degree above the
// station's minimum elevation, or where the model can no longer place the satellite.
NextOrbitTrack computeNextOrbit(const ElementSet& elements, const Station& station, DateTime trackStartUtc,
                                OrbitModel model = OrbitModel::BuiltIn);

// Where the track starts: one minute after the listing's last line when the satellite is
// visible now, else now (UTC).
DateTime nextOrbitStart(bool visibleNow, DateTime aosUtc, int lineCount, DateTime nowUtc);

} // namespace orv
