// The map window driven by the test clock: a satellite rising, in view and setting
// moves the symbols and switches the panels; the display modes; the refresh; zoom and
// centring; the settings written to Orvantis.ini and read back.

#include "../../engine/engine_fixtures.h"
#include "../ui_test_support.h"
#include "ui/map/MapRender.h"
#include "ui/map/MapWindow.h"
#include "ui/map/MapWindowNames.h"

#include "data/configuration.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>

using namespace orv;
using namespace orv::ui;

namespace {

// What the main window keeps for its selected satellite, recomputed from the clock as
// its one-second cycle would.
struct FakeMainWindow {
    // The clock both the window and the feed read; each test moves it with set or advanceSeconds
    // to step the satellite through the pass.
    Clock clock;
    // Replaced on every feed call and held as a member, so the latest snapshot outlives the lambda
    // that builds it.
    std::unique_ptr<MapSnapshot> snapshot;
    // Counts recomputeNextOrbit calls; while it is zero each feed copies the snapshot's track into
    // track, and after the first call track changes only on the next recompute.
    int nextOrbitComputations = 0;
    // Last value the window passed through setNextPassEnabled; it starts true, so a test can see
    // the window switch the next pass off and back on.
    bool nextPassEnabled = true;
    // Set by the hidden callback and never reset, so it records that the window reported being
    // hidden at least once.
    bool hidden = false;
    // Index of a listing line as if clicked in the main window, -1 meaning none; the window clears
    // it through consumeClickedLine.
    int clickedLine = -1;
    // Position handed to the window as futurePoint while clickedLine is 0 or more.
    CursorFix clickedPoint;
    // The ground track as of the last next-orbit command.
    NextOrbitTrack track;

    // The callbacks capture this, so the fake must outlive every window built from its host; each
    // test declares it before the window, so it is destroyed after it.
    MapHost host() {
        MapHost h;
        h.feed = [this] {
            // Each read recomputes the ISS position for the Paris station at the clock's current
            // time, as the main window's one-second cycle would.
            snapshot = mapSnapshot(test::iss2018(), test::paris(), clock.now());
            // Only until the first next-orbit command does the track follow each new snapshot;
            // afterwards it stays as that command computed it.
            if (nextOrbitComputations == 0) track = snapshot->track;
            MapFeed feed = snapshot->feed;
            // The feed points at the member track rather than the snapshot's, so a recomputed
            // track survives later feed calls.
            feed.orbitTrack = &track;
            feed.clickedLine = clickedLine;
            if (clickedLine >= 0) {
                feed.futurePoint = clickedPoint;
                // Fixed text; sunFullCoverageAndClickedLine checks that the coverage panel ends
                // with exactly this string.
                feed.futureText = "21-01-18  09:99:00 ";
            }
            return feed;
        };
        // Counts the command and replaces the track with one computed at the clock's current time.
        h.recomputeNextOrbit = [this] {
            ++nextOrbitComputations;
            track = mapSnapshot(test::iss2018(), test::paris(), clock.now())->track;
        };
        h.setNextPassEnabled = [this](bool enabled) { nextPassEnabled = enabled; };
        // The window calls this once it has used the click, so the test can see clickedLine return
        // to -1.
        h.consumeClickedLine = [this] { clickedLine = -1; };
        h.hidden = [this] { hidden = true; };
        return h;
    }
};

// Searches for the first ISS pass over Paris from midnight on 21 January 2018, with the same
// instant given as both start arguments.
PassInfo firstPass() {
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0);
    return searchPass(test::iss2018(), test::paris(), start, start, 5);
}

} // namespace

class TestMapWindow : public QObject {
    Q_OBJECT

