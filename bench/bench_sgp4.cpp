// Speed of SGP4: one position with its look angles from a station, as a pass search
// steps it (one minute at a time through 48 hours), for a low orbit and a deep-space
// one; and the whole job of reading a catalogue and finding every satellite's next pass.
// bench/sgp4_vs_satellitejs.sh runs it beside satellite.js on the same workloads.

#include "engine/element_file.h"
#include "engine/orbit_track.h"
#include "engine/pass.h"
#include "engine/sgp4.h"
#include "engine/sgp4_frames.h"

#include <benchmark/benchmark.h>

#include "engine_fixtures.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

using namespace orv;
using orv::test::paris;

namespace {

const std::string sourceDir = ORVANTIS_SOURCE_DIR;

// The element set under a name line of an element file.
ElementSet elementsNamed(const std::string& path, const std::string& name) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::string> lines =
        splitLines({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
    for (std::size_t i = 0; i + 2 < lines.size(); ++i)
        if (lines[i] == name) return std::get<ElementSet>(readElementLines(name, lines[i + 1], lines[i + 2]));
    throw std::runtime_error("no " + name + " in " + path);
}

// 2018-01-21 12:00 UTC, the start of the satellite.js reference run.
constexpr double startJulianDate = 2458140.0;
constexpr int minutesIn48Hours = 2880;

void positionAndLookAngles(benchmark::State& state, const ElementSet& elements) {
    const Sgp4 model(Sgp4MeanElements::fromElementSet(elements));
    constexpr double degree = 3.14159265358979323846 / 180;
    const StationFrame station = StationFrame::onWgs84(48.854 * degree, 2.208 * degree, 0.0);
    const double epochJulianDate = model.elements().epochDays1950 + julianDate1950;
    const double startMinutes = (startJulianDate - epochJulianDate) * 1440;
    const SiderealClock sidereal = SiderealClock::startingAt(startJulianDate);
    int k = 0;
    for (auto _ : state) {
        const double minutes = startMinutes + k;
        const Sgp4Result result = model.propagate(minutes, sidereal.angleRad(k / 1440.0));
        const EarthFixedState fixed = earthFixedOfTurned(result.state);
        benchmark::DoNotOptimize(lookAngles(station, fixed.positionKm));
        if (++k == minutesIn48Hours) k = 0;
    }
}

void BM_Sgp4LowOrbit(benchmark::State& state) {
    positionAndLookAngles(state, elementsNamed(sourceDir + "/resources/amateur.txt", "ISS (ZARYA)"));
}
BENCHMARK(BM_Sgp4LowOrbit);

// A 12-hour resonant orbit: lunar-solar terms and the resonance integrator.
void BM_Sgp4DeepSpaceMolniya(benchmark::State& state) {
    positionAndLookAngles(state, elementsNamed(sourceDir + "/bench/data/catalogue-1000.txt", "MOLNIYA 1-53"));
}
BENCHMARK(BM_Sgp4DeepSpaceMolniya);

// A geostationary orbit: the 24-hour resonance.
void BM_Sgp4DeepSpaceGeostationary(benchmark::State& state) {
    positionAndLookAngles(state, elementsNamed(sourceDir + "/bench/data/catalogue-1000.txt", "GOES 16"));
}
BENCHMARK(BM_Sgp4DeepSpaceGeostationary);

// The same low orbit through the engine's common interface, as the pass search, the
// listing and the live position ask for it: with the sub-satellite point, orbit phase,
// range rate and instant.
void BM_Sgp4TrackPosition(benchmark::State& state) {
    const ElementSet iss = elementsNamed(sourceDir + "/resources/amateur.txt", "ISS (ZARYA)");
    const CalendarTime start = civilTime(2018, 1, 21, 12, 0);
    const auto track = makeOrbitTrack(OrbitModel::Sgp4, iss, paris(), start, 1.0L / 1440);
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(track->positionAt(k / 1440.0L));
        if (++k == minutesIn48Hours) k = 0;
    }
}
BENCHMARK(BM_Sgp4TrackPosition);

// A 48-hour pass search of the low orbit with SGP4 (2880 minutes when the orbit never
// rises; here it stops at the first pass's end).
void BM_Sgp4PassSearch(benchmark::State& state) {
    const ElementSet iss = elementsNamed(sourceDir + "/resources/amateur.txt", "ISS (ZARYA)");
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 12, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(searchPass(iss, paris(), start, start, 5, OrbitModel::Sgp4));
}
BENCHMARK(BM_Sgp4PassSearch);

// Reading the 979 sets of the catalogue, then the next pass of every satellite over Paris
// (satellite.js's satjs-sweep.mjs does the same job: 11:00 UTC, 0 degrees).
void BM_Sgp4ReadAndSearchEverySatellite(benchmark::State& state) {
    std::ifstream file(sourceDir + "/bench/data/catalogue-1000.txt", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 11, 0);
    std::size_t count = 0, passes = 0;
    for (auto _ : state) {
        Catalogue catalogue = std::get<Catalogue>(readTleCatalogue(splitLines(bytes), {}, nullptr));
        count = passes = 0;
        for (const CatalogueEntry& entry : catalogue.entries) {
            auto extracted = extractElementSet(catalogue, entry.name);
            if (auto* set = std::get_if<ElementSet>(&extracted)) {
                const PassInfo pass = searchPass(*set, paris(), start, start, 5, OrbitModel::Sgp4);
                passes += pass.hasPass();
                ++count;
            }
        }
    }
    state.SetLabel(std::to_string(count) + " satellites, " + std::to_string(passes) + " passes");
}
BENCHMARK(BM_Sgp4ReadAndSearchEverySatellite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
