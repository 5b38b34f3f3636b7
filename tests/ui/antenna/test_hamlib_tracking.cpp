// Satellite tracking through Hamlib end to end: rotctld's dummy rotator on 127.0.0.1,
// chosen as "Hamlib (rotctld)" in the settings panel, follows a pass of LO-19 while the
// clock steps second by second. The rotator's position, read back with "p" on a second
// connection, goes through the positions the GS-232 interface commands; killing the
// daemon mid-pass stops tracking with its message, and the settings are kept.

#include "../window_fixture.h"

#include "../../rotator/hamlib_daemon.h"
#include "../../rotator/recording_links.h"

#include "engine/numeric.h"
#include "rotator/system_links.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <charconv>
#include <cmath>

using orv::test::HamlibDaemon;
using orv::test::waitUntil;
using orv::test::WindowHarness;
namespace rot = orv::rotator;

namespace {

const QStringList satellites{"ISS (ZARYA)", "LUSAT (LO-19)"};
constexpr int lo19 = 2;

orv::DateTime at(int hour, int minute, int second) {
    return orv::DateTime::fromCivil(2018, 1, 21, hour, minute, second);
}

// The whole-degree position GS-232 commands for a position shown to the tenth.
std::pair<long long, long long> gs232Position(long double azimuthDeg, long double elevationDeg) {
    long long a = orv::roundToInt(azimuthDeg);
    if (a > 359) a -= 360;
    return {a, std::clamp<long long>(orv::roundToInt(elevationDeg), 0, 179)};
}

class HamlibTracking {
public:
    HamlibTracking() {
        orv::ui::ProgramContext context = h.programContext();
        context.rotatorLinks = &links;
        context.rotatorWaiter = &pause;
        context.serialPorts = [] { return std::vector<std::string>{}; };
        context.parallelPorts = [] { return rot::DetectedParallelPorts{}; };
        context.parallelAccess = [](const rot::DetectedParallelPorts&) { return false; };
        h.start(context);
    }

    void chooseHamlib() {
        QTest::mouseClick(h.find<QPushButton>("BitBtnAntenne"), Qt::LeftButton);
        auto* host = h.find<QLineEdit>("EditHostHamlib");
        QCOMPARE(host->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(h.find<QSpinBox>("SpinEditPortHamlib")->value(), 4533);
        host->clear();
        QTest::keyClicks(host, "127.0.0.1");
        h.find<QSpinBox>("SpinEditPortHamlib")->setValue(daemon.port());
        h.find<QSpinBox>("SpinEditStepHamlib")->setValue(10);
        h.find<QCheckBox>("CheckBoxSelectHamlib")->click();
        h.find<QPushButton>("BitBtnOKHamlib")->click();
    }

    void explore() {
        h.enterStation();
        for (const QString& name : satellites)
            h.clickEntry(1, name);
        QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
        h.clickRow(lo19);
    }

    QToolButton* track() const { return h.find<QToolButton>("SpeedButtonTrack"); }
    long double shown(const char* box) const {
        return orv::roundHalfEven(static_cast<long double>(h.edit(box)->text().toDouble()) * 10) / 10;
    }
    bool visible() const { return h.window->explorer().satelliteVisibleNow(); }

    std::pair<double, double> position() {
        const auto lines = daemon.ask("p", 2);
        std::pair<double, double> p{-999, -999};
        if (lines.size() == 2) {
            std::from_chars(lines[0].data(), lines[0].data() + lines[0].size(), p.first);
            std::from_chars(lines[1].data(), lines[1].data() + lines[1].size(), p.second);
        }
        return p;
    }
    // The dummy turns at a few degrees a second: asked until it stands there.
    bool reaches(long double azimuth, long double elevation) {
        // Asked four times a second: each question moves the dummy's simulation on, and
        // asking faster slows it down.
        QElapsedTimer sinceAsked;
        return waitUntil(
            [&] {
                if (sinceAsked.isValid() && sinceAsked.elapsed() < 250) return false;
                sinceAsked.start();
                const auto [az, el] = position();
                return std::fabs(az - static_cast<double>(azimuth)) < 0.05 &&
                       std::fabs(el - static_cast<double>(elevation)) < 0.05;
            },
            40000);
    }

    WindowHarness h;
    HamlibDaemon daemon{"rotctld"};
    rot::SystemLinks links;
    rot::test::NoPause pause;
};

} // namespace

class TestHamlibTracking : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void followsAPassThroughTheGs232Positions();
    void killingTheDaemonStopsTrackingWithAMessage();
};

