// The one-second cycle of the main window, run tick by tick on a set clock: the
// countdown of the rows, the warning and AOS alarms with their beeps and blinking, a
// pass that ends and is searched again, the live listing line and position, and the
// Doppler box.

#include "../window_fixture.h"

#include "data/doppler.h"
#include "engine/numeric.h"
#include "ui/explorer/ExplorerViewNames.h"
#include "ui/main/PassTableViewNames.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using orv::test::WindowHarness;
namespace names = orv::ui::explorernames;
namespace passtablenames = orv::ui::passtablenames;

namespace {

// LO-19 rises over JN18CU at 13:10 local time and sets after 13:24; ISS is first in the table.
const QStringList satellites{"ISS (ZARYA)", "LUSAT (LO-19)"};
constexpr int lo19 = 2;

orv::DateTime at(int hour, int minute, int second) {
    return orv::DateTime::fromCivil(2018, 1, 21, hour, minute, second);
}

int secondOf(orv::DateTime time) {
    int year, month, day, hour, minute, second;
    time.civil(year, month, day, hour, minute, second);
    return second;
}

QString colourOf(const WindowHarness& h, int slot) {
    return h.edit(QStringLiteral("Edit%1").arg(slot))->palette().color(QPalette::Base).name();
}

// Runs the cycle once a minute from the present time up to the given one, then once there.
void runUntil(WindowHarness& h, orv::DateTime target) {
    while (h.clock.now().days + 1.0L / 1440 <= target.days + 1e-9L)
        h.tick(60 - secondOf(h.clock.now()));
    h.clock.set(target);
    h.tick(0);
}

QString delayOf(const WindowHarness& h, int slot) {
    return h.edit(QStringLiteral("Edit%1").arg(slot))->text().mid(12, 5);
}

const QString lime = QStringLiteral("#00ff00");
const QString yellow = QStringLiteral("#ffff00");
const QString aqua = QStringLiteral("#00ffff");
const QString white = QStringLiteral("#ffffff");

} // namespace

class TestCycle : public QObject {
    Q_OBJECT
private slots:
    void clockAndCountdownThroughAMinuteChange();
    void warningAtFiveMinutes();
    void aosAlarmBeepsAndBlinksForItsLength();
    void aPassThatEndsIsSearchedAgain();
    void liveLineAndPositionFollowTheClock();
    void liveLineFollowsLocalTimeWhileUtcIsShown();
    void dopplerBox();
    void windowsHookInThroughTheCycleSignals();
    void nothingHappensWhileQuitting();
};

void TestCycle::clockAndCountdownThroughAMinuteChange() {
    WindowHarness h;
    h.clock.set(at(12, 59, 30));
    auto& w = h.explore(satellites);
    QTimer* cycle = w.findChild<QTimer*>("Timerseconde");
    QVERIFY(cycle->isActive());
    QCOMPARE(delayOf(h, lo19), QStringLiteral("00h11"));

    w.findChild<QAction*>("MenuDisplay24h")->trigger();
    h.tick();
    QCOMPARE(h.edit("EditTime")->text(), QStringLiteral(" 12:59:31"));
    QVERIFY(!w.minuteChanged());
    QCOMPARE(delayOf(h, lo19), QStringLiteral("00h11"));
    // The nearest row beyond its warning period is the next to rise.
    QCOMPARE(colourOf(h, lo19), aqua);

    h.tick(29);
    QVERIFY(w.minuteChanged());
    QCOMPARE(h.edit("EditTime")->text(), QStringLiteral(" 13:00:00"));
    QCOMPARE(delayOf(h, lo19), QStringLiteral("00h10"));
    h.tick();
    QVERIFY(!w.minuteChanged());
    QCOMPARE(delayOf(h, lo19), QStringLiteral("00h10"));
    // The cycle restarts its timer at the end of each tick.
    QVERIFY(cycle->isActive());
}

void TestCycle::warningAtFiveMinutes() {
    WindowHarness h;
    h.clock.set(at(13, 4, 30));
    auto& w = h.explore(satellites);
    QCOMPARE(delayOf(h, lo19), QStringLiteral("00h06"));
    h.tick();
    QCOMPARE(colourOf(h, lo19), aqua);
    h.beeps = 0;
    h.tick(29); // 13:05:00
    QCOMPARE(delayOf(h, lo19), QStringLiteral("00h05"));
    QCOMPARE(colourOf(h, lo19), yellow);
    QCOMPARE(h.beeps, 1);
    QCOMPARE(w.passTable().beepCounter(), 1);
    // The alarm box is not ticked: no more beeps, but the row still blinks.
    h.tick();
    QCOMPARE(h.beeps, 1);
    QVERIFY(w.findChild<QTimer*>(passtablenames::blinkTimer)->isActive());
    w.passTable().endBlink();
    QCOMPARE(colourOf(h, lo19), white);
    h.tick();
    QCOMPARE(colourOf(h, lo19), yellow);
}

