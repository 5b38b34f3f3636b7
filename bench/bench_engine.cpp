// Speed of the orbit engine: one position, one pass search, full 15-slot starts of low
// and of geostationary orbits, and reading a 3000-line element file then searching every
// satellite in it. The reference for one position is satellite.js 7.2 under Node, stepping
// the same ISS from the same station a minute at a time (the README's table).

#include "engine/element_file.h"
#include "engine/pass.h"
#include "engine/propagator.h"
#include "engine/visibility_screen.h"

#include <benchmark/benchmark.h>

#include "engine_fixtures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

using namespace orv;
using orv::test::paris;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const std::string sampleFile = std::string(ORVANTIS_SOURCE_DIR) + "/resources/amateur.txt";
const std::string catalogueFile = std::string(ORVANTIS_SOURCE_DIR) + "/bench/data/catalogue-1000.txt";
const std::string highOrbitFile =
    std::string(ORVANTIS_SOURCE_DIR) + "/tests/fixtures/elements/high_orbits.txt";

std::vector<ElementSet> elementsOf(const std::string& path, std::size_t count) {
    Catalogue catalogue = std::get<Catalogue>(readTleCatalogue(splitLines(readFile(path)), {}, nullptr));
    std::vector<ElementSet> sets;
    for (const CatalogueEntry& entry : catalogue.entries) {
        if (sets.size() == count) break;
        auto extracted = extractElementSet(catalogue, entry.name);
        if (auto* set = std::get_if<ElementSet>(&extracted)) sets.push_back(*set);
    }
    return sets;
}

ElementSet iss() {
    for (const ElementSet& e : elementsOf(sampleFile, 200))
        if (e.name == "ISS (ZARYA)") return e;
    throw std::runtime_error("no ISS in the sample file");
}

const DateTime start = DateTime::fromCivil(2018, 1, 21, 12, 0);

void BM_OnePosition(benchmark::State& state) {
    Propagator propagator;
    propagator.setup(iss(), paris(), civilTime(2018, 1, 21), 1.0L / 1440);
    long double offset = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(propagator.computePosition(offset));
        offset += 1.0L / 1440;
    }
}
BENCHMARK(BM_OnePosition);

// One minute of the pass search away from a pass, as the search computes it: time, mean
// anomaly and orientation, then the screen's position and look angle (the central angle
// from the station), which rules the minute out.
void BM_SearchMinute(benchmark::State& state) {
    Propagator propagator;
    propagator.setup(iss(), paris(), civilTime(2018, 1, 21), 1.0L / 1440);
    VisibilityScreen screen(propagator, 0);
    std::vector<long double> offsets;
    for (long double offset = 0; offset < 2; offset += 1.0L / 1440)
        offsets.push_back(snappedOffsetDays(offset));
    std::size_t k = 0;
    for (auto _ : state) {
        if (propagator.moveTo(offsets[k])) screen.renew(propagator);
        benchmark::DoNotOptimize(screen.verdict(propagator));
        k = k + 1 == offsets.size() ? 0 : k + 1;
    }
}
BENCHMARK(BM_SearchMinute);

// The worst case of a search: a low orbit never above the horizon, stepped for 48 hours.
void BM_Search48HoursLowOrbit(benchmark::State& state) {
    ElementSet equatorial = iss();
    equatorial.inclinationDeg = 0;
    Station north = paris();
    north.latitudeDeg = 65;
    for (auto _ : state)
        benchmark::DoNotOptimize(searchPass(equatorial, north, start, start, 5));
}
BENCHMARK(BM_Search48HoursLowOrbit)->Unit(benchmark::kMicrosecond);

// Extraction and pass search of 15 slots, as the explorer start does them, with the points of
// the first slot: the listing the explorer shows at start.
void BM_Full15SlotStart(benchmark::State& state) {
    Catalogue catalogue =
        std::get<Catalogue>(readTleCatalogue(splitLines(readFile(sampleFile)), {}, nullptr));
    std::vector<std::string> names;
    for (std::size_t k = 0; k < 15; ++k)
        names.push_back(catalogue.entries[k * 7].name);
    Clock clock;
    clock.set(start);
    for (auto _ : state) {
        PassSearch search(clock);
        search.station = paris();
        for (int slot = 1; slot <= 15; ++slot) {
            search.elements[slot] = std::get<ElementSet>(extractElementSet(catalogue, names[slot - 1]));
            const PassInfo pass = search.findNextPass(slot);
            if (slot == 1) benchmark::DoNotOptimize(pass.points().data());
        }
    }
}
BENCHMARK(BM_Full15SlotStart)->Unit(benchmark::kMillisecond);

// The station of the geostationary benchmarks, and the satellites of the file in its view for
// the whole 48 hours: the 14 over the Indian Ocean and the Pacific.
Station geostationaryStation() {
    Station station;
    station.longitudeWestDeg = -90;
    station.minElevationDeg = -5;
    return station;
}

