// The extra-information window: radio modes, attitude and mode schedule of a satellite,
// checked on OK and written to Orvantis.dat in a temporary program directory.

#include "../ui_test_support.h"
#include "data/text_file.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/explorer/RadioModesWindow.h"
#include "ui/explorer/RadioModesWindowNames.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <filesystem>

using namespace orv;
using namespace orv::ui;
using Lines = std::vector<std::string>;

using orv::test::MarkingTranslator;
using orv::test::Recorder;

namespace {

// One 0x7f character separates a mode's comment from its two operation fields in the written mode
// lines.
const std::string DEL(1, '\x7f');

// Fields in order: letter, comment, downlink MHz, downlink ops, uplink MHz, uplink ops; J's zero
// uplink shows as an empty cell.
data::SatRadioInfo sample() {
    data::SatRadioInfo info;
    info.modes[0] = {"B", "linear", 435.8L, "LSB", 145.9L, "USB"};
    info.modes[1] = {"J", "FM", 145.8L, "", 0, ""};
    info.lastMode = "J";
    info.hasAttitude = true;
    info.attitudeLatDeg = -45.5L;
    info.attitudeLonDeg = 120;
    info.modeSchedule = "0:B/128:J/";
    return info;
}

// Members are built in declaration order: the directory and the radio file exist before the window
// that takes them, and the spy is last so it can watch the window.
struct Window {
    QTemporaryDir dir;
    data::SatInfoFile radio;
    Recorder recorder;
    RadioModesWindow form{radio, dir.path()};
    QSignalSpy accepted{&form, &RadioModesWindow::radioInfoAccepted};

    // The window must be active for the simulated keys to reach it; if it is not, the test only
    // warns.
    Window() {
        form.showSatellite("AO-7", "07530", sample());
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) qWarning("the window is not active");
    }
    // A missing control stops the test at once with its name rather than crashing later on a null
    // pointer.
    template <class T> T* find(const QString& name) const {
        T* child = form.findChild<T*>(name);
        if (!child) qFatal("no control named %s", qPrintable(name));
        return child;
    }
    QTableWidget* grid() const {
        return find<QTableWidget>(QString::fromLatin1(radioModesWindowNames::modeTable));
    }
    QLineEdit* edit(const QString& name) const { return find<QLineEdit>(name); }
    QString cell(int row, int column) const { return grid()->item(row, column)->text(); }
    void setCell(int row, int column, const QString& text) const { grid()->item(row, column)->setText(text); }
    // Opens the cell's editor as a double click would and types into it.
    QLineEdit* typeInCell(int row, int column, const QString& keys) const {
        grid()->setFocus();
        grid()->setCurrentCell(row, column);
        grid()->editItem(grid()->item(row, column));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor) qFatal("no cell editor");
        editor->selectAll();
        QTest::keyClicks(editor, keys);
        return editor;
    }
    void ok() const {
        QTest::mouseClick(find<QPushButton>(QString::fromLatin1(radioModesWindowNames::okButton)),
                          Qt::LeftButton);
    }
    std::filesystem::path datPath() const {
        return std::filesystem::path(dir.path().toStdString()) / "Orvantis.dat";
    }
};

} // namespace

class TestExtraInfo : public QObject {
    Q_OBJECT

private slots:
    // The window shows the modes in an eight-row grid, the attitude fields, the schedule fields
    // and a ticked save box.
    void showsTheRadioData() {
        Window w;
        QVERIFY(w.form.isVisible());
        QCOMPARE(w.form.windowTitle(), QStringLiteral("EXTRA INFOS [AO-7]"));
        QCOMPARE(w.grid()->horizontalHeaderItem(0)->text(), QStringLiteral("Mode"));
        QCOMPARE(w.grid()->horizontalHeaderItem(2)->text(), QStringLiteral("Downlink MHz"));
        QCOMPARE(w.grid()->horizontalHeaderItem(5)->text(), QStringLiteral("U-Ops"));
        QCOMPARE(w.grid()->rowCount(), 8);
        QCOMPARE(w.cell(0, 0), QStringLiteral("B"));
        QCOMPARE(w.cell(0, 2), QStringLiteral("435.8"));
        QCOMPARE(w.cell(0, 3), QStringLiteral("LSB"));
        QCOMPARE(w.cell(1, 4), QString()); // no uplink
        QCOMPARE(w.edit(radioModesWindowNames::attitudeLatitudeField)->text(), QStringLiteral("-45.5"));
        QCOMPARE(w.edit(radioModesWindowNames::attitudeLongitudeField)->text(), QStringLiteral("120"));
        // Schedule field 1 holds the second entry of "0:B/128:J/"; field 2 has no entry and stays
        // empty.
        QCOMPARE(w.edit(radioModesWindowNames::schedulePhaseFields[1])->text(), QStringLiteral("128"));
        QCOMPARE(w.edit(radioModesWindowNames::scheduleModeFields[1])->text(), QStringLiteral("J"));
        QCOMPARE(w.edit(radioModesWindowNames::schedulePhaseFields[2])->text(), QString());
        QVERIFY(w.find<QCheckBox>(radioModesWindowNames::saveBox)->isChecked());

        // A silent refresh fills the fields of a hidden window without showing it.
        w.form.hide();
        data::SatRadioInfo other;
        other.modes[0] = {"V", "", 0, "", 0, ""};
        w.form.showSatellite("FO-29", "24278", other, true);
        QVERIFY(!w.form.isVisible());
        QCOMPARE(w.cell(0, 0), QStringLiteral("V"));
        // The other satellite has no attitude, so the latitude field is emptied.
        QCOMPARE(w.edit(radioModesWindowNames::attitudeLatitudeField)->text(), QString());
        QCOMPARE(w.form.windowTitle(), QStringLiteral("EXTRA INFOS [FO-29]"));
    }