    template <class T> static T* child(const MapWindow& w, const char* name) {
        // Looks the control up by object name; a missing control stops the whole run through
        // qFatal instead of failing later on a null pointer.
        T* found = w.findChild<T*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }
    // Uses isHidden, so the answer reflects the label's own hide or show state and not whether its
    // parent window is visible.
    static bool shown(const MapWindow& w, const char* name) { return !child<QLabel>(w, name)->isHidden(); }
    // The name PanelNoir reads the label named by coveragePanelText instead; any other name reads
    // the label of that name.
    static QString panel(const MapWindow& w, const char* name) {
        if (QString::fromLatin1(name) == QStringLiteral("PanelNoir"))
            return child<QLabel>(w, mapWindowNames::coveragePanelText)->text();
        return child<QLabel>(w, name)->text();
    }

private slots:
    // Walks one pass from three minutes before AOS to three minutes after LOS, checking which
    // symbols and panels show at each stage.
    void risingInViewAndSetting() {
        const PassInfo pass = firstPass();
        QVERIFY(pass.points().size() >= 4);
        FakeMainWindow main;
        // A day has 1440 minutes, so -3/1440 days puts the clock three minutes before AOS.
        main.clock.set(pass.aosUtc.plusDays(-3.0L / 1440));
        MapWindow w(main.host(), main.clock, MapSettings{});
        w.show();
        // setUp is called after show, in the same order in every test that follows the main
        // window.
        w.setUp();
        QCOMPARE(w.windowTitle(), QStringLiteral("ORVANTIS MAP [ISS (ZARYA)]"));
        QVERIFY(shown(w, "ImageQRA"));

        // Before the pass: the next-pass symbol and the black panel.
        w.followMainWindow();
        // The symbol depends on whether the satellite is in eclipse, so either of the two
        // next-pass labels is accepted.
        QVERIFY(shown(w, "ImageSat_Futur") || shown(w, "ImageSatEclipseFutur"));
        QVERIFY(!shown(w, "ImageSat") && !shown(w, "ImageSatEclipse"));
        QVERIFY2(panel(w, mapWindowNames::coveragePanel)
                     .startsWith(QStringLiteral(" Black: Next visibility pass on  21 JAN 2018")),
                 qPrintable(panel(w, mapWindowNames::coveragePanel)));
        QVERIFY(w.canvas()->overlayShown(MapOverlay::PassTrack));
        QVERIFY(w.canvas()->overlayShown(MapOverlay::FutureCoverage));

        // The pass begins: the current symbol with its red panel; the next-pass symbol goes.
        main.clock.set(pass.aosUtc.plusDays(1.0L / 1440));
        w.followMainWindow();
        QVERIFY(shown(w, "ImageSat") || shown(w, "ImageSatEclipse"));
        QVERIFY(!shown(w, "ImageSat_Futur") && !shown(w, "ImageSatEclipseFutur"));
        QVERIFY(
            panel(w, mapWindowNames::satellitePanel).startsWith(QStringLiteral(" Red: Current coverage")));
        QVERIFY(panel(w, mapWindowNames::satellitePanel).contains(QStringLiteral(" Az=")));
        QVERIFY(w.canvas()->overlayShown(MapOverlay::CurrentCoverage));
        QVERIFY(w.refreshRunning());
        // Keeps the name of whichever current symbol is shown, so its position can be compared a
        // second later.
        const char* current = shown(w, "ImageSat") ? "ImageSat" : "ImageSatEclipse";
        const QPoint first = child<QLabel>(w, current)->pos();

        // Nothing changed a second later: the symbol stays; the refresh period later it moves east.
        main.clock.advanceSeconds(1);
        w.followMainWindow();
        QCOMPARE(child<QLabel>(w, current)->pos(), first);
        // Thirty seconds on, refreshMap redraws and the symbol's x grows, that is it moves east on
        // the map.
        main.clock.advanceSeconds(30);
        w.refreshMap();
        // The name is chosen again because crossing into or out of eclipse can switch the label
        // that is shown.
        const char* moved = shown(w, "ImageSat") ? "ImageSat" : "ImageSatEclipse";
        QVERIFY(child<QLabel>(w, moved)->pos().x() > first.x());
        QVERIFY(w.refreshRunning());

        // The pass ends: the next pass's symbol, the current one hidden.
        main.clock.set(pass.losUtc.plusDays(3.0L / 1440));
        w.followMainWindow();
        QVERIFY(!shown(w, "ImageSat") && !shown(w, "ImageSatEclipse"));
        QVERIFY(shown(w, "ImageSat_Futur") || shown(w, "ImageSatEclipseFutur"));
        QVERIFY(panel(w, mapWindowNames::satellitePanel).isEmpty());
        // The AOS the scene holds is later than this pass's, so the window has moved on to the
        // following pass.
        QVERIFY(w.scene().state().aosAtInit.days > pass.aosUtc.days);
    }

