// The pass search with SGP4 against Debian's python3-sgp4 stepping the same minutes
// (tests/engine/sgp4_passes.py), and the slots SGP4 cannot place.

#include "engine/element_file.h"
#include "engine/next_orbit.h"
#include "engine/numeric.h"
#include "engine/pass.h"
#include "engine/pass_row_text.h"

#include "command_output.h"
#include "engine_fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace orv;
using namespace orv::test;

namespace {

const std::string sourceDir = ORVANTIS_SOURCE_DIR;

// The stations of the generator, in its order.
std::vector<Station> generatorStations() {
    const struct {
        long double lat, lonEast, minElevation;
    } places[] = {{48.854L, 2.208L, 0}, {-33.87L, 151.21L, 5}, {78.23L, 15.6L, 0}};
    std::vector<Station> stations;
    for (const auto& place : places) {
        Station s;
        s.latitudeDeg = place.lat;
        s.longitudeWestDeg = -place.lonEast;
        s.minElevationDeg = place.minElevation;
        stations.push_back(s);
    }
    return stations;
}

// The element sets of a file of name and two lines per satellite.
std::vector<ElementSet> elementSets(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    std::vector<ElementSet> sets;
    for (std::size_t i = 0; i + 2 < lines.size(); i += 3)
        sets.push_back(std::get<ElementSet>(readElementLines(lines[i], lines[i + 1], lines[i + 2])));
    return sets;
}

// What a search gives, in the generator's words: AOS and LOS as minute indexes from two
// minutes before the start, or the model's error code.
std::string outcome(const PassInfo& pass, DateTime start) {
    if (pass.modelError != Sgp4Error::None)
        return "error " + std::to_string(static_cast<int>(pass.modelError));
    if (!pass.hasPass()) return "-1 -1";
    const auto index = [&](DateTime t) { return roundToInt((t.days - start.days) * 1440) + primingSteps; };
    return std::to_string(index(pass.aosUtc)) + " " + std::to_string(index(pass.losUtc));
}

// ISS debris of the sample file, re-entering: its elements leave SGP4's range within days.
ElementSet decayingSet() {
    return std::get<ElementSet>(
        readElementLines("DEBRIS", "1 41939U 98067KZ  18011.28402027  .11925055  12489-4  54124-3 0  9997",
                         "2 41939 051.6147 038.9582 0001091 231.1728 128.9202 16.43639489055773"));
}

} // namespace

TEST(Sgp4Passes, AosAndLosMatchPythonSgp4ForLowAndDeepSpaceOrbits) {
    const struct {
        std::string file;
        int year, month, day, hour, minute;
        int minimumPasses, errors; // over every set and station
    } runs[] = {
        // The sample file: low orbits; its re-entering debris fails at every station.
        {sourceDir + "/resources/amateur.txt", 2018, 1, 21, 12, 0, 250, 3},
        {sourceDir + "/resources/amateur.txt", 2018, 1, 23, 3, 17, 250, 3},
        // Geostationary, Molniya, navigation and very high orbits: the deep-space branch.
        {sourceDir + "/tests/fixtures/elements/deep_space.txt", 2018, 1, 21, 12, 0, 15, 0},
    };
    const std::vector<Station> stations = generatorStations();
    for (const auto& run : runs) {
        SCOPED_TRACE(run.file);
        const std::vector<ElementSet> sets = elementSets(run.file);
        char arguments[64];
        std::snprintf(arguments, sizeof arguments, " %d %d %d %d %d", run.year, run.month, run.day, run.hour,
                      run.minute);
        std::istringstream reference(commandOutput("/usr/bin/python3 " + sourceDir +
                                                   "/tests/engine/sgp4_passes.py " + run.file + arguments));
        const DateTime start = DateTime::fromCivil(run.year, run.month, run.day, run.hour, run.minute);
        int passes = 0, errors = 0;
        for (const ElementSet& set : sets) {
            for (std::size_t n = 0; n < stations.size(); ++n) {
                std::string catalogue, station, expected;
                reference >> catalogue >> station;
                std::getline(reference, expected);
                ASSERT_TRUE(reference) << "python3-sgp4 did not answer for " << set.name;
                ASSERT_EQ(catalogue, catalogNumberText(set.catalogNumber));
                const PassInfo pass = searchPass(set, stations[n], start, start, 5, OrbitModel::Sgp4);
                EXPECT_EQ(outcome(pass, start), expected.substr(1)) << set.name << " at station " << n;
                passes += pass.hasPass();
                errors += pass.modelError != Sgp4Error::None;
            }
        }
        EXPECT_GE(passes, run.minimumPasses);
        EXPECT_EQ(errors, run.errors);
    }
}

