// The screen that lets the pass search leave minutes out, against the plain minute-by-minute
// search on orbits chosen to break it: very low, eccentric up to the screen's limit,
// retrograde, polar, decaying fast, seen from the poles and at the minimum elevation's limits.

#include "engine/numeric.h"
#include "engine/pass.h"
#include "engine/propagator.h"
#include "engine/visibility_screen.h"

#include "engine_fixtures.h"

#include <gtest/gtest.h>

#include <random>

using namespace orv;
using namespace orv::test;

namespace {

// The search as it stepped before the screen: every minute gets the full position.
struct PlainPass {
    // Day number and fraction of the first and last visible minutes, kept apart the way the
    // positions report them.
    std::vector<PassPoint> points;
    long double aosDay = 0, aosFraction = 0, losDay = 0, losFraction = 0;
};

// Starts the propagator two minutes early and skips the first primingSteps minutes of the loop:
// priming starts at -(primingSteps+1) and reaches 0 after primingSteps+1 increments. It then
// collects the first run of minutes at or above the minimum elevation within two days.
PlainPass plainSearch(const ElementSet& elements, const Station& station, DateTime startUtc) {
    Propagator propagator;
    propagator.setup(elements, station, startUtc.plusDays(-2 * minute).civilFields(false), minute);
    PlainPass pass;
    int priming = -(primingSteps + 1);
    for (long double offset = 0; offset < 2; offset += minute) {
        const SatPosition& position = propagator.computePosition(offset);
        if (priming < 0) ++priming;
        // A minute still priming is treated as below the horizon. Once points exist, the first
        // such minute ends the pass, so only one pass is collected.
        if (position.elevationDeg < station.minElevationDeg || priming < 0) {
            if (!pass.points.empty()) break;
            continue;
        }
        if (pass.points.empty()) {
            pass.aosDay = position.dayNumber;
            pass.aosFraction = position.dayFraction;
        }
        pass.losDay = position.dayNumber;
        pass.losFraction = position.dayFraction;
        pass.points.push_back(passPointOf(position));
    }
    return pass;
}

// Every field is compared with ==, so the screened search must reproduce the plain search's values
// exactly, not just nearly.
bool samePoint(const PassPoint& a, const PassPoint& b) {
    return a.elevationDeg == b.elevationDeg && a.azimuthDeg == b.azimuthDeg && a.rangeKm == b.rangeKm &&
           a.altitudeKmTimes10 == b.altitudeKmTimes10 && a.latDeg == b.latDeg &&
           a.lonWest180 == b.lonWest180 && a.phase256 == b.phase256 && a.dopplerInt == b.dopplerInt &&
           a.squintDeg == b.squintDeg;
}

// Mean motion is in revolutions per day and decay in revolutions per day squared, matching the
// ElementSet fields they replace.
struct Adversary {
    const char* what;
    long double inclinationDeg, eccentricity, meanMotion, decay;
};

const Adversary adversaries[] = {
    {"very low", 51.6L, 0.0001L, 16.4L, 0.0005L},
    {"low polar", 90, 0.001L, 15.9L, 0},
    {"retrograde", 140, 0.002L, 14.2L, 0},
    {"sun-synchronous", 98.7L, 0.0012L, 14.3L, 0.00002L},
    {"eccentric at the screen's limit", 63.4L, 0.25L, 6.5L, 0},
    {"eccentric, low perigee", 28.5L, 0.2L, 8.9L, 0.0002L},
    {"equatorial", 0, 0.0005L, 15.5L, 0},
    {"medium orbit", 55, 0.01L, 2.0057L, 0},
    {"geostationary", 0.05L, 0.0003L, 1.0027L, 0},
    {"beyond the screen (Molniya)", 63.4L, 0.72L, 2.006L, 0},
};

// Only the orbit's shape comes from the adversary. The three angles are drawn fresh, so each trial
// places the orbit and its perigee differently.
ElementSet adversarySet(const Adversary& a, std::mt19937& random) {
    std::uniform_real_distribution<double> angle(0, 360);
    ElementSet e = iss2018();
    e.name = a.what;
    e.inclinationDeg = a.inclinationDeg;
    e.eccentricity = a.eccentricity;
    e.meanMotionRevPerDay = a.meanMotion;
    e.decayRevPerDay2 = a.decay;
    e.raanDeg = angle(random);
    e.argPerigeeDeg = angle(random);
    e.meanAnomalyDeg = angle(random);
    return e;
}

// The ranges reach 89.99 degrees latitude and 8000 m altitude, the limits the station fields
// accept.
Station randomStation(std::mt19937& random) {
    std::uniform_real_distribution<double> latitude(-89.99, 89.99), longitude(-180, 180),
        minElevation(-5, 20);
    Station s;
    // A third of the stations stand near a pole.
    s.latitudeDeg =
        random() % 3 == 0 ? (random() % 2 ? 89.99L : -89.99L) - latitude(random) / 200 : latitude(random);
    s.longitudeWestDeg = longitude(random);
    s.altitudeM = random() % 4 == 0 ? 8000 : 0;
    // Half of them at the ends of the minimum elevation's range.
    s.minElevationDeg = random() % 2 ? minElevation(random) : (random() % 2 ? -5 : 20);
    return s;
}

} // namespace

