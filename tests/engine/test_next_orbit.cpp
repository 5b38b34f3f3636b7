#include "engine/next_orbit.h"
#include "engine/orbit_drawing.h"
#include "engine/pass.h"

#include "engine_fixtures.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

TEST(NextOrbit, TrackRunsUntilTheNextRise) {
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0);
    const PassInfo pass = searchPass(iss2018(), paris(), start, start, 5);
    ASSERT_TRUE(pass.hasPass());
    const NextOrbitTrack track = computeNextOrbit(iss2018(), paris(), start.plusDays(20.0L / 86400));
    EXPECT_EQ(track.trackStart, start);
    // It stops at the rise (at 0.1 degree, so at the AOS minute or just after).
    const long double endMinutes = track.points.size();
    const long double aosMinutes = (pass.aosUtc.days - start.days) * 1440;
    EXPECT_GE(endMinutes, aosMinutes - 0.01L);
    EXPECT_LE(endMinutes, aosMinutes + 1.01L);
    EXPECT_GT(track.points.front().radiusKmTimes10, 63781);
}

TEST(NextOrbit, StartsAfterThePassInViewOrNow) {
    const DateTime aos = DateTime::fromCivil(2018, 1, 21, 9, 0);
    const DateTime now = DateTime::fromCivil(2018, 1, 21, 9, 3, 20);
    EXPECT_EQ(nextOrbitStart(true, aos, 12, now).days, aos.plusDays(12.0L / 1440).days);
    EXPECT_EQ(nextOrbitStart(false, aos, 12, now).days, now.days);
    // A satellite already up gives an empty track.
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0);
    const PassInfo pass = searchPass(iss2018(), paris(), start, start, 5);
    const std::size_t middle = pass.points().size() / 2;
    EXPECT_TRUE(computeNextOrbit(iss2018(), paris(), pass.aosUtc.plusDays(middle / 1440.0L)).points.empty());
}

TEST(OrbitDrawing, CircularOrbitCentresTheEarth) {
    ElementSet circle = iss2018();
    circle.eccentricity = 0;
    const auto d = orbitDrawing(circle, 420, 6800, 64);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->apogeeKm, d->perigeeKm);
    EXPECT_EQ(d->ellipseWidth, 400);
    EXPECT_EQ(d->ellipseHeight, 400);
    EXPECT_NEAR(static_cast<double>(d->earthCentreX), 210, 1e-9);
    EXPECT_NEAR(static_cast<double>(d->earthCentreY), 210, 1e-9);
    // A quarter of the way round (phase 64): above the Earth's centre, on the circle.
    EXPECT_NEAR(d->satelliteX, 200, 4);
    EXPECT_NEAR(d->satelliteY, 0, 4);
    EXPECT_FALSE(orbitDrawing(circle, 420, 6800, 64)->attitudeEndX.has_value());
}

TEST(OrbitDrawing, EllipseWithPerigeeOnTheLeft) {
    ElementSet molniya = iss2018();
    molniya.eccentricity = 0.7L;
    molniya.meanMotionRevPerDay = 2.00600000L;
    molniya.hasAttitude = true;
    molniya.attitudeLonDeg = 180;
    const auto d = orbitDrawing(molniya, 420, 0, 0);
    ASSERT_TRUE(d.has_value());
    EXPECT_GT(d->apogeeKm, 38000);
    EXPECT_LT(d->perigeeKm, 2000);
    EXPECT_LT(d->ellipseHeight, d->ellipseWidth);
    EXPECT_LT(d->earthCentreX, 210);
    // At perigee the satellite is drawn at the left end of the ellipse.
    const long double perigeeRadius = 6378.137L + d->perigeeKm;
    const auto atPerigee = orbitDrawing(molniya, 420, perigeeRadius, 0);
    EXPECT_NEAR(atPerigee->satelliteX, 0, 1);
    EXPECT_EQ(atPerigee->attitudeEndX, atPerigee->satelliteX + 25);
    molniya.meanMotionRevPerDay = 0;
    EXPECT_FALSE(orbitDrawing(molniya, 420, perigeeRadius, 0).has_value());
}
