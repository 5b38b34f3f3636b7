// The SGP4 pass search: its rise and set instants against python3-skyfield's find_events,
// and its visibility screen against a search that computes every minute, on orbits chosen
// to break it.

#include "engine/element_file.h"
#include "engine/pass.h"
#include "engine/sgp4_track.h"
#include "engine/sgp4_visibility_screen.h"

#include "engine_fixtures.h"
#include "skyfield_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

using namespace orv;
using namespace orv::test;

namespace {

const std::string sourceDir = ORVANTIS_SOURCE_DIR;

// The first pass by computing every minute with the same track, in the search's words:
// AOS and LOS minute indexes from the run's start (two minutes before the search's start),
// or the model's error.
std::string steppedOutcome(const ElementSet& elements, const Station& station, DateTime start) {
    const CalendarTime runStart = start.plusDays(-2 * minute).civilFields(false);
    Sgp4Track track(elements, station, runStart);
    int aos = -1, los = -1;
    for (int k = 0; k < 2880; ++k) {
        const SatPosition* p = track.positionAt(k * minute);
        if (!p) return "error " + std::to_string(static_cast<int>(track.error()));
        const bool visible = !(p->elevationDeg < station.minElevationDeg) && k >= primingSteps;
        if (visible) {
            if (aos < 0) aos = k;
            los = k;
        } else if (aos >= 0) {
            break;
        }
    }
    return std::to_string(aos) + " " + std::to_string(los);
}

std::string searchedOutcome(const ElementSet& elements, const Station& station, DateTime start) {
    const PassInfo pass = searchPass(elements, station, start, start, 5, OrbitModel::Sgp4);
    if (pass.modelError != Sgp4Error::None)
        return "error " + std::to_string(static_cast<int>(pass.modelError));
    if (!pass.hasPass()) return "-1 -1";
    const auto index = [&](DateTime t) {
        return std::to_string(std::lround(static_cast<double>(t.days - start.days) * 1440) + primingSteps);
    };
    return index(pass.aosUtc) + " " + index(pass.losUtc);
}

ElementSet setOf(const std::string& line1, const std::string& line2) {
    return std::get<ElementSet>(readElementLines("TEST", line1, line2));
}

// Orbits chosen against the screen: heavy and negative drag, a perigee grazing the
// atmosphere, eccentricities near the screen's limit, old elements, resonant and
// retrograde deep-space orbits.
std::vector<ElementSet> adversarialSets() {
    return {
        // Re-entering, bstar 0.5 and a mean motion rising by 0.1 rev/day^2.
        setOf("1 90001U 18001A   18020.50000000  .10000000  00000-0  50000+0 0  9990",
              "2 90001  51.6400 120.0000 0005000  90.0000 270.0000 16.30000000    10"),
        // Negative drag.
        setOf("1 90002U 18001B   18020.50000000 -.00050000  00000-0 -10000-1 0  9990",
              "2 90002  97.5000  10.0000 0010000  10.0000 350.0000 15.20000000    10"),
        // Perigee near 140 km, apogee near 23000 km.
        setOf("1 90003U 18001C   18020.50000000  .00010000  00000-0  10000-2 0  9990",
              "2 90003  28.5000 200.0000 7020000 180.0000   0.0000  2.28000000    10"),
        // Eccentricity 0.9, near the screen's limit.
        setOf("1 90004U 18001D   18020.50000000  .00000000  00000-0  00000-0 0  9990",
              "2 90004  63.4000  50.0000 9000000 270.0000 100.0000  0.45000000    10"),
        // Retrograde geostationary, and a geostationary one of exactly one turn a day.
        setOf("1 90005U 18001E   18020.50000000  .00000000  00000-0  00000-0 0  9990",
              "2 90005 179.9000  50.0000 0001000  10.0000 100.0000  1.00270000    10"),
        setOf("1 90006U 18001F   18020.50000000  .00000000  00000-0  00000-0 0  9990",
              "2 90006   0.0100  50.0000 0000100  10.0000 100.0000  1.00273791    10"),
        // Elements a year old, polar, very low.
        setOf("1 90007U 17001G   17020.50000000  .00001000  00000-0  50000-4 0  9990",
              "2 90007  90.0000  10.0000 0001000  10.0000 350.0000 16.00000000    10"),
        // A Molniya orbit of the 12-hour resonance with heavy drag on it.
        setOf("1 90008U 18001H   18020.50000000  .00100000  00000-0  10000-1 0  9990",
              "2 90008  63.4000 300.0000 7200000 270.0000  20.0000  2.00600000    10"),
    };
}

} // namespace