void TestCycle::aosAlarmBeepsAndBlinksForItsLength() {
    WindowHarness h;
    h.clock.set(at(13, 8, 30));
    h.start();
    h.find<QCheckBox>("CheckBoxAlarme")->setChecked(true);
    h.find<QSpinBox>("SpinEditDureeAlarme")->setValue(10);
    h.enterStation();
    for (const QString& name : satellites)
        h.clickEntry(1, name);
    QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
    auto& w = *h.window;
    QCOMPARE(delayOf(h, lo19), QStringLiteral("00h02"));

    h.tick(30); // 13:09:00
    QCOMPARE(delayOf(h, lo19), QStringLiteral("00h01"));
    h.beeps = 0;
    h.tick(60); // 13:10:00: AOS
    QCOMPARE(delayOf(h, lo19), QStringLiteral("00h00"));
    QCOMPARE(colourOf(h, lo19), lime);
    QCOMPARE(h.beeps, 1);
    // Nine more beeps, one a second, while the row flashes.
    for (int second = 1; second <= 9; ++second) {
        w.passTable().endBlink();
        QCOMPARE(colourOf(h, lo19), white);
        h.tick();
        QCOMPARE(colourOf(h, lo19), lime);
        QCOMPARE(h.beeps, 1 + second);
    }
    QCOMPARE(w.passTable().beepCounter(), 0);
    w.passTable().endBlink();
    h.tick();
    h.tick();
    QCOMPARE(h.beeps, 10);
    QCOMPARE(colourOf(h, lo19), lime);
}

void TestCycle::aPassThatEndsIsSearchedAgain() {
    WindowHarness h;
    h.clock.set(at(13, 23, 30));
    auto& w = h.explore(satellites);
    const QString issRow = h.edit("Edit1")->text();
    h.clickRow(lo19);
    QCOMPARE(h.edit("Edit2")->text().right(11), QStringLiteral("00h00 00h02"));
    h.tick(30); // 13:24:00
    QCOMPARE(h.edit("Edit2")->text().right(11), QStringLiteral("00h00 00h01"));
    const std::string firstPass = w.explorer().listingLines().front();
    h.tick(60); // 13:25:00: the pass is over
    // The row shows the next pass, the explorer its listing; the other row is untouched.
    QVERIFY2(delayOf(h, lo19) != QStringLiteral("00h00"), qPrintable(h.edit("Edit2")->text()));
    QVERIFY(h.edit("Edit2")->text().right(5) != QStringLiteral("00h00"));
    QVERIFY(w.explorer().listingLines().front() != firstPass);
    QCOMPARE(w.explorer().slot(), lo19);
    QCOMPARE(h.edit("Edit1")->text().left(12), issRow.left(12));
    h.tick();
    QCOMPARE(w.explorer().liveLine(), -1);
    QCOMPARE(h.edit(names::liveElevation)->text(), QStringLiteral("####"));
}

void TestCycle::liveLineAndPositionFollowTheClock() {
    WindowHarness h;
    h.clock.set(at(13, 5, 10));
    auto& w = h.explore(satellites);
    h.clickRow(lo19);
    auto* list = h.find<QListWidget>(names::listing);
    h.tick();
    QCOMPARE(w.explorer().liveLine(), -1);
    QCOMPARE(h.edit(names::liveElevation)->text(), QStringLiteral("####"));
    runUntil(h, at(13, 12, 10));
    QCOMPARE(w.explorer().liveLine(), 2);
    QVERIFY(list->item(2)->isSelected());
    QVERIFY(w.explorer().satelliteVisibleNow());
    QCOMPARE(h.find<QLabel>(names::visibility)->text(), QStringLiteral("Satellite is visible"));
    const QString elevation = h.edit(names::liveElevation)->text();
    QVERIFY2(QRegularExpression("^-?\\d+\\.\\d$").match(elevation).hasMatch(), qPrintable(elevation));
    QCOMPARE(elevation.toDouble(), static_cast<double>(w.explorer().liveFix().elevationDeg));
    QCOMPARE(h.edit(names::liveAzimuth)->text().toDouble(),
             static_cast<double>(w.explorer().liveFix().azimuthDeg));
    // Near the listing's own values for that minute.
    QVERIFY(std::abs(elevation.toDouble() - w.passInfo(lo19).points()[2].elevationDeg) < 3);

    h.tick(60);
    QCOMPARE(w.explorer().liveLine(), 3);
    QVERIFY(list->item(3)->isSelected());
    QVERIFY(!list->item(2)->isSelected());
    QVERIFY(elevation != h.edit(names::liveElevation)->text());
    QCOMPARE(w.explorer().mapLineText(), w.explorer().listingLines()[3].substr(0, 19));

    // With the highlight off the live line is no longer selected, but still known.
    QTest::mouseClick(h.find<QToolButton>(names::highlight), Qt::LeftButton);
    QVERIFY(!list->item(3)->isSelected());
    h.tick(60);
    QCOMPARE(w.explorer().liveLine(), 4);
    QVERIFY(!list->item(4)->isSelected());
}

