#include "engine/beam_heading.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

struct BeamCase {
    const char* name;
    long double stationLat, stationLonEast, placeLat, placeLonEast;
    long double azimuthDeg, distanceKm;
};

} // namespace

TEST(BeamHeading, KnownGreatCircles) {
    const BeamCase cases[] = {
        {"Paris to New York", 48.85L, 2.35L, 40.7128L, -74.006L, 291.8L, 5833.4L},
        {"Paris to Malta's order in Rome", 48.85L, 2.35L, 35.83L, 14.58L, 140.9L, 1756.5L},
        {"along the equator to the west", 0, 10, 0, 5, 270.0L, 555.6L},
        {"north of west at 45N", 45, 10, 45, 5, 271.8L, 392.8L},
        {"south of east at 45N", 45, 10, 45, 15, 88.2L, 392.8L},
        // Across the 180 degree meridian the longitude difference is not reduced.
        {"east across the date line", 10, 179, 10, -179, 89.8L, 218.9L},
        {"west across the date line", 10, -179, 10, 179, 270.2L, 218.9L},
        {"Sydney to Honolulu", -33.87L, 151.21L, 21.31L, -157.86L, 49.0L, 8160.8L},
    };
    for (const BeamCase& c : cases) {
        const BeamHeading beam = beamHeading(c.stationLat, c.stationLonEast, c.placeLat, c.placeLonEast);
        EXPECT_NEAR(static_cast<double>(beam.azimuthDeg), static_cast<double>(c.azimuthDeg), 0.05) << c.name;
        EXPECT_NEAR(static_cast<double>(beam.distanceKm), static_cast<double>(c.distanceKm), 0.05) << c.name;
    }
}

TEST(BeamHeading, TheStationItselfAndItsAntipode) {
    const BeamHeading here = beamHeading(48.85L, 2.35L, 48.85L, 2.35L);
    EXPECT_EQ(here.azimuthDeg, 0);
    EXPECT_LT(here.distanceKm, 0.001L);

    // Every heading reaches the antipode: half the circumference, and a defined heading.
    const BeamHeading antipode = beamHeading(48.85L, 2.35L, -48.85L, -177.65L);
    EXPECT_NEAR(static_cast<double>(antipode.distanceKm), 20001.6, 0.1);
    EXPECT_GE(antipode.azimuthDeg, 0);
    EXPECT_LT(antipode.azimuthDeg, 360);

    // A station at a pole has no heading formula: north is given, not a fault.
    const BeamHeading fromPole = beamHeading(90, 0, 10, 20);
    EXPECT_TRUE(fromPole.azimuthDeg >= 0 && fromPole.azimuthDeg <= 360);
    EXPECT_NEAR(static_cast<double>(fromPole.distanceKm), 80 * 111.12, 0.1);
}

TEST(BeamHeading, CommandedAndLongPathHeadings) {
    EXPECT_EQ(commandedHeading(140.913L), 141);
    EXPECT_EQ(commandedHeading(140.5L), 140); // half to even
    EXPECT_EQ(commandedHeading(141.5L), 142);
    EXPECT_EQ(commandedHeading(359.7L), 0);

    EXPECT_EQ(longPathHeading(0), 180);
    EXPECT_EQ(longPathHeading(180), 0);
    EXPECT_EQ(longPathHeading(359), 179);
    for (int heading : {0, 1, 179, 180, 292, 359})
        EXPECT_EQ(longPathHeading(longPathHeading(heading)), heading);

    // The long path of a computed heading points the other way round the globe.
    const BeamHeading shortPath = beamHeading(48.85L, 2.35L, 40.7128L, -74.006L);
    EXPECT_EQ(longPathHeading(commandedHeading(shortPath.azimuthDeg)), 112);
}