TEST(Sgp4PassSearch, RiseAndSetMatchSkyfieldFindEventsWithinOneSecond) {
    constexpr int hours = 48;
    const SkyfieldReference reference = skyfieldReference(2018, 1, 21, 12, 0, hours);
    ASSERT_FALSE(reference.events.empty()) << "python3-skyfield must be installed (scripts/deps.sh)";
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 12, 0);
    const std::vector<Station> stations = skyfieldStations();
    const std::vector<SkyfieldSatellite> satellites = skyfieldSatellites();
    int rises = 0, sets = 0;
    for (std::size_t s = 0; s < satellites.size(); ++s) {
        const ElementSet elements = elementSetNamed(satellites[s]);
        for (std::size_t n = 0; n < stations.size(); ++n) {
            for (int threshold : {0, 1}) {
                for (int hoursLater = 0; hoursLater < hours; hoursLater += 7) {
                    Station station = stations[n];
                    if (threshold == 0) station.minElevationDeg = 0;
                    SCOPED_TRACE(elements.name + " from station " + std::to_string(n) + " at " +
                                 std::to_string(static_cast<double>(station.minElevationDeg)) + " degrees, " +
                                 std::to_string(hoursLater) + " hours later");
                    const DateTime from = start.plusDays(hoursLater / 24.0L);
                    const PassInfo pass = searchPass(elements, station, from, from, 5, OrbitModel::Sgp4);
                    // find_events misses some events of passes that cross the end of its window.
                    const auto inWindow = [&](DateTime t) {
                        return t.days - start.days < (hours - 12) / 24.0L;
                    };
                    const auto nearest = [&](int kind, DateTime when) {
                        const double seconds = static_cast<double>(when.days - start.days) * 86400;
                        double best = 1e9;
                        for (const SkyfieldEvent& e : reference.events)
                            if (e.satellite == int(s) && e.station == int(n) && e.threshold == threshold &&
                                e.kind == kind && std::fabs(e.seconds - seconds) < std::fabs(best))
                                best = e.seconds - seconds;
                        return best;
                    };
                    if (pass.riseUtc && inWindow(*pass.riseUtc)) {
                        // The rise lies in the minute before AOS.
                        EXPECT_LT(pass.aosUtc.days - pass.riseUtc->days, minute + 1e-9L);
                        EXPECT_LE(std::fabs(nearest(0, *pass.riseUtc)), 1.0);
                        ++rises;
                    }
                    if (pass.setUtc && inWindow(*pass.setUtc)) {
                        EXPECT_LT(pass.setUtc->days - pass.losUtc.days, minute + 1e-9L);
                        EXPECT_LE(std::fabs(nearest(2, *pass.setUtc)), 1.0);
                        ++sets;
                    }
                    // No pass skyfield finds rising after the start is missed.
                    for (const SkyfieldEvent& e : reference.events) {
                        if (e.satellite != int(s) || e.station != int(n) || e.threshold != threshold ||
                            e.kind != 0 || e.seconds < hoursLater * 3600.0 + 60)
                            continue;
                        if (!pass.hasPass()) {
                            ADD_FAILURE() << "skyfield rises at " << e.seconds << " s";
                        } else if (pass.riseUtc) {
                            EXPECT_GE(e.seconds,
                                      static_cast<double>(pass.riseUtc->days - start.days) * 86400 - 1);
                        }
                        break;
                    }
                }
            }
        }
    }
    EXPECT_GE(rises, 60);
    EXPECT_GE(sets, 60);
}

TEST(Sgp4PassSearch, ScreenedSearchFindsWhatEveryMinuteFinds) {
    std::vector<ElementSet> sets = adversarialSets();
    std::ifstream file(sourceDir + "/resources/amateur.txt", std::ios::binary);
    const std::vector<std::string> lines =
        splitLines({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
    for (std::size_t i = 0; i + 2 < lines.size(); i += 3) {
        const auto read = readElementLines(lines[i], lines[i + 1], lines[i + 2]);
        if (const auto* set = std::get_if<ElementSet>(&read)) sets.push_back(*set);
    }
    std::vector<Station> stations = skyfieldStations();
    // Below the horizon and high above it.
    stations[0].minElevationDeg = -5;
    stations[2].minElevationDeg = 20;
    int passes = 0;
    for (const DateTime start :
         {DateTime::fromCivil(2018, 1, 21, 12, 0), DateTime::fromCivil(2018, 1, 23, 3, 17)}) {
        for (const ElementSet& set : sets) {
            for (std::size_t n = 0; n < stations.size(); ++n) {
                const std::string expected = steppedOutcome(set, stations[n], start);
                EXPECT_EQ(searchedOutcome(set, stations[n], start), expected)
                    << set.catalogNumber << " " << set.name << " at station " << n;
                passes += expected[0] != '-' && expected[0] != 'e';
            }
        }
    }
    EXPECT_GT(passes, 500);
}

TEST(Sgp4PassSearch, SpeedBoundHoldsThroughTheScreensSpan) {
    // The Earth-fixed displacement over every 5 seconds of an hour stays within the bound the
    // screen takes at the hour's start.
    int screened = 0;
    for (const ElementSet& set : adversarialSets()) {
        const CalendarTime start = civilTime(2018, 1, 21, 12, 0);
        Sgp4Track track(set, paris(), start);
        ASSERT_EQ(track.model().initError(), Sgp4Error::None) << set.catalogNumber;
        const Sgp4VisibilityScreen screen(track.model(), track.station(), 0,
                                          std::fabs(track.startMinutesSinceEpoch()) + 2 * 1440);
        int checked = 0;
        for (int hour = 0; hour < 48; hour += 7) {
            Sgp4Result result;
            EarthFixedState fixed;
            if (!track.stateAt(hour / 24.0L, result, fixed)) break;
            const double bound = screen.speedBoundKmPerS(result);
            if (bound == 0) continue;
            Vec3 previous = fixed.positionKm;
            for (int second = 5; second <= 3600; second += 5) {
                if (!track.stateAt(hour / 24.0L + second / 86400.0L, result, fixed)) break;
                const Vec3& r = fixed.positionKm;
                const double moved = std::hypot(r.x - previous.x, r.y - previous.y, r.z - previous.z);
                ASSERT_LE(moved / 5, bound) << set.catalogNumber << " hour " << hour << " second " << second;
                previous = r;
            }
            ++checked;
        }
        screened += checked > 0;
    }
    // The re-entering set is too fast-changing for the screen; the others are screened.
    EXPECT_EQ(screened, static_cast<int>(adversarialSets().size()) - 1);
}
