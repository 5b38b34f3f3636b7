/*
 * Checks how a pass becomes a row of the pass table, and how passes are found. passTableRow takes
 * a PassInfo, the current instant and the 5 passed in every call here, and gives a PassTableRow
 * with its delay, duration and state. passRowText lays that row out as the fixed text that the
 * table and the headless output both print. searchPass steps minute by minute from a start instant
 * over one element set and one station. PassSearch adds the choice of start instant: the clock's
 * local time, a calculation date, or a chosen UTC start.
 */
#include "engine/numeric.h"
#include "engine/pass.h"
#include "engine/pass_row_text.h"
#include "engine/propagator.h"

#include "engine_fixtures.h"

#include <gtest/gtest.h>

#include <thread>

using namespace orv;
using namespace orv::test;

namespace {

// Gives one empty point for each whole minute from AOS to LOS, counting both ends, so the row's
// duration can come from the point count. For example, AOS 10.5 and LOS 21.5 minutes from now are
// 11 minutes apart, which gives 12 points.
PassInfo pass(DateTime aos, DateTime los) {
    PassInfo p;
    p.aosUtc = aos;
    p.losUtc = los;
    p.setPoints(
        std::vector<PassPoint>(static_cast<std::size_t>(roundToInt((los.days - aos.days) * 1440)) + 1));
    return p;
}

// computePosition(0) is the position at the instant given to setup, so this is the elevation at
// exactly utc; the one-minute step has no effect on it.
long double elevationAt(const ElementSet& e, const Station& s, DateTime utc) {
    Propagator p;
    p.setup(e, s, utc.civilFields(false), minute);
    return p.computePosition(0).elevationDeg;
}

} // namespace

TEST(PassRow, DelayDurationAndState) {
    const DateTime now = DateTime::fromCivil(2024, 1, 5, 9, 0, 0);
    const auto at = [&](long double minutes) { return now.plusDays(minutes * minute); };
    using S = PassState;
    struct Case {
        const char* what;
        long double aosMinutes, losMinutes;
        const char* text;
        PassState state;
    } cases[] = {
        {"twelve-minute pass in 10.5 minutes", 10.5L, 21.5L, "AO-07      :00h11 00h12", S::Waiting},
        {"one visible minute in the future", 30, 30, "AO-07      :00h30 00h01", S::Waiting},
        {"inside the warning period", 4.5L, 14.5L, "AO-07      :00h05 00h11", S::Warning},
        {"just outside the warning period", 5.5L, 14.5L, "AO-07      :00h06 00h10", S::Waiting},
        {"visible now, 7.5 minutes left", -2.5L, 7.5L, "AO-07      :00h00 00h09", S::InView},
        {"visible now, in its last instant", -10, 0, "AO-07      :00h00 00h01", S::InView},
        {"pass over", -20, -1.5L, "AO-07      :##h## 00h00", S::Ended},
        {"59.5 minutes away rolls to the hour", 59.5L, 61.5L, "AO-07      :01h00 00h03", S::Waiting},
        {"geostationary for the whole horizon", 0, 2877, "AO-07      :00h00 47h58", S::InView},
        {"clock standing on the AOS minute", 1e-13L, 11, "AO-07      :00h00 00h12", S::InView},
        {"visible, 59.5 minutes left", -3, 59.5L, "AO-07      :00h00 01h01", S::InView},
        {"visible for 48 hours", -1, 48 * 60, "AO-07      :00h00 ##h##", S::InView},
    };
    for (const Case& c : cases) {
        // The row must keep the exact AOS instant while its delay text is rounded, which is why
        // aosUtc is compared on its own below.
        const PassTableRow row = passTableRow("AO-07", pass(at(c.aosMinutes), at(c.losMinutes)), now, 5);
        EXPECT_EQ(passRowText(row), c.text) << c.what;
        EXPECT_EQ(row.state, c.state) << c.what;
        EXPECT_EQ(row.aosUtc, at(c.aosMinutes)) << c.what;
    }
}