    // Starts 40 minutes before AOS and cycles the three display modes, checking the symbols, the
    // panels and the main window's next-pass switch.
    void displayModesAndOrbitRefresh() {
        const PassInfo pass = firstPass();
        FakeMainWindow main;
        main.clock.set(pass.aosUtc.plusDays(-40.0L / 1440));
        MapWindow w(main.host(), main.clock, MapSettings{});
        w.show();
        w.setUp();
        w.followMainWindow();
        QVERIFY(main.nextPassEnabled);

        // Coverage and next pass: the satellite on its orbit in fuchsia, the next pass kept.
        child<QAction>(w, mapWindowNames::coveragePlusItem)->trigger();
        QCOMPARE(main.nextOrbitComputations, 1);
        QVERIFY(!main.nextPassEnabled);
        QVERIFY(shown(w, "ImageSatOrbite") || shown(w, "ImageSatEclipseOrbit"));
        QVERIFY(shown(w, "ImageSat_Futur") || shown(w, "ImageSatEclipseFutur"));
        QVERIFY(panel(w, mapWindowNames::satellitePanel)
                    .startsWith(QStringLiteral(" Violet: Current coverage; Satellite not visible")));
        QVERIFY(child<QToolButton>(w, mapWindowNames::fastMotionButton)->isEnabled());
        QVERIFY(w.canvas()->overlayShown(MapOverlay::OrbitDots));
        // Position of the satellite in the orbit entries; at least 1 here.
        const int index = w.scene().state().orbitIndex;
        QVERIFY(index >= 1);
        const char* orbit = shown(w, "ImageSatOrbite") ? "ImageSatOrbite" : "ImageSatEclipseOrbit";
        const QPoint before = child<QLabel>(w, orbit)->pos();

        // A minute of refresh periods later the orbit position has moved on one entry.
        for (int k = 0; k < 6; ++k) {
            main.clock.advanceSeconds(10);
            w.refreshMap();
        }
        QCOMPARE(w.scene().state().orbitIndex, index + 1);
        const char* orbitNow = shown(w, "ImageSatOrbite") ? "ImageSatOrbite" : "ImageSatEclipseOrbit";
        QVERIFY(child<QLabel>(w, orbitNow)->pos() != before);

        // Coverage only: the next-pass symbol and the black panel go.
        child<QAction>(w, mapWindowNames::coverageOnlyItem)->trigger();
        QVERIFY(!shown(w, "ImageSat_Futur") && !shown(w, "ImageSatEclipseFutur"));
        QVERIFY(panel(w, mapWindowNames::coveragePanel).isEmpty());
        QVERIFY(!child<QToolButton>(w, mapWindowNames::fastMotionButton)->isEnabled());

        // Back to the pass track: the orbit symbols and dots go, the next pass returns.
        child<QAction>(w, mapWindowNames::passTrackItem)->trigger();
        QVERIFY(main.nextPassEnabled);
        QVERIFY(!shown(w, "ImageSatOrbite") && !shown(w, "ImageSatEclipseOrbit"));
        QVERIFY(!w.canvas()->overlayShown(MapOverlay::OrbitDots));
        QVERIFY(shown(w, "ImageSat_Futur") || shown(w, "ImageSatEclipseFutur"));
        QCOMPARE(w.settings().mode, data::TraceMode::Trace);
        QVERIFY(child<QAction>(w, mapWindowNames::passTrackItem)->isChecked());
        QVERIFY(!child<QAction>(w, mapWindowNames::coveragePlusItem)->isChecked());
    }

