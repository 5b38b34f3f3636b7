#include "orbit_drawing.h"

#include "numeric.h"

#include <algorithm>
#include <cmath>

namespace orv {

std::optional<OrbitDrawing> orbitDrawing(const ElementSet& elements, int areaWidth, long double radiusKm,
                                         int phase256) {
    const long double n = elements.meanMotionRevPerDay;
    const long double e = elements.eccentricity;
    if (n == 0 || areaWidth <= 20) return std::nullopt;
    const long double a = std::cbrt(constants::keplerK / (n * n));
    const long double c = a * e;
    const long double b = std::sqrt(a * a - c * c);
    const long double earth = constants::earthRadiusKm;

    OrbitDrawing d;
    d.apogeeKm = roundToInt(a + c - earth);
    d.perigeeKm = roundToInt(a - c - earth);

    const long double w = areaWidth - 20;
    const long double m = w / (2 * a);
    d.ellipseWidth = static_cast<int>(w);
    d.ellipseHeight = static_cast<int>(std::min<long long>(roundToInt(2 * b * m), static_cast<long long>(w)));
    d.earthRadius = earth * m;
    d.earthCentreX = (a - c) * m + 10;
    d.earthCentreY = b * m + 10;

    const long double r = radiusKm;
    d.satelliteAltitudeKm = roundToInt(r - earth);
    // The true anomaly from the radius; on a circle (or at perigee) the phase tells the place.
    long double cosNu = e != 0 ? std::clamp(((1 - e * e) * a / r - 1) / e, -1.0L, 1.0L) : 1;
    if (cosNu == 1) cosNu = std::cos(phase256 * 0.02454369260617026L);
    const long double sinNu = std::sqrt(std::max(0.0L, 1 - cosNu * cosNu));
    d.satelliteX = static_cast<int>(roundToInt((a - c - r * cosNu) * m));
    d.satelliteY = static_cast<int>(roundToInt(phase256 < 128 ? (b - r * sinNu) * m : (b + r * sinNu) * m));

    if (elements.hasAttitude) {
        long double angle = elements.attitudeLonDeg - 180;
        if (angle < 0) angle += 360;
        const long double rad = angle * constants::degToRad;
        d.attitudeEndX = d.satelliteX + 10 + static_cast<int>(roundToInt(15 * std::cos(rad)));
        d.attitudeEndY = d.satelliteY + 10 + static_cast<int>(roundToInt(15 * std::sin(rad)));
    }
    return d;
}

} // namespace orv
