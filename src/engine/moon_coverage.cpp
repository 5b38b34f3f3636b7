#include "moon_coverage.h"

#include "numeric.h"

#include <cmath>

namespace orv {

// The distance and bearing are the HF beam heading's spherical triangle (the same pi, the
// same half-angle form of the heading), worked in double with the sines and cosines of
// each row and column taken once: a whole picture is nearly a million pixels.
void projectEmeCoverage(const std::vector<std::uint32_t>& source, int width, int height,
                        long double subLunarLatDeg, long double subLunarLonEastDeg, long double distanceEr,
                        std::vector<std::uint32_t>& target) {
    constexpr double beamPi = 3.1415926535;
    constexpr double toRad = beamPi / 180.0;
    constexpr int half = emeCoverageSize / 2;
    target.resize(static_cast<std::size_t>(emeCoverageSize) * emeCoverageSize);
    if (width <= 0 || height <= 0 || source.size() < static_cast<std::size_t>(width) * height ||
        distanceEr <= 1)
        return;
    const double cosHorizon = 1.0 / static_cast<double>(distanceEr);
    const double phi1 = static_cast<double>(subLunarLatDeg) * toRad;
    const double lambda1 = static_cast<double>(subLunarLonEastDeg) * toRad;
    const double sinPhi1 = std::sin(phi1), cosPhi1 = std::cos(phi1);

    std::vector<double> cosDelta(static_cast<std::size_t>(width));
    std::vector<bool> westward(static_cast<std::size_t>(width));
    for (int c = 0; c < width; ++c) {
        // The difference is not reduced: a place more than half a turn east lies to the west.
        const double delta = (360.0 * c / width - 180.0) * toRad - lambda1;
        cosDelta[static_cast<std::size_t>(c)] = std::cos(delta);
        westward[static_cast<std::size_t>(c)] = (delta > -beamPi && delta < 0) || delta > beamPi;
    }

    for (int r = 0; r < height; ++r) {
        double lat = 90.0 - 180.0 * r / height;
        if (lat == 90.0) lat = 89.9; // the heading is undefined from the pole itself
        const double phi2 = lat * toRad;
        const double sinPhi2 = std::sin(phi2), cosPhi2 = std::cos(phi2);
        for (int c = 0; c < width; ++c) {
            const double cosD = sinPhi1 * sinPhi2 + cosPhi1 * cosPhi2 * cosDelta[static_cast<std::size_t>(c)];
            if (cosD < cosHorizon) continue; // below the Moon's horizon
            const double d = std::acos(std::fmin(1.0, cosD));
            // Bearing beta from the half-angle form: sin^2(beta/2) = q.
            double sinBeta = 0, cosBeta = 1;
            const double denominator = 2.0 * cosPhi1 * std::sin(d);
            if (d >= 1.58e-7 && d <= beamPi / 2 && std::fabs(denominator) > 1e-15) {
                const double q = std::fmin(1.0, (std::sin(d + phi1) - sinPhi2) / denominator);
                if (q > 0) {
                    sinBeta = 2.0 * std::sqrt(q * (1.0 - q));
                    cosBeta = 1.0 - 2.0 * q;
                }
                if (westward[static_cast<std::size_t>(c)]) sinBeta = -sinBeta;
            }
            const long long x = roundToInt(half + half * d * sinBeta / beamPi);
            const long long y = roundToInt(half - half * d * cosBeta / beamPi);
            if (x < 0 || y < 0 || x >= emeCoverageSize || y >= emeCoverageSize) continue;
            target[static_cast<std::size_t>(y) * emeCoverageSize + static_cast<std::size_t>(x)] =
                source[static_cast<std::size_t>(r) * width + static_cast<std::size_t>(c)];
        }
    }
}

} // namespace orv