    // Sun and darkness toggles, full coverage and its clearing, a clicked listing line, then
    // hiding the window.
    void sunFullCoverageAndClickedLine() {
        const PassInfo pass = firstPass();
        FakeMainWindow main;
        main.clock.set(pass.aosUtc.plusDays(-10.0L / 1440));
        MapWindow w(main.host(), main.clock, MapSettings{});
        w.show();
        w.setUp();
        w.followMainWindow();

        // The darkness item switches on both sunShown and darknessShown while only its own item is
        // checked; the sun item then switches both off.
        child<QAction>(w, mapWindowNames::darknessItem)->trigger();
        QVERIFY(shown(w, "ImageSun"));
        QVERIFY(w.settings().sunShown && w.settings().darknessShown);
        QVERIFY(child<QAction>(w, mapWindowNames::darknessItem)->isChecked());
        QVERIFY(!child<QAction>(w, mapWindowNames::sunItem)->isChecked());
        child<QAction>(w, mapWindowNames::sunItem)->trigger();
        QVERIFY(!shown(w, "ImageSun"));
        QVERIFY(!w.settings().sunShown && !w.settings().darknessShown);
        QVERIFY(!w.canvas()->overlayShown(MapOverlay::Sun));

        // Full coverage, then cleared: the black panel returns to the next pass.
        const QString nextPassText = panel(w, mapWindowNames::coveragePanel);
        QTest::mouseClick(child<QToolButton>(w, mapWindowNames::fullCoverageButton), Qt::LeftButton);
        QCOMPARE(panel(w, mapWindowNames::coveragePanel), QStringLiteral(" Black: Full coverage"));
        QVERIFY(!child<QToolButton>(w, mapWindowNames::fullCoverageButton)->isEnabled());
        QVERIFY(child<QToolButton>(w, mapWindowNames::clearCoverageButton)->isEnabled());
        // The progress bar is already hidden when the click returns.
        QVERIFY(child<QProgressBar>(w, mapWindowNames::coverageProgress)->isHidden());
        QTest::mouseClick(child<QToolButton>(w, mapWindowNames::clearCoverageButton), Qt::LeftButton);
        QCOMPARE(panel(w, mapWindowNames::coveragePanel), nextPassText);
        QVERIFY(!w.canvas()->overlayShown(MapOverlay::FullCoverage));

        // A clicked listing line moves the next-pass symbol there within a second.
        const char* future = shown(w, "ImageSat_Futur") ? "ImageSat_Futur" : "ImageSatEclipseFutur";
        const QPoint before = child<QLabel>(w, future)->pos();
        // Clicks the pass's last point: clickedLine is the index of the last point, its position
        // taken from that point.
        const PassPoint& last = pass.points().back();
        main.clickedPoint = {last.latDeg, last.lonWest180, last.radiusKm()};
        main.clickedLine = static_cast<int>(pass.points().size()) - 1;
        // A second later followMainWindow uses the click, clears it through consumeClickedLine and
        // moves the next-pass symbol.
        main.clock.advanceSeconds(1);
        w.followMainWindow();
        QCOMPARE(main.clickedLine, -1);
        // Reads ImageSat_Futur by name instead of future, so this check holds only when that label
        // is the one that moved.
        QVERIFY(child<QLabel>(w, "ImageSat_Futur")->pos() != before);
        QVERIFY(panel(w, mapWindowNames::coveragePanel).endsWith(QStringLiteral("21-01-18  09:99:00 ")));

        // Hiding stops everything and tells the main window.
        w.hide();
        QVERIFY(main.hidden);
        QVERIFY(!w.refreshRunning());
        QVERIFY(!shown(w, "ImageQRA"));
    }

