#pragma once
// Circles on the map's overlay frame: the footprint of a satellite (the ground that
// sees it at elevation 0), the day/night boundary, and the night side, with the rules
// that keep a stroke from crossing the map where a circle leaves one side edge and
// comes back at the other.

#include "map_projection.h"

#include <vector>

namespace orv {

using OverlayPath = std::vector<PixelPoint>;

// The horizon circle seen from a point at radiusKm from the Earth's centre above
// (latDeg, lonWestDeg): 361 overlay points, one per degree, closed.
OverlayPath CoverageCircle(long double latDeg, long double lonWestDeg, long double radiusKm,
                           int centreOffset);

// The great circle 90 degrees from the sub-solar point, closed.
OverlayPath dayNightCircle(GeoPoint subSolar, int centreOffset);

// A path as strokes: repeated points are dropped, and a horizontal jump of jumpLimit
// pixels or more starts a new stroke (a move, not a line across the map).
inline constexpr int circleJumpLimit = 180;
std::vector<OverlayPath> strokeSegments(const OverlayPath& path, int jumpLimit = circleJumpLimit);

// The day/night boundary as strokes: where it leaves one side edge it is carried along
// that edge and continues from the other, so that it bounds the night side.
std::vector<OverlayPath> dayNightStrokes(const OverlayPath& circle);

// The night side as a polygon on the overlay frame (its upper or lower edge runs along
// the boundary, one vertex per column edge; the rest follows the frame's border).
struct PlanePoint {
    long double x = 0, y = 0;
};
std::vector<PlanePoint> nightPolygon(GeoPoint subSolar, int centreOffset);

// True when the ground point has the Sun below its horizon.
bool inNight(GeoPoint ground, GeoPoint subSolar);

} // namespace orv
