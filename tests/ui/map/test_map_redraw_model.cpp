// The map's redraw decisions without a window: what a second of supervision found
// changed, what a steady second draws, what a refresh period draws as its counters run,
// and the place the web page shows.

#include "ui/map/MapPageExport.h"
#include "ui/map/MapRedrawModel.h"

#include <QTest>

using namespace orv;
using namespace orv::ui;

namespace {

// A map set up for ISS with a pass at a fixed AOS, not in view, no DX station.
struct Setup {
    PassInfo pass;
    MapFeed feed;
    MapState state;
    MapSettings settings;

    Setup() {
        pass.aosUtc = DateTime::fromCivil(2026, 12, 14, 10, 0, 0);
        feed.satName = "ISS";
        feed.pass = &pass;
        state.nameAtInit = "ISS";
        state.aosAtInit = pass.aosUtc;
    }
};

} // namespace

class MapRedrawModelTest : public QObject {
    Q_OBJECT
private slots:
    void changesSinceSetUp() {
        struct Case {
            const char* what;
            std::function<void(Setup&)> edit;
            MapChange expected;
        };
        const std::vector<Case> cases = {
            {"nothing", [](Setup&) {}, MapChange::None},
            {"a clicked line wins over everything",
             [](Setup& s) {
                 s.feed.clickedLine = 3;
                 s.feed.satName = "AO-91";
             },
             MapChange::ClickedLine},
            {"another satellite", [](Setup& s) { s.feed.satName = "AO-91"; }, MapChange::OtherTarget},
            {"the next pass", [](Setup& s) { s.state.aosAtInit = s.pass.aosUtc.plusDays(-0.1L); },
             MapChange::OtherTarget},
            {"a DX station placed", [](Setup& s) { s.feed.dxLatText = "N12.5"; }, MapChange::OtherTarget},
            {"another satellite that rose",
             [](Setup& s) {
                 s.feed.satName = "AO-91";
                 s.feed.visibleNow = true;
             },
             MapChange::PassBegun},
            {"the pass begins", [](Setup& s) { s.feed.visibleNow = true; }, MapChange::PassBegun},
            {"the pass ends", [](Setup& s) { s.state.visibleAtInit = true; }, MapChange::PassEnded},
        };
        for (const Case& c : cases) {
            Setup s;
            c.edit(s);
            QVERIFY2(mapChange(s.feed, s.state) == c.expected, c.what);
        }
    }

    void steadySecondDrawsWhatIsMissing() {
        Setup s;
        // Drawn already: only the live values are written, and only in view.
        s.state.futureDrawn = true;
        SteadyDrawing d = steadyDrawing(s.feed, s.state, s.settings);
        QVERIFY(!d.visiblePanel && !d.track && !d.satellite && !d.nextRise);
        s.feed.visibleNow = true;
        QVERIFY(steadyDrawing(s.feed, s.state, s.settings).visiblePanel);

        // Nothing drawn: the track and the next rise, but no rise in coverage-only mode.
        s = Setup();
        d = steadyDrawing(s.feed, s.state, s.settings);
        QVERIFY(d.track && d.nextRise && !d.satellite && d.clearButtonFollowsFullCoverage);
        s.settings.mode = data::TraceMode::TraceMinus;
        d = steadyDrawing(s.feed, s.state, s.settings);
        QVERIFY(!d.track && !d.nextRise);
        s.feed.visibleNow = true;
        QVERIFY(steadyDrawing(s.feed, s.state, s.settings).satellite);
    }

    void refreshFollowsItsCounters() {
        Setup s;
        s.settings.refreshSeconds = 30;
        // No Sun and no orbit on the map: nothing to draw, the counters stay.
        QVERIFY(refreshDrawing(s.feed, s.state, s.settings, false).nothing);
        QCOMPARE(s.state.sunCounterMs, 0LL);

        // The Sun moves on the fourth period of 30 s (two minutes), not before.
        for (int period = 1; period <= 3; ++period) {
            const RefreshDrawing d = refreshDrawing(s.feed, s.state, s.settings, true);
            QVERIFY(!d.nothing && !d.sun && !d.orbit);
        }
        QVERIFY(refreshDrawing(s.feed, s.state, s.settings, true).sun);

        // The orbit's coverage moves each minute, in the coverage modes and not during the fast motion.
        s = Setup();
        s.settings.refreshSeconds = 60;
        s.settings.mode = data::TraceMode::TracePlus;
        s.state.orbitCoverageDrawn = true;
        QVERIFY(refreshDrawing(s.feed, s.state, s.settings, false).orbit);
        s.state.fastRunning = true;
        QVERIFY(!refreshDrawing(s.feed, s.state, s.settings, false).orbit);

        // In view, the live place is drawn every period.
        s = Setup();
        s.feed.visibleNow = true;
        const RefreshDrawing live = refreshDrawing(s.feed, s.state, s.settings, false);
        QVERIFY(live.live && !live.nothing && !live.orbit);
    }

    void pagePositionTakesLiveOrOrbitEntry() {
        NextOrbitTrack track;
        track.points = {{10, 20, 67000}, {11, 21, 67100}};
        MapFeed feed;
        feed.orbitTrack = &track;
        QVERIFY(!pagePosition(feed, 0));
        QVERIFY(!pagePosition(feed, 3));
        const auto second = pagePosition(feed, 2);
        QVERIFY(second);
        QCOMPARE(static_cast<double>(second->latDeg), 11.0);
        QCOMPARE(static_cast<double>(second->radiusKm), 6710.0);
        feed.visibleNow = true;
        feed.current.latDeg = -5;
        QCOMPARE(static_cast<double>(pagePosition(feed, 2)->latDeg), -5.0);
        feed.orbitTrack = nullptr;
        feed.visibleNow = false;
        QVERIFY(!pagePosition(feed, 1));
    }
};

QTEST_GUILESS_MAIN(MapRedrawModelTest)
#include "test_map_redraw_model.moc"
