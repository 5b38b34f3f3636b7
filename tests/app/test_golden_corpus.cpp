// The golden corpus: every satellite of the 979-set catalogue and a set of geostationary,
// Molniya and other high eccentric orbits, predicted by the headless command with its
// listing from stations spread over both hemispheres and the poles, at several starts;
// plus every field of raw positions at a few offsets. Each printed group's output is
// reduced to a 64-bit digest, so the first changed byte fails the group that holds it.
// Raw positions are kept whole and compared within a tolerance (position_table.h): their
// last bits depend on the processor.
//
// After an intended change of the output, regenerate the expectations with
//   rm -rf /tmp/golden && mkdir /tmp/golden &&
//   ORVANTIS_GOLDEN_WRITE=/tmp/golden/digests.txt build/tests/app/app_test_golden_corpus
//   sort /tmp/golden/digests.txt > tests/fixtures/golden/digests.txt
//   cp /tmp/golden/positions/* tests/fixtures/golden/positions/
// A failing group leaves its whole output in golden-<group>.txt in the working folder,
// ready to compare with the same file written by the previous version.

#include "position_table.h"
#include "predict_command.h"

#include "engine/element_file.h"
#include "engine/numeric.h"
#include "engine/pass.h"
#include "engine/propagator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include <unistd.h>

using namespace orv;

