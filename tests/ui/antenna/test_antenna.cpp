// The rotator settings panel of the main window over recording links: its tabs, the
// selection rules with their messages, the OK button's effect on the tracking button and
// the overlap box, the rotator keys of Orvantis.ini, park, the command display and the
// overlap box while tracking.

#include "../window_fixture.h"

#include "../../rotator/recording_links.h"

#include "ui/antenna/AntennaPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

using orv::test::WindowHarness;
namespace rot = orv::rotator;
using rot::test::Journal;

namespace {

struct Ports {
    std::vector<std::string> serial{"ttyS0", "ttyUSB0"};
    rot::DetectedParallelPorts parallel{};
    bool parallelAccess = false;
};

// The main window on recording links, with the given ports present at start.
class RotatorWindow {
public:
    // The members hold the stored settings and the ports passed here. The links and the waiter
    // both record into journal, so opens, writes, waits and closes appear there in call order. The
    // ini file is written before start so that its keys are read when the window starts. Each
    // lambda keeps its own copy of ports, so the callbacks outlive the constructor argument.
    explicit RotatorWindow(Ports ports = {}, const QStringList& ini = {}) : links(journal), pause(journal) {
        if (!ini.isEmpty()) h.writeDataFile("Orvantis.ini", ini);
        orv::ui::ProgramContext context = h.programContext();
        context.rotatorLinks = &links;
        context.rotatorWaiter = &pause;
        context.serialPorts = [ports] { return ports.serial; };
        context.parallelPorts = [ports] { return ports.parallel; };
        // The answer ignores which ports are passed, so parallelAccess alone decides whether a
        // detected card can be driven.
        context.parallelAccess = [ports](const rot::DetectedParallelPorts&) { return ports.parallelAccess; };
        h.start(context);
    }

    orv::ui::MainWindow& window() const { return *h.window; }
    // Lookups go by object name through the harness, so renaming a widget in the panel breaks
    // these tests.
    template <class T> T* find(const char* name) const { return h.find<T>(QString::fromLatin1(name)); }
    QCheckBox* box(const char* name) const { return find<QCheckBox>(name); }
    QToolButton* track() const { return find<QToolButton>("SpeedButtonTrack"); }
    QCheckBox* overlap() const { return box("CheckBoxOverlap"); }
    QWidget* panel() const { return find<QWidget>("PanelAntenne"); }
    // Builds the name group + "Item" + n. For example, item("RadioGroupPortGS", 2) looks up
    // "RadioGroupPortGSItem2", which in these tests is the second serial port, ttyUSB0.
    QRadioButton* item(const char* group, int n) const {
        return h.find<QRadioButton>(QStringLiteral("%1Item%2").arg(QLatin1String(group)).arg(n));
    }
    // Opens the settings panel the way a user does: a mouse click on the main window's antenna
    // button.
    void ant() const { QTest::mouseClick(find<QPushButton>("BitBtnAntenne"), Qt::LeftButton); }

    // GS-232 on ttyUSB0, confirmed.
    void selectGs232() {
        // The port click opens and closes the port once, as selectionAndConfirm checks. The
        // journal is cleared at the end, so callers see only the traffic caused after the
        // selection.
        ant();
        item("RadioGroupPortGS", 2)->click();
        box("CheckBoxSelectGS")->click();
        find<QPushButton>("BitBtnOKGS")->click();
        journal.clear();
    }