    // Zoom, centring on 180°, pen width and refresh period, each read back from the window's
    // settings.
    void zoomCentringAndPen() {
        FakeMainWindow main;
        main.clock.set(firstPass().aosUtc.plusDays(-10.0L / 1440));
        MapWindow w(main.host(), main.clock, MapSettings{});
        w.show();
        w.setUp();
        w.followMainWindow();
        const QSize small = w.size();
        // zoomItems[4] is 200 %: the canvas goes from 600 x 300 at 100 % to 1200 x 600.
        child<QAction>(w, mapWindowNames::zoomItems[4])->trigger();
        QCOMPARE(w.canvas()->size(), QSize(1200, 600));
        QCOMPARE(w.settings().zoomPercent, 200);
        // qWait(0) processes pending events so the layout has taken the new canvas size before
        // sizeHint is read.
        QTest::qWait(0);
        // The hint grows by at least 590 of the 600 pixels the canvas gained.
        QVERIFY(w.sizeHint().width() >= small.width() + 590);
        // The station (Paris) at 200 %: its marker centred on (608, 138).
        QCOMPARE(child<QLabel>(w, "ImageQRA")->pos(), QPoint(604, 134));
        // Centring on 180° moves the marker left by exactly 600 px, half the 1200 px canvas, from
        // x 604 to x 4, while y stays at 134.
        child<QAction>(w, mapWindowNames::centre180Item)->trigger();
        QVERIFY(w.settings().centre180);
        QCOMPARE(child<QLabel>(w, "ImageQRA")->pos(), QPoint(4, 134));
        // penItems[3] gives a 5-pixel pen; refreshItems[2] gives 30 s, which the timer holds as
        // 30000 ms.
        child<QAction>(w, mapWindowNames::penItems[3])->trigger();
        QCOMPARE(w.settings().penWidth, 5);
        child<QAction>(w, mapWindowNames::refreshItems[2])->trigger();
        QCOMPARE(w.settings().refreshSeconds, 30);
        QCOMPARE(w.findChild<QTimer*>(mapWindowNames::refreshTimer)->interval(), 30000);

        // Back to 100 %: the window shrinks around the smaller map.
        child<QAction>(w, mapWindowNames::zoomItems[0])->trigger();
        QCOMPARE(w.canvas()->size(), QSize(600, 300));
        QTest::qWait(0);
        // After the events are processed the window has shrunk to its hint, within 100 px of its
        // first width.
        QCOMPARE(w.size(), w.sizeHint());
        QVERIFY2(w.width() < small.width() + 100, qPrintable(QString::number(w.width())));
    }

