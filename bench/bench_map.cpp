// Speed of the map: a full redraw of every overlay at zoom 200 %, the one-second
// supervision when nothing needs redrawing, and the full coverage of a 15-minute pass.

#include "engine/next_orbit.h"
#include "engine/numeric.h"
#include "engine/pass.h"
#include "ui/map/MapCanvas.h"
#include "ui/map/MapRender.h"
#include "ui/map/MapScene.h"
#include "ui/map/MapWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include "engine_fixtures.h"

using namespace orv;
using orv::test::iss2018;
using orv::test::paris;
using namespace orv::ui;

namespace {

// The ISS three minutes into a pass over Paris, as the main window would hold it.
struct PassInProgress {
    std::unique_ptr<MapSnapshot> snapshot;
    Clock clock;
    PassInProgress() {
        const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0);
        const PassInfo pass = searchPass(iss2018(), paris(), start, start, 5);
        const DateTime during = pass.aosUtc.plusDays(3.0L / 1440);
        clock.set(during);
        snapshot = mapSnapshot(iss2018(), paris(), during);
        // The orbit until the next rise, for the dots.
        snapshot->track = computeNextOrbit(iss2018(), paris(), pass.losUtc.plusDays(1.0L / 1440));
    }
};

void BM_FullRedrawAt200(benchmark::State& state) {
    PassInProgress scene;
    MapSettings settings;
    settings.zoomPercent = 200;
    settings.darknessShown = true;
    MapCanvas canvas;
    canvas.setMapSize(QSize(1200, 600));
    canvas.setEarthPicture(builtInEarthPicture(false));
    canvas.setGridPicture(gridPicture(false));
    canvas.setGridShown(true);
    MapScene map(canvas, settings, scene.clock);
    map.setFeed(scene.snapshot->feed);
    map.placeFromFeed();
    QImage target(1200, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        map.drawStation();
        map.drawSun();
        map.drawTrack();
        map.drawOrbit();
        map.drawSatellite();
        map.drawNextRise();
        map.drawAllFootprints();
        canvas.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_FullRedrawAt200)->Unit(benchmark::kMillisecond);

void BM_QuietSupervisionTick(benchmark::State& state) {
    PassInProgress scene;
    MapHost host;
    const MapFeed feed = scene.snapshot->feed;
    host.feed = [&feed] { return feed; };
    MapWindow window(host, scene.clock, MapSettings{});
    window.setUp();
    window.followMainWindow(); // draws the current position once
    for (auto _ : state)
        window.followMainWindow();
}
BENCHMARK(BM_QuietSupervisionTick)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_FullCoverageOf15MinutePass(benchmark::State& state) {
    PassInProgress scene;
    // Fifteen minutes of the ground track as pass points.
    PassInfo pass;
    std::vector<PassPoint> points;
    for (std::size_t k = 0; k < 15; ++k) {
        const TrackPoint& t = scene.snapshot->track.points[k];
        PassPoint p;
        p.latDeg = t.latDeg;
        p.lonWest180 = t.lonWest180;
        p.altitudeKmTimes10 = t.radiusKmTimes10 - constants::earthRadiusKm * 10;
        points.push_back(p);
    }
    pass.setPoints(std::move(points));
    MapFeed feed = scene.snapshot->feed;
    feed.pass = &pass;
    MapSettings settings;
    MapCanvas canvas;
    MapScene map(canvas, settings, scene.clock);
    map.setFeed(feed);
    for (auto _ : state)
        map.drawAllFootprints();
}
BENCHMARK(BM_FullCoverageOf15MinutePass)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