    // OK stores the edits, hands them to the main window and writes the section.
    void okStoresAndWrites() {
        Window w;
        // The file already holds AO-7's section with a mode the window lacks, and FO-29's section.
        data::replaceFileAtomically(w.datPath(), w.datPath().string() + ".tmp",
                                    {"[AO-7][07530]", "F_MODE_Z=1/2/old", "[FO-29][24278]", "F_MODE_V=1/2/"});
        w.typeInCell(2, 0, QStringLiteral("U")); // left open: OK takes what was typed
        // The comma is accepted as the decimal sign and stored as a period: "2401,2" becomes
        // 2401.2.
        w.setCell(2, 2, QStringLiteral("2401,2"));
        w.edit(radioModesWindowNames::schedulePhaseFields[2])->setText(QStringLiteral("200"));
        w.edit(radioModesWindowNames::scheduleModeFields[2])->setText(QStringLiteral("U"));
        w.ok();

        QVERIFY(w.recorder.messages.isEmpty());
        QVERIFY(!w.form.isVisible());
        QCOMPARE(w.cell(2, 0), QStringLiteral("U"));
        QCOMPARE(w.cell(2, 2), QStringLiteral("2401.2"));
        QCOMPARE(w.accepted.count(), 1);
        const auto info = w.accepted.at(0).at(0).value<data::SatRadioInfo>();
        QCOMPARE(QString::fromStdString(info.modeSchedule), QStringLiteral("0:B/128:J/200:U/"));
        QVERIFY(info == w.form.info());

        // FO-29's section keeps its lines and moves first; AO-7's old section is dropped and the
        // whole new section is written at the end, with empty comments and operations left between
        // the separators.
        const Lines expected{"[FO-29][24278]",
                             "F_MODE_V=1/2/",
                             "[AO-7][07530]",
                             "F_MODE_B=435.8/145.9/linear" + DEL + "LSB" + DEL + "USB",
                             "F_MODE_J=145.8/0/FM" + DEL + DEL,
                             "F_MODE_U=2401.2/0/" + DEL + DEL,
                             "LAST_MODE=J",
                             "ALAT=-45.5",
                             "ALON=120",
                             "MODE=0:B/128:J/200:U/"};
        const auto written = data::readTextLines(w.datPath());
        QVERIFY(written);
        QCOMPARE(*written, expected);
        QCOMPARE(w.radio.lines, expected);
        // No backup file is left behind after a good write.
        QVERIFY(!std::filesystem::exists(w.datPath().parent_path() / "Orvantis.~da"));
        const auto permissions = std::filesystem::status(w.datPath()).permissions();
        // The written file is left without owner write permission.
        QVERIFY((permissions & std::filesystem::perms::owner_write) == std::filesystem::perms::none);
    }

    // With the save box unticked, OK still hands the edits on but writes no file, and
    // saveRadioInfo refuses to write and returns false.
    void saveInfoUntickedKeepsTheFile() {
        Window w;
        w.find<QCheckBox>(radioModesWindowNames::saveBox)->setChecked(false);
        w.edit(radioModesWindowNames::attitudeLatitudeField)->clear();
        w.ok();
        QCOMPARE(w.accepted.count(), 1);
        QVERIFY(!w.accepted.at(0).at(0).value<data::SatRadioInfo>().hasAttitude);
        QVERIFY(!std::filesystem::exists(w.datPath()));
        QVERIFY(!w.form.saveRadioInfo("AO-7", "07530", sample()));
        QVERIFY(!std::filesystem::exists(w.datPath()));
    }

