// Draws the main window with the pass table of a few satellites of the sample file,
// for the README:
//   QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 1920x1200x24" ui_screenshot docs/screenshot-main.png
// With --initialisation after the file name the picture shows the initialisation panel;
// with --explorer, the explorer view of AO-27, in view at that minute.

#include "../window_fixture.h"

#include <QApplication>
#include <QPixmap>

#include <iostream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool initialisation = argc == 3 && QByteArray(argv[2]) == "--initialisation";
    const bool explorer = argc == 3 && QByteArray(argv[2]) == "--explorer";
    if (argc != 2 && !initialisation && !explorer) {
        std::cerr << "usage: ui_screenshot OUTPUT.png [--initialisation | --explorer]\n";
        return 2;
    }
    orv::test::WindowHarness harness;
    orv::ui::MainWindow& window = harness.start();
    // AO-27 has just risen over Paris and LO-19 rises within the warning time.
    harness.clock.set(orv::DateTime::fromCivil(2018, 1, 21, 13, 9, 30));
    harness.enterStation();
    for (const char* name : {"ISS (ZARYA)", "JAS-2 (FO-29)", "SAUDISAT 1C (SO-50)", "LUSAT (LO-19)",
                             "EYESAT-1 (AO-27)", "UOSAT 2 (UO-11)", "PCSAT (NO-44)", "TECHSAT 1B (GO-32)"})
        harness.clickEntry(1, QString::fromLatin1(name));
    if (!initialisation) QTest::mouseClick(harness.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
    if (!initialisation && (!harness.messages.isEmpty() || !window.passTableShown())) {
        std::cerr << "the pass table was not built: " << harness.messages.join(" | ").toStdString() << "\n";
        return 1;
    }
    if (explorer) {
        harness.clickRow(1); // AO-27, first in catalogue order
        harness.tick();
    }
    window.move(40, 40);
    if (!QTest::qWaitForWindowExposed(&window)) std::cerr << "the window was not shown\n";
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