TEST(Sgp4Passes, SlotsTheModelCannotPlaceSayWhy) {
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 12, 0);
    const PassInfo pass = searchPass(decayingSet(), paris(), start, start, 5, OrbitModel::Sgp4);
    EXPECT_FALSE(pass.hasPass());
    EXPECT_EQ(pass.modelError, Sgp4Error::MeanEccentricityOutOfRange);
    EXPECT_EQ(passRowText(pass.row), "DEBRIS     :invalid");
    EXPECT_FALSE(pass.row.durationEnded());

    // The built-in model keeps drawing the set (its mean motion is merely floored).
    EXPECT_EQ(searchPass(decayingSet(), paris(), start, start, 5).modelError, Sgp4Error::None);

    // The track stops where SGP4 fails; at the epoch it still places the debris.
    const DateTime epoch = DateTime::fromCivil(2018, 1, 11, 7, 0);
    const NextOrbitTrack track = computeNextOrbit(decayingSet(), paris(), epoch, OrbitModel::Sgp4);
    EXPECT_FALSE(track.points.empty());
    EXPECT_LT(track.points.size(), 2880u);

    Clock clock;
    clock.set(start);
    PassSearch search(clock);
    search.model = OrbitModel::Sgp4;
    search.elements[1] = decayingSet();
    search.elements[2] = iss2018();
    search.station = paris();
    EXPECT_EQ(search.currentPosition(1).modelError, Sgp4Error::MeanEccentricityOutOfRange);
    const LiveFix iss = search.currentPosition(2);
    EXPECT_EQ(iss.modelError, Sgp4Error::None);
    EXPECT_NEAR(static_cast<double>(iss.radiusKm), 6780, 40);
}

TEST(Sgp4Passes, BothModelsAgreeOnAFreshLowOrbitWithinAMinute) {
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 12, 0);
    const PassInfo builtIn = searchPass(iss2018(), paris(), start, start, 5);
    const PassInfo sgp4 = searchPass(iss2018(), paris(), start, start, 5, OrbitModel::Sgp4);
    ASSERT_TRUE(builtIn.hasPass() && sgp4.hasPass());
    EXPECT_LE(std::fabs(static_cast<double>(builtIn.aosUtc.days - sgp4.aosUtc.days)) * 1440, 1.01);
    EXPECT_LE(std::fabs(static_cast<double>(builtIn.losUtc.days - sgp4.losUtc.days)) * 1440, 1.01);
    // The same instants carry the same fields, from the other model.
    const PassPoint& a = builtIn.points().front();
    const PassPoint& b = sgp4.points().front();
    EXPECT_NEAR(static_cast<double>(a.latDeg), static_cast<double>(b.latDeg), 5);
    EXPECT_NEAR(static_cast<double>(a.altitudeKmTimes10), static_cast<double>(b.altitudeKmTimes10), 300);
    EXPECT_LE(std::abs(a.phase256 - b.phase256), 4);
    EXPECT_NEAR(static_cast<double>(a.dopplerInt), static_cast<double>(b.dopplerInt), 2000);
}
