// The 360-degree step dialog: on its own with a tracking button, and raised by the step
// guard of a rotator driven from the main window.

#include "../window_fixture.h"
#include "ui/antenna/FullTurnAlarmNames.h"

#include "../../rotator/recording_links.h"

#include "ui/antenna/FullTurnAlarm.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using orv::test::WindowHarness;
namespace rot = orv::rotator;
namespace fullTurnAlarmNames = orv::ui::fullTurnAlarmNames;
using rot::test::Journal;

// Covers the 360° step dialog twice: on its own with a plain tool button, and raised by the step
// guard of the rotator in the main window.
class TestAlarm : public QObject {
    Q_OBJECT
private slots:
    void yesResumesTrackingNoOnlyHides();
    void stepGuardStopsTrackingAndShowsTheDialog();
};

// The dialog drives a checkable tool button through clicks, which are counted here.
void TestAlarm::yesResumesTrackingNoOnlyHides() {
    QToolButton track;
    track.setCheckable(true);
    int clicks = 0;
    QObject::connect(&track, &QToolButton::clicked, &track, [&clicks] { ++clicks; });
    orv::ui::FullTurnAlarm alarm(&track);
    QVERIFY(alarm.windowFlags() & Qt::WindowStaysOnTopHint);
    auto* yes = alarm.findChild<QPushButton*>(fullTurnAlarmNames::yesButton);
    auto* no = alarm.findChild<QPushButton*>(fullTurnAlarmNames::noButton);
    QVERIFY(yes && no);
    alarm.show();
    QCOMPARE(
        alarm.findChild<QLabel*>(fullTurnAlarmNames::alarmLabel)->text(),
        QStringLiteral("Tracking has been stopped on a 360\u00b0 azimuth step. Nevertheless, do you want to "
                       "resume tracking ?"));
    QCOMPARE(yes->text(), QStringLiteral("Yes"));

    // No only hides the dialog and never touches the tracking button.
    no->click();
    QVERIFY(!alarm.isVisible());
    QCOMPARE(clicks, 0);

    alarm.show();
    // Yes clicks the unchecked button, which checks it and counts one click.
    yes->click();
    QVERIFY(!alarm.isVisible());
    QVERIFY(track.isChecked());
    QCOMPARE(clicks, 1);
    // Already tracking: Yes leaves the button as it is.
    alarm.show();
    // Yes on a button that is already checked does not click it, since a click would uncheck it
    // and stop tracking.
    yes->click();
    QVERIFY(track.isChecked());
    QCOMPARE(clicks, 1);
}

// Builds the main window with recording rotator links and fixed ports. The antenna dialog then
// picks port item 1, turns on CheckBoxSelectGS and the 360° stop before tracking starts.
void TestAlarm::stepGuardStopsTrackingAndShowsTheDialog() {
    WindowHarness h;
    Journal journal;
    rot::test::RecordingLinks links(journal);
    rot::test::RecordingWaiter pause(journal);
    orv::ui::ProgramContext context;
    context.programDirectory = h.home.path();
    context.startFiles = orv::data::probeStartFiles(h.home.path().toStdString());
    context.secrets = &h.secrets;
    context.clock = &h.clock;
    context.systemUtcOffsetHours = [] { return std::optional<long double>(); };
    context.rotatorLinks = &links;
    context.rotatorWaiter = &pause;
    context.serialPorts = [] { return std::vector<std::string>{"ttyUSB0"}; };
    context.parallelPorts = [] { return rot::DetectedParallelPorts{}; };
    context.parallelAccess = [](const rot::DetectedParallelPorts&) { return false; };
    h.window = std::make_unique<orv::ui::MainWindow>(context);
    orv::ui::MainWindow& w = *h.window;
    QTest::mouseClick(h.find<QPushButton>("BitBtnAntenne"), Qt::LeftButton);
    h.find<QRadioButton>("RadioGroupPortGSItem1")->click();
    h.find<QCheckBox>("CheckBoxSelectGS")->click();
    h.find<QPushButton>("BitBtnOKGS")->click();
    h.find<QCheckBox>("CheckBoxStop360")->setChecked(true);

    auto* track = h.find<QToolButton>("SpeedButtonTrack");
    track->click();
    // The first follow puts the rotator at 355°. The journal and the beep count are cleared
    // afterwards, so only the step that follows is checked.
    w.rotator().followSatellite(355, 20);
    journal.clear();
    h.beeps = 0;
    // From 355 to 2 degrees the rotator would turn round: nothing is sent.
    w.rotator().followSatellite(2, 20);
    // No line starting with W may be sent when the move would turn the rotator round.
    QVERIFY(
        std::none_of(journal.begin(), journal.end(), [](const std::string& l) { return l.front() == 'W'; }));
    QVERIFY(!track->isChecked());
    QVERIFY(!w.rotator().state.trackingOn);
    // The guard beeps exactly once, turns tracking off both on the button and in the rotator
    // state, and shows the dialog.
    QCOMPARE(h.beeps, 1);
    QVERIFY(w.alarmWindow()->isVisible());

    // Yes switches tracking on again.
    w.alarmWindow()->findChild<QPushButton*>(fullTurnAlarmNames::yesButton)->click();
    QVERIFY(!w.alarmWindow()->isVisible());
    QVERIFY(track->isChecked());
    QVERIFY(w.rotator().state.trackingOn);
    journal.clear();
    // With tracking on again, the same move is sent as the second journal entry, with azimuth 2
    // and elevation 20 written as "002" and "020".
    w.rotator().followSatellite(2, 20);
    QCOMPARE(journal.at(1), std::string("W002 020\r"));
}

QTEST_MAIN(TestAlarm)
#include "test_alarm.moc"
