// The radio panel against a real rigctld with its dummy radio on 127.0.0.1: off by
// default, tuning only with the panel on, "Tune" down and the satellite in view; the
// radio's frequency, read back with "f", follows the Doppler; a dial turned by the
// operator releases "Tune" with a message.

#include "../../rotator/hamlib_daemon.h"

#include "ui/radio/RadioPanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <charconv>

using orv::test::HamlibDaemon;
using orv::test::waitUntil;

namespace {

long long frequency(HamlibDaemon& daemon) {
    const auto lines = daemon.ask("f", 1);
    long long hz = -1;
    if (lines.size() == 1) std::from_chars(lines[0].data(), lines[0].data() + lines[0].size(), hz);
    return hz;
}

} // namespace

class TestRadioPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tunesOnlyWhenAskedAndStopsWhenTheDialIsTaken();
};

void TestRadioPanel::initTestCase() {
    if (!HamlibDaemon::installed("rigctld")) QSKIP("rigctld (libhamlib-utils) is not installed");
}

void TestRadioPanel::tunesOnlyWhenAskedAndStopsWhenTheDialIsTaken() {
    HamlibDaemon daemon{"rigctld"};
    QVERIFY(daemon.start());
    orv::ui::RadioPanel panel;
    auto* radio = panel.findChild<QCheckBox*>("CheckBoxRadio");
    auto* tune = panel.findChild<QToolButton*>("SpeedButtonTune");
    QVERIFY(!radio->isChecked());
    QVERIFY(!tune->isEnabled());
    QCOMPARE(panel.findChild<QLineEdit*>("EditRigHost")->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(panel.findChild<QSpinBox*>("SpinEditRigPort")->value(), 4532);
    QCOMPARE(panel.findChild<QSpinBox*>("SpinEditRigStep")->value(), 10);

    orv::data::RadioMode mode;
    mode.name = "B";
    mode.downlinkMHz = 145.9L;
    mode.uplinkMHz = 435.2L;
    const long long before = frequency(daemon);
    panel.findChild<QSpinBox*>("SpinEditRigPort")->setValue(daemon.port());
    panel.second(true, -3000, &mode); // the panel is off
    radio->click();
    QVERIFY(tune->isEnabled());
    panel.second(true, -3000, &mode); // "Tune" is up
    tune->click();
    panel.second(false, -3000, &mode); // the satellite is not in view
    QCOMPARE(frequency(daemon), before);

    panel.second(true, -3000, &mode);
    QVERIFY(waitUntil([&] { return frequency(daemon) == 145899560; }));
    QCOMPARE(panel.settings().port, daemon.port());

    daemon.ask("F 145905000", 1);
    panel.second(true, -2900, &mode);
    QVERIFY(waitUntil([&] { return !tune->isChecked(); }));
    QVERIFY(panel.findChild<QLabel*>("LabelRadioStatus")->text().contains(QStringLiteral("dial")));
    panel.second(true, -2800, &mode);
    QCOMPARE(frequency(daemon), 145905000);
}

QTEST_MAIN(TestRadioPanel)
#include "test_radio_panel.moc"