TEST(VisibilityScreen, SearchFindsThePlainSearchsPassToTheBit) {
    // Fixed seeds keep every trial reproducible, so a failing context names a case that can be
    // rerun.
    std::mt19937 random(20261212);
    const DateTime firstStart = DateTime::fromCivil(2018, 1, 21, 0, 0);
    for (const Adversary& adversary : adversaries) {
        for (int trial = 0; trial < 12; ++trial) {
            const ElementSet elements = adversarySet(adversary, random);
            const Station station = randomStation(random);
            // Starts from the epoch to a month later, at any second.
            const DateTime start = firstStart.plusDays(static_cast<long double>(random() % 2592000) / 86400);
            const PassInfo found = searchPass(elements, station, start, start, 5);
            const PlainPass plain = plainSearch(elements, station, start);
            const std::string context = std::string(adversary.what) + " trial " + std::to_string(trial);
            // Both the counted points and the stored list must match, before and after, then each
            // point and both ends at minute resolution.
            ASSERT_EQ(found.pointCount(), plain.points.size()) << context;
            ASSERT_EQ(found.points().size(), plain.points.size()) << context;
            for (std::size_t k = 0; k < plain.points.size(); ++k)
                ASSERT_TRUE(samePoint(found.points()[k], plain.points[k])) << context << " point " << k;
            if (plain.points.empty()) continue;
            EXPECT_EQ(found.aosUtc.days, minuteOf(plain.aosDay, plain.aosFraction).days) << context;
            EXPECT_EQ(found.losUtc.days, minuteOf(plain.losDay, plain.losFraction).days) << context;
        }
    }
}

// Two propagators on the same elements: stepped drives the screen and its renewals, exact computes
// each minute on its own, so the screen's state cannot touch the elevations it is judged against.
TEST(VisibilityScreen, EveryMinuteItSettlesIsOnTheSideItSays) {
    std::mt19937 random(7);
    std::size_t ruledOut = 0, ruledIn = 0;
    for (const Adversary& adversary : adversaries) {
        for (int trial = 0; trial < 6; ++trial) {
            const ElementSet elements = adversarySet(adversary, random);
            const Station station = randomStation(random);
            Propagator stepped, exact;
            const CalendarTime start = civilTime(2018, 1, 21 + trial, 0, 0);
            stepped.setup(elements, station, start, minute);
            exact.setup(elements, station, start, minute);
            VisibilityScreen screen(stepped, station.minElevationDeg);
            // Minutes before them are vouched for below, at or above the minimum elevation.
            long double darkUntil = -1, litUntil = -1;
            int renewedAt = -10;
            for (int k = 0; k < 1440; ++k) {
                const long double offset = snappedOffsetDays(k * minute);
                if (stepped.moveTo(offset)) {
                    screen.renew(stepped);
                    renewedAt = k;
                }
                // A renewal voids the screen's word from the renewal minute and the one after.
                if (k == renewedAt || k == renewedAt + 1) {
                    // Clamping to k cancels any older promise reaching past a renewal. For
                    // example, darkUntil 50 with a renewal at minute 40 drops to 40, so minutes 40
                    // and 41 rest on fresh verdicts.
                    darkUntil = std::min<long double>(darkUntil, k);
                    litUntil = std::min<long double>(litUntil, k);
                }
                const VisibilityScreen::Verdict verdict = screen.verdict(stepped);
                // One verdict never vouches for both sides at once.
                ASSERT_TRUE(verdict.dark == 0 || verdict.lit == 0);
                darkUntil = std::max<long double>(darkUntil, k + verdict.dark);
                litUntil = std::max<long double>(litUntil, k + verdict.lit);
                const long double elevation = exact.computePosition(k * minute).elevationDeg;
                if (k < darkUntil) {
                    ++ruledOut;
                    ASSERT_LT(elevation, station.minElevationDeg) << adversary.what << " minute " << k;
                }
                if (k < litUntil) {
                    ++ruledIn;
                    ASSERT_GE(elevation, station.minElevationDeg) << adversary.what << " minute " << k;
                }
            }
        }
    }
    // Without these floors a screen that never decides would pass the asserts above.
    EXPECT_GT(ruledOut, 20000u); // the screen does rule minutes out
    EXPECT_GT(ruledIn, 2000u);   // and in
}
