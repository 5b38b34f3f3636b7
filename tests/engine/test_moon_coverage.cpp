// The coverage map: the sub-lunar point in the centre, north up, east to the right, and
// nothing beyond the Moon's horizon.

#include "engine/moon_coverage.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A world picture whose pixels hold their own row and column.
std::vector<std::uint32_t> indexedWorld(int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            pixels[static_cast<std::size_t>(r) * width + c] =
                0x01000000u | (static_cast<std::uint32_t>(r) << 12) | c;
    return pixels;
}

struct Place {
    long double latDeg, lonEastDeg;
};
Place placeOf(std::uint32_t pixel, int width, int height) {
    const int r = (pixel >> 12) & 0xfff, c = pixel & 0xfff;
    return {90.0L - 180.0L * r / height, 360.0L * c / width - 180.0L};
}

std::uint32_t at(const std::vector<std::uint32_t>& map, int x, int y) {
    return map[static_cast<std::size_t>(y) * emeCoverageSize + x];
}

} // namespace

TEST(MoonCoverage, CentredOnTheSubLunarPointNorthUpEastRight) {
    const int width = 1194, height = 765;
    const auto world = indexedWorld(width, height);
    std::vector<std::uint32_t> map;
    projectEmeCoverage(world, width, height, 20, 30, 60, map);
    ASSERT_EQ(map.size(), static_cast<std::size_t>(emeCoverageSize * emeCoverageSize));

    const Place centre = placeOf(at(map, 150, 150), width, height);
    // One pixel of the map spans 1.2 degrees of arc.
    EXPECT_NEAR(static_cast<double>(centre.latDeg), 20, 1.2);
    EXPECT_NEAR(static_cast<double>(centre.lonEastDeg), 30, 1.2);
    // 45 pixels is 0.3 pi, 54 degrees of arc: north up, east to the right.
    const Place north = placeOf(at(map, 150, 105), width, height);
    EXPECT_NEAR(static_cast<double>(north.latDeg), 74, 1.2);
    EXPECT_NEAR(static_cast<double>(north.lonEastDeg), 30, 4.5); // 1.2 degrees of arc at 74 N
    const Place east = placeOf(at(map, 195, 150), width, height);
    EXPECT_GT(east.lonEastDeg, 60);
    EXPECT_LT(east.lonEastDeg, 100);
    const Place west = placeOf(at(map, 105, 150), width, height);
    EXPECT_LT(west.lonEastDeg, 0);
    // The Moon's horizon at 60 Earth radii is 89 degrees of arc: about 74 pixels out.
    EXPECT_NE(at(map, 150 + 72, 150), 0u);
    EXPECT_EQ(at(map, 150 + 80, 150), 0u);
    EXPECT_EQ(at(map, 0, 0), 0u);
}

TEST(MoonCoverage, BadInputLeavesTheTargetEmpty) {
    std::vector<std::uint32_t> map;
    projectEmeCoverage({}, 1194, 765, 0, 0, 60, map);
    EXPECT_EQ(map.size(), static_cast<std::size_t>(emeCoverageSize * emeCoverageSize));
    EXPECT_EQ(at(map, 150, 150), 0u);
    const auto world = indexedWorld(10, 5);
    projectEmeCoverage(world, 10, 5, 0, 0, 0.5L, map);
    EXPECT_EQ(at(map, 150, 150), 0u);
}
