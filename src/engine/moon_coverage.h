#pragma once
// The part of the Earth that sees the Moon, as an azimuthal equidistant picture centred
// on the sub-lunar point: every pixel of an equirectangular world picture within the
// Moon's horizon is carried to its distance and bearing from that point.

#include <cstdint>
#include <vector>

namespace orv {

inline constexpr int emeCoverageSize = 301; // pixels; the antipode would lie on the rim (radius 150)

// source: width x height pixels, row 0 at 90 N, column 0 at 180 W. target: emeCoverageSize
// squared pixels, row by row, left as it was where nothing lands.
void projectEmeCoverage(const std::vector<std::uint32_t>& source, int width, int height,
                        long double subLunarLatDeg, long double subLunarLonEastDeg, long double distanceEr,
                        std::vector<std::uint32_t>& target);

} // namespace orv
