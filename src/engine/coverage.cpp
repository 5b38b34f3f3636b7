#include "coverage.h"

#include "numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orv {

namespace {

constexpr long double mapPi = 3.1415926535L;
constexpr long double radPerDeg = constants::degToRad;

OverlayPath horizonCircle(long double latRad, long double lonWestRad, long double z0, long double rho,
                          int centreOffset) {
    const long double R = constants::earthRadiusKm;
    const long double sinLat = std::sin(latRad), cosLat = std::cos(latRad);
    const long double sinLon = std::sin(lonWestRad), cosLon = std::cos(lonWestRad);
    OverlayPath path;
    path.reserve(361);
    for (int degree = 0; degree <= 360; ++degree) {
        const long double t = (degree % 360) * mapPi / 180;
        const long double X = rho * std::cos(t), Y = rho * std::sin(t);
        const long double A = z0 * cosLat - X * sinLat;
        const long double Z = z0 * sinLat + X * cosLat;
        const long double lat = std::asin(std::clamp(Z / R, -1.0L, 1.0L));
        const long double lonWest = std::atan2(A * sinLon + Y * cosLon, A * cosLon - Y * sinLon);
        path.push_back(ProjectOverlay(lat * 180 / mapPi, lonWest * 180 / mapPi, centreOffset));
    }
    return path;
}

} // namespace

OverlayPath CoverageCircle(long double latDeg, long double lonWestDeg, long double radiusKm,
                           int centreOffset) {
    const long double R = constants::earthRadiusKm;
    if (!(radiusKm > R)) return {};
    const long double z0 = R * R / radiusKm;
    const long double rho = R * std::sqrt(radiusKm * radiusKm - R * R) / radiusKm;
    return horizonCircle(latDeg * radPerDeg, lonWestDeg * radPerDeg, z0, rho, centreOffset);
}

OverlayPath dayNightCircle(GeoPoint subSolar, int centreOffset) {
    return horizonCircle(subSolar.latDeg * radPerDeg, subSolar.lonWestDeg * radPerDeg, 0,
                         constants::earthRadiusKm, centreOffset);
}

std::vector<OverlayPath> strokeSegments(const OverlayPath& path, int jumpLimit) {
    std::vector<OverlayPath> strokes;
    for (std::size_t k = 0; k < path.size(); ++k) {
        if (k > 0 && path[k] == path[k - 1]) continue;
        if (k == 0 || std::abs(path[k].x - path[k - 1].x) >= jumpLimit) strokes.emplace_back();
        strokes.back().push_back(path[k]);
    }
    return strokes;
}

std::vector<OverlayPath> dayNightStrokes(const OverlayPath& circle) {
    constexpr int sideJump = 499;
    std::vector<OverlayPath> strokes;
    for (std::size_t k = 0; k < circle.size(); ++k) {
        const PixelPoint point = circle[k];
        if (k == 0) {
            strokes.push_back({point});
            continue;
        }
        const PixelPoint previous = circle[k - 1];
        if (point == previous) continue;
        if (std::abs(point.x - previous.x) > sideJump) {
            const bool fromLeft = previous.x < 601;
            strokes.back().push_back({fromLeft ? 0 : overlayWidth - 1, point.y});
            strokes.push_back({{fromLeft ? overlayWidth - 1 : 0, point.y}});
        }
        strokes.back().push_back(point);
    }
    return strokes;
}

bool inNight(GeoPoint ground, GeoPoint subSolar) {
    const long double d = subSolar.latDeg * radPerDeg, phi = ground.latDeg * radPerDeg;
    const long double dl = (ground.lonWestDeg - subSolar.lonWestDeg) * radPerDeg;
    return std::sin(d) * std::sin(phi) + std::cos(d) * std::cos(phi) * std::cos(dl) < 0;
}

std::vector<PlanePoint> nightPolygon(GeoPoint subSolar, int centreOffset) {
    // On each meridian the night begins at the latitude where the Sun's zenith angle is
    // 90 degrees: tan(lat) = -cos(dLon) / tan(declination). With the Sun north of the
    // equator the night lies south of that latitude, and the other way round.
    const long double declination = subSolar.latDeg * radPerDeg;
    const bool nightSouth = declination >= 0;
    const long double tanDeclination =
        std::fabs(declination) < 1e-9L ? (nightSouth ? 1e-9L : -1e-9L) : std::tan(declination);
    std::vector<PlanePoint> polygon;
    polygon.reserve(overlayWidth + 3);
    for (int x = 0; x <= overlayWidth; ++x) {
        // The overlay column edge x, back in the unshifted frame.
        const int unshifted = ((x - 2 * centreOffset) % overlayWidth + overlayWidth) % overlayWidth;
        const long double lonWest = 180 - unshifted * 360.0L / overlayWidth;
        const long double dl = (lonWest - subSolar.lonWestDeg) * radPerDeg;
        const long double boundaryLat = std::atan(-std::cos(dl) / tanDeclination) / radPerDeg;
        polygon.push_back({static_cast<long double>(x), 300 - boundaryLat * overlayHeight / 180});
    }
    const long double border = nightSouth ? overlayHeight : 0;
    polygon.push_back({static_cast<long double>(overlayWidth), border});
    polygon.push_back({0, border});
    return polygon;
}

} // namespace orv