std::vector<std::string> geostationaryInView(Catalogue& catalogue) {
    std::vector<std::string> inView;
    for (const CatalogueEntry& entry : catalogue.entries) {
        const auto set = std::get<ElementSet>(extractElementSet(catalogue, entry.name));
        if (searchPass(set, geostationaryStation(), start, start, 5).pointCount() == 2878)
            inView.push_back(entry.name);
    }
    return inView;
}

// 15 slots of geostationary satellites in view (the first one twice), with the points of the
// first slot: the listing the explorer shows at start.
void BM_Full15SlotStartGeostationary(benchmark::State& state) {
    Catalogue catalogue =
        std::get<Catalogue>(readTleCatalogue(splitLines(readFile(highOrbitFile)), {}, nullptr));
    const Station station = geostationaryStation();
    const std::vector<std::string> inView = geostationaryInView(catalogue);
    Clock clock;
    clock.set(start);
    std::size_t points = 0;
    for (auto _ : state) {
        PassSearch search(clock);
        search.station = station;
        points = 0;
        for (int slot = 1; slot <= slotCount; ++slot) {
            const std::string& name = inView[static_cast<std::size_t>(slot - 1) % inView.size()];
            search.elements[slot] = std::get<ElementSet>(extractElementSet(catalogue, name));
            const PassInfo pass = search.findNextPass(slot);
            if (slot == 1) points = pass.points().size();
        }
    }
    state.SetLabel(std::to_string(inView.size()) + " satellites, " + std::to_string(points) +
                   " points shown");
}
BENCHMARK(BM_Full15SlotStartGeostationary)->Unit(benchmark::kMillisecond);

// One geostationary slot's search and the points of its 48-hour listing, as the explorer
// shows them when the slot is chosen.
void BM_GeostationaryListingPoints(benchmark::State& state) {
    Catalogue catalogue =
        std::get<Catalogue>(readTleCatalogue(splitLines(readFile(highOrbitFile)), {}, nullptr));
    const std::string name = geostationaryInView(catalogue).front();
    const auto set = std::get<ElementSet>(extractElementSet(catalogue, name));
    std::size_t points = 0;
    for (auto _ : state)
        points = searchPass(set, geostationaryStation(), start, start, 5).points().size();
    state.SetLabel(std::to_string(points) + " points");
}
BENCHMARK(BM_GeostationaryListingPoints)->Unit(benchmark::kMillisecond);

void BM_ReadElementFile3000Lines(benchmark::State& state) {
    const std::string bytes = readFile(catalogueFile);
    for (auto _ : state)
        benchmark::DoNotOptimize(readTleCatalogue(splitLines(bytes), {}, nullptr));
    state.SetLabel(std::to_string(splitLines(bytes).size()) + " lines");
}
BENCHMARK(BM_ReadElementFile3000Lines)->Unit(benchmark::kMillisecond);

// Reading a file's bytes, then the next pass of every satellite in it.
void readAndSearchEverySatellite(benchmark::State& state, const std::string& bytes) {
    std::size_t count = 0;
    for (auto _ : state) {
        Catalogue catalogue = std::get<Catalogue>(readElementBytes(bytes, {}, nullptr));
        count = 0;
        for (const CatalogueEntry& entry : catalogue.entries) {
            auto extracted = extractElementSet(catalogue, entry.name);
            if (auto* set = std::get_if<ElementSet>(&extracted)) {
                benchmark::DoNotOptimize(searchPass(*set, paris(), start, start, 5));
                ++count;
            }
        }
    }
    state.SetLabel(std::to_string(count) + " satellites");
}

void BM_ReadAndSearchEverySatellite(benchmark::State& state) {
    readAndSearchEverySatellite(state, readFile(catalogueFile));
}
BENCHMARK(BM_ReadAndSearchEverySatellite)->Unit(benchmark::kMillisecond);

// The same sets as OMM, written by the tests' script from the TLE's own digits into a
// folder removed at the end of the run.
struct OmmFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("orvantis-bench-omm-" + std::to_string(::getpid()));
    OmmFolder() {
        std::filesystem::create_directories(path);
        const std::string command = "/usr/bin/python3 " + std::string(ORVANTIS_SOURCE_DIR) +
                                    "/tests/engine/omm_files.py write " + catalogueFile + " " + path.string();
        if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot write the OMM files");
    }
    ~OmmFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

std::string ommFile(const std::string& name) {
    static const OmmFolder folder;
    return readFile((folder.path / name).string());
}

void BM_ReadAndSearchEverySatelliteOmmCsv(benchmark::State& state) {
    readAndSearchEverySatellite(state, ommFile("sets.csv"));
}
BENCHMARK(BM_ReadAndSearchEverySatelliteOmmCsv)->Unit(benchmark::kMillisecond);

void BM_ReadAndSearchEverySatelliteOmmJson(benchmark::State& state) {
    readAndSearchEverySatellite(state, ommFile("sets-numbers.json"));
}
BENCHMARK(BM_ReadAndSearchEverySatelliteOmmJson)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