    // Every map setting goes through Orvantis.ini's text and comes back into a new window.
    void settingsSurviveARestart() {
        FakeMainWindow main;
        main.clock.set(firstPass().aosUtc.plusDays(-10.0L / 1440));
        MapSettings changed;
        {
            MapWindow w(main.host(), main.clock, MapSettings{});
            w.show();
            w.setUp();
            // zoomItems[2] is 150 %, penItems[2] a 4-pixel pen, refreshItems[3] 60 s, and coverage
            // only becomes TraceMinus.
            child<QAction>(w, mapWindowNames::zoomItems[2])->trigger();
            child<QAction>(w, mapWindowNames::centre180Item)->trigger();
            child<QAction>(w, mapWindowNames::penItems[2])->trigger();
            child<QAction>(w, mapWindowNames::refreshItems[3])->trigger();
            child<QAction>(w, mapWindowNames::gridItem)->trigger();
            child<QAction>(w, mapWindowNames::darknessItem)->trigger();
            child<QAction>(w, mapWindowNames::coverageOnlyItem)->trigger();
            child<QAction>(w, mapWindowNames::stayOnTopItem)->trigger();
            w.move(40, 50);
            w.close();
            changed = w.settings();
        }
        // Both configurations start from defaults for a directory that does not exist, so only the
        // stored map settings differ from them.
        data::Configuration written = data::defaultConfiguration("/nonexistent");
        storeMapSettings(changed, written);
        data::Configuration read = data::defaultConfiguration("/nonexistent");
        // The written configuration goes out as text lines and is applied to the fresh one, which
        // makes the round trip go through the file's text.
        data::applyConfigurationLines(read, data::configurationLines(written, 1), {});
        const MapSettings back = mapSettingsFrom(read);
        QCOMPARE(back.zoomPercent, 150);
        QVERIFY(back.centre180);
        QCOMPARE(back.penWidth, 4);
        QCOMPARE(back.refreshSeconds, 60);
        // sunShown is true although only darkness was triggered, since the darkness item switches
        // the sun on too.
        QVERIFY(back.gridShown && back.sunShown && back.darknessShown && back.stayOnTop);
        QCOMPARE(back.mode, data::TraceMode::TraceMinus);
        QCOMPARE(back.windowRect, changed.windowRect);

        // The new window is built straight from the read settings without setUp; at 150 % the
        // canvas is 900 x 450.
        MapWindow again(main.host(), main.clock, back);
        again.show();
        QTest::qWait(0);
        QCOMPARE(again.canvas()->size(), QSize(900, 450));
        QVERIFY(child<QAction>(again, mapWindowNames::centre180Item)->isChecked());
        QVERIFY(child<QAction>(again, mapWindowNames::zoomItems[2])->isChecked());
        QVERIFY(child<QAction>(again, mapWindowNames::coverageOnlyItem)->isChecked());
        QVERIFY(child<QAction>(again, mapWindowNames::gridItem)->isChecked());
        QVERIFY(child<QAction>(again, mapWindowNames::darknessItem)->isChecked());
        QVERIFY(again.canvas()->gridShown());
    }

    // A saved rect far off any screen is moved so that the window's position lies on the primary
    // screen's available area.
    void aPlaceOffEveryScreenComesBackOnOne() {
        FakeMainWindow main;
        MapSettings settings;
        settings.windowRect = {-40000, 90000, 616, 382};
        MapWindow w(main.host(), main.clock, settings);
        w.show();
        QTest::qWait(0);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.contains(w.pos()));
    }

    void userMapThatCannotBeOpened() {
        QTemporaryDir dir;
        const std::string fifo = QDir(dir.path()).filePath("pipe.bmp").toStdString();
        // mkfifo returns 0 on success; 0600 gives the owner read and write only.
        QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
        // A FIFO is refused at once, without waiting for a writer.
        for (const std::string& path : {std::string("missing.bmp"), fifo}) {
            // For both the missing file and the FIFO, building the window records one Error BitMap
            // message and empties userMap0.
            test::Recorder recorder;
            FakeMainWindow main;
            MapSettings settings;
            settings.userMap0 = path;
            MapWindow w(main.host(), main.clock, settings);
            QCOMPARE(recorder.messages, QStringList{QStringLiteral("Error BitMap")});
            QVERIFY(w.settings().userMap0.empty());
        }
    }

    // A marking translator prefixes texts with #; installing and removing it must relabel the menu
    // item and the tooltip.
    void relabelsOnLanguageChange() {
        FakeMainWindow main;
        main.clock.set(firstPass().aosUtc);
        MapWindow w(main.host(), main.clock, MapSettings{});
        test::MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        // Installing or removing a translator posts a LanguageChange event, which processEvents
        // delivers so the window can retranslate.
        QCoreApplication::processEvents();
        QCOMPARE(child<QAction>(w, mapWindowNames::sunItem)->text(), QStringLiteral("#Sun"));
        QCOMPARE(child<QToolButton>(w, mapWindowNames::fullCoverageButton)->toolTip(),
                 QStringLiteral("#To see full coverage"));
        QCoreApplication::removeTranslator(&marking);
        QCoreApplication::processEvents();
        QCOMPARE(child<QAction>(w, mapWindowNames::sunItem)->text(), QStringLiteral("Sun"));
    }
};

QTEST_MAIN(TestMapWindow)
#include "test_map_window.moc"
