// The map opened from the explorer view of the real main window: it follows the
// explorer's satellite through the main window's one-second cycle, and its settings
// come back after quitting and starting again; its web page follows the cycle's minute.

#include "../window_fixture.h"
#include "ui/map/MapWindow.h"
#include "ui/map/MapWindowNames.h"
#include "ui/map/WebPageDialog.h"
#include "ui/map/WebPageDialogNames.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace orv;
using namespace orv::ui;
using orv::test::WindowHarness;

// Drives the map from the full main window through the harness, whose clock and tick stand for the
// one-second cycle.
class TestMapLink : public QObject {
    Q_OBJECT

    static bool shown(const MapWindow& map, const char* name) {
        // findChild is used without a check; each name asked for here must exist on the map.
        return !map.findChild<QLabel*>(QString::fromLatin1(name))->isHidden();
    }

private slots:
    void mapFollowsTheExplorerSatelliteAndKeepsItsSettings() {
        WindowHarness h;
        {
            // AO-27 has just risen over Paris (UTC+1).
            h.clock.set(DateTime::fromCivil(2018, 1, 21, 13, 9, 30));
            MainWindow& w = h.explore({"EYESAT-1 (AO-27)", "ISS (ZARYA)"});
            QVERIFY(w.passTableShown());
            // The second explorer row selects AO-27, as the map's title checked below shows.
            h.clickRow(1);
            h.tick();
            QVERIFY(w.explorer().shown());
            QVERIFY(w.explorer().satelliteVisibleNow());

            auto* button = h.find<QToolButton>("SpeedButtonMap");
            QVERIFY(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
            MapWindow* map = w.mapWindow();
            QVERIFY(map && map->isVisible());
            QVERIFY(button->isChecked());
            map->setUp();
            map->followMainWindow();
            QCOMPARE(map->windowTitle(), QStringLiteral("ORVANTIS MAP [EYESAT-1 (AO-27)]"));
            QVERIFY(shown(*map, "ImageSat") || shown(*map, "ImageSatEclipse"));
            QVERIFY(shown(*map, "ImageQRA"));

            // The cycle moves the live position; the map's refresh moves the symbol.
            const char* symbol = shown(*map, "ImageSat") ? "ImageSat" : "ImageSatEclipse";
            const QPoint before = map->findChild<QLabel*>(QString::fromLatin1(symbol))->pos();
            // Twenty ticks move the live position by twenty cycles; the symbol moves only once the
            // map has followed the main window and refreshed.
            for (int k = 0; k < 20; ++k)
                h.tick();
            map->followMainWindow();
            map->refreshMap();
            const char* now = shown(*map, "ImageSat") ? "ImageSat" : "ImageSatEclipse";
            QVERIFY(map->findChild<QLabel*>(QString::fromLatin1(now))->pos() != before);

            // The coverage modes press the main window's next-orbit command.
            map->findChild<QAction*>(mapWindowNames::coveragePlusItem)->trigger();
            // Coverage-plus either produced a next-orbit track or left it empty because the
            // satellite is in view now.
            QVERIFY(!w.explorer().nextOrbitTrack().points.empty() || w.explorer().satelliteVisibleNow());
            // While the map uses the next-orbit command, the main window's next-orbit button stays
            // disabled; hiding the map enables it again.
            QVERIFY(!h.find<QToolButton>("SpeedButtonNext")->isEnabled());
            // The third zoom item is the one saved as ZOOM_MAP=150 below.
            map->findChild<QAction*>(mapWindowNames::zoomItems[2])->trigger();
            map->findChild<QAction*>(mapWindowNames::gridItem)->trigger();

            // A second click hides the map and releases the button.
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(!map->isVisible());
            QVERIFY(!button->isChecked());
            QVERIFY(h.find<QToolButton>("SpeedButtonNext")->isEnabled());

            // The quit command opens a confirmation; the zero-delay timer runs inside that
            // dialog's event loop and clicks Yes.
            QTimer::singleShot(0, &h.dialog,
                               [&h] { h.dialog.findChild<QPushButton*>("ButtonYes")->click(); });
            w.findChild<QAction*>(QStringLiteral("MenuQuitter"))->trigger();
            QVERIFY(w.quitting());
        }
        // Read after the main window has gone, so the file holds what quitting wrote.
        const QStringList lines = h.readDataFile(QStringLiteral("Orvantis.ini"));
        QVERIFY2(lines.contains(QStringLiteral("ZOOM_MAP=150")), qPrintable(lines.join('|')));
        QVERIFY(lines.contains(QStringLiteral("GRID=ON")));
        QVERIFY(lines.contains(QStringLiteral("TRACE+=ON")));

        // A new main window on the same data folder, so the map settings must come back from the
        // saved file.
        MainWindow& again = h.start();
        QTRY_VERIFY(again.passTableShown());
        h.clickRow(1);
        h.tick();
        QTest::mouseClick(h.find<QToolButton>("SpeedButtonMap"), Qt::LeftButton);
        MapWindow* map = again.mapWindow();
        QVERIFY(map && map->isVisible());
        QCOMPARE(map->settings().zoomPercent, 150);
        QVERIFY(map->settings().gridShown);
        QVERIFY(map->settings().coveragePlusMode());
        // 150% of the 600×300 map gives 900×450.
        QCOMPARE(map->canvas()->size(), QSize(900, 450));
    }

    void webPageAtTheCycleMinuteWithItsPasswordInTheKeyring() {
        WindowHarness h;
        {
            h.clock.set(DateTime::fromCivil(2018, 1, 21, 13, 9, 30));
            MainWindow& w = h.explore({"EYESAT-1 (AO-27)"});
            h.clickRow(1);
            h.tick();
            QTest::mouseClick(h.find<QToolButton>("SpeedButtonMap"), Qt::LeftButton);
            MapWindow* map = w.mapWindow();
            map->setUp();
            map->followMainWindow();
            map->showWebPageSettings();
            WebPageDialog* settings = map->webPageDialog();
            // Clicking the checkbox turns page export on, and the password is typed into the
            // dialog.
            settings->findChild<QCheckBox*>(QString::fromLatin1(webPageDialogNames::pageBox))->click();
            settings->findChild<QLineEdit*>(QString::fromLatin1(webPageDialogNames::passwordField))
                ->setText(QStringLiteral("ftp-pw"));

            // Within the minute the refresh writes nothing; after the cycle's minute it does.
            map->refreshMap();
            const QString page = QDir(h.home.path()).filePath(QStringLiteral("html/orvantis.htm"));
            QVERIFY(!QFile::exists(page));
            // 31 ticks carry the clock from 13:09:30 to 13:10:01, past the minute boundary, so an
            // export is due.
            for (int k = 0; k < 31; ++k)
                h.tick();
            QVERIFY(map->exportDue());
            map->refreshMap();
            QVERIFY(QFile::exists(page));
            QVERIFY(QFile::exists(QDir(h.home.path()).filePath(QStringLiteral("html/orvantis_map.jpg"))));

            QTimer::singleShot(0, &h.dialog,
                               [&h] { h.dialog.findChild<QPushButton*>("ButtonYes")->click(); });
            w.findChild<QAction*>(QStringLiteral("MenuQuitter"))->trigger();
            QVERIFY(w.quitting());
        }
        const QStringList lines = h.readDataFile(QStringLiteral("Orvantis.ini"));
        QVERIFY(lines.contains(QStringLiteral("HTML=1")));
        // The password must not appear in the settings file; it is kept under HOSTPASS in the
        // harness's secret store instead.
        QVERIFY(!lines.join('|').contains(QStringLiteral("ftp-pw")));
        QCOMPARE(h.secrets.secrets.at("HOSTPASS"), std::string("ftp-pw"));
    }
};

QTEST_MAIN(TestMapLink)
#include "test_map_link.moc"
