// Satellite tracking end to end: a GS-232 on a socat pseudo-terminal pair, set up in the
// settings panel, follows a pass of LO-19 while the clock steps second by second. The
// test reads at the other end the AOS pre-position, every follow command and the stop
// sequences at halt and quit.

#include "../window_fixture.h"

#include "../../rotator/pty_pair.h"
#include "../../rotator/recording_links.h"

#include "engine/numeric.h"
#include "rotator/system_links.h"
#include "ui/main/MoonSunLink.h"
#include "ui/moon/MoonWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <cstdio>

using orv::test::WindowHarness;
namespace rot = orv::rotator;

namespace {

// LO-19 rises over JN18CU at 13:10 local time and sets after 13:24.
const QStringList satellites{"ISS (ZARYA)", "LUSAT (LO-19)"};
constexpr int lo19 = 2;

orv::DateTime at(int hour, int minute, int second) {
    return orv::DateTime::fromCivil(2018, 1, 21, hour, minute, second);
}

// The window as the program creates it, on the given links and serial ports.
orv::ui::MainWindow& startWithRotator(WindowHarness& h, rot::LinkSet& links, rot::Waiter& waiter,
                                      std::vector<std::string> serialPorts) {
    orv::ui::ProgramContext context = h.programContext();
    context.rotatorLinks = &links;
    context.rotatorWaiter = &waiter;
    context.serialPorts = [serialPorts] { return serialPorts; };
    context.parallelPorts = [] { return rot::DetectedParallelPorts{}; };
    context.parallelAccess = [](const rot::DetectedParallelPorts&) { return false; };
    return h.start(context);
}

// "W" + azimuth + " " + elevation + CR for a position shown to the tenth, North stop,
// no offsets and no overlap.
std::string gs232Command(long double azimuthDeg, long double elevationDeg) {
    long long a = orv::roundToInt(azimuthDeg);
    if (a < 0) a += 360;
    if (a > 359) a -= 360;
    const long long e = std::clamp<long long>(orv::roundToInt(elevationDeg), 0, 179);
    char text[48];
    std::snprintf(text, sizeof text, "W%03lld %03lld\r", a, e);
    return text;
}

class Tracking {
public:
    Tracking() : window(startWithRotator(h, links, pause, {pty.programEnd()})) {}

    // GS-232 on the pair's port, chosen and confirmed in the settings panel.
    void chooseGs232(bool parking, bool overZenith = false) {
        QTest::mouseClick(h.find<QPushButton>("BitBtnAntenne"), Qt::LeftButton);
        h.find<QRadioButton>("RadioGroupPortGSItem1")->click();
        h.find<QCheckBox>("CheckBoxSelectGS")->click();
        if (overZenith) h.find<QRadioButton>("RadioGroupElevGSItem2")->click();
        if (parking) {
            h.find<QSpinBox>("SpinEditTestAzGS")->setValue(180);
            h.find<QSpinBox>("SpinEditTestElGS")->setValue(45);
            h.find<QCheckBox>("CheckBoxParkingGS")->click();
        }
        h.find<QPushButton>("BitBtnOKGS")->click();
    }

    void explore() {
        h.enterStation();
        for (const QString& name : satellites)
            h.clickEntry(1, name);
        QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
        h.clickRow(lo19);
    }

    QToolButton* track() const { return h.find<QToolButton>("SpeedButtonTrack"); }
    // A position box's value, to the tenth in extended precision as the program computes.
    long double shown(const char* box) const {
        return orv::roundHalfEven(static_cast<long double>(h.edit(box)->text().toDouble()) * 10) / 10;
    }
    bool visible() const { return window.explorer().satelliteVisibleNow(); }

    // The bytes that reached the other end so far.
    std::string received(std::size_t expected = 0) { return pty.read(expected); }

    WindowHarness h;
    rot::test::PtyPair pty;
    rot::SystemLinks links;
    rot::test::NoPause pause;
    orv::ui::MainWindow& window;
};

} // namespace

class TestTracking : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void followsAWholePassFromAosToLos();
    void resumesAtTheNextPass();
    void followsOverTheZenith();
    void haltAtAnExplorerChangeAndParkAtQuit();
    void parkSwitchesTheMoonOff();
};

