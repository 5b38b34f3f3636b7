#pragma once
// The constants of SGP4: the WGS-72 Earth the element sets are fitted with, in the
// model's units (Earth radii, minutes).

#include <cmath>

namespace orv::sgp4_constants {

inline constexpr double pi = 3.14159265358979323846;
inline constexpr double twoPi = 2.0 * pi;

inline constexpr double earthRadiusKm = 6378.135;
inline constexpr double muKm3PerS2 = 398600.8;
inline constexpr double j2 = 0.001082616;
inline constexpr double j3 = -0.00000253881;
inline constexpr double j4 = -0.00000165597;
inline constexpr double j3oj2 = j3 / j2;

// sqrt(mu) in Earth radii^1.5 per minute.
inline const double xke = 60.0 / std::sqrt(earthRadiusKm * earthRadiusKm * earthRadiusKm / muKm3PerS2);

} // namespace orv::sgp4_constants
