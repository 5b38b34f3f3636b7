// The radio and the pass alerts in the main window: their items in the File menu, the
// radio panel opened from it, and their settings kept in Orvantis.ini at quit.

#include "../window_fixture.h"

#include "ui/radio/MainWindowRadioHost.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QSpinBox>
#include <QtTest>

using orv::test::WindowHarness;

class TestRadioHost : public QObject {
    Q_OBJECT
private slots:
    void menuPanelAndSettings();
};

void TestRadioHost::menuPanelAndSettings() {
    WindowHarness h;
    orv::ui::MainWindow& window = h.start();
    auto* menu = h.find<QMenu>("MenuFichier");
    QStringList items;
    for (QAction* action : menu->actions())
        items << action->objectName();
    QVERIFY(items.contains("MenuRadio"));
    QVERIFY(items.contains("MenuPassNotify"));
    QVERIFY(items.contains("MenuPassProgram"));
    auto* notify = window.findChild<QAction*>("MenuPassNotify");
    QVERIFY(!notify->isChecked());

    window.findChild<QAction*>("MenuRadio")->trigger();
    auto* panel = window.findChild<QWidget*>("PanelRadio");
    QVERIFY(panel && panel->isVisible());
    panel->findChild<QCheckBox*>("CheckBoxRadio")->click();
    panel->findChild<QSpinBox*>("SpinEditRigStep")->setValue(50);
    notify->trigger();
    // Choosing the program: the dialog is answered with a path.
    h.nextOpenFile = h.home.filePath("alert.sh");
    window.findChild<QAction*>("MenuPassProgram")->trigger();
    QVERIFY(window.findChild<QAction*>("MenuPassProgram")->isChecked());

    h.find<QAction>("MenuNoConfirm")->setChecked(true);
    window.quit();
    const QStringList ini = h.readDataFile("Orvantis.ini");
    QVERIFY(ini.contains("RIG=Y"));
    QVERIFY(ini.contains("STEP_RIG=50"));
    QVERIFY(ini.contains("NOTIFY=Y"));
    QVERIFY(ini.contains("ALERT_RUN=Y"));
    QVERIFY(ini.contains("ALERT_COMMAND=" + h.home.filePath("alert.sh")));
}

QTEST_MAIN(TestRadioHost)
#include "test_radio_host.moc"
