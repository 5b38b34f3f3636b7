// The Sun window's formula: its values at the epoch, and its positions against the
// engine's Sun model.

#include "engine/sun.h"
#include "engine/sun_track.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orv;

namespace {

// Azimuth and elevation of the engine's Sun direction, seen from the station.
void engineSun(DateTime utc, long double latDeg, long double lonWestDeg, long double& azDeg,
               long double& elDeg) {
    const long double rad = M_PIl / 180.0L;
    const SunState sun = sunVisibility(0, lonWestDeg * rad, latDeg * rad, utc, 0);
    const long double phi = latDeg * rad, lambda = lonWestDeg * rad;
    // Earth-fixed axes: x to Greenwich, y to 90 W, z north.
    const long double up[3] = {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda),
                               std::sin(phi)};
    const long double east[3] = {std::sin(lambda), -std::cos(lambda), 0};
    const long double north[3] = {-std::sin(phi) * std::cos(lambda), -std::sin(phi) * std::sin(lambda),
                                  std::cos(phi)};
    const long double s[3] = {sun.sunX, sun.sunY, sun.sunZ};
    const auto dot = [&s](const long double* v) { return s[0] * v[0] + s[1] * v[1] + s[2] * v[2]; };
    elDeg = std::asin(dot(up)) / rad;
    azDeg = std::atan2(dot(east), dot(north)) / rad;
    if (azDeg < 0) azDeg += 360;
}

} // namespace

TEST(SunTrack, ValuesAtTheEpoch) {
    EXPECT_EQ(sunTrackDays(DateTime::fromCivil(1989, 12, 31)), 0);
    const SunTrackPosition p = sunTrackPosition(0, 48.85L, -2.35L);
    EXPECT_NEAR(static_cast<double>(p.meanLongitudeDeg), 279.4033, 1e-6);
    EXPECT_NEAR(static_cast<double>(p.meanAnomalyDeg), 356.6349, 1e-6);
    EXPECT_NEAR(static_cast<double>(p.azimuthDeg * 100), std::round(static_cast<double>(p.azimuthDeg * 100)),
                1e-9);
    EXPECT_NEAR(static_cast<double>(p.elevationDeg * 100),
                std::round(static_cast<double>(p.elevationDeg * 100)), 1e-9);
}

TEST(SunTrack, AgreesWithTheEngineSun) {
    struct Case {
        int year, month, day, hour, minute;
        long double latDeg, lonWestDeg;
    };
    const Case cases[] = {
        {2026, 12, 13, 12, 0, 48.85L, -2.35L},   // Paris, winter noon
        {2026, 6, 21, 9, 30, 41.7L, 72.7L},      // Connecticut, summer morning
        {2025, 3, 20, 2, 15, -33.87L, -151.21L}, // Sydney at the equinox
        {2031, 9, 1, 18, 45, 60.2L, -24.9L},     // Helsinki, evening
        {2024, 1, 1, 23, 0, -54.8L, 68.3L},      // Ushuaia, southern summer night
    };
    for (const Case& c : cases) {
        const DateTime utc = DateTime::fromCivil(c.year, c.month, c.day, c.hour, c.minute);
        const SunTrackPosition p = sunTrackPosition(sunTrackDays(utc), c.latDeg, c.lonWestDeg);
        long double az = 0, el = 0;
        engineSun(utc, c.latDeg, c.lonWestDeg, az, el);
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour);
        EXPECT_NEAR(static_cast<double>(p.elevationDeg), static_cast<double>(el), 0.1);
        const long double gap = std::fabs(p.azimuthDeg - az);
        EXPECT_LT(static_cast<double>(std::fmin(gap, 360 - gap)), 0.1);
    }
}
