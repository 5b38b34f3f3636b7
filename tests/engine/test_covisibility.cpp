/*
 * Tests Covisibility, which lists the minutes of a station's pass during which a DX observer also
 * sees the satellite. The reference is rebuilt from the DX's own pass searches and intersected
 * with the station's minutes. Further tests bound ComputeCovisibility to its window and check the
 * formatted rows and headers. DxLocation is tested for turning a locator or hemisphere-prefixed
 * coordinates into an observer, or refusing to.
 */
#include "engine/covisibility.h"
#include "engine/dx_location.h"
#include "engine/numeric.h"

#include "engine_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace orv;
using namespace orv::test;

namespace {

// A DX 2000 km due south of Paris, on the same meridian.
Station dxSouthOfParis() {
    // 2000 km over the Earth's radius is about 0.3136 radians, which dividing by degToRad makes
    // about 17.97 degrees taken off Paris's latitude.
    Station dx = paris();
    dx.latitudeDeg -= 2000.0L / constants::earthRadiusKm / constants::degToRad;
    return dx;
}

// Rounds a day count to whole minutes, so instants less than half a minute apart share an index.
long long minuteIndex(DateTime t) {
    return roundToInt(t.days * 1440);
}

// Every visible minute of an observer between two instants, from its own pass searches.
std::map<long long, PassPoint> visibleMinutes(const ElementSet& e, const Station& observer, DateTime from,
                                              DateTime to) {
    // Pass points come one per minute from AOS, so point k lands at AOS's index plus k. Each
    // search restarts past the previous LOS so no pass is found twice, and it stops when none is
    // found or one begins after to.
    std::map<long long, PassPoint> minutes;
    DateTime start = from;
    while (start < to) {
        const PassInfo pass = searchPass(e, observer, start, start, 5);
        if (!pass.hasPass() || to < pass.aosUtc) break;
        for (std::size_t k = 0; k < pass.points().size(); ++k)
            minutes[minuteIndex(pass.aosUtc) + static_cast<long long>(k)] = pass.points()[k];
        start = pass.losUtc.plusDays(2 * minute);
    }
    return minutes;
}

} // namespace

TEST(Covisibility, MutualMinutesAreTheIntersectionOfBothStationsListings) {
    const ElementSet iss = iss2018();
    const Station station = paris();
    const Station dx = dxSouthOfParis();
    int partial = 0, none = 0;
    DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0);
    // Eight consecutive Paris passes, each searched from just after the last one's LOS.
    for (int n = 0; n < 8; ++n) {
        const PassInfo pass = searchPass(iss, station, start, start, 5);
        ASSERT_TRUE(pass.hasPass());
        start = pass.losUtc.plusDays(2 * minute);

        // The DX search starts 40 minutes before the station's AOS so that a DX pass already under
        // way then is included; expected keeps the station's minutes the DX also sees.
        const auto dxMinutes = visibleMinutes(iss, dx, pass.aosUtc.plusDays(-40 * minute), pass.losUtc);
        std::vector<long long> expected;
        for (std::size_t k = 0; k < pass.points().size(); ++k)
            if (dxMinutes.count(minuteIndex(pass.aosUtc) + static_cast<long long>(k)))
                expected.push_back(minuteIndex(pass.aosUtc) + static_cast<long long>(k));

        Covisibility covis;
        const Covisibility::Outcome outcome = covis.begin(pass, dx, iss);
        // With no shared minute the run reports NotHeard, no listing and -1 for both minute
        // offsets.
        if (expected.empty()) {
            ++none;
            EXPECT_EQ(outcome, Covisibility::Outcome::NotHeard);
            EXPECT_FALSE(covis.hasListing());
            EXPECT_EQ(covis.firstMinute(), -1);
            EXPECT_EQ(covis.lastMinute(), -1);
            continue;
        }
        if (expected.size() < pass.points().size()) ++partial;
        ASSERT_EQ(outcome, Covisibility::Outcome::Listed);
        ASSERT_EQ(covis.rows().size(), expected.size());
        // The run starts at the first shared minute, and first and last minutes are offsets from
        // the station's AOS: a shared stretch from AOS+3 to AOS+7 gives 3 and 7.
        EXPECT_EQ(minuteIndex(covis.covisStartUtc()), expected.front());
        EXPECT_EQ(covis.firstMinute(), expected.front() - minuteIndex(pass.aosUtc));
        EXPECT_EQ(covis.lastMinute(), expected.back() - minuteIndex(pass.aosUtc));
        for (std::size_t k = 0; k < expected.size(); ++k) {
            // The orbit's orientation is refreshed once per revolution counted from a run's
            // start, so runs started at other instants differ by a kilometre or two.
            const PassPoint& seenByDx = dxMinutes.at(expected[k]);
            EXPECT_NEAR(covis.rows()[k].elevationDeg, seenByDx.elevationDeg, 1);
            // Near the zenith that small shift swings the azimuth.
            if (seenByDx.elevationDeg < 60) EXPECT_NEAR(covis.rows()[k].azimuthDeg, seenByDx.azimuthDeg, 1);
            EXPECT_NEAR(covis.rows()[k].rangeKm, seenByDx.rangeKm, 3);
        }
        // One run, wholly inside the pass: no further run and nothing before it.
        EXPECT_NE(covis.next(), Covisibility::Outcome::Listed);
        // A refused step leaves the run in place: window index 0 and the same rows, while previous
        // is refused on the first run.
        EXPECT_EQ(covis.windowIndex(), 0);
        EXPECT_EQ(covis.rows().size(), expected.size());
        EXPECT_EQ(covis.previous(), Covisibility::Outcome::Refused);
    }
    // The 2000 km leave both partly shared passes and passes the DX cannot hear.
    EXPECT_GT(partial, 0);
    EXPECT_GT(none, 0);
}