    // parkAndCommandDisplay relies on this step: the park button is only enabled once the pass
    // table exists.
    void explore() {
        h.enterStation();
        h.clickEntry(1, "ISS (ZARYA)");
        QTest::mouseClick(find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
    }

    WindowHarness h;
    // journal is declared before links and pause, so it is already constructed when they receive
    // it in the initializer list.
    Journal journal;
    rot::test::RecordingLinks links;
    rot::test::RecordingWaiter pause;
};

// The overlap box caption ends in this degree sign. Tests append it to the expected caption text.
const QString degree = QStringLiteral("\u00b0");

} // namespace

class TestAntenna : public QObject {
    Q_OBJECT
private slots:
    void tabsInOrderShownByAnt();
    void selectionAndConfirm();
    void refusedChoicesAndTheirMessages();
    void parallelCardChoices();
    void rotatorKeysAppliedAtStartAndWrittenAtQuit();
    void storedPortAbsentLeavesNoRotator();
    void storedCardAt450Degrees();
    void parkAndCommandDisplay();
    void overlapBoxWhileTracking();
};

void TestAntenna::tabsInOrderShownByAnt() {
    RotatorWindow r;
    QVERIFY(!r.panel()->isVisible());
    // Without an interface there is nothing to track.
    QVERIFY(!r.track()->isEnabled());
    r.ant();
    QVERIFY(r.panel()->isVisible());
    auto* tabs = r.find<QTabWidget>("PageControlAntenne");
    QStringList captions, names;
    for (int k = 0; k < tabs->count(); ++k) {
        captions << tabs->tabText(k);
        names << tabs->widget(k)->objectName();
    }
    // The tab order is checked by caption and by object name. Other tests select a tab by index,
    // for example 0 for PourSat and 1 for FODTrack.
    QCOMPARE(captions, QStringList({"PourSat", "FODTrack", "Info", "GS-232", "EasyComm", "TrakBox", "KCT",
                                    "ProSisTel", "M2-ORION", "EGIS", "Hamlib (rotctld)"}));
    QCOMPARE(names, QStringList({"TabSheetHNV", "TabSheetFOD", "TabSheetARSVCOM", "TabSheetGS",
                                 "TabSheetEasy", "TabSheetTKB", "TabSheetKct", "TabSheetPro", "TabSheetM2",
                                 "TabSheetEGI", "TabSheetHamlib"}));
    QCOMPARE(
        r.find<QLabel>("LabelARSVCOM")->text(),
        QStringLiteral("If using ARSVCOM, please choose GS232 and the virtual COM port created by ARSVCOM"));
    // The six serial port lists show the ports found at start.
    for (const char* list : {"RadioGroupPortGS", "RadioGroupPortEasy", "RadioGroupPortTKB",
                             "RadioGroupPortPro", "RadioGroupPortM2", "RadioGroupPortEGI"}) {
        QCOMPARE(r.item(list, 1)->text(), QStringLiteral("ttyS0"));
        QCOMPARE(r.item(list, 2)->text(), QStringLiteral("ttyUSB0"));
    }
    // 4800 is the default baud rate, and it is also the rate in the "open ttyUSB0 4800" journal
    // lines.
    QCOMPARE(r.find<QComboBox>("ComboBoxBaudGS")->currentText(), QStringLiteral("4800"));
    QCOMPARE(r.find<QSpinBox>("SpinEditStepM2")->minimum(), 1);
    QCOMPARE(r.find<QSpinBox>("SpinEditStepM2")->maximum(), 50);
    QCOMPARE(r.find<QSpinBox>("SpinEditElOffsetEGI")->maximum(), 45);
    QCOMPARE(r.find<QSpinBox>("SpinEditTestAzGS")->singleStep(), 10);
    QCOMPARE(r.box("CheckBoxSelectTKB")->text(), QStringLiteral("Select TRAKBOX"));
    // In Qt text a doubled ampersand shows as one ampersand, so the title reads "Test & Parking".
    QCOMPARE(r.find<QGroupBox>("GroupBoxTestGS")->title(), QStringLiteral("Test && Parking"));
}

void TestAntenna::selectionAndConfirm() {
    RotatorWindow r;
    r.ant();
    auto* gs = r.box("CheckBoxSelectGS");

    // Without a port the box does not stay ticked.
    gs->click();
    QVERIFY(!gs->isChecked());
    QVERIFY(!r.overlap()->isEnabled());
    QVERIFY(!r.track()->isEnabled());

    // A port choice is tried at once: opened and closed, nothing sent.
    r.item("RadioGroupPortGS", 2)->click();
    QCOMPARE(r.journal, Journal({"open ttyUSB0 4800", "close ttyUSB0"}));
    gs->click();
    QVERIFY(gs->isChecked());
    QVERIFY(r.track()->isEnabled());
    QVERIFY(r.overlap()->isEnabled());

    // Selecting another interface clears the first; EasyComm names the overlap by its stop.
    r.item("RadioGroupPortEasy", 1)->click();
    r.box("CheckBoxSelectEasy")->click();
    QVERIFY(!gs->isChecked());
    // The caption follows EasyComm's stop, which differs from the GS-232 caption checked further
    // on.
    QCOMPARE(r.overlap()->text(), "Overlap 360 - 450" + degree);

    // GS-232 again, South stop, 180 degrees, 1200 baud; OK closes the panel.
    gs->click();
    QVERIFY(!r.box("CheckBoxSelectEasy")->isChecked());
    r.item("RadioGroupStopGS", 2)->click();
    r.item("RadioGroupElevGS", 2)->click();
    auto* baud = r.find<QComboBox>("ComboBoxBaudGS");
    baud->setCurrentText("1200");
    // setCurrentText from code does not emit activated, so the test emits it to stand in for a
    // user's choice of 1200.
    emit baud->activated(baud->currentIndex());
    // This spin box lives on the main window, not in the panel. Its value appears as "El min:3" in
    // the tooltip.
    r.window().findChild<QSpinBox*>("SpinEditElevation")->setValue(3);
    r.find<QPushButton>("BitBtnOKGS")->click();
    QVERIFY(!r.panel()->isVisible());
    QVERIFY(r.track()->isEnabled());
    // The tooltip is built from interface, port, baud, stop, maximum elevation and minimum
    // elevation. Item 2 of the stop group gives Stop:S, and item 2 of the elevation group gives El
    // max:180.
    QCOMPARE(r.track()->toolTip(),
             QStringLiteral("Start tracking [Ant=GS232/ttyUSB0/1200/Stop:S/El max:180/El min:3]"));
    QCOMPARE(r.overlap()->text(), "Overlap 180-270" + degree);
    // The baud chosen in the combo box reaches the interface's stored settings only through the OK
    // button.
    QCOMPARE(r.window().rotator().settings[rot::RotatorInterface::Gs232].baudRate, 1200);

    // Parking follows the selection; unticking the interface clears it.
    r.ant();
    r.box("CheckBoxParkingGS")->click();
    QVERIFY(r.box("CheckBoxParkingGS")->isChecked());
    // Unticking the selected interface clears its parking too. The rotator then has no selection
    // and the tooltip says NO Ant.
    gs->click();
    QVERIFY(!r.box("CheckBoxParkingGS")->isChecked());
    QVERIFY(!r.track()->isEnabled());
    QVERIFY(!r.overlap()->isEnabled());
    QCOMPARE(r.track()->toolTip(), QStringLiteral("Start tracking [NO Ant]"));
    QVERIFY(!r.window().rotator().settings.selected());
}

void TestAntenna::refusedChoicesAndTheirMessages() {
    // The braced list fills Ports::serial, so the lists show ttyS0 and ttyS9.
    RotatorWindow r({{"ttyS0", "ttyS9"}});
    // Listing ttyS9 as absent makes its open fail, which gives the error message of the first
    // case.
    r.links.absentPorts = {"ttyS9"};
    r.ant();
    // Each case holds an action, the messages and beep count it must produce, and the box that
    // must end unchecked. A null box means there is nothing to check.
    struct Case {
        const char* what;
        std::function<void()> act;
        QStringList messages;
        int beeps;
        const char* uncheckedBox;
    };
    const Case cases[] = {
        {"port that cannot be opened",
         [&r] { r.item("RadioGroupPortGS", 2)->click(); },
         {"GS232 ttyS9 error"},
         1,
         "CheckBoxSelectGS"},
        {"parking without the interface",
         [&r] { r.box("CheckBoxParkingEasy")->click(); },
         {},
         1,
         "CheckBoxParkingEasy"},
        {"test without the interface", [&r] { r.find<QPushButton>("BitBtnGOPro")->click(); }, {}, 1, nullptr},
        {"KCT without its program",
         [&r] { r.box("CheckBoxSelectKct")->click(); },
         {"Can't find Movenow.com in the relevant directory. Please check the path."},
         0,
         "CheckBoxSelectKct"},
    };
    for (const Case& c : cases) {
        // Messages, beeps and journal accumulate across actions, so they are reset before each
        // case.
        r.h.messages.clear();
        r.h.beeps = 0;
        r.journal.clear();
        c.act();
        QVERIFY2(r.h.messages == c.messages, c.what);
        QVERIFY2(r.h.beeps == c.beeps, c.what);
        if (c.uncheckedBox) QVERIFY2(!r.box(c.uncheckedBox)->isChecked(), c.what);
        // Nothing reaches a rotator.
        QVERIFY2(std::none_of(r.journal.begin(), r.journal.end(),
                              [](const std::string& line) { return line.front() == 'W'; }),
                 c.what);
    }
    // The refused port stays listed, so the GS-232 port group still has two buttons.
    QCOMPARE(r.find<QGroupBox>("RadioGroupPortGS")->findChildren<QRadioButton*>().size(), 2);
    QVERIFY(!r.item("RadioGroupPortGS", 2)->isChecked());
    QVERIFY(!r.overlap()->isEnabled());
}

void TestAntenna::parallelCardChoices() {
    {
        // No parallel port can be driven: the choice is refused with the error box.
        RotatorWindow r;
        r.ant();
        // Index 0 is the PourSat tab (TabSheetHNV).
        r.find<QTabWidget>("PageControlAntenne")->setCurrentIndex(0);
        r.item("RadioGroupHNVLPT", 1)->click();
        QCOMPARE(r.h.messages.size(), 1);
        QVERIFY(r.h.messages.front().startsWith("The parallel port cannot be driven"));
        QVERIFY(!r.item("RadioGroupHNVLPT", 1)->isChecked());
    }
    Ports ports;
    // The fields are name, address and device path. Address 0x378 is shown as "LPT1 [0378h]", and
    // as "0378" in the error message.
    ports.parallel[0] = {"LPT1", 0x378, "/dev/parport0"};
    ports.parallelAccess = true;
    RotatorWindow r(ports);
    r.ant();
    r.find<QTabWidget>("PageControlAntenne")->setCurrentIndex(1);
    QCOMPARE(r.item("RadioGroupFODLPT", 1)->text(), QStringLiteral("LPT1 [0378h]"));
    // Item 4 is the manual address entry, whose address comes from EditLPTFod.
    QCOMPARE(r.item("RadioGroupFODLPT", 4)->text(), QStringLiteral("LPTx"));
    // LPT1 is detected, so it is chosen when the tab opens.
    QVERIFY(r.item("RadioGroupFODLPT", 1)->isChecked());
    QCOMPARE(r.find<QLineEdit>("EditCalAzFOD")->text(), QStringLiteral("0.711"));

    // "XYZ" is not four hexadecimal characters, so choosing the manual entry is refused and the
    // message lists the detected ports.
    r.find<QLineEdit>("EditLPTFod")->setText("XYZ");
    r.item("RadioGroupFODLPT", 4)->click();
    QCOMPARE(
        r.h.messages.value(0),
        QStringLiteral("Enter a VALID address as a 4 hexadecimal character string.\r\nThis address must be "
                       "associated to an existing LPT port.\r\nA non-valid address may generate a system "
                       "error!\r\nDetected LPT ports:\r\nLPT1 : 0378 / "));
    QVERIFY(!r.item("RadioGroupFODLPT", 4)->isChecked());

    // The zero box refuses an azimuth beyond 90 degrees: emptied, with a beep.
    r.h.beeps = 0;
    // Characters are typed one at a time. "9" is accepted, then "95" exceeds 90, so the box is
    // emptied and one beep sounds.
    QTest::keyClicks(r.find<QLineEdit>("EditZeroAzFOD"), "95");
    QCOMPARE(r.find<QLineEdit>("EditZeroAzFOD")->text(), QString());
    QCOMPARE(r.h.beeps, 1);

    // A 450-degree card enables the overlap box at OK.
    r.item("RadioGroupFODLPT", 1)->click();
    r.box("CheckBoxSelectFOD")->click();
    r.item("RadioGroupAzFOD", 2)->click();
    r.find<QPushButton>("BitBtnOKFOD")->click();
    QVERIFY(r.overlap()->isEnabled());
    QCOMPARE(r.track()->toolTip(),
             QStringLiteral("Start tracking [Ant=FODTRACK/LPT1/Stop:N/El max:90/El min:0]"));
}

void TestAntenna::rotatorKeysAppliedAtStartAndWrittenAtQuit() {
    // These keys fill the GS-232 tab at start. PARKING=GS232 ticks its parking box, and
    // STOP_GS232=S selects stop item 2.
    const QStringList ini{
        "[ORVANTIS V3.8.5 DX]", "VERSION=3.8.5", "ANT=GS232",        "[GS-232]",     "PORT_GS232=ttyUSB0",
        "BAUD_GS232=1200",      "STOP_GS232=S",  "MAX_EL_GS232=180", "STEP_GS232=3", "AZOFFSET_GS=-4",
        "TESTAZ_GS232=90",      "PARKING=GS232", "STOP360=ON"};
    RotatorWindow r({}, ini);
    QVERIFY(r.track()->isEnabled());
    QCOMPARE(r.track()->toolTip(),
             QStringLiteral("Start tracking [Ant=GS232/ttyUSB0/1200/Stop:S/El max:180/El min:0]"));
    // The South stop gives the 180-270 overlap caption, as set by hand in selectionAndConfirm.
    QCOMPARE(r.overlap()->text(), "Overlap 180-270" + degree);
    QVERIFY(r.box("CheckBoxSelectGS")->isChecked());
    QVERIFY(r.box("CheckBoxParkingGS")->isChecked());
    QVERIFY(r.item("RadioGroupPortGS", 2)->isChecked());
    QVERIFY(r.item("RadioGroupStopGS", 2)->isChecked());
    QVERIFY(r.item("RadioGroupElevGS", 2)->isChecked());
    QCOMPARE(r.find<QComboBox>("ComboBoxBaudGS")->currentText(), QStringLiteral("1200"));
    QCOMPARE(r.find<QSpinBox>("SpinEditStepGS")->value(), 3);
    QCOMPARE(r.find<QSpinBox>("SpinEditAzOffsetGS")->value(), -4);
    QCOMPARE(r.find<QSpinBox>("SpinEditTestAzGS")->value(), 90);
    // The initialisation panel brings the selected interface's tab forward.
    QCOMPARE(r.find<QTabWidget>("PageControlAntenne")->currentWidget()->objectName(),
             QStringLiteral("TabSheetGS"));

    // Changes in the panel are written at quit; parking moves the antenna first.
    r.find<QSpinBox>("SpinEditStepGS")->setValue(2);
    // Ticking MenuNoConfirm lets quit() run without a confirmation dialog.
    r.window().findChild<QAction*>("MenuNoConfirm")->setChecked(true);
    r.journal.clear();
    r.window().quit();
    // Parking happens during quit. The port opens at the stored 1200 baud, one position command is
    // sent, and the test waits 25 before the port closes and the waiter is released.
    QCOMPARE(r.journal, Journal({"open ttyUSB0 1200", "W274 000\r", "wait 25", "close ttyUSB0", "release"}));
    const QStringList written = r.h.readDataFile("Orvantis.ini");
    for (const char* line : {"ANT=GS232", "PORT_GS232=ttyUSB0", "BAUD_GS232=1200", "STOP_GS232=S",
                             "MAX_EL_GS232=180", "STEP_GS232=2", "AZOFFSET_GS=-4", "PARKING=GS232"})
        QVERIFY2(written.contains(QString::fromLatin1(line)), line);
}

void TestAntenna::storedPortAbsentLeavesNoRotator() {
    // The stored port ttyUSB0 is not among the ports found, so the interface is left unselected
    // and tracking stays disabled.
    RotatorWindow r({{"ttyS0"}},
                    {"[ORVANTIS V3.8.5 DX]", "VERSION=3.8.5", "ANT=GS232", "PORT_GS232=ttyUSB0"});
    QVERIFY(!r.track()->isEnabled());
    QVERIFY(!r.box("CheckBoxSelectGS")->isChecked());
    QVERIFY(!r.window().rotator().settings.selected());
}

void TestAntenna::storedCardAt450Degrees() {
    Ports ports;
    ports.parallel[0] = {"LPT1", 0x378, "/dev/parport0"};
    ports.parallelAccess = true;
    // LPT_POURSAT=1 maps to the first detected card, LPT1. AZ_POURSAT=450 selects azimuth item 2.
    RotatorWindow r(ports, {"[ORVANTIS V3.8.5 DX]", "VERSION=3.8.5", "ANT=POURSAT", "[POURSAT]",
                            "LPT_POURSAT=1", "AZ_POURSAT=450", "CALAZ_POURSAT=0.6"});
    QVERIFY(r.track()->isEnabled());
    QCOMPARE(r.track()->toolTip(),
             QStringLiteral("Start tracking [Ant=POURSAT/LPT1/Stop:N/El max:90/El min:0]"));
    // A card in its 450-degree range starts with the overlap box ticked.
    QVERIFY(r.overlap()->isChecked());
    QVERIFY(r.overlap()->isEnabled());
    QVERIFY(r.item("RadioGroupHNVLPT", 1)->isChecked());
    QVERIFY(r.item("RadioGroupAzHNV", 2)->isChecked());
    QCOMPARE(r.find<QLineEdit>("EditCalAzHNV")->text(), QStringLiteral("0.6"));
    QCOMPARE(r.window().rotator().settings[rot::RotatorInterface::PourSat].parallelChoice, 1);
}

void TestAntenna::parkAndCommandDisplay() {
    RotatorWindow r;
    r.selectGs232();
    r.ant();
    r.find<QSpinBox>("SpinEditTestAzGS")->setValue(180);
    r.find<QSpinBox>("SpinEditTestElGS")->setValue(45);
    r.box("CheckBoxParkingGS")->click();
    r.find<QPushButton>("BitBtnOKGS")->click();
    // The park button stays disabled until a pass table is built, even with parking selected.
    QVERIFY(!r.find<QToolButton>("SpeedButtonPark")->isEnabled());
    // The park button is enabled as the pass table is built.
    r.explore();
    auto* park = r.find<QToolButton>("SpeedButtonPark");
    QVERIFY(park->isEnabled());
    QCOMPARE(park->toolTip(), QStringLiteral("To park the antennas"));
    auto* label = r.find<QLabel>("LabelTrack");
    // A double click switches the label to show the last command sent instead of its caption.
    QTest::mouseDClick(label, Qt::LeftButton);
    r.journal.clear();
    park->click();
    // The park position is the test azimuth 180 and test elevation 45, sent zero-padded to three
    // digits. The port is opened only for this command and closed again.
    QCOMPARE(r.journal, Journal({"open ttyUSB0 4800", "W180 045\r", "wait 25", "close ttyUSB0"}));
    QCOMPARE(label->text(), QStringLiteral("W180 045"));
    // A second double click gives the label its caption back.
    QTest::mouseDClick(label, Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("  Elevation      Azimuth"));
    // Park again: the position has not changed, so nothing is due and the port stays closed.
    r.journal.clear();
    // The target equals the position just sent, so no command is due and the port is not opened.
    park->click();
    QCOMPARE(r.journal, Journal());
}

void TestAntenna::overlapBoxWhileTracking() {
    RotatorWindow r;
    r.selectGs232();
    r.track()->click();
    QVERIFY(r.window().rotator().state.trackingOn);
    auto* azimuth = r.h.edit("EditAzimut");
    // The azimuth 30.4 is sent as the whole degree 30. Entry 0 of the journal comes before the
    // command, so the command is at entry 1.
    r.window().rotator().followSatellite(30.4L, 10);
    QCOMPARE(r.journal.at(1), std::string("W030 010\r"));
    QCOMPARE(azimuth->palette().color(QPalette::Text), QColor(Qt::black));
    // Ticking the overlap box near the stop re-sends the last target at once, beyond 360.
    r.journal.clear();
    r.overlap()->click();
    // Ticking overlap re-sends the last target as 30 + 360 = 390 without waiting for the next
    // follow call. The azimuth box turns red to mark the overlap range.
    QCOMPARE(r.journal, Journal({"W390 010\r", "wait 25"}));
    QCOMPARE(azimuth->palette().color(QPalette::Text), QColor(Qt::red));
    // Switching tracking off halts: the stop sequence, the port closed, the box black again.
    r.journal.clear();
    r.track()->click();
    // The halt order is: the waiter released, then the stop command S, a wait of 50, and the port
    // closed last.
    QCOMPARE(r.journal, Journal({"release", "S\r", "wait 50", "close ttyUSB0"}));
    QVERIFY(!r.track()->isChecked());
    QCOMPARE(azimuth->palette().color(QPalette::Text), QColor(Qt::black));
}

// Q_OBJECT is declared in this .cpp file, so the moc output for this file must be included after
// the class.
QTEST_MAIN(TestAntenna)
#include "test_antenna.moc"