void TestCycle::liveLineFollowsLocalTimeWhileUtcIsShown() {
    WindowHarness h;
    h.clock.set(at(13, 8, 5));
    auto& w = h.explore(satellites);
    h.clickRow(lo19);
    w.findChild<QAction*>("MenuTU")->trigger();
    runUntil(h, at(13, 15, 5));
    QCOMPARE(w.explorer().liveLine(), 5);
    auto* list = h.find<QListWidget>(names::listing);
    QVERIFY(list->item(5)->text().startsWith("21 JAN 2018  12:15"));
    QVERIFY(list->item(5)->isSelected());
}

void TestCycle::dopplerBox() {
    WindowHarness h;
    h.writeDataFile("Orvantis.dat", {"[LUSAT (LO-19)][20442]",
                                     "F_MODE_B=145.9/435.2/Linear\x7f"
                                     "down\x7f"
                                     "up",
                                     "LAST_MODE=B"});
    h.clock.set(at(13, 5, 0));
    auto& w = h.explore(satellites);
    h.clickRow(lo19);
    h.tick();
    // Not visible: no corrections, the frequencies of the last mode.
    QCOMPARE(h.edit(names::receiveDoppler)->text(), QStringLiteral("####"));
    QCOMPARE(h.edit(names::transmitDoppler)->text(), QStringLiteral("####"));
    QCOMPARE(h.find<QLabel>(names::receiveFrequency)->text(), QStringLiteral("F.RX=145.9 MHz down"));
    QCOMPARE(h.find<QLabel>(names::transmitFrequency)->text(), QStringLiteral("F.TX=435.2 MHz up"));
    QCOMPARE(h.find<QComboBox>(names::mode)->currentText(), QStringLiteral("B : Linear"));
    QCOMPARE(h.find<QLabel>(names::visibility)->text(), QStringLiteral("Satellite is currently not visible"));

    // 30 seconds into the third minute of the pass.
    runUntil(h, at(13, 12, 30));
    std::vector<long long> samples;
    for (const orv::PassPoint& point : w.passInfo(lo19).points())
        samples.push_back(point.dopplerInt);
    const long long doppler = orv::data::interpolatedDoppler(at(13, 12, 30), at(13, 10, 0), samples);
    QVERIFY(doppler != 0);
    QCOMPARE(w.explorer().dopplerNow(), doppler);
    const long long rx = orv::roundToInt(doppler * 145.9L / 1000);
    const long long tx = orv::roundToInt(-doppler * 435.2L / 1000);
    QCOMPARE(h.edit(names::receiveDoppler)->text(), QString::number(rx));
    QCOMPARE(h.edit(names::transmitDoppler)->text(), QString::number(tx));
    QVERIFY((rx < 0) != (tx < 0));
    // The corrections change from one second to the next.
    h.tick();
    QVERIFY(h.edit(names::receiveDoppler)->text() != QString::number(rx));
}

// A window that follows the live pass connects to the cycle: each second it reads a
// state already updated for that second, and once a minute it hears of the change.
void TestCycle::windowsHookInThroughTheCycleSignals() {
    WindowHarness h;
    h.clock.set(at(13, 11, 50));
    auto& w = h.explore(satellites);
    h.clickRow(lo19);
    int seconds = 0, minutes = 0;
    QString elevationSeen;
    bool visibleSeen = false;
    QObject::connect(&w.cycle(), &orv::ui::OneSecondCycle::secondElapsed, [&] {
        ++seconds;
        elevationSeen = h.edit(names::liveElevation)->text();
        visibleSeen = w.explorer().satelliteVisibleNow();
        QCOMPARE(w.explorer().slot(), lo19);
        QVERIFY(w.explorer().shown());
    });
    QObject::connect(&w.cycle(), &orv::ui::OneSecondCycle::minuteElapsed, [&] {
        ++minutes;
        QVERIFY(w.cycle().minuteChanged());
    });
    h.tick(5); // 13:11:55
    QCOMPARE(seconds, 1);
    QCOMPARE(minutes, 0);
    h.tick(5); // 13:12:00
    QCOMPARE(seconds, 2);
    QCOMPARE(minutes, 1);
    QVERIFY(visibleSeen);
    QCOMPARE(elevationSeen, h.edit(names::liveElevation)->text());
    QCOMPARE(static_cast<double>(w.explorer().liveFix().elevationDeg), elevationSeen.toDouble());
    h.tick();
    QCOMPARE(seconds, 3);
    QCOMPARE(minutes, 1);
}

void TestCycle::nothingHappensWhileQuitting() {
    WindowHarness h;
    h.clock.set(at(12, 59, 30));
    auto& w = h.explore(satellites);
    const QString row = h.edit("Edit2")->text();
    int seconds = 0;
    QObject::connect(&w.cycle(), &orv::ui::OneSecondCycle::secondElapsed, [&] { ++seconds; });
    w.findChild<QAction*>("MenuNoConfirm")->setChecked(true);
    w.findChild<QAction*>("MenuQuitter")->trigger();
    QVERIFY(w.quitting());
    h.tick(60);
    QCOMPARE(h.edit("Edit2")->text(), row);
    QCOMPARE(seconds, 0);
    QVERIFY(!w.findChild<QTimer*>("Timerseconde")->isActive());
}

QTEST_MAIN(TestCycle)
#include "test_cycle.moc"
