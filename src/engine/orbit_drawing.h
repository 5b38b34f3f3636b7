#pragma once
// The geometry of the orbit window: the ellipse of the orbit with the Earth at its
// focus, the apogee and perigee heights, and the satellite's place, in pixels.

#include "element_set.h"

#include <optional>

namespace orv {

struct OrbitDrawing {
    long long apogeeKm = 0; // above the equatorial radius
    long long perigeeKm = 0;
    // Ellipse bounding box, perigee at the left end.
    int ellipseLeft = 10, ellipseTop = 10, ellipseWidth = 0, ellipseHeight = 0;
    // The Earth: centre and radius in pixels.
    long double earthCentreX = 0, earthCentreY = 0, earthRadius = 0;
    // The satellite's 6-pixel disc: top-left corner.
    int satelliteX = 0, satelliteY = 0;
    long long satelliteAltitudeKm = 0;
    // The antenna direction line, when the element set has an attitude.
    std::optional<int> attitudeEndX, attitudeEndY;
};

// areaWidth is the drawing area's width in pixels; radiusKm and phase256 locate the
// satellite (its live point, or the first point of its next pass). nullopt when the
// mean motion is 0.
std::optional<OrbitDrawing> orbitDrawing(const ElementSet& elements, int areaWidth, long double radiusKm,
                                         int phase256);

} // namespace orv