// A PassInfo with no points is NoPass, and the name is cut to its first 11 characters. A model
// error is carried through to the row unchanged.
TEST(PassRow, NoPassAndModelErrors) {
    const DateTime now = DateTime::fromCivil(2024, 1, 5, 9, 0, 0);
    const PassTableRow none = passTableRow("SAUDISAT 1C (SO-50)", PassInfo{}, now, 5);
    EXPECT_EQ(none.state, PassState::NoPass);
    EXPECT_EQ(passRowText(none), "SAUDISAT 1C:##h## 00h00");
    PassInfo failed;
    failed.modelError = Sgp4Error::Decayed;
    EXPECT_EQ(passTableRow("ISS", failed, now, 5).modelError, Sgp4Error::Decayed);
}

// The layout is the contract of the pass table, the headless output and the tests.
TEST(PassRowText, RecordInLineOut) {
    using std::chrono::minutes;
    // Builds the record directly, so the layout is tested apart from how delays and durations are
    // worked out.
    const auto row = [](const char* name, PassState state, int delay, int duration,
                        Sgp4Error error = Sgp4Error::None) {
        PassTableRow r;
        r.satellite = name;
        r.state = state;
        r.delay = minutes(delay);
        r.duration = minutes(duration);
        r.modelError = error;
        return r;
    };
    using S = PassState;
    struct Case {
        PassTableRow row;
        const char* text;
    } cases[] = {
        {row("AO-07", S::Waiting, 11, 12), "AO-07      :00h11 00h12"},
        {row("AO-07", S::NextToRise, 47 * 60 + 59, 9), "AO-07      :47h59 00h09"},
        {row("AO-07", S::Waiting, 99 * 60 + 59, 9), "AO-07      :99h59 00h09"},
        {row("AO-07", S::Waiting, 100 * 60, 9), "AO-07      :##h## 00h09"},
        {row("GEO", S::InView, 0, 47 * 60 + 59), "GEO        :00h00 47h59"},
        {row("GEO", S::InView, 0, 48 * 60), "GEO        :00h00 ##h##"},
        {row("ISS (ZARYA)", S::Ended, 0, 0), "ISS (ZARYA):##h## 00h00"},
        {row("SAUDISAT 1C (SO-50)", S::NoPass, 0, 0), "SAUDISAT 1C:##h## 00h00"},
        {row("DEBRIS", S::NoPass, 0, 0, Sgp4Error::MeanMotionNotPositive), "DEBRIS     :invalid"},
        {row("ISS", S::NoPass, 0, 0, Sgp4Error::Decayed), "ISS        :decayed"},
    };
    // Both fields are HHhMM. A delay prints up to 99h59 and shows ##h## from 100 hours on. A
    // duration shows ##h## from 48 hours on. A model error replaces both fields with one word.
    for (const Case& c : cases)
        EXPECT_EQ(passRowText(c.row), c.text) << c.text;
    EXPECT_EQ(rowNamePrefix("ISS"), "ISS        :");
    EXPECT_EQ(hoursAndMinutesText(minutes(61)), "01h01");
}

// Checks the found pass against the propagator one minute either side. The minute before AOS and
// the minute after LOS must be below the horizon, and every listed point must be at or above it.
// The Doppler value changing sign from the first point to the last shows approach and then
// recession.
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
    EXPECT_EQ(p.row.satellite, "ISS (ZARYA)");
    EXPECT_EQ(p.row.aosUtc, p.aosUtc);
}

// Searching from 2 minutes 20 seconds into a pass must start the pass at the whole minute AOS+2.
// The LOS must stay the same, with zero delay. The duration must be the whole minutes left plus 2.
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
    EXPECT_EQ(now.row.state, PassState::InView);
    const long double minutesLeft = (now.losUtc.days - during.days) * 1440;
    EXPECT_EQ(now.row.delay.count(), 0);
    EXPECT_EQ(now.row.duration.count(), Int(minutesLeft) + 2);
}