void TestTracking::initTestCase() {
    rot::test::PtyPair probe;
    if (!probe.ready()) QSKIP("socat is not available");
}

void TestTracking::followsAWholePassFromAosToLos() {
    Tracking t;
    t.h.clock.set(at(13, 5, 0));
    t.chooseGs232(false);
    QVERIFY(!t.h.find<QWidget>("PanelAntenne")->isVisible());
    QVERIFY(t.track()->isEnabled());
    t.explore();
    t.h.tick();
    QVERIFY(!t.visible());
    // Choosing the port only tried it: nothing was sent.
    QCOMPARE(t.received(), std::string());

    // Before AOS the antenna goes to the first point of the pass.
    t.track()->click();
    QVERIFY(t.track()->isChecked());
    const orv::PassPoint aos = t.window.passInfo(lo19).points().front();
    const std::string preposition = gs232Command(aos.azimuthDeg, aos.elevationDeg);
    QCOMPARE(t.received(preposition.size()), preposition);

    // Each second the live position is handed over; a command goes out when either axis
    // moved by the minimum step (1 degree) since the last one.
    std::string expected;
    std::string got;
    long double lastAz = aos.azimuthDeg;
    long double lastEl = aos.elevationDeg;
    bool wasVisible = false;
    int visibleSeconds = 0;
    for (int second = 0; second < 25 * 60; ++second) {
        t.h.tick();
        if (t.visible()) {
            wasVisible = true;
            ++visibleSeconds;
            const long double az = t.shown("EditAzimut");
            const long double el = t.shown("EditElevation");
            if (std::fabs(az - lastAz) >= 1 || std::fabs(el - lastEl) >= 1) {
                expected += gs232Command(az, el);
                lastAz = az;
                lastEl = el;
            }
        } else if (wasVisible) {
            break;
        }
        if (second % 120 == 0) got += t.received();
    }
    QVERIFY(wasVisible);
    QVERIFY2(visibleSeconds > 10 * 60, qPrintable(QString::number(visibleSeconds)));
    QVERIFY(expected.size() > 20 * 9);
    // The pass ended: the listing moved to the next pass and the rotator was halted.
    expected += "S\r";
    got += t.received(expected.size() - got.size());
    // Compared from the first command that differs, so that a failure shows where.
    const auto difference = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
    const auto from = static_cast<qsizetype>(difference.first - got.begin()) / 9 * 9;
    QCOMPARE(QString::fromLatin1(got.c_str()).mid(from, 45),
             QString::fromLatin1(expected.c_str()).mid(from, 45));
    QVERIFY(!t.track()->isChecked());
    QVERIFY(!t.window.rotator().state.trackingOn);

    // Quitting with the port closed and no parking sends nothing more.
    t.h.find<QAction>("MenuNoConfirm")->setChecked(true);
    t.window.quit();
    QCOMPARE(t.received(), std::string());
}

void TestTracking::resumesAtTheNextPass() {
    Tracking t;
    t.h.clock.set(at(13, 23, 0));
    t.chooseGs232(false);
    t.h.find<QCheckBox>("CheckBoxTrackNoStop")->setChecked(true);
    t.explore();
    t.h.tick();
    QVERIFY(t.visible());
    const orv::DateTime firstAos = t.window.passInfo(lo19).aosUtc;
    t.track()->click();
    while (t.window.passInfo(lo19).aosUtc == firstAos && t.h.clock.now().days < at(13, 40, 0).days)
        t.h.tick();
    // The last command of the pass, the halt, then the antenna waits at the next AOS.
    const orv::PassPoint next = t.window.passInfo(lo19).points().front();
    const std::string resumed = "S\r" + gs232Command(next.azimuthDeg, next.elevationDeg);
    const std::string got = t.received();
    QVERIFY2(got.size() > resumed.size() && got.substr(got.size() - resumed.size()) == resumed, got.c_str());
    QVERIFY(t.track()->isChecked());
    QCOMPARE(t.h.edit("EditAzimut")->text(), QStringLiteral("####"));
}

