#include "engine/numeric.h"
#include "engine/pass.h"
#include "engine/propagator.h"

#include "engine_fixtures.h"

#include <gtest/gtest.h>

#include <thread>

using namespace orv;
using namespace orv::test;

namespace {

PassInfo pass(DateTime aos, DateTime los) {
    PassInfo p;
    p.aosUtc = aos;
    p.losUtc = los;
    p.setPoints(
        std::vector<PassPoint>(static_cast<std::size_t>(roundToInt((los.days - aos.days) * 1440)) + 1));
    return p;
}

long double elevationAt(const ElementSet& e, const Station& s, DateTime utc) {
    Propagator p;
    p.setup(e, s, utc.civilFields(false), minute);
    return p.Calcul_position(0).elevationDeg;
}

} // namespace

TEST(PassRow, DelayDurationAndColour) {
    const DateTime now = DateTime::fromCivil(2024, 1, 5, 9, 0, 0);
    const auto at = [&](long double minutes) { return now.plusDays(minutes * minute); };
    struct Case {
        const char* what;
        long double aosMinutes, losMinutes;
        const char* text;
        RowColour colour;
    } cases[] = {
        {"twelve-minute pass in 10.5 minutes", 10.5L, 21.5L, "AO-07      :00h11 00h12", RowColour::White},
        {"one visible minute in the future", 30, 30, "AO-07      :00h30 00h01", RowColour::White},
        {"inside the warning period", 4.5L, 14.5L, "AO-07      :00h05 00h11", RowColour::Yellow},
        {"just outside the warning period", 5.5L, 14.5L, "AO-07      :00h06 00h10", RowColour::White},
        {"visible now, 7.5 minutes left", -2.5L, 7.5L, "AO-07      :00h00 00h09", RowColour::Lime},
        {"visible now, in its last instant", -10, 0, "AO-07      :00h00 00h01", RowColour::Lime},
        {"pass over", -20, -1.5L, "AO-07      :##h## 00h00", RowColour::Silver},
        {"59.5 minutes away rolls to the hour", 59.5L, 61.5L, "AO-07      :01h00 00h03", RowColour::White},
        {"geostationary for the whole horizon", 0, 2877, "AO-07      :00h00 47h58", RowColour::Lime},
        {"clock standing on the AOS minute", 1e-13L, 11, "AO-07      :00h00 00h12", RowColour::Lime},
        {"visible, 59.5 minutes left", -3, 59.5L, "AO-07      :00h00 01h01", RowColour::Lime},
        {"visible for 48 hours", -1, 48 * 60, "AO-07      :00h00 ##h##", RowColour::Lime},
    };
    for (const Case& c : cases) {
        const PassRow row = passRowText("AO-07", pass(at(c.aosMinutes), at(c.losMinutes)), now, 5);
        EXPECT_EQ(row.text, c.text) << c.what;
        EXPECT_EQ(row.colour, c.colour) << c.what;
    }
}

TEST(PassRow, NoPassAndLongNames) {
    const DateTime now = DateTime::fromCivil(2024, 1, 5, 9, 0, 0);
    const PassRow none = passRowText("SAUDISAT 1C (SO-50)", PassInfo{}, now, 5);
    EXPECT_EQ(none.text, "SAUDISAT 1C:##h## 00h00");
    EXPECT_EQ(none.colour, RowColour::White);
    EXPECT_EQ(rowNamePrefix("ISS"), "ISS        :");
}

TEST(PassSearch, FindsAPassMinuteByMinute) {
    const ElementSet iss = iss2018();
    const Station station = paris();
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0);
    const PassInfo p = searchPass(iss, station, start, start, 5);
    ASSERT_TRUE(p.hasPass());
    EXPECT_LT(start, p.aosUtc);
    EXPECT_EQ(p.points().size(),
              static_cast<std::size_t>(roundToInt((p.losUtc.days - p.aosUtc.days) * 1440)) + 1);
    for (const PassPoint& point : p.points())
        EXPECT_GE(point.elevationDeg, 0);
    // The minutes around the pass are below the horizon.
    EXPECT_LT(elevationAt(iss, station, p.aosUtc.plusDays(-minute)), 0);
    EXPECT_LT(elevationAt(iss, station, p.losUtc.plusDays(minute)), 0);
    EXPECT_GE(elevationAt(iss, station, p.aosUtc), 0);
    // A real pass: a few minutes, Doppler from approach to recession.
    EXPECT_GT(p.points().size(), 2u);
    EXPECT_LT(p.points().size(), 15u);
    EXPECT_GT(p.points().front().dopplerInt, 0);
    EXPECT_LT(p.points().back().dopplerInt, 0);
    EXPECT_EQ(p.rowText.substr(0, 12), "ISS (ZARYA):");
}