// With zero inclination and a station at 65° latitude the satellite never rises. The row still
// shows the element set's name, with ##h## and zero duration.
TEST(PassSearch, NeverVisibleGivesNoPass) {
    ElementSet equatorial = iss2018();
    equatorial.inclinationDeg = 0;
    Station north = paris();
    north.latitudeDeg = 65;
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0);
    const PassInfo p = searchPass(equatorial, north, start, start, 5);
    EXPECT_FALSE(p.hasPass());
    EXPECT_EQ(passRowText(p.row), "ISS (ZARYA):##h## 00h00");
    EXPECT_EQ(p.row.state, PassState::NoPass);
}

// A mean motion of 1.00273791 rev/day keeps the satellite over one longitude, and the station is
// placed at that longitude. The search then fills its whole horizon: 2878 points, or 2877 minutes
// plus the first one, starting at the start instant and shown as 47 whole hours.
TEST(PassSearch, GeostationarySatelliteFillsTheWholeHorizon) {
    ElementSet geo;
    geo.name = "GEO";
    geo.setTleEpochYear(18);
    geo.epochDayOfYear = 21;
    geo.meanMotionRevPerDay = 1.00273791L;
    Propagator p;
    p.setup(geo, Station{}, civilTime(2018, 1, 21), minute);
    Station below;
    below.longitudeWestDeg = p.computePosition(0).lonWest180();

    const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 10);
    const PassInfo pass = searchPass(geo, below, start, start, 5);
    EXPECT_EQ(pass.points().size(), 2878u);
    EXPECT_EQ(pass.aosUtc, start);
    EXPECT_EQ(pass.row.state, PassState::InView);
    EXPECT_EQ(pass.row.duration.count() / 60, 47);
    EXPECT_GT(pass.points().front().elevationDeg, 80);
}

// The points wait for their first use; copies made before it share what it computes, and
// first uses on several threads at once see the same points.
TEST(PassSearch, CopiesShareThePointsComputedOnFirstUse) {
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 12, 0);
    const PassInfo pass = searchPass(iss2018(), paris(), start, start, 5);
    ASSERT_TRUE(pass.hasPass());
    // The copies are made before points() has ever been called, so all of them must end up
    // pointing at one shared vector. Each jthread joins when the block ends, so seen is full
    // before the checks run.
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

// The clock holds local time at UTC+1, so 01:00 local must search from 00:00 UTC. The search
// records the clock's instant in lastReference.
TEST(PassSearch, StartInstantFollowsTheCalculationDateAndTheReference) {
    Clock clock;
    clock.set(DateTime::fromCivil(2018, 1, 21, 1, 0, 0)); // local, UTC+1
    PassSearch search(clock);
    search.station = paris();
    search.station.utcOffsetHours = 1;
    search.elements[1] = iss2018();

    const PassInfo fromNow = search.findNextPass(1);
    EXPECT_EQ(search.lastReference, clock.now());
    EXPECT_EQ(fromNow.aosUtc, searchPass(iss2018(), paris(), DateTime::fromCivil(2018, 1, 21, 0, 0),
                                         DateTime::fromCivil(2018, 1, 21, 0, 0), 5)
                                  .aosUtc);

    // An earlier calculation date searches from there and leaves the reference alone.
    search.calculationDate[1] = DateTime::fromCivil(2018, 1, 20, 13, 0);
    // The earlier calculation date gives an earlier AOS, but lastReference stays at the clock's
    // instant.
    const PassInfo earlier = search.findNextPass(1);
    EXPECT_LT(earlier.aosUtc, fromNow.aosUtc);
    EXPECT_EQ(search.lastReference, clock.now());

    // A chosen start is UTC already.
    search.chosenStartMode = true;
    // A chosen start is used with no offset applied: two minutes after LOS, the next pass must
    // come after that LOS, and busy must be false again once the search returns.
    search.chosenStartUtc = fromNow.losUtc.plusDays(2 * minute);
    const PassInfo next = search.findNextPass(1);
    EXPECT_LT(fromNow.losUtc, next.aosUtc);
    EXPECT_FALSE(search.busy);
}

// Thirty seconds on the clock must move the azimuth. Elevation is stored rounded to a tenth: a tie
// at 0.25 goes down to 0.2, and 359.96 rounds up to 360.0 rather than wrapping to 0.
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
