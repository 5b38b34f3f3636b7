#include "engine/listing.h"
#include "engine/listing_text.h"
#include "engine/sun.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orv;

namespace {

// The row of the listing's own example: 5 Jan 2024 09:07, elevation 5, azimuth 123,
// 2345 km away, 812 km high, over 48.6 N 2.2 E, phase 17, no mode, no squint.
ListingRow exampleRow() {
    ListingRow row;
    row.minuteUtc = DateTime::fromCivil(2024, 1, 5, 9, 7);
    row.elevationDeg = 5;
    row.azimuthDeg = 123;
    row.rangeKm = 2345;
    row.altitudeKm = 812;
    row.latDeg = 48.6L;
    row.lonWest180 = -2.2L;
    row.phase256 = 17;
    return row;
}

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

// The layout is the contract of every window, file and printout of the listing.
TEST(ListingLine, RecordInLineOut) {
    struct Case {
        const char* what;
        ListingRow row;
        DateTime shown;
        const char* line;
    };
    const DateTime example = DateTime::fromCivil(2024, 1, 5, 9, 7);
    ListingRow far = exampleRow();
    far.rangeKm = 12345678;
    far.altitudeKm = 12345678.9L;
    far.eclipsed = true;
    ListingRow equator = exampleRow();
    equator.latDeg = -0.4L;
    equator.lonWest180 = 179.6L;
    ListingRow southWest = exampleRow();
    southWest.latDeg = -33.5L;
    southWest.lonWest180 = 70.6L;
    ListingRow moded = exampleRow();
    moded.phase256 = 255;
    moded.modeLetter = 'B';
    moded.squintDeg = 37;
    moded.receiveDopplerHz = -120050;
    ListingRow nineDigits = exampleRow();
    nineDigits.receiveDopplerHz = 123456789;
    ListingRow noMode = exampleRow();
    noMode.receiveDopplerHz.reset();
    const Case cases[] = {
        {"the example", exampleRow(), example,
         " 5 JAN 2024  09:07   5  123    2345     812  49N    2E   17     0       0"},
        {"too far and too high, eclipsed, on the last minute of a year", far,
         DateTime::fromCivil(2024, 12, 31, 23, 59),
         "31 DEC 2024  23:59*  5  123 ####### #######  49N    2E   17     0       0"},
        {"just south of the equator, on the antimeridian", equator, example,
         " 5 JAN 2024  09:07   5  123    2345     812   0N  180W   17     0       0"},
        {"south and west", southWest, example,
         " 5 JAN 2024  09:07   5  123    2345     812  34S   71W   17     0       0"},
        {"mode letter, squint and a negative Doppler", moded, example,
         " 5 JAN 2024  09:07   5  123    2345     812  49N    2E  255B   37 -120050"},
        {"a Doppler of nine digits", nineDigits, example,
         " 5 JAN 2024  09:07   5  123    2345     812  49N    2E   17     0 #######"},
        {"no mode: a Doppler of 0", noMode, example,
         " 5 JAN 2024  09:07   5  123    2345     812  49N    2E   17     0       0"},
    };
    for (const Case& c : cases) {
        const std::string line = listingLine(c.row, c.shown);
        EXPECT_EQ(line, c.line) << c.what;
        EXPECT_EQ(line.size(), listingLineWidth) << c.what;
        EXPECT_EQ(listingMinuteText(c.row, c.shown), line.substr(0, 19)) << c.what;
    }
}

TEST(ListingRow, ModeLetterAndDopplerFollowThePhase) {
    ListingModes modes;
    modes.schedule = {{0, 'B'}, {128, 'J'}, {-1, 'X'}};
    modes.modes = {{"B", 435.0L}, {"J", 145.9L}, {"U", 2401.0L}};
    modes.lastModeName = "U";
    PassPoint p = examplePoint();
    p.dopplerInt = 1000;
    struct Case {
        int phase;
        char letter;
        long long doppler;
    } cases[] = {{17, 'B', 435}, {127, 'B', 435}, {128, 'J', 146}, {255, 'J', 146}};
    const DateTime minute = DateTime::fromCivil(2024, 1, 5, 9, 7);
    for (const Case& c : cases) {
        p.phase256 = c.phase;
        const ListingRow row = listingRowOf(p, minute, false, modes);
        EXPECT_EQ(row.modeLetter, c.letter) << c.phase;
        EXPECT_EQ(row.receiveDopplerHz, c.doppler) << c.phase;
    }
    // No schedule: the mode last chosen gives the Doppler; an unknown mode gives none.
    modes.schedule.clear();
    p.dopplerInt = -50000;
    EXPECT_EQ(listingRowOf(p, minute, false, modes).modeLetter, ' ');
    EXPECT_EQ(listingRowOf(p, minute, false, modes).receiveDopplerHz, -120050);
    modes.lastModeName = "Z";
    EXPECT_FALSE(listingRowOf(p, minute, false, modes).receiveDopplerHz.has_value());
    // The altitude is the point's tenths of a kilometre.
    EXPECT_EQ(listingRowOf(p, minute, false, modes).altitudeKm, 812);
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
    const SunState low = sunVisibility(500, 0, 0, midnightUtc, 0);
    EXPECT_FALSE(low.sunlit);
    EXPECT_TRUE(sunVisibility(40000, 0, 0, midnightUtc, 0).sunlit);
    // The same instant given as local time two hours ahead of UTC.
    EXPECT_FALSE(sunVisibility(500, 0, 0, midnightUtc.plusDays(2.0L / 24), 2).sunlit);
    // Under the Sun it is daylight.
    const long double rad = 3.1415926536L / 180;
    EXPECT_TRUE(sunVisibility(500, 180 * rad, 23.4L * rad, midnightUtc, 0).sunlit);
    // The Sun is a unit vector, north of the equator in June.
    EXPECT_NEAR(static_cast<double>(low.sunX * low.sunX + low.sunY * low.sunY + low.sunZ * low.sunZ), 1,
                1e-9);
    EXPECT_NEAR(static_cast<double>(std::asin(low.sunZ) / rad), 23.44, 0.1);
}

TEST(Listing, OneRowPerMinuteShownInLocalTimeOrUtc) {
    PassInfo pass;
    pass.aosUtc = DateTime::fromCivil(2024, 1, 5, 23, 58);
    pass.losUtc = pass.aosUtc.plusDays(2.0L / 1440);
    pass.setPoints({examplePoint(), examplePoint(), examplePoint()});
    const Listing listing = buildListing(pass, 2, ListingModes{});
    ASSERT_EQ(listing.rows.size(), 3u);
    EXPECT_EQ(listing.rows[2].minuteUtc, DateTime::fromCivil(2024, 1, 6, 0, 0));
    const auto local = listingLines(listing, false);
    const auto utc = listingLines(listing, true);
    EXPECT_EQ(local[0].substr(0, 18), " 6 JAN 2024  01:58");
    EXPECT_EQ(local[2].substr(0, 18), " 6 JAN 2024  02:00");
    EXPECT_EQ(utc[1].substr(0, 18), " 5 JAN 2024  23:59");
    EXPECT_EQ(utc[2].substr(0, 18), " 6 JAN 2024  00:00");
    EXPECT_EQ(listing.shownMinuteOf(1, false), DateTime::fromCivil(2024, 1, 6, 1, 59));

    // Rows are found by their instant, whatever the time shown.
    EXPECT_EQ(listing.rowAt(DateTime::fromCivil(2024, 1, 5, 23, 59)), 1u);
    EXPECT_FALSE(listing.rowAt(DateTime::fromCivil(2024, 1, 5, 23, 57)).has_value());
    EXPECT_FALSE(listing.rowAt(DateTime::fromCivil(2024, 1, 6, 0, 1)).has_value());
}

TEST(Listing, LiveRowFollowsTheClock) {
    Listing listing;
    listing.utcOffsetHours = 1;
    for (int k = 0; k < 12; ++k) {
        ListingRow row;
        row.minuteUtc = DateTime::fromCivil(2024, 1, 5, 8, 7 + k);
        listing.rows.push_back(row);
    }
    struct Case {
        int hour, minute, second;
        int index;
        bool inside;
    } cases[] = {{9, 6, 30, -1, false}, {9, 7, 0, 0, true},   {9, 9, 59, 2, true},
                 {9, 18, 30, 11, true}, {9, 19, 0, 11, true}, {9, 19, 1, -1, false}};
    for (const Case& c : cases) {
        const LiveLine live =
            liveListingLine(listing, DateTime::fromCivil(2024, 1, 5, c.hour, c.minute, c.second));
        EXPECT_EQ(live.index, c.index) << c.minute << ":" << c.second;
        EXPECT_EQ(live.nowInside, c.inside) << c.minute << ":" << c.second;
    }
    EXPECT_EQ(liveListingLine(Listing{}, DateTime::fromCivil(2024, 1, 5, 9, 7)).index, -1);
}