void TestHamlibTracking::initTestCase() {
    if (!HamlibDaemon::installed("rotctld")) QSKIP("rotctld (libhamlib-utils) is not installed");
}

void TestHamlibTracking::followsAPassThroughTheGs232Positions() {
    HamlibTracking t;
    QVERIFY(t.daemon.start());
    t.h.clock.set(at(13, 12, 0));
    t.chooseHamlib();
    QVERIFY(t.track()->isEnabled());
    QVERIFY(t.track()->toolTip().contains(
        QStringLiteral("[Ant=HAMLIB/127.0.0.1:%1/Stop:N/El max:90/").arg(t.daemon.port())));
    t.explore();
    t.h.tick();
    QVERIFY(t.visible());
    t.track()->click();

    // Each second the live position is handed over; a command goes out when either axis
    // moved by a degree. Every two minutes the dummy rotator is read back: it stands at
    // the last command, which is GS-232's position to half a degree. (Later the pass
    // crosses north, where a North-stop rotator turns the long way round: the dummy's
    // six degrees a second would make that a long wait.)
    long double lastAz = -10, lastEl = -10;
    int checks = 0;
    for (int second = 0; second <= 6 * 60; ++second) {
        t.h.tick();
        if (!t.visible()) break;
        const long double az = t.shown("EditAzimut");
        const long double el = t.shown("EditElevation");
        if (std::fabs(az - lastAz) >= 1 || std::fabs(el - lastEl) >= 1) {
            lastAz = az;
            lastEl = el;
        }
        if (second % 120 == 0) {
            QVERIFY2(t.reaches(lastAz, lastEl), qPrintable(QStringLiteral("%1 %2 at %3 %4")
                                                               .arg(double(lastAz))
                                                               .arg(double(lastEl))
                                                               .arg(t.position().first)
                                                               .arg(t.position().second)));
            const auto [gsAz, gsEl] = gs232Position(lastAz, lastEl);
            QVERIFY(std::fabs(static_cast<double>(lastAz - gsAz)) <= 0.5);
            QVERIFY(std::fabs(static_cast<double>(lastEl - gsEl)) <= 0.5);
            ++checks;
        }
    }
    QCOMPARE(checks, 4);
    QVERIFY(t.h.window->rotator().state.trackingOn);
    QVERIFY(t.h.messages.isEmpty());

    // Quitting stops the rotator ("S") and keeps the choice with its host and port.
    t.h.find<QAction>("MenuNoConfirm")->setChecked(true);
    t.h.window->quit();
    const QStringList ini = t.h.readDataFile("Orvantis.ini");
    QVERIFY(ini.contains("ANT=HAMLIB"));
    QVERIFY(ini.contains(QStringLiteral("PORT_ROTCTLD=%1").arg(t.daemon.port())));
    QVERIFY(ini.contains("HOST_ROTCTLD=127.0.0.1"));
    QVERIFY(ini.contains("STEP_ROTCTLD=10"));
}

void TestHamlibTracking::killingTheDaemonStopsTrackingWithAMessage() {
    HamlibTracking t;
    QVERIFY(t.daemon.start());
    t.h.clock.set(at(13, 14, 0));
    t.chooseHamlib();
    t.explore();
    t.h.tick();
    t.track()->click();
    t.h.tick();
    // The dummy starts turning: the command arrived. It is asked four times a second, as
    // in reaches(), and may take its time on a loaded machine.
    QElapsedTimer sinceAsked;
    QVERIFY2(waitUntil(
                 [&] {
                     if (sinceAsked.isValid() && sinceAsked.elapsed() < 250) return false;
                     sinceAsked.start();
                     return t.position().first > 0.5;
                 },
                 15000),
             qPrintable(t.h.messages.join(QLatin1Char('\n'))));
    t.daemon.kill();
    QVERIFY(waitUntil([&] { return !t.h.messages.isEmpty(); }));
    QVERIFY(!t.track()->isChecked());
    QVERIFY(t.h.messages.last().contains(QStringLiteral("was lost")));
    // The cycle goes on.
    for (int second = 0; second < 5; ++second)
        t.h.tick();
    QCOMPARE(t.h.messages.size(), 1);
}

QTEST_MAIN(TestHamlibTracking)
#include "test_hamlib_tracking.moc"