void TestTracking::followsOverTheZenith() {
    Tracking t;
    t.h.clock.set(at(13, 5, 0));
    t.chooseGs232(false, true);
    t.explore();
    t.h.tick();
    // The pass crosses north, where the rotator stops: it is followed over the zenith,
    // azimuth turned by 180 degrees and elevation mirrored.
    t.track()->click();
    QVERIFY(t.window.rotator().state.flipMode);
    const orv::PassPoint aos = t.window.passInfo(lo19).points().front();
    const std::string preposition =
        gs232Command(aos.azimuthDeg + 180 - (aos.azimuthDeg + 180 > 360 ? 360 : 0), 180 - aos.elevationDeg);
    QCOMPARE(t.received(preposition.size()), preposition);
    for (int minute = 0; minute < 10; ++minute)
        t.h.tick(60);
    QVERIFY(t.visible());
    const long double az = t.shown("EditAzimut");
    const long double el = t.shown("EditElevation");
    // The last command is this minute's position in the tipped frame.
    const std::string follow = gs232Command(az + 180 - (az + 180 > 360 ? 360 : 0), 180 - el);
    const std::string got = t.received(follow.size());
    QVERIFY(got.size() >= follow.size());
    QCOMPARE(got.substr(got.size() - follow.size()), follow);
}

void TestTracking::haltAtAnExplorerChangeAndParkAtQuit() {
    Tracking t;
    t.h.clock.set(at(13, 14, 0));
    t.chooseGs232(true);
    t.explore();
    t.h.tick();
    QVERIFY(t.visible());
    // The satellite is up: nothing is pre-positioned, the next second commands the rotator.
    t.track()->click();
    QCOMPARE(t.received(), std::string());
    t.h.tick();
    const std::string first = gs232Command(t.shown("EditAzimut"), t.shown("EditElevation"));
    QCOMPARE(t.received(first.size()), first);

    // Closing the explorer halts: the stop sequence, the port closed, the button released.
    t.h.find<QToolButton>("BitBtnClosePanelExplorer")->click();
    QCOMPARE(t.received(2), std::string("S\r"));
    QVERIFY(!t.track()->isChecked());
    t.h.tick();
    QCOMPARE(t.received(), std::string());

    // Tracking again, then quitting: tracking stops with the stop sequence, and the
    // antenna goes to its parking position; the port is left closed.
    t.h.clickRow(lo19);
    t.h.tick();
    t.track()->click();
    t.h.tick();
    const std::string again = gs232Command(t.shown("EditAzimut"), t.shown("EditElevation"));
    QCOMPARE(t.received(again.size()), again);
    t.h.find<QAction>("MenuNoConfirm")->setChecked(true);
    t.window.quit();
    const std::string quit = "S\rW180 045\r";
    QCOMPARE(t.received(quit.size()), quit);
    QVERIFY(!t.links.serial(rot::RotatorInterface::Gs232).isOpen());
    // The choices are written with the configuration.
    const QStringList ini = t.h.readDataFile("Orvantis.ini");
    QVERIFY(ini.contains("ANT=GS232"));
    QVERIFY(ini.contains(QString::fromStdString("PORT_GS232=" + t.pty.programEnd())));
    QVERIFY(ini.contains("PARKING=GS232"));
    QVERIFY(ini.contains("TESTAZ_GS232=180"));
}

// Parking stops whatever steers: the Moon would otherwise turn the antenna away from its
// parking position at its next second.
void TestTracking::parkSwitchesTheMoonOff() {
    Tracking t;
    t.h.clock.set(at(13, 14, 0));
    t.chooseGs232(true);
    t.explore();
    t.h.find<QAction>("MenuLune")->trigger();
    orv::ui::MoonWindow* moon = t.window.moonSun().moonWindow();
    QVERIFY(moon);
    moon->findChild<QToolButton*>(QStringLiteral("SpeedButtonTrackLune"))->click();
    QVERIFY(t.window.steering().steers(orv::rotator::SteeringSource::Moon));
    QCOMPARE(t.received(9).substr(0, 1), std::string("W"));

    t.h.find<QToolButton>("SpeedButtonPark")->click();
    QCOMPARE(t.received(11), std::string("S\rW180 045\r"));
    QVERIFY(!t.window.steering().steers(orv::rotator::SteeringSource::Moon));
    t.h.clock.set(at(13, 34, 0));
    moon->updateEverySecond();
    QCOMPARE(t.received(), std::string());
}

QTEST_MAIN(TestTracking)
#include "test_tracking.moc"