    // Each row sets one bad value; OK must refuse with the given message, focus the given control
    // and leave everything else unchanged.
    void refusalsKeepTheWindowOpen_data() {
        QTest::addColumn<QString>("field"); // "row,column" of a cell, or an edit's name
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused"); // the control that takes the focus
        QTest::newRow("two-character mode") << "3,0"
                                            << "XY"
                                            << "Only one character for mode !"
                                            << "grid 3,0";
        QTest::newRow("slash mode") << "4,0"
                                    << "/"
                                    << "No \"/\" please !"
                                    << "grid 4,0";
        // A frequency on a row without a mode letter sends the focus to that row's mode cell.
        QTest::newRow("frequency without mode") << "5,4"
                                                << "145.9"
                                                << "Enter one character for mode, please !"
                                                << "grid 5,0";
        QTest::newRow("bad downlink") << "1,2"
                                      << "14x"
                                      << "Incorrect frequency !"
                                      << "grid 1,2";
        QTest::newRow("undefined schedule mode")
            << radioModesWindowNames::scheduleModeFields[1] << "Z"
            << "Undefined mode in MA definition !" << radioModesWindowNames::scheduleModeFields[1];
        QTest::newRow("ALAT 95") << radioModesWindowNames::attitudeLatitudeField << "95"
                                 << "Incorrect ALAT !" << radioModesWindowNames::attitudeLatitudeField;
        QTest::newRow("ALON 361") << radioModesWindowNames::attitudeLongitudeField << "361"
                                  << "Incorrect ALON !" << radioModesWindowNames::attitudeLongitudeField;
        // With phases 0 and 128 already set, a third phase of 100 breaks the increasing order.
        QTest::newRow("phases 0, 128, 100") << radioModesWindowNames::schedulePhaseFields[2] << "100"
                                            << "Successive MAs must be increasing integers !"
                                            << radioModesWindowNames::schedulePhaseFields[2];
    }
    void refusalsKeepTheWindowOpen() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        Window w;
        // A field with a comma names a grid cell as "row,column"; any other names an edit.
        if (field.contains(QLatin1Char(','))) {
            w.setCell(field.section(',', 0, 0).toInt(), field.section(',', 1, 1).toInt(), text);
        } else {
            w.edit(field)->setText(text);
            // The third schedule entry also needs a valid mode, so that only the phase order is at
            // fault.
            if (field == QString::fromLatin1(radioModesWindowNames::schedulePhaseFields[2]))
                w.edit(radioModesWindowNames::scheduleModeFields[2])->setText(QStringLiteral("B"));
        }
        w.ok();
        // Each refusal shows exactly one message and beeps once.
        QCOMPARE(w.recorder.messages, QStringList{message});
        QCOMPARE(w.recorder.beeps, 1);
        QVERIFY(w.form.isVisible());
        QCOMPARE(w.accepted.count(), 0);
        QVERIFY(!std::filesystem::exists(w.datPath()));
        // A refused OK stores nothing: the window's info still equals the sample.
        QVERIFY(w.form.info() == sample());
        if (focused.startsWith(QStringLiteral("grid"))) {
            QVERIFY(w.grid()->hasFocus());
            QCOMPARE(QStringLiteral("grid %1,%2").arg(w.grid()->currentRow()).arg(w.grid()->currentColumn()),
                     focused);
        } else {
            QVERIFY(w.edit(focused)->hasFocus());
        }
        // A refused "/" is also cleared from its cell.
        if (field == QStringLiteral("4,0")) QCOMPARE(w.cell(4, 0), QString());
    }

    // A mode cell never holds more than one character: a second one replaces the first.
    void modeCellTakesOneCharacter() {
        Window w;
        QLineEdit* editor = w.typeInCell(2, 0, QStringLiteral("X"));
        // The first character enters without a beep; a second beeps and replaces it, and Backspace
        // does not beep.
        QCOMPARE(w.recorder.beeps, 0);
        QTest::keyClicks(editor, QStringLiteral("Y"));
        QCOMPARE(w.recorder.beeps, 1);
        QCOMPARE(editor->text(), QStringLiteral("Y"));
        QTest::keyClick(editor, Qt::Key_Backspace);
        QCOMPARE(w.recorder.beeps, 1);
        QTest::keyClicks(editor, QStringLiteral("Q"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the view commits an edit ended by Return from its queue
        QCOMPARE(w.cell(2, 0), QStringLiteral("Q"));
        // Other cells take any text.
        QTest::keyClick(w.typeInCell(2, 1, QStringLiteral("long comment")), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(w.cell(2, 1), QStringLiteral("long comment"));
        QCOMPARE(w.recorder.beeps, 1);
    }

    // The attitude fields filter each key: latitude takes a leading minus and turns a comma into a
    // period; longitude refuses a minus and accepts 360.
    void attitudeFieldsCheckEachKey() {
        Window w;
        QLineEdit* alat = w.edit(radioModesWindowNames::attitudeLatitudeField);
        QLineEdit* alon = w.edit(radioModesWindowNames::attitudeLongitudeField);
        alat->clear();
        alat->setFocus();
        QTest::keyClicks(alat, QStringLiteral("-"));
        QCOMPARE(alat->text(), QStringLiteral("-"));
        QTest::keyClicks(alat, QStringLiteral("12,5"));
        QCOMPARE(alat->text(), QStringLiteral("-12.5"));
        QTest::keyClicks(alat, QStringLiteral("x"));
        // "x" is refused with one beep and the text stays "-12.5".
        QCOMPARE(alat->text(), QStringLiteral("-12.5"));
        QCOMPARE(w.recorder.beeps, 1);
        alon->clear();
        alon->setFocus();
        QTest::keyClicks(alon, QStringLiteral("-"));
        QCOMPARE(alon->text(), QString());
        // The minus refused in the longitude field is the second beep.
        QCOMPARE(w.recorder.beeps, 2);
        QTest::keyClicks(alon, QStringLiteral("360"));
        w.ok();
        QCOMPARE(w.accepted.count(), 1);
        const auto info = w.accepted.at(0).at(0).value<data::SatRadioInfo>();
        QCOMPARE(static_cast<double>(info.attitudeLatDeg), -12.5);
        QCOMPARE(static_cast<double>(info.attitudeLonDeg), 360.0);
    }

    // Cancel and Esc both hide the window without emitting or writing, and showing it again shows
    // the stored values, not the edits.
    void cancelDiscardsTheEdits() {
        Window w;
        w.setCell(0, 2, QStringLiteral("999"));
        w.edit(radioModesWindowNames::attitudeLatitudeField)->setText(QStringLiteral("10"));
        QTest::mouseClick(w.find<QPushButton>(radioModesWindowNames::cancelButton), Qt::LeftButton);
        QVERIFY(!w.form.isVisible());
        QCOMPARE(w.accepted.count(), 0);
        w.form.show();
        QCOMPARE(w.cell(0, 2), QStringLiteral("435.8"));
        QCOMPARE(w.edit(radioModesWindowNames::attitudeLatitudeField)->text(), QStringLiteral("-45.5"));
        QVERIFY(w.form.info() == sample());
        QVERIFY(!std::filesystem::exists(w.datPath()));

        w.setCell(0, 0, QStringLiteral("K"));
        // Esc on the window cancels like the button: the K typed into the mode cell is gone when
        // it shows again.
        QTest::keyClick(&w.form, Qt::Key_Escape);
        QVERIFY(!w.form.isVisible());
        w.form.show();
        QCOMPARE(w.cell(0, 0), QStringLiteral("B"));
        QCOMPARE(w.accepted.count(), 0);
    }

    // A file that cannot be written is reported, and the old one stays.
    void writeFailureKeepsTheOldFile() {
        Window w;
        const Lines old{"[AO-7][07530]", "F_MODE_Z=1/2/old"};
        data::replaceFileAtomically(w.datPath(), w.datPath().string() + ".tmp", old);
        QVERIFY(QDir(w.dir.path()).mkdir(QStringLiteral("Orvantis.~da")));
        w.ok();
        QCOMPARE(w.recorder.messages, QStringList{QStringLiteral("Can't create Orvantis.dat")});
        QCOMPARE(w.accepted.count(), 1);
        QCOMPARE(*data::readTextLines(w.datPath()), old);
    }

    // The marking translator prefixes each translated text with "#"; posted language-change events
    // are delivered by hand so the window relabels at once.
    void relabelsOnLanguageChange() {
        Window w;
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.form.windowTitle(), QStringLiteral("#EXTRA INFOS [AO-7]"));
        QCOMPARE(w.grid()->horizontalHeaderItem(1)->text(), QStringLiteral("#Comment"));
        QCOMPARE(w.find<QCheckBox>(radioModesWindowNames::saveBox)->text(), QStringLiteral("#Save info"));
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.form.windowTitle(), QStringLiteral("EXTRA INFOS [AO-7]"));
    }
};

QTEST_MAIN(TestExtraInfo)
#include "test_extra_info.moc"
