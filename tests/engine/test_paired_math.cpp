// Two angles at once give what the scalar functions give, lane by lane, within the vector
// library's few ulp, over the ranges SGP4 and the look angles use them.
#include "engine/paired_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orv;

namespace {

// A few ulp of 1: the functions' values are at most 1 in size.
constexpr double tolerance = 8 * std::numeric_limits<double>::epsilon();

TEST(PairedMath, SinesAndCosinesMatchTheScalarOnesLaneByLane) {
    // Small angles, whole turns past the first, the secular angles of an old element set.
    const double angles[] = {0.0, 1e-9, -0.3, 1.5707963267948966, 3.2, -7.0, 123.456, -4321.0, 98765.4321};
    for (const double a : angles)
        for (const double b : {0.7, -250.0, a * 3}) {
            const auto pair = sinCosOfTwo(a, b);
            EXPECT_NEAR(pair[0].sin, std::sin(a), tolerance) << a;
            EXPECT_NEAR(pair[0].cos, std::cos(a), tolerance) << a;
            EXPECT_NEAR(pair[1].sin, std::sin(b), tolerance) << b;
            EXPECT_NEAR(pair[1].cos, std::cos(b), tolerance) << b;
        }
}

TEST(PairedMath, ArctangentsMatchTheScalarOnesAndReachTheirLimits) {
    const double ratios[] = {0.0, -1e-12, 0.5, -1.0, 3.7, -1e6, 1e300};
    for (const double a : ratios)
        for (const double b : {0.25, -2.0, a / 3}) {
            const auto pair = atanOfTwo(a, b);
            EXPECT_NEAR(pair[0], std::atan(a), tolerance) << a;
            EXPECT_NEAR(pair[1], std::atan(b), tolerance) << b;
        }
    // Straight overhead the elevation's ratio is infinite; due east or west, the azimuth's.
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const auto limits = atanOfTwo(infinity, -infinity);
    EXPECT_NEAR(limits[0], std::acos(0.0), tolerance);
    EXPECT_NEAR(limits[1], -std::acos(0.0), tolerance);
    // One angle alone is the one of a pair, whatever the other lane holds.
    for (const double other : {0.0, 1.0, infinity, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(atanOf(0.61), atanOfTwo(0.61, other)[0]);
}

} // namespace
