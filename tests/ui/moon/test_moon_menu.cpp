// The Moon and Sun windows from the main window: their menu items, the station and clock
// they read, the hidden redraw command, the settings command and the station fields
// closing them, and the Moon window reopened at the next start.

#include "../window_fixture.h"

#include "ui/main/MoonSunLink.h"
#include "ui/moon/MoonWindow.h"
#include "ui/moon/SunWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using orv::test::WindowHarness;

class MoonMenuTest : public QObject {
    Q_OBJECT

private slots:
    void menusShowAndCloseTheWindows();
    void incompleteStationIsRefused();
    void moonWindowReopensAtStart();
};

// Opens the Moon and Sun windows from their menus, toggles the Moon window, and checks that the
// settings command closes both and unchecks their items.
void MoonMenuTest::menusShowAndCloseTheWindows() {
    WindowHarness h;
    orv::ui::MainWindow& start = h.start();
    // Before a satellite is explored the Moon item is disabled; exploring the ISS enables both
    // items.
    QVERIFY(!start.findChild<QAction*>(QStringLiteral("MenuLune"))->isEnabled());
    orv::ui::MainWindow& w = h.explore({QStringLiteral("ISS (ZARYA)")});
    auto* moonMenu = w.findChild<QAction*>(QStringLiteral("MenuLune"));
    auto* sunMenu = w.findChild<QAction*>(QStringLiteral("MenuSoleil"));
    QVERIFY(moonMenu->isEnabled() && sunMenu->isEnabled());

    moonMenu->trigger();
    orv::ui::MoonWindow* moon = w.moonSun().moonWindow();
    QVERIFY(moon && moon->isVisible());
    QCOMPARE(moon->windowTitle(), QStringLiteral("ORVANTIS - MOON TRACKING  @JN18CU"));
    // The harness's clock (2018-01-21 12:00 local, UTC+1) drives the listing.
    QVERIFY(!moon->listing().rows.empty());
    const std::string& first = moon->listing().rows.front();
    // The first listing row depends on the period: Current starts at the clock's 12:00; otherwise
    // the row starts on the 21st or 22nd of January.
    if (moon->listing().period == orv::MoonPeriod::Current)
        QCOMPARE(QString::fromStdString(first.substr(0, 18)), QStringLiteral("21 JAN 2018  12:00"));
    else
        QVERIFY(first.substr(0, 11) == "21 JAN 2018" || first.substr(0, 11) == "22 JAN 2018");
    // The hidden command (Ctrl+Alt+C) shows the redraw button.
    auto* redraw = moon->findChild<QPushButton*>(QStringLiteral("ButtonRedraw"));
    QVERIFY(!redraw->isVisible());
    w.findChild<QAction*>(QStringLiteral("MenuEME"))->trigger();
    QVERIFY(redraw->isVisible());

    sunMenu->trigger();
    orv::ui::SunWindow* sun = w.moonSun().sunWindow();
    QVERIFY(sun && sun->isVisible());

    // Triggering the checked item again hides the window and unchecks the item; a third trigger
    // shows it again.
    moonMenu->trigger();
    QVERIFY(!moon->isVisible());
    QVERIFY(!moonMenu->isChecked());
    moonMenu->trigger();
    QVERIFY(moon->isVisible());

    // The settings command closes both.
    w.showSettings();
    QVERIFY(!moon->isVisible());
    QVERIFY(!sun->isVisible());
    QVERIFY(!moonMenu->isChecked());
    QVERIFY(!sunMenu->isChecked());
}

// With the altitude emptied the item is forced enabled and triggered: no Moon window is created
// and the altitude message is shown.
void MoonMenuTest::incompleteStationIsRefused() {
    WindowHarness h;
    orv::ui::MainWindow& w = h.explore({QStringLiteral("ISS (ZARYA)")});
    w.showSettings();
    h.type(QStringLiteral("EditAltitude"), QString());
    auto* moonMenu = w.findChild<QAction*>(QStringLiteral("MenuLune"));
    moonMenu->setEnabled(true);
    moonMenu->trigger();
    QVERIFY(!moonMenu->isChecked());
    QVERIFY(!w.moonSun().moonWindow());
    QCOMPARE(h.messages.last(), QStringLiteral("Enter your altitude please ..."));
}

// A Moon window open at quit is reopened and its item checked at the next start, once the pass
// table has shown within 5 s.
void MoonMenuTest::moonWindowReopensAtStart() {
    WindowHarness h;
    {
        orv::ui::MainWindow& w = h.explore({QStringLiteral("ISS (ZARYA)")});
        w.findChild<QAction*>(QStringLiteral("MenuLune"))->trigger();
        QVERIFY(w.moonSun().moonWindow()->isVisible());
        w.quitWithoutQuestion();
    }
    orv::ui::MainWindow& again = h.start();
    QVERIFY(QTest::qWaitFor([&] { return again.passTableShown(); }, 5000));
    QVERIFY(again.moonSun().moonWindow() && again.moonSun().moonWindow()->isVisible());
    QVERIFY(again.findChild<QAction*>(QStringLiteral("MenuLune"))->isChecked());
}

QTEST_MAIN(MoonMenuTest)
#include "test_moon_menu.moc"
