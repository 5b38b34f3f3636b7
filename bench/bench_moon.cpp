// Speed of the Moon window's work: one live position (each second), the visibility
// listing of a whole period (when the window opens, the settings change or the Moon
// sets), and the coverage map of a whole world picture (every two minutes).

#include "engine/moon.h"
#include "engine/moon_coverage.h"
#include "engine/moon_listing.h"

#include <benchmark/benchmark.h>

using namespace orv;

namespace {

const MoonSite paris = *moonSiteFromLocator("JN18EU", 50);
const DateTime noonUtc = DateTime::fromCivil(2026, 12, 13, 12, 0);

void BM_MoonLivePosition(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(moonPosition(noonUtc, paris, true));
}
BENCHMARK(BM_MoonLivePosition);

void BM_MoonListingWithDx(benchmark::State& state) {
    MoonListingRequest request;
    request.nowUtc = noonUtc;
    request.station = paris;
    request.settings.dxLocator = "FN31PR";
    for (auto _ : state)
        benchmark::DoNotOptimize(buildMoonListing(request));
}
BENCHMARK(BM_MoonListingWithDx)->Unit(benchmark::kMillisecond);

void BM_EmeCoverage(benchmark::State& state) {
    const std::vector<std::uint32_t> world(1194u * 765u, 0xff336699u);
    std::vector<std::uint32_t> map;
    const GeocentricMoon moon = geocentricMoon(noonUtc);
    for (auto _ : state) {
        projectEmeCoverage(world, 1194, 765, moon.position.subLunarLatDeg, moon.position.subLunarLonEastDeg,
                           moon.position.distanceEr, map);
        benchmark::DoNotOptimize(map.data());
    }
}
BENCHMARK(BM_EmeCoverage)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
