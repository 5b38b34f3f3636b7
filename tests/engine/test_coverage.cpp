#include "engine/coverage.h"
#include "engine/numeric.h"
#include "engine/sub_solar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace orv;

namespace {

constexpr long double orbit400Km = constants::earthRadiusKm + 400;
// The footprint's angular radius for 400 km, in overlay pixels (600 per 180 degrees).
const double footprintPixels = std::acos(6378.137 / 6778.137) * 180 / M_PI * 600 / 180;

int minY(const OverlayPath& p) {
    return std::min_element(p.begin(), p.end(), [](auto a, auto b) { return a.y < b.y; })->y;
}
int maxY(const OverlayPath& p) {
    return std::max_element(p.begin(), p.end(), [](auto a, auto b) { return a.y < b.y; })->y;
}

void expectNoLineAcross(const std::vector<OverlayPath>& strokes) {
    for (const OverlayPath& stroke : strokes)
        for (std::size_t k = 1; k < stroke.size(); ++k)
            EXPECT_LT(std::abs(stroke[k].x - stroke[k - 1].x), circleJumpLimit);
}

} // namespace

TEST(Coverage, FootprintRadiusAtThreeLatitudes) {
    EXPECT_NEAR(footprintPixels, 65.94, 0.01);
    // Over the equator and at 48 N the circle reaches the footprint radius north and south.
    for (long double lat : {0.0L, 48.0L}) {
        SCOPED_TRACE(static_cast<double>(lat));
        const OverlayPath circle = CoverageCircle(lat, 0, orbit400Km, centredOn0);
        ASSERT_EQ(circle.size(), 361u);
        EXPECT_EQ(circle.front(), circle.back());
        const double centreY = 300 - static_cast<double>(lat) * 600 / 180;
        EXPECT_NEAR(centreY - minY(circle), footprintPixels, 1.0);
        EXPECT_NEAR(maxY(circle) - centreY, footprintPixels, 1.0);
        EXPECT_EQ(strokeSegments(circle).size(), 1u);
    }
    // At 80 N the footprint holds the pole: it reaches down to 80 - 19.8 degrees, spans the
    // whole width, and its strokes jump at the side edges instead of crossing the map.
    const OverlayPath polar = CoverageCircle(80, 0, orbit400Km, centredOn0);
    EXPECT_NEAR(maxY(polar) - (300 - 80.0 * 600 / 180), footprintPixels, 1.0);
    const auto [left, right] =
        std::minmax_element(polar.begin(), polar.end(), [](auto a, auto b) { return a.x < b.x; });
    EXPECT_LE(left->x, 6);
    EXPECT_GE(right->x, 1193);
    const auto strokes = strokeSegments(polar);
    EXPECT_GE(strokes.size(), 2u);
    expectNoLineAcross(strokes);
}

TEST(Coverage, CircleOverTheDateLineIsTwoArcs) {
    for (int centre : {centredOn0, centredOn180}) {
        SCOPED_TRACE(centre);
        const OverlayPath circle = CoverageCircle(10, 180, orbit400Km, centre);
        const auto strokes = strokeSegments(circle);
        expectNoLineAcross(strokes);
        if (centre == centredOn180) {
            // In the middle of the 180 map: one whole circle.
            EXPECT_EQ(strokes.size(), 1u);
            continue;
        }
        // The first and last strokes are the same arc (the path starts in it): two arcs.
        int leftPoints = 0, rightPoints = 0;
        for (const OverlayPath& stroke : strokes) {
            const bool onLeft = stroke.front().x < 600;
            for (PixelPoint p : stroke) {
                EXPECT_EQ(p.x < 600, onLeft);
                (onLeft ? leftPoints : rightPoints)++;
                EXPECT_TRUE(p.x <= 70 || p.x >= 1130) << p.x;
            }
        }
        EXPECT_GT(leftPoints, 100);
        EXPECT_GT(rightPoints, 100);
        EXPECT_LE(strokes.size(), 3u);
    }
    // Repeated points are dropped.
    const auto strokes = strokeSegments({{1, 1}, {1, 1}, {2, 1}, {300, 1}, {301, 1}});
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].size(), 2u);
    EXPECT_EQ(strokes[1].size(), 2u);
    EXPECT_TRUE(CoverageCircle(0, 0, constants::earthRadiusKm, 0).empty());
}

