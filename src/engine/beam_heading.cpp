#include "beam_heading.h"

#include "numeric.h"

#include <cmath>

namespace orv {

namespace {
// The window's own value of pi, kept so headings match those users already know.
constexpr long double beamPi = 3.1415926535L;
} // namespace

BeamHeading beamHeading(long double stationLatDeg, long double stationLonEastDeg, long double placeLatDeg,
                        long double placeLonEastDeg) {
    const long double toRad = beamPi / 180.0L;
    const long double phi1 = stationLatDeg * toRad;
    const long double lambda1 = stationLonEastDeg * toRad;
    const long double phi2 = placeLatDeg * toRad;
    const long double lambda2 = placeLonEastDeg * toRad;

    // Rounding can push the cosine a hair beyond 1 for a place at the station or its antipode.
    const long double cosD =
        std::sin(phi1) * std::sin(phi2) + std::cos(phi1) * std::cos(phi2) * std::cos(lambda2 - lambda1);
    const long double d = std::acos(std::fmax(-1.0L, std::fmin(1.0L, cosD)));
    const long double distanceKm = d * 180.0L * 1.852L * 60.0L / beamPi;
    if (distanceKm < 0.001L) return {0, distanceKm};

    // Haversine-like form of the heading; a station at a pole or a place at the antipode
    // leaves it undefined, and north (0) is taken.
    const long double denominator = 2.0L * std::cos(phi1) * std::sin(d);
    long double q = 0;
    if (std::fabs(denominator) > 1e-15L) q = (std::sin(d + phi1) - std::sin(phi2)) / denominator;
    if (!std::isfinite(q)) q = 0;
    if (q > 1) q = 1;
    long double azimuth = q > 0 ? 2.0L * std::asin(std::sqrt(q)) : 0;
    azimuth = azimuth * 180.0L / beamPi;

    // The difference is not reduced: a place more than half a turn east lies to the west.
    const long double delta = lambda2 - lambda1;
    if ((delta > -beamPi && delta < 0) || delta > beamPi) azimuth = 360.0L - azimuth;
    return {azimuth, distanceKm};
}

int commandedHeading(long double azimuthDeg) {
    const long long rounded = roundToInt(azimuthDeg);
    return static_cast<int>(((rounded % 360) + 360) % 360);
}

int longPathHeading(int headingDeg) {
    return headingDeg >= 180 ? headingDeg - 180 : headingDeg + 180;
}

} // namespace orv