namespace {

const std::string sourceDir = ORVANTIS_SOURCE_DIR;
const std::string catalogueFile = sourceDir + "/bench/data/catalogue-1000.txt";
const std::string highOrbitFile = sourceDir + "/tests/fixtures/elements/high_orbits.txt";
const std::string digestFile = sourceDir + "/tests/fixtures/golden/digests.txt";
const std::string positionsFolder = sourceDir + "/tests/fixtures/golden/positions";

struct GoldenStation {
    const char* name;
    std::vector<std::string> placeArgs; // --station, or --latitude and --longitude
    const char* altitudeM;
    const char* utcOffsetHours;
    const char* minElevationDeg;
};

// Both hemispheres, both poles, the equator and the date line; altitudes, offsets and
// minimum elevations spread over their ranges.
const std::vector<GoldenStation> stations = {
    {"paris-locator", {"--station", "JN18CU"}, "0", "1", "0"},
    {"tromso", {"--latitude", "69.65", "--longitude", "18.96"}, "100", "1", "5"},
    {"north-pole", {"--latitude", "89.99", "--longitude", "0"}, "0", "0", "-5"},
    {"south-pole", {"--latitude", "-89.99", "--longitude", "139.27"}, "2835", "12", "10"},
    {"quito", {"--latitude", "-0.18", "--longitude", "-78.47"}, "2850", "-5", "20"},
    {"sydney", {"--latitude", "-33.87", "--longitude", "151.21"}, "58", "10", "3"},
    {"cape-town", {"--latitude", "-33.92", "--longitude", "18.42"}, "0", "2", "-2.5"},
    {"honolulu", {"--latitude", "21.31", "--longitude", "-157.86"}, "6", "-10", "15"},
    {"mcmurdo", {"--latitude", "-77.85", "--longitude", "166.67"}, "10", "12", "0.5"},
    {"date-line", {"--latitude", "0.01", "--longitude", "180"}, "8000", "-12", "-5"},
};

// Local starts: near the elements' epochs, a day turning over, a year later (stale
// elements), and one before the epoch year (the century rule reads the epochs as 1918).
const std::vector<std::string> catalogueStarts = {"2018-01-21 12:00", "2018-01-25 23:59", "2019-01-01 00:07"};
const std::vector<std::string> highOrbitStarts = {"2017-12-31 22:30", "2018-01-21 12:00", "2018-01-23 03:17",
                                                  "2018-02-28 06:45", "2018-07-04 17:20", "2019-01-01 00:07"};

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// FNV-1a: stable across compilers and platforms, enough to notice any change.
std::string digestOf(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// An element file whose every set has its own name: repeated names get " #2", " #3"...
// so that the command can reach each of them. Written once per test program.
struct NamedSets {
    std::string path;
    std::vector<std::string> names;
    ~NamedSets() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

NamedSets uniquelyNamed(const std::string& sourcePath, const std::string& fileName) {
    const std::vector<std::string> lines = splitLines(readFile(sourcePath));
    NamedSets sets;
    const std::string unique = "orvantis-golden-" + std::to_string(::getpid()) + "-" + fileName;
    sets.path = (std::filesystem::temp_directory_path() / unique).string();
    std::map<std::string, int> seen;
    {
        std::ofstream out(sets.path, std::ios::binary);
        for (std::size_t k = 0; k + 2 < lines.size(); k += 3) {
            std::string name = lines[k];
            const int count = ++seen[name];
            // Before any "[-]" mark, which the reader cuts off.
            if (count > 1) name.insert(std::min(name.find(" ["), name.size()), " #" + std::to_string(count));
            out << name << "\n" << lines[k + 1] << "\n" << lines[k + 2] << "\n";
        }
    }
    // The names as the reader lists them, in the file's order.
    Catalogue catalogue = std::get<Catalogue>(readElementFile(sets.path, {}, nullptr));
    std::map<CatalogNumber, std::string> byNumber;
    for (const CatalogueEntry& entry : catalogue.entries)
        byNumber[entry.catalogNumber] = entry.name;
    for (std::size_t k = 0; k + 2 < lines.size(); k += 3)
        sets.names.push_back(byNumber[tleCatalogNumber(lines[k + 1].substr(2, 5)).value_or(0)]);
    EXPECT_EQ(byNumber.size(), lines.size() / 3) << fileName << ": sets sharing a catalogue number";
    return sets;
}

const NamedSets& catalogueSets() {
    static const NamedSets sets = uniquelyNamed(catalogueFile, "catalogue.txt");
    return sets;
}

const NamedSets& highOrbitSets() {
    static const NamedSets sets = uniquelyNamed(highOrbitFile, "high_orbits.txt");
    return sets;
}

// The command's whole output for every set of a file, 15 satellites per run.
std::string predictAll(const NamedSets& sets, const GoldenStation& station, const std::string& start,
                       bool utc) {
    std::string output;
    for (std::size_t first = 0; first < sets.names.size(); first += slotCount) {
        std::vector<std::string> args = {"--predict", "--elements", sets.path};
        args.insert(args.end(), station.placeArgs.begin(), station.placeArgs.end());
        args.insert(args.end(), {"--altitude", station.altitudeM, "--utc-offset", station.utcOffsetHours,
                                 "--min-elevation", station.minElevationDeg, "--at", start, "--listing"});
        if (utc) args.push_back("--utc");
        for (std::size_t k = first; k < std::min(first + slotCount, sets.names.size()); ++k)
            args.insert(args.end(), {"--satellite", sets.names[k]});
        std::ostringstream out, err;
        const int code = runPredict(args, out, err, Clock::instance());
        EXPECT_EQ(code, exitOk) << err.str();
        output += out.str();
    }
    return output;
}

// Every field of the propagator's positions at offsets that cross revolutions and days, for
// every twentieth catalogue set (orbits of every kind; the printed groups cover them all).
std::vector<test::PositionRow> rawPositions(const Station& station) {
    std::vector<test::PositionRow> rows;
    Catalogue catalogue = std::get<Catalogue>(readElementFile(catalogueSets().path, {}, nullptr));
    const int offsetsMinutes[] = {0, 1, 2, 3, 97, 1000, 1441, 2879};
    const std::vector<std::string>& names = catalogueSets().names;
    for (std::size_t k = 0; k < names.size(); k += 20) {
        const ElementSet set = std::get<ElementSet>(extractElementSet(catalogue, names[k]));
        Propagator propagator;
        propagator.setup(set, station, civilTime(2018, 1, 21, 11, 58, 0), 1.0L / 1440);
        for (int minutes : offsetsMinutes)
            rows.push_back(
                {names[k], minutes,
                 test::fieldsOf(propagator.computePosition(static_cast<long double>(minutes) / 1440))});
    }
    return rows;
}

Station stationOf(const GoldenStation& golden) {
    // The same numbers the command reads; the locator station is Paris' sub-square centre.
    Station station;
    if (golden.placeArgs[0] == "--station") {
        station.latitudeDeg = 48.854L;
        station.longitudeWestDeg = -2.208L;
    } else {
        parseDecimal(golden.placeArgs[1], '.', station.latitudeDeg);
        long double east = 0;
        parseDecimal(golden.placeArgs[3], '.', east);
        station.longitudeWestDeg = -east;
    }
    parseDecimal(golden.altitudeM, '.', station.altitudeM);
    parseDecimal(golden.minElevationDeg, '.', station.minElevationDeg);
    return station;
}

std::map<std::string, std::string> expectedDigests() {
    std::map<std::string, std::string> digests;
    std::istringstream in(readFile(digestFile));
    for (std::string group, digest; in >> group >> digest;)
        digests[group] = digest;
    return digests;
}

// Compares a group's digest, or records it when regenerating.
void checkGroup(const std::string& group, const std::string& output) {
    const std::string digest = digestOf(output);
    if (const char* writePath = std::getenv("ORVANTIS_GOLDEN_WRITE")) {
        std::ofstream(writePath, std::ios::app) << group << " " << digest << "\n";
        return;
    }
    static const std::map<std::string, std::string> expected = expectedDigests();
    const auto found = expected.find(group);
    ASSERT_NE(found, expected.end()) << "no digest stored for " << group;
    if (found->second != digest) {
        std::string fileName = "golden-" + group + ".txt";
        for (char& c : fileName)
            if (c == '/' || c == ' ' || c == ':') c = '_';
        std::ofstream(fileName, std::ios::binary) << output;
        ADD_FAILURE() << group << ": digest " << digest << ", expected " << found->second << " (output in "
                      << std::filesystem::absolute(fileName).string() << ")";
    }
}

// Compares a station's raw positions with the stored table, or stores them when regenerating.
void checkPositions(const std::string& stationName, const std::vector<test::PositionRow>& rows) {
    if (const char* writePath = std::getenv("ORVANTIS_GOLDEN_WRITE")) {
        const std::filesystem::path folder = std::filesystem::path(writePath).parent_path() / "positions";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (stationName + ".txt"), std::ios::binary) << test::formatPositionTable(rows);
        return;
    }
    const auto expected = test::parsePositionTable(readFile(positionsFolder + "/" + stationName + ".txt"));
    ASSERT_TRUE(expected && !expected->empty()) << "no positions stored for " << stationName;
    const std::vector<std::string> differences = test::comparePositionTables(*expected, rows);
    for (std::size_t k = 0; k < std::min<std::size_t>(differences.size(), 10); ++k)
        ADD_FAILURE() << "positions/" << stationName << ": " << differences[k];
    EXPECT_TRUE(differences.empty()) << differences.size() << " differences";
}

std::string instantTag(const std::string& start) {
    std::string tag = start;
    tag[10] = 'T';
    return tag;
}

// Test names show the station's name rather than its bytes.
void PrintTo(const GoldenStation& station, std::ostream* out) {
    *out << station.name;
}

class GoldenCorpus : public testing::TestWithParam<GoldenStation> {};

TEST_P(GoldenCorpus, OutputIsUnchanged) {
    const GoldenStation& station = GetParam();
    bool utc = false;
    for (const std::string& start : catalogueStarts) {
        checkGroup(std::string("catalogue/") + station.name + "/" + instantTag(start),
                   predictAll(catalogueSets(), station, start, utc));
        utc = !utc;
    }
    for (const std::string& start : highOrbitStarts) {
        checkGroup(std::string("high-orbits/") + station.name + "/" + instantTag(start),
                   predictAll(highOrbitSets(), station, start, utc));
        utc = !utc;
    }
    checkPositions(station.name, rawPositions(stationOf(station)));
}

// The tolerance passes what a processor of another maker may change and fails what a
// change of the model changes.
TEST(RawPositionTolerance, PassesTheLastBitsAndFailsAChangeOfTheModel) {
    const Station paris = stationOf(stations[0]);
    const std::vector<test::PositionRow> reference = rawPositions(paris);

    std::vector<test::PositionRow> nudged = reference;
    for (test::PositionRow& row : nudged)
        for (long double& value : row.values)
            value = std::nextafter(value, (row.offsetMinutes % 2) ? HUGE_VALL : -HUGE_VALL);
    EXPECT_TRUE(test::comparePositionTables(reference, nudged).empty());

    // The station a metre higher: where a change of the Earth's radius in its last printed
    // digit (6378.137 km) places it.
    Station higher = paris;
    higher.altitudeM += 1;
    const std::vector<std::string> moved = test::comparePositionTables(reference, rawPositions(higher));
    EXPECT_GT(moved.size(), reference.size()) << "most rows differ in several fields";

    std::vector<test::PositionRow> missing(reference.begin() + 1, reference.end());
    EXPECT_EQ(test::comparePositionTables(reference, missing).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Stations, GoldenCorpus, testing::ValuesIn(stations),
                         [](const testing::TestParamInfo<GoldenStation>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

} // namespace