// With the DX on the station itself, the run is the whole pass: the same start, offsets 0 to
// points-1, and equal elevation and azimuth.
TEST(Covisibility, DxAtTheStationsOwnPlaceGivesTheStationsPass) {
    const ElementSet iss = iss2018();
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0);
    const PassInfo pass = searchPass(iss, paris(), start, start, 5);
    ASSERT_TRUE(pass.hasPass());

    Covisibility covis;
    ASSERT_EQ(covis.begin(pass, paris(), iss), Covisibility::Outcome::Listed);
    ASSERT_EQ(covis.rows().size(), pass.points().size());
    EXPECT_EQ(covis.covisStartUtc(), pass.aosUtc);
    EXPECT_EQ(covis.firstMinute(), 0);
    EXPECT_EQ(covis.lastMinute(), static_cast<int>(pass.points().size()) - 1);
    const Listing listing = buildListing(pass, 1, ListingModes{});
    const auto lines = covis.lines(false, 1);
    const auto mainLines = listingLines(listing, false);
    // The first 18 characters of each line, its date and time, match the main listing's. rowAt
    // maps a row's instant to its index and gives -1 a minute before AOS or after the last row.
    for (std::size_t k = 0; k < pass.points().size(); ++k) {
        EXPECT_EQ(covis.rows()[k].elevationDeg, pass.points()[k].elevationDeg);
        EXPECT_EQ(covis.rows()[k].azimuthDeg, pass.points()[k].azimuthDeg);
        // The DX listing shows the main listing's minutes, and finds its rows by their instant.
        EXPECT_EQ(lines[k].substr(0, 18), mainLines[k].substr(0, 18));
        EXPECT_EQ(covis.rowAt(listing.rows[k].minuteUtc), static_cast<int>(k));
    }
    EXPECT_EQ(covis.rowAt(pass.aosUtc.plusDays(-1.0L / 1440)), -1);
    EXPECT_EQ(covis.rowAt(listing.rows.back().minuteUtc.plusDays(1.0L / 1440)), -1);
}

TEST(Covisibility, SearchStopsAtThePassEndAndStepsAreBounded) {
    const ElementSet iss = iss2018();
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0);
    const PassInfo pass = searchPass(iss, paris(), start, start, 5);
    ASSERT_GE(pass.points().size(), 4u);
    // AOS plus one minute per point: the minute after the pass's last point.
    const DateTime end = pass.aosUtc.plusDays(static_cast<long double>(pass.points().size()) * minute);

    // From the pass's middle: the rest of the pass only.
    const CovisibilityRun tail = ComputeCovisibility(paris(), iss, pass.aosUtc.plusDays(2 * minute), end);
    // Starting two minutes into the pass drops exactly its first two points.
    EXPECT_EQ(tail.rows.size(), pass.points().size() - 2);
    // A window that starts at the pass's end finds nothing.
    EXPECT_TRUE(ComputeCovisibility(paris(), iss, end, end).rows.empty());

    // A default-constructed run has nothing to step through, so both directions are refused.
    Covisibility empty;
    EXPECT_EQ(empty.next(), Covisibility::Outcome::Refused);
    EXPECT_EQ(empty.previous(), Covisibility::Outcome::Refused);
}

