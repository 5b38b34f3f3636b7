// Draws the map window with a pass in progress, for the README: EYESAT-1 (AO-27) over
// Paris on 21 January 2018 at 13:12 local time (UTC+1), with the grid, the Sun and the night:
//   QT_SCALE_FACTOR=1 xvfb-run -a -s "-screen 0 1920x1200x24" ui_screenshot_map docs/screenshot-map.png

#include "engine/element_file.h"
#include "ui/map/MapRender.h"
#include "ui/map/MapWindow.h"
#include "ui/map/MapWindowNames.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTest>

#include <iostream>

using namespace orv;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Exit code 2 means a wrong argument count. Code 1 means the catalogue can't be opened, the
    // satellite isn't in view or the picture can't be written. Code 0 means success.
    if (argc != 2) {
        std::cerr << "usage: ui_screenshot_map OUTPUT.png\n";
        return 2;
    }
    QFile file(QStringLiteral(ORVANTIS_SOURCE_DIR "/resources/amateur.txt"));
    if (!file.open(QIODevice::ReadOnly)) return 1;
    auto catalogue = readTleCatalogue(splitLines(file.readAll().toStdString()), {}, nullptr);
    const auto extracted = extractElementSet(std::get<Catalogue>(catalogue), "EYESAT-1 (AO-27)");
    ElementSet elements = std::get<ElementSet>(extracted);
    elements.name = "EYESAT-1 (AO-27)";
    Station paris;
    paris.latitudeDeg = 48.854L;
    // Negative because longitude counts positive to the west.
    paris.longitudeWestDeg = -2.208L;
    paris.utcOffsetHours = 1;

    Clock clock;
    clock.set(DateTime::fromCivil(2018, 1, 21, 13, 12, 20));
    std::unique_ptr<ui::MapSnapshot> snapshot;
    ui::MapHost host;
    // Recomputes the snapshot on each call and keeps it in the outer pointer, so it lives on after
    // the lambda returns.
    host.feed = [&] {
        snapshot = ui::mapSnapshot(elements, paris, clock.now());
        return snapshot->feed;
    };
    ui::MapSettings settings;
    settings.gridShown = true;
    ui::MapWindow map(host, clock, settings);
    map.move(40, 40);
    map.show();
    if (!QTest::qWaitForWindowExposed(&map)) std::cerr << "the window was not shown\n";
    map.setUp();
    map.followMainWindow();
    // Triggers the darkness menu action after setup so that the night layer appears in the
    // picture.
    map.findChild<QAction*>(orv::ui::mapWindowNames::darknessItem)->trigger();
    // Checks the scene's current feed, so no picture is written when the satellite is out of view.
    if (!map.scene().feed().visibleNow) {
        std::cerr << "the satellite is not in view at that minute\n";
        return 1;
    }
    // Lets pending paint events run before grab() copies the window.
    QApplication::processEvents();
    if (!map.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
