#include "engine/listing.h"
#include "engine/sun.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orv;

namespace {

PassPoint examplePoint() {
    PassPoint p;
    p.elevationDeg = 5;
    p.azimuthDeg = 123;
    p.rangeKm = 2345;
    p.altitudeKmTimes10 = 8120;
    p.latDeg = 48.6L;
    p.lonWest180 = -2.2L;
    p.phase256 = 17;
    return p;
}

} // namespace

TEST(ListingLine, FixedColumns) {
    const DateTime t = DateTime::fromCivil(2024, 1, 5, 9, 7);
    const std::string line = listingLine(examplePoint(), t, false, ListingModes{});
    EXPECT_EQ(line, " 5 JAN 2024  09:07   5  123    2345     812  49N    2E   17     0       0");
    EXPECT_EQ(line.size(), listingLineWidth);

    PassPoint far = examplePoint();
    far.rangeKm = 12345678;
    far.altitudeKmTimes10 = 123456789;
    far.latDeg = -0.4L;
    far.lonWest180 = 179.6L;
    const std::string shadow =
        listingLine(far, DateTime::fromCivil(2024, 12, 31, 23, 59), true, ListingModes{});
    EXPECT_EQ(shadow, "31 DEC 2024  23:59*  5  123 ####### #######   0N  180W   17     0       0");
}

TEST(ListingLine, ModeLetterAndDopplerFollowThePhase) {
    ListingModes modes;
    modes.schedule = {{0, 'B'}, {128, 'J'}, {-1, 'X'}};
    modes.modes = {{"B", 435.0L}, {"J", 145.9L}, {"U", 2401.0L}};
    modes.lastModeName = "U";
    PassPoint p = examplePoint();
    p.dopplerInt = 1000;
    struct Case {
        int phase;
        char letter;
        const char* doppler;
    } cases[] = {{17, 'B', "    435"}, {127, 'B', "    435"}, {128, 'J', "    146"}, {255, 'J', "    146"}};
    for (const Case& c : cases) {
        p.phase256 = c.phase;
        const std::string line = listingLine(p, DateTime::fromCivil(2024, 1, 5, 9, 7), false, modes);
        EXPECT_EQ(line[59], c.letter) << c.phase;
        EXPECT_EQ(line.substr(66), c.doppler) << c.phase;
    }
    // No schedule: the mode last chosen gives the Doppler; an unknown mode gives 0.
    modes.schedule.clear();
    p.dopplerInt = -50000;
    EXPECT_EQ(listingLine(p, DateTime::fromCivil(2024, 1, 5, 9, 7), false, modes).substr(59),
              "     0 -120050");
    modes.lastModeName = "Z";
    EXPECT_EQ(listingLine(p, DateTime::fromCivil(2024, 1, 5, 9, 7), false, modes).substr(66), "      0");
    p.dopplerInt = 5000000;
    modes.lastModeName = "U";
    EXPECT_EQ(listingLine(p, DateTime::fromCivil(2024, 1, 5, 9, 7), false, modes).substr(66), "#######");
}

TEST(ListingHeader, LocalAndUtcForms) {
    EXPECT_EQ(listingHeader(false, HeaderStyle::Label),
              "  DATE && LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP");
    EXPECT_EQ(listingHeader(true, HeaderStyle::Label),
              "  DATE &&  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP");
    EXPECT_EQ(listingHeader(false, HeaderStyle::File),
              " DATE & LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP");
    EXPECT_EQ(listingHeader(true, HeaderStyle::File),
              " DATE &  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP");
}

TEST(Sun, NightSideSatelliteIsEclipsedUnlessHighEnough) {
    // Midnight UTC at the June solstice: the Sun stands over the antimeridian.
    const DateTime midnightUtc = DateTime::fromCivil(2024, 6, 21, 0, 0);
    const SunState low = visi_sun(500, 0, 0, midnightUtc, 0);
    EXPECT_FALSE(low.sunlit);
    EXPECT_TRUE(visi_sun(40000, 0, 0, midnightUtc, 0).sunlit);
    // The same instant given as local time two hours ahead of UTC.
    EXPECT_FALSE(visi_sun(500, 0, 0, midnightUtc.plusDays(2.0L / 24), 2).sunlit);
    // Under the Sun it is daylight.
    const long double rad = 3.1415926536L / 180;
    EXPECT_TRUE(visi_sun(500, 180 * rad, 23.4L * rad, midnightUtc, 0).sunlit);
    // The Sun is a unit vector, north of the equator in June.
    EXPECT_NEAR(static_cast<double>(low.sunX * low.sunX + low.sunY * low.sunY + low.sunZ * low.sunZ), 1,
                1e-9);
    EXPECT_NEAR(static_cast<double>(std::asin(low.sunZ) / rad), 23.44, 0.1);
}

TEST(Listing, OneLinePerMinuteInLocalTimeAndUtc) {
    PassInfo pass;
    pass.aosUtc = DateTime::fromCivil(2024, 1, 5, 23, 58);
    pass.losUtc = pass.aosUtc.plusDays(2.0L / 1440);
    pass.setPoints({examplePoint(), examplePoint(), examplePoint()});
    const Listing listing = buildListing(pass, 2, ListingModes{});
    ASSERT_EQ(listing.localLines.size(), 3u);
    EXPECT_EQ(listing.localLines[0].substr(0, 18), " 6 JAN 2024  01:58");
    EXPECT_EQ(listing.localLines[2].substr(0, 18), " 6 JAN 2024  02:00");
    EXPECT_EQ(listing.utcLines[1].substr(0, 18), " 5 JAN 2024  23:59");
    EXPECT_EQ(listing.utcLines[2].substr(0, 18), " 6 JAN 2024  00:00");
}