TEST(Covisibility, RowsAndHeaders) {
    PassPoint row;
    row.elevationDeg = 90;
    row.azimuthDeg = 260;
    row.rangeKm = 55555;
    row.squintDeg = 180;
    const DateTime utc = DateTime::fromCivil(2002, 6, 26, 17, 11);
    // The last argument is an hour offset used when the flag asks for local time: 17:11 UTC shows
    // as 19:11 with 2, and stays 17:11 when the flag is true.
    EXPECT_EQ(FormatCovisibilityRow(utc, row, false, 2), "26 JUN 2002  19:11  90  260   55555  180");
    EXPECT_EQ(FormatCovisibilityRow(utc, row, true, 2), "26 JUN 2002  17:11  90  260   55555  180");
    row.elevationDeg = 0;
    row.azimuthDeg = 5;
    row.rangeKm = 10000000;
    row.squintDeg = 0;
    // A range of 10000000 needs eight digits and overflows the seven-character column, which fills
    // with '#'; 9999999 still fits at characters 28 to 34.
    EXPECT_EQ(FormatCovisibilityRow(DateTime::fromCivil(2024, 3, 1, 0, 5), row, true, 0),
              " 1 MAR 2024  00:05   0    5 #######    0");
    row.rangeKm = 9999999;
    EXPECT_EQ(FormatCovisibilityRow(DateTime::fromCivil(2024, 3, 1, 0, 5), row, true, 0).substr(28, 7),
              "9999999");

    // Label headers double the ampersand and file headers keep a single one; the flag picks UTC or
    // local time.
    EXPECT_EQ(covisibilityHeader(false, HeaderStyle::Label), " DATE && LOCAL TIME  EL   AZ   RANGE  SQU");
    EXPECT_EQ(covisibilityHeader(true, HeaderStyle::Label), " DATE &&  UTC  TIME  EL   AZ   RANGE  SQU");
    EXPECT_EQ(covisibilityHeader(true, HeaderStyle::File), " DATE &  UTC  TIME  EL   AZ   RANGE  SQU");
}

TEST(DxLocation, LocatorCoordinatesAndObserver) {
    DxLocation dx;
    // The locator is stored uppercased, and its point is the subsquare's centre: 1/48 degree north
    // and 1/24 degree east, written to eight decimals with the comma separator.
    ASSERT_TRUE(placeDxAtLocator(dx, "jj00aa", ','));
    EXPECT_EQ(dx.dxLocatorText, "JJ00AA");
    EXPECT_EQ(dx.dxLatText, "N0,02083333");
    EXPECT_EQ(dx.dxLonText, "E0,04166667");
    // An invalid locator is refused and leaves the earlier fields as they were.
    EXPECT_FALSE(placeDxAtLocator(dx, "SJ00AA", ','));
    EXPECT_EQ(dx.dxLocatorText, "JJ00AA");

    const auto observer = dxObserver(dx);
    ASSERT_TRUE(observer);
    EXPECT_NEAR(static_cast<double>(observer->latitudeDeg), 1.0 / 48, 1e-7);
    // The observer's longitude counts west, so an east position is negative.
    EXPECT_NEAR(static_cast<double>(observer->longitudeWestDeg), -1.0 / 24, 1e-7);
    EXPECT_EQ(observer->minElevationDeg, 0);

    // placeDxAt takes west-positive longitude: 77.25 becomes W77.25, -12.5 becomes S12.5, and the
    // locator is recomputed from the point.
    placeDxAt(dx, -12.5L, 77.25L, '.');
    EXPECT_EQ(dx.dxLatText, "S12.5");
    EXPECT_EQ(dx.dxLonText, "W77.25");
    EXPECT_EQ(dx.dxLocatorText, "FH17JM");
    placeDxAt(dx, 0, 0, '.');
    EXPECT_EQ(dx.dxLocatorText, "JJ00AA");
}

TEST(DxLocation, MissingOrBadFields) {
    struct Case {
        DxLocation dx;
        DxEntryProblem problem;
        bool computable;
    };
    // A blank or all-space locator or an empty latitude counts as missing location, and an empty
    // altitude as missing altitude. A bad hemisphere letter or two decimal points report no
    // problem but give no observer. Both separators are accepted.
    const Case cases[] = {
        {{"JN18CU", "N48.854", "E2.208", "120", ""}, DxEntryProblem::None, true},
        {{"JN18CU", "N48,854", "E2,208", "0", ""}, DxEntryProblem::None, true},
        {{"", "N48.854", "E2.208", "0", ""}, DxEntryProblem::MissingLocation, false},
        {{"      ", "N48.854", "E2.208", "0", ""}, DxEntryProblem::MissingLocation, false},
        {{"JN18CU", "", "E2.208", "0", ""}, DxEntryProblem::MissingLocation, false},
        {{"JN18CU", "N48.854", "E2.208", "", ""}, DxEntryProblem::MissingAltitude, false},
        {{"JN18CU", "X48.854", "E2.208", "0", ""}, DxEntryProblem::None, false},
        {{"JN18CU", "N48.8.54", "E2.208", "0", ""}, DxEntryProblem::None, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dxEntryProblem(c.dx), c.problem) << c.dx.dxLatText;
        EXPECT_EQ(dxObserver(c.dx).has_value(), c.computable) << c.dx.dxLatText;
    }
    const auto paris = dxObserver(cases[0].dx);
    EXPECT_NEAR(static_cast<double>(paris->longitudeWestDeg), -2.208, 1e-12);
    EXPECT_NEAR(static_cast<double>(paris->altitudeM), 120, 1e-12);
}