TEST(SubSolar, PointAtEquinoxAndSolsticesWithinAPixel) {
    // Reference points from the NOAA solar calculator's formulas, UTC instants given on a
    // local clock two hours ahead.
    struct Case {
        DateTime utc;
        double lat, lonW;
    };
    const Case cases[] = {
        {DateTime::fromCivil(2024, 3, 20, 3, 6), 0.0005, -135.350},
        {DateTime::fromCivil(2024, 6, 20, 20, 51), 23.4386, 132.303},
        {DateTime::fromCivil(2024, 12, 21, 9, 21), -23.4386, -39.317},
        {DateTime::fromCivil(2026, 12, 12, 12, 0), -23.0953, 1.571},
    };
    for (const Case& c : cases) {
        const GeoPoint sun = SubSolarPoint(c.utc.plusDays(2.0L / 24), 2);
        // An overlay pixel is 0.3 degree.
        EXPECT_NEAR(static_cast<double>(sun.latDeg), c.lat, 0.3);
        EXPECT_NEAR(static_cast<double>(sun.lonWestDeg), c.lonW, 0.3);
        EXPECT_LE(
            std::abs(ProjectOverlay(sun.latDeg, sun.lonWestDeg, 0).x - ProjectOverlay(c.lat, c.lonW, 0).x),
            1);
        EXPECT_LE(
            std::abs(ProjectOverlay(sun.latDeg, sun.lonWestDeg, 0).y - ProjectOverlay(c.lat, c.lonW, 0).y),
            1);
    }
}

TEST(SubSolar, SunlitTestFollowsTheShadowCylinder) {
    const DateTime noonUtc = DateTime::fromCivil(2024, 3, 20, 12, 7);
    const long double deg = constants::degToRad;
    // Over the sub-solar point (near Greenwich at noon) and over the night side's middle.
    EXPECT_TRUE(IsSunlit(0, 0, orbit400Km, noonUtc, 0));
    EXPECT_FALSE(IsSunlit(0, 180 * deg, orbit400Km, noonUtc, 0));
    // Just past the terminator a 400 km satellite still sees the Sun; far past it, not.
    EXPECT_TRUE(IsSunlit(0, 105 * deg, orbit400Km, noonUtc, 0));
    EXPECT_FALSE(IsSunlit(0, 115 * deg, orbit400Km, noonUtc, 0));
}

TEST(DayNight, BoundaryAndNightAtEquinoxAndSolstice) {
    // June solstice: polar night on the south pole, midnight sun on the north pole.
    const GeoPoint june = SubSolarPoint(DateTime::fromCivil(2024, 6, 20, 20, 51), 0);
    for (int centre : {centredOn0, centredOn180}) {
        const std::vector<PlanePoint> polygon = nightPolygon(june, centre);
        ASSERT_EQ(polygon.size(), static_cast<std::size_t>(overlayWidth + 3));
        EXPECT_EQ(polygon.back().y, overlayHeight);
        for (int x = 0; x <= overlayWidth; x += 100) {
            // The boundary stays within the polar circles.
            EXPECT_GE(polygon[x].y, 300 - 66.6 * 600 / 180 - 1);
            EXPECT_LE(polygon[x].y, 300 + 66.6 * 600 / 180 + 1);
        }
    }
    EXPECT_TRUE(inNight({-89, 0}, june));
    EXPECT_FALSE(inNight({89, 0}, june));
    // December: the other way round.
    const GeoPoint december = SubSolarPoint(DateTime::fromCivil(2024, 12, 21, 9, 21), 0);
    EXPECT_TRUE(inNight({89, 0}, december));
    EXPECT_EQ(nightPolygon(december, 0).back().y, 0);

    // Equinox: the boundary is nearly two meridians 90 degrees from the Sun, and its strokes
    // carry along the side edges rather than across the map.
    const GeoPoint equinox = SubSolarPoint(DateTime::fromCivil(2024, 3, 20, 3, 6), 0);
    const OverlayPath circle = dayNightCircle(equinox, centredOn0);
    ASSERT_EQ(circle.size(), 361u);
    for (const OverlayPath& stroke : dayNightStrokes(circle))
        for (std::size_t k = 1; k < stroke.size(); ++k)
            EXPECT_LE(std::abs(stroke[k].x - stroke[k - 1].x), 499);
    const std::vector<PlanePoint> polygon = nightPolygon(equinox, centredOn0);
    const int sunX = ProjectOverlay(equinox.latDeg, equinox.lonWestDeg, 0).x; // about 1051
    EXPECT_NEAR(sunX, 1051, 2);
    // At the equator, the night begins 300 columns (90 degrees) either side of the Sun.
    EXPECT_FALSE(inNight({0, -135.35L + 89}, equinox));
    EXPECT_TRUE(inNight({0, -135.35L + 91}, equinox));
    // The night's length in a column, whichever pole the polygon closes on.
    const auto nightRows = [&](int x) {
        return static_cast<double>(polygon.back().y == overlayHeight ? overlayHeight - polygon[x].y
                                                                     : polygon[x].y);
    };
    EXPECT_GT(nightRows(sunX - 320), 590);
    EXPECT_LT(nightRows(sunX - 280), 10);
}