TEST(PassSearch, SatelliteVisibleAtTheStartBeginsAtTheStartMinute) {
    const ElementSet iss = iss2018();
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0);
    const PassInfo first = searchPass(iss, paris(), start, start, 5);
    ASSERT_GE(first.points().size(), 5u);
    const DateTime during = first.aosUtc.plusDays(2 * minute + 20.0L / 86400);
    const PassInfo now = searchPass(iss, paris(), during, during, 5);
    EXPECT_NEAR(static_cast<double>(now.aosUtc.days),
                static_cast<double>(first.aosUtc.plusDays(2 * minute).days), 1e-9);
    EXPECT_NEAR(static_cast<double>(now.losUtc.days), static_cast<double>(first.losUtc.days), 1e-9);
    EXPECT_EQ(now.colour, RowColour::Lime);
    const long double minutesLeft = (now.losUtc.days - during.days) * 1440;
    char expected[16];
    std::snprintf(expected, sizeof expected, "00h%02d", static_cast<int>(Int(minutesLeft)) + 2);
    EXPECT_EQ(now.rowText.substr(12), std::string("00h00 ") + expected);
}

TEST(PassSearch, NeverVisibleGivesNoPass) {
    ElementSet equatorial = iss2018();
    equatorial.inclinationDeg = 0;
    Station north = paris();
    north.latitudeDeg = 65;
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0);
    const PassInfo p = searchPass(equatorial, north, start, start, 5);
    EXPECT_FALSE(p.hasPass());
    EXPECT_EQ(p.rowText, "ISS (ZARYA):##h## 00h00");
    EXPECT_EQ(p.colour, RowColour::White);
}

TEST(PassSearch, GeostationarySatelliteFillsTheWholeHorizon) {
    ElementSet geo;
    geo.name = "GEO";
    geo.setTleEpochYear(18);
    geo.epochDayOfYear = 21;
    geo.meanMotionRevPerDay = 1.00273791L;
    Propagator p;
    p.setup(geo, Station{}, civilTime(2018, 1, 21), minute);
    Station below;
    below.longitudeWestDeg = p.Calcul_position(0).lonWest180();

    const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 10);
    const PassInfo pass = searchPass(geo, below, start, start, 5);
    EXPECT_EQ(pass.points().size(), 2878u);
    EXPECT_EQ(pass.aosUtc, start);
    EXPECT_EQ(pass.rowText.substr(12, 9), "00h00 47h");
    EXPECT_EQ(pass.colour, RowColour::Lime);
    EXPECT_GT(pass.points().front().elevationDeg, 80);
}

// The points wait for their first use; copies made before it share what it computes, and
// first uses on several threads at once see the same points.
TEST(PassSearch, CopiesShareThePointsComputedOnFirstUse) {
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 12, 0);
    const PassInfo pass = searchPass(iss2018(), paris(), start, start, 5);
    ASSERT_TRUE(pass.hasPass());
    const std::vector<PassInfo> copies(4, pass);
    std::vector<const std::vector<PassPoint>*> seen(copies.size());
    {
        std::vector<std::jthread> threads;
        for (std::size_t k = 0; k < copies.size(); ++k)
            threads.emplace_back([&, k] { seen[k] = &copies[k].points(); });
    }
    for (const std::vector<PassPoint>* points : seen)
        EXPECT_EQ(points, &pass.points());
    EXPECT_EQ(pass.points().size(), pass.pointCount());
}

TEST(PassSearch, StartInstantFollowsTheCalculationDateAndTheReference) {
    Clock clock;
    clock.set(DateTime::fromCivil(2018, 1, 21, 1, 0, 0)); // local, UTC+1
    PassSearch search(clock);
    search.station = paris();
    search.station.utcOffsetHours = 1;
    search.elements[1] = iss2018();

    const PassInfo fromNow = search.visi_sat(1);
    EXPECT_EQ(search.lastReference, clock.now());
    EXPECT_EQ(fromNow.aosUtc, searchPass(iss2018(), paris(), DateTime::fromCivil(2018, 1, 21, 0, 0),
                                         DateTime::fromCivil(2018, 1, 21, 0, 0), 5)
                                  .aosUtc);

    // An earlier calculation date searches from there and leaves the reference alone.
    search.calculationDate[1] = DateTime::fromCivil(2018, 1, 20, 13, 0);
    const PassInfo earlier = search.visi_sat(1);
    EXPECT_LT(earlier.aosUtc, fromNow.aosUtc);
    EXPECT_EQ(search.lastReference, clock.now());

    // A chosen start is UTC already.
    search.chosenStartMode = true;
    search.chosenStartUtc = fromNow.losUtc.plusDays(2 * minute);
    const PassInfo next = search.visi_sat(1);
    EXPECT_LT(fromNow.losUtc, next.aosUtc);
    EXPECT_FALSE(search.busy);
}

TEST(PassSearch, CurrentPositionFollowsTheClockToTheSecond) {
    Clock clock;
    PassSearch search(clock);
    search.station = paris();
    search.elements[1] = iss2018();
    clock.set(DateTime::fromCivil(2018, 1, 21, 9, 0, 0));
    const LiveFix a = search.currentPosition(1);
    clock.advanceSeconds(30);
    const LiveFix b = search.currentPosition(1);
    EXPECT_NE(a.azimuthDeg, b.azimuthDeg);
    EXPECT_NEAR(static_cast<double>(a.elevationDeg), -37.955, 0.051);
    EXPECT_EQ(a.elevationDeg, roundToTenth(a.elevationDeg));
    EXPECT_EQ(roundToTenth(0.25L), 0.2L);
    EXPECT_EQ(roundToTenth(359.96L), 360.0L);
}
