// Speed of the orbit engine: one position, one pass search, a full 15-slot start,
// and reading a 3000-line element file then searching every satellite in it.

#include "engine/element_file.h"
#include "engine/pass.h"
#include "engine/propagator.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

using namespace orv;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const std::string sampleFile = std::string(ORVANTIS_SOURCE_DIR) + "/resources/amateur.txt";
const std::string catalogueFile = std::string(ORVANTIS_SOURCE_DIR) + "/bench/data/catalogue-1000.txt";

Station paris() {
    Station s;
    s.latitudeDeg = 48.854L;
    s.longitudeWestDeg = -2.208L;
    return s;
}

std::vector<ElementSet> elementsOf(const std::string& path, std::size_t count) {
    Catalogue catalogue = std::get<Catalogue>(Lire_Fichier_2lignes(splitLines(readFile(path)), {}, nullptr));
    std::vector<ElementSet> sets;
    for (const CatalogueEntry& entry : catalogue.entries) {
        if (sets.size() == count) break;
        auto extracted = extractElementSet(catalogue.keptLines, entry.name);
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
        benchmark::DoNotOptimize(propagator.Calcul_position(offset));
        offset += 1.0L / 1440;
    }
}
BENCHMARK(BM_OnePosition);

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

// Extraction and pass search of 15 slots, as the explorer start does them.
void BM_Full15SlotStart(benchmark::State& state) {
    Catalogue catalogue =
        std::get<Catalogue>(Lire_Fichier_2lignes(splitLines(readFile(sampleFile)), {}, nullptr));
    std::vector<std::string> names;
    for (std::size_t k = 0; k < 15; ++k)
        names.push_back(catalogue.entries[k * 7].name);
    Clock clock;
    clock.set(start);
    for (auto _ : state) {
        PassSearch search(clock);
        search.station = paris();
        for (int slot = 1; slot <= 15; ++slot) {
            search.elements[slot] =
                std::get<ElementSet>(extractElementSet(catalogue.keptLines, names[slot - 1]));
            benchmark::DoNotOptimize(search.visi_sat(slot));
        }
    }
}
BENCHMARK(BM_Full15SlotStart)->Unit(benchmark::kMillisecond);

void BM_ReadElementFile3000Lines(benchmark::State& state) {
    const std::string bytes = readFile(catalogueFile);
    for (auto _ : state)
        benchmark::DoNotOptimize(Lire_Fichier_2lignes(splitLines(bytes), {}, nullptr));
    state.SetLabel(std::to_string(splitLines(bytes).size()) + " lines");
}
BENCHMARK(BM_ReadElementFile3000Lines)->Unit(benchmark::kMillisecond);

// Reading the file, then the next pass of every satellite in it.
void BM_ReadAndSearchEverySatellite(benchmark::State& state) {
    const std::string bytes = readFile(catalogueFile);
    std::size_t count = 0;
    for (auto _ : state) {
        Catalogue catalogue = std::get<Catalogue>(Lire_Fichier_2lignes(splitLines(bytes), {}, nullptr));
        count = 0;
        for (const CatalogueEntry& entry : catalogue.entries) {
            auto extracted = extractElementSet(catalogue.keptLines, entry.name);
            if (auto* set = std::get_if<ElementSet>(&extracted)) {
                benchmark::DoNotOptimize(searchPass(*set, paris(), start, start, 5));
                ++count;
            }
        }
    }
    state.SetLabel(std::to_string(count) + " satellites");
}
BENCHMARK(BM_ReadAndSearchEverySatellite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
