// The HF beam window from the main window: its menu item, the station it reads, and the
// settings command hiding it.

#include "../window_fixture.h"

#include "ui/hf/BeamHeadingWindow.h"
#include "ui/main/HfBeamLink.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using orv::test::WindowHarness;

class HfBeamMenuTest : public QObject {
    Q_OBJECT

private slots:
    void menuShowsAndClosesTheWindow();
};

void HfBeamMenuTest::menuShowsAndClosesTheWindow() {
    WindowHarness h;
    // Before any satellite is explored, the HF beam menu item is disabled.
    QVERIFY(!h.start().findChild<QAction*>(QStringLiteral("MenuHFBeam"))->isEnabled());
    orv::ui::MainWindow& w = h.explore({QStringLiteral("ISS (ZARYA)")});
    auto* menu = w.findChild<QAction*>(QStringLiteral("MenuHFBeam"));
    QVERIFY(menu->isEnabled());

    menu->trigger();
    orv::ui::BeamHeadingWindow* beam = w.hfBeam().window();
    QVERIFY(beam && beam->isVisible());
    QCOMPARE(beam->windowTitle(), QStringLiteral("AZ BEAM  [NO Ant]"));
    // Opening the window leaves example.bdx in the harness's home directory.
    QVERIFY(QFileInfo::exists(QDir(h.home.path()).filePath(QStringLiteral("example.bdx"))));
    // The station of locator JN18CU, about 48.9N 2.2E, to Washington state.
    auto* us = beam->findChild<QComboBox*>(QStringLiteral("ComboBoxListUS"));
    // The list button is pressed, then the entry is chosen and activated is emitted by hand, since
    // setCurrentIndex alone does not emit it.
    beam->listButtonClicked(orv::ui::PlaceList::Us);
    us->setCurrentIndex(us->findText(QStringLiteral("WA\tWashington\t47.75N\t120.74W")));
    emit us->activated(us->currentIndex());
    QVERIFY(beam->state().manualAzimuthDeg > 320 && beam->state().manualAzimuthDeg < 340);

    // Triggering the menu item again hides the window and unchecks the item.
    menu->trigger();
    QVERIFY(!beam->isVisible());
    QVERIFY(!menu->isChecked());

    menu->trigger();
    QVERIFY(beam->isVisible());
    // Opening the settings hides the window, unchecks the menu item and disables it.
    w.showSettings();
    QVERIFY(!beam->isVisible());
    QVERIFY(!menu->isChecked());
    QVERIFY(!menu->isEnabled());
}

QTEST_MAIN(HfBeamMenuTest)
#include "test_hf_beam_menu.moc"
