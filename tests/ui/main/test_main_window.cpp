// The main window driven through its controls: first start, the station fields,
// EXPLORE, the pass table, the groups, quitting and starting again.

#include "../large_screen.h"
#include "../ui_test_support.h"
#include "../window_fixture.h"
#include "engine/pass_row_text.h"
#include "ui/common/RowColours.h"
#include "ui/schedule/DayScheduleWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using orv::test::WindowHarness;

using orv::test::CapitalsTranslator;

namespace {

// Reads the whole file as Latin-1 and splits it only on CRLF, dropping empty pieces, so the
// settings file must end its lines with CRLF for the `contains` checks below to see separate
// lines. A file that cannot be opened gives an empty list, so every check against it fails instead
// of crashing.
QStringList fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The first three sets of the sample file, the second marked non-operational.
QString writeSmallElementFile(const QString& directory) {
    QFile source(QStringLiteral(":/resources/amateur.txt"));
    if (!source.open(QIODevice::ReadOnly)) return {};
    // The pattern takes either line ending. `mid(0, 9)` keeps nine lines, which is three sets of a
    // name line and two element lines, and index 3 is the name line of the second set.
    QStringList lines = QString::fromLatin1(source.readAll()).split(QRegularExpression("\r?\n")).mid(0, 9);
    lines[3] += QStringLiteral(" [-]");
    const QString path = QDir(directory).filePath(QStringLiteral("small.txt"));
    QFile file(path);
    // The lines are written back with CRLF endings plus a closing CRLF. The path is returned even
    // if the write fails, and the function returns an empty string only when the bundled sample
    // cannot be read.
    if (file.open(QIODevice::WriteOnly)) file.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    return path;
}

// Counts the pass-table row fields Edit1 to Edit15 that were not explicitly hidden. `isHidden`
// answers the same way whether or not the window is on screen, where `isVisible` would not. Each
// of the fifteen fields must exist, because the result of `findChild` is dereferenced unchecked.
int visibleRows(const orv::ui::MainWindow& window) {
    int count = 0;
    for (int slot = 1; slot <= 15; ++slot)
        if (!window.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(slot))->isHidden()) ++count;
    return count;
}

// Looks a menu action up by object name. Callers use the result directly, so a misspelt name
// dereferences a null pointer.
QAction* action(const orv::ui::MainWindow& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in `_data` supplies a table, and QtTest
// runs the same-named test once per row, with `QFETCH` reading that row's columns.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void firstStartOpensTheInitialisationPanel();
    void locatorField_data();
    void locatorField();
    void numberFields_data();
    void numberFields();
    void hemisphereBoxesArePairs();
    void exploreRefusesAnIncompleteStation_data();
    void exploreRefusesAnIncompleteStation();
    void fourSatellitesGiveFourRows();
    void commandsWaitWhileTheTableIsBuilt();
    void sixteenthSelectionIsRefused();
    void rightClickPreparesARenameProposal();
    void browseAndGroupSwitch();
    void groupNamePanel();
    void quitAndRestartKeepsTheSettings();
    void theOrbitModelDrivesEveryRowAndIsKept();
    void anOlderFileKeepsTheSelectionsOfEveryGroup();
    void anEmptyLocatorOpensTheSettingsPanel();
    void quitFromOutsideAsksNothing();
    void answeringNoKeepsTheProgramRunning();
    void daylightSavingChangeAtStart();
    void languageMenu();
    void languageChangeRelabelsEveryText();
};

void TestMainWindow::firstStartOpensTheInitialisationPanel() {
    // Each test builds its own harness, so no settings file is carried over and `start` behaves as
    // a first start. Calling `start` twice on one harness reuses its home directory, which is how
    // the restart tests see the file written by the first window.
    WindowHarness h;
    auto& w = h.start();
    QVERIFY(w.initialisationShown());
    QVERIFY(!w.passTableShown());
    QCOMPARE(w.currentLanguage(), QStringLiteral("English"));
    QVERIFY(action(w, "MenuEnglish")->isChecked());
    QCOMPARE(h.find<QPushButton>("BitBtn_OK_Location")->text(), QStringLiteral("EXPLORE"));
    QCOMPARE(w.windowTitle(), QStringLiteral("ORVANTIS V3.8.5[DX]"));
    QCOMPARE(h.edit("EditFichier2LignesG1")->text(), QDir(h.home.path()).filePath("amateur.txt"));
    // More than a hundred entries shows that the default element file named above was loaded into
    // group 1's list at start.
    QVERIFY(h.list(1)->count() > 100);
    QCOMPARE(h.find<QTabWidget>("PageControlGroupe")->tabText(0), QStringLiteral("G1 - Amateur"));
    QCOMPARE(h.find<QSpinBox>("SpinEditPreVisu")->value(), 5);
    QVERIFY(h.find<QCheckBox>("CheckBoxPreVisu")->isChecked());
    QCOMPARE(h.find<QSpinBox>("SpinEditDureeAlarme")->value(), 10);
    QCOMPARE(w.size(), QSize(w.scaled(683), w.scaled(440)));
    QVERIFY(action(w, "MenuRename")->isEnabled());
    // A first start must raise no message box at all, not even a warning about the missing
    // settings file.
    QVERIFY(h.messages.isEmpty());
}

void TestMainWindow::locatorField_data() {
    // Columns: the text put in the field first, the caret position before typing, the keys typed,
    // the field text expected afterwards, and the latitude and longitude fields as text, which
    // stay empty when the locator is incomplete.
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::newRow("full locator, lower case") << "" << 0 << "jn18cu"
                                              << "JN18CU"
                                              << "48.854"
                                              << "2.208";
    QTest::newRow("digit refused in the field pair") << "" << 0 << "J1"
                                                     << "J"
                                                     << ""
                                                     << "";
    QTest::newRow("letter refused in the square pair") << "JN" << 2 << "A"
                                                       << "JN"
                                                       << ""
                                                       << "";
    // Sub-square letters run from A to X, so Y is refused. Worked through: J and N give 0 E and 40
    // N, the digits 1 and 8 add 2 and 8 degrees, and the centre of that 2-by-1-degree square is
    // 3.000 E, 48.500 N.
    QTest::newRow("sub-square beyond X refused, the square's centre kept") << "JN18" << 4 << "Y"
                                                                           << "JN18"
                                                                           << "48.500"
                                                                           << "3.000";
    // With all six characters present, position seven only takes a digit, so the letter is refused
    // and the coordinates stay at the six-character centre.
    QTest::newRow("seventh character at the end") << "JN18CU" << 6 << "A"
                                                  << "JN18CU"
                                                  << "48.854"
                                                  << "2.208";
    // Typing at caret 2 replaces the 1 rather than inserting. Longitude: 4 + 2 × 5/60 for C + 1 ×
    // 5/600 for the 1, plus half of 5/600, gives 4.179. Latitude: 48 + 20 × 2.5/60 for U + 2 ×
    // 2.5/600 for the 2, plus half of 2.5/600, gives 48.844.
    QTest::newRow("overwrite inside a full field") << "JN18CU12" << 2 << "2"
                                                   << "JN28CU12"
                                                   << "48.844"
                                                   << "4.179";
}

void TestMainWindow::locatorField() {
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    WindowHarness h;
    h.start();
    QLineEdit* locator = h.edit("EditQRAlocator");
    // Both branches go through the harness's typing, so the field starts from exactly the row's
    // text, or empty when the row gives none, before the caret is placed.
    if (!start.isEmpty())
        h.type("EditQRAlocator", start);
    else
        h.type("EditQRAlocator", QString());
    locator->setCursorPosition(caret);
    QTest::keyClicks(locator, typed);
    QCOMPARE(locator->text(), expected);
    QCOMPARE(h.edit("EditLattitude")->text(), latitude);
    QCOMPARE(h.edit("EditLongitude")->text(), longitude);
    // The hemisphere boxes are checked only when a position came out. Every row that gives
    // coordinates lies in field JN, which is north of the equator and east of Greenwich.
    if (!latitude.isEmpty()) {
        QVERIFY(h.find<QCheckBox>("CheckBox_lattitude_Nord")->isChecked());
        QVERIFY(h.find<QCheckBox>("CheckBox_longitude_Est")->isChecked());
        QVERIFY(!h.find<QCheckBox>("CheckBox_longitude_Ouest")->isChecked());
    }
}

void TestMainWindow::numberFields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("beeped");
    // Columns: the field's object name, the keys typed, the text expected to remain, and whether
    // at least one beep was heard.
    QTest::newRow("latitude comma becomes the point") << "EditLattitude"
                                                      << "48,5"
                                                      << "48.5" << false;
    QTest::newRow("latitude letter beeps away") << "EditLattitude"
                                                << "4x8"
                                                << "48" << true;
    QTest::newRow("altitude within range") << "EditAltitude"
                                           << "8000"
                                           << "8000" << false;
    // Above the limit the altitude field empties silently. The UTC row below empties with a beep,
    // and both behaviours are pinned here.
    QTest::newRow("altitude above 8000 empties") << "EditAltitude"
                                                 << "9000"
                                                 << "" << false;
    // A lone sign is kept as the start of a number that is still being typed.
    QTest::newRow("altitude minus alone") << "EditAltitude"
                                          << "-"
                                          << "-" << false;
    QTest::newRow("utc offset within range") << "EditLocalUTC"
                                             << "-11"
                                             << "-11" << false;
    QTest::newRow("utc offset above 12 empties") << "EditLocalUTC"
                                                 << "13"
                                                 << "" << true;
    QTest::newRow("utc offset plus alone") << "EditLocalUTC"
                                           << "+"
                                           << "+" << false;
}

void TestMainWindow::numberFields() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(bool, beeped);
    WindowHarness h;
    h.start();
    h.type(field, typed);
    QCOMPARE(h.edit(field)->text(), expected);
    // `beeps` is the harness's running count from start, so this only tells whether typing into a
    // freshly started window beeped at all.
    QCOMPARE(h.beeps > 0, beeped);
}

void TestMainWindow::hemisphereBoxesArePairs() {
    WindowHarness h;
    h.start();
    h.type("EditQRAlocator", "JN18CU");
    auto* south = h.find<QCheckBox>("CheckBox_lattitude_Sud");
    auto* north = h.find<QCheckBox>("CheckBox_lattitude_Nord");
    // The click point sits 6 pixels in from the left at mid-height, where the box itself is drawn,
    // rather than on the caption.
    const QPoint box(6, south->height() / 2);
    QTest::mouseClick(south, Qt::LeftButton, {}, box);
    // Only the latitude's sign flips. 90 - 48.854 = 41.146 gives field E and square 1, and the
    // remaining 0.146 degrees × 24 gives sub-square D. The longitude keeps J, 1 and C.
    QVERIFY(south->isChecked());
    QVERIFY(!north->isChecked());
    // 48.854 S, 2.208 E
    QCOMPARE(h.edit("EditQRAlocator")->text(), QStringLiteral("JE11CD"));
    // A click names a hemisphere: the ticked box clicked again stays ticked.
    QTest::mouseClick(south, Qt::LeftButton, {}, box);
    QVERIFY(south->isChecked());
    QCOMPARE(h.edit("EditQRAlocator")->text(), QStringLiteral("JE11CD"));
    QTest::mouseClick(north, Qt::LeftButton, {}, box);
    QVERIFY(north->isChecked());
    QVERIFY(!south->isChecked());
    QCOMPARE(h.edit("EditQRAlocator")->text(), QStringLiteral("JN18CU"));

    // Longitude 0 with E ticked has no locator; with W it has one.
    h.type("EditLongitude", "0");
    QCOMPARE(h.edit("EditQRAlocator")->text(), QString());
    QTest::mouseClick(h.find<QCheckBox>("CheckBox_longitude_Ouest"), Qt::LeftButton, {}, box);
    QVERIFY(!h.find<QCheckBox>("CheckBox_longitude_Est")->isChecked());
    // Six characters shows that a full locator came back once west was ticked.
    QCOMPARE(h.edit("EditQRAlocator")->text().size(), 6);

    // An emptied locator empties both coordinates.
    h.type("EditQRAlocator", QString());
    // The locator drives both coordinate fields, so clearing it must clear them too, not leave the
    // last position behind.
    QCOMPARE(h.edit("EditLattitude")->text(), QString());
    QCOMPARE(h.edit("EditLongitude")->text(), QString());
}

void TestMainWindow::exploreRefusesAnIncompleteStation_data() {
    // Columns: the field cleared after a valid station is entered (none when empty), whether ISS
    // is selected, the single message expected, and the object name of the widget that should then
    // have focus.
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no locator") << "EditQRAlocator" << true
                                << "Enter your locator or lattitude+longitude, please ..."
                                << "EditQRAlocator";
    QTest::newRow("no altitude") << "EditAltitude" << true << "Enter your altitude please ..."
                                 << "EditAltitude";
    QTest::newRow("no utc offset") << "EditLocalUTC" << true
                                   << "Enter your local time difference with UTC please..."
                                   << "EditLocalUTC";
    QTest::newRow("no element file") << "EditFichier2LignesG1" << true
                                     << "Enter 3-line file path and name please..."
                                     << "EditFichier2LignesG1";
    QTest::newRow("no satellite") << "" << false << "Choose 1 to 15 satellites please..."
                                  << "ListBoxSatellitesG1";
}

void TestMainWindow::exploreRefusesAnIncompleteStation() {
    QFETCH(QString, emptied);
    QFETCH(bool, select);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    WindowHarness h;
    auto& w = h.start();
    // `enterStation` fills the station fields, so the field emptied afterwards is the only thing
    // missing from an otherwise complete station.
    h.enterStation();
    if (select) h.clickEntry(1, "ISS (ZARYA)");
    if (!emptied.isEmpty()) h.type(emptied, QString());
    // Beeps caused by typing are reset here, so the check below counts only what EXPLORE itself
    // produced.
    h.beeps = 0;
    QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
    // Exactly one message is required: the first missing item stops the check, and no further
    // complaint follows.
    QCOMPARE(h.messages, QStringList{message});
    QVERIFY(h.beeps > 0);
    QVERIFY(w.initialisationShown());
    // A null focus widget is compared as an empty name, so this fails cleanly instead of
    // dereferencing null.
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
}

void TestMainWindow::fourSatellitesGiveFourRows() {
    WindowHarness h;
    auto& w = h.start();
    // LO-19 rises over JN18CU at 13:10 local time and stays 15 minutes.
    h.clock.set(orv::DateTime::fromCivil(2018, 1, 21, 13, 15, 30));
    h.enterStation();
    const QStringList names{"ISS (ZARYA)", "JAS-2 (FO-29)", "SAUDISAT 1C (SO-50)", "LUSAT (LO-19)"};
    for (const QString& name : names)
        h.clickEntry(1, name);
    // A group's menu entry is enabled only once that group has a selection; compare MenuGroupe2 in
    // `browseAndGroupSwitch`.
    QVERIFY(action(w, "MenuGroupe1")->isEnabled());
    QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
    QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.join('|')));

    QVERIFY(w.passTableShown());
    QVERIFY(!w.initialisationShown());
    QVERIFY(!action(w, "MenuRename")->isEnabled());
    QCOMPARE(visibleRows(w), 4);
    // Four of the fifteen row slots are shown, so the window shrinks by the eleven hidden rows'
    // pitch from its full pass-table height, plus a small scaled margin.
    QCOMPARE(w.height(), w.passTableBaseHeight() - 11 * w.rowPitch() + w.scaled(5));
    QCOMPARE(h.find<QGroupBox>("GroupBoxPrevisions")->title(),
             QStringLiteral("Satellite visibility  G1 - Amateur"));

    // Rows in catalogue order, each the engine's row of its pass.
    QStringList sorted = names;
    // The default sort is case-sensitive, and the four names give ISS, JAS-2, LUSAT, SAUDISAT.
    // Slot n must therefore show the n-th of these.
    sorted.sort();
    for (int slot = 1; slot <= 4; ++slot) {
        const QString row = h.edit(QStringLiteral("Edit%1").arg(slot))->text();
        QCOMPARE(row, QString::fromStdString(orv::passRowText(w.passInfo(slot).row)));
        QCOMPARE(row.left(12), QString::fromStdString(orv::rowNamePrefix(sorted[slot - 1].toStdString())));
        // Each row is the 12-character name prefix, then two times, each either two digits, h and
        // two digits, or the placeholder ##h##, separated by a space.
        QVERIFY2(
            QRegularExpression("^.{12}(\\d\\dh\\d\\d|##h##) (\\d\\dh\\d\\d|##h##)$").match(row).hasMatch(),
            qPrintable(row));
    }
    // Each row takes the colour of its state: lime while visible, yellow within the warning.
    const auto colourName = [](orv::PassState state) {
        // A row with only its state set shows that the colour depends on the state alone.
        orv::PassTableRow row;
        row.state = state;
        return orv::ui::passRowColour(row).name();
    };
    QCOMPARE(colourName(orv::PassState::InView), QStringLiteral("#00ff00"));
    QCOMPARE(colourName(orv::PassState::Warning), QStringLiteral("#ffff00"));
    QCOMPARE(colourName(orv::PassState::NextToRise), QStringLiteral("#00ffff"));
    QCOMPARE(colourName(orv::PassState::Ended), QStringLiteral("#c0c0c0"));
    QCOMPARE(colourName(orv::PassState::Waiting), QStringLiteral("#ffffff"));
    QCOMPARE(colourName(orv::PassState::NoPass), QStringLiteral("#ffffff"));
    for (int slot = 1; slot <= 4; ++slot) {
        QVERIFY(w.passTable().row(slot).has_value());
        QCOMPARE(h.edit(QStringLiteral("Edit%1").arg(slot))->palette().color(QPalette::Base).name(),
                 colourName(w.passTable().row(slot)->state));
    }
    // LUSAT sorts third, hence Edit3. At the 13:15:30 clock set above, it is inside its 13:10 to
    // 13:25 pass, so its row is lime.
    QVERIFY2(h.edit("Edit3")->text().startsWith("LUSAT (LO-1:00h00"), qPrintable(h.edit("Edit3")->text()));
    QCOMPARE(h.edit("Edit3")->palette().color(QPalette::Base).name(), QStringLiteral("#00ff00"));
    QCOMPARE(h.edit("EditTime")->text().isEmpty(), false);

    // Back to the settings: all rows shown again, the selection still there.
    action(w, "MenuInitialisation")->trigger();
    QVERIFY(w.initialisationShown());
    // Leaving the pass table must not drop the group's four selections.
    QCOMPARE(h.list(1)->selectedItems().size(), 4);
}

void TestMainWindow::commandsWaitWhileTheTableIsBuilt() {
    WindowHarness h;
    auto& w = h.start();
    h.enterStation();
    h.clickEntry(1, "ISS (ZARYA)");
    h.clickEntry(1, "JAS-2 (FO-29)");
    // Group 2 has a selection of its own, so its menu entry could start another build.
    h.find<QTabWidget>("PageControlGroupe")->setCurrentIndex(1);
    // Group 2 gets the three-set file through BROWSE and then a selection, so its menu entry is
    // enabled while group 1 is being explored.
    h.nextOpenFile = writeSmallElementFile(h.home.path());
    QTest::mouseClick(h.find<QPushButton>("ButtonParcourirFichier2lignes"), Qt::LeftButton);
    h.clickEntry(2, "LUSAT (LO-19)");
    h.find<QTabWidget>("PageControlGroupe")->setCurrentIndex(0);

    bool ranWhileBuilding = false;
    // A zero-delay timer runs only when the event loop turns. It fires during the EXPLORE click
    // only if building the table processes events, which `ranWhileBuilding` records before the two
    // menu commands are fired mid-build.
    QTimer::singleShot(0, &w, [&] {
        ranWhileBuilding = w.buildingPassTable();
        action(w, "MenuInitialisation")->trigger();
        action(w, "MenuGroupe2")->trigger();
    });
    QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
    // After the build, the result must still be group 1's two-row table, with group 1 checked.
    // Neither the Initialisation command nor the Group 2 command issued during the build may have
    // displaced it.
    QVERIFY(ranWhileBuilding);
    QVERIFY(w.passTableShown());
    QCOMPARE(w.groups().activeIndex(), 1);
    QVERIFY(action(w, "MenuGroupe1")->isChecked());
    QCOMPARE(visibleRows(w), 2);
    QVERIFY(h.messages.isEmpty());
}

void TestMainWindow::sixteenthSelectionIsRefused() {
    WindowHarness h;
    auto& w = h.start();
    auto* list = h.list(1);
    // Clicks the first fifteen entries of the list, which is the selection limit.
    for (int row = 0; row < 15; ++row)
        h.clickEntry(1, list->item(row)->text());
    QVERIFY(h.messages.isEmpty());
    QCOMPARE(w.groups().group(1).selectedCount(), 15);
    // Row 20 is outside the fifteen already selected, so it would be a sixteenth.
    h.clickEntry(1, list->item(20)->text());
    QCOMPARE(h.messages, QStringList{"15 satellites maximum please ..."});
    QVERIFY(h.beeps > 0);
    QVERIFY(!list->item(20)->isSelected());
    QCOMPARE(list->selectedItems().size(), 15);

    // The space key selects like a click: deselect one, select another.
    h.clickEntry(1, list->item(0)->text());
    QCOMPARE(w.groups().group(1).selectedCount(), 14);
    // `NoUpdate` moves the current item without selecting it, so only the space key makes the
    // selection.
    list->setCurrentRow(30, QItemSelectionModel::NoUpdate);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(w.groups().group(1).selectedCount(), 15);
    // The newly selected name is read back at index 15, the last of the fifteen slots.
    QCOMPARE(QString::fromStdString(w.groups().group(1).selectedName[15]), list->item(30)->text());
}

void TestMainWindow::rightClickPreparesARenameProposal() {
    WindowHarness h;
    auto& w = h.start();
    // The harness is given the right button, so the click that would select instead prepares a
    // rename.
    h.clickEntry(1, "ISS (ZARYA)", Qt::RightButton);
    // The rename window opens on the proposal (catalogue number, current name) and consumes it.
    auto* grid = h.find<QTableWidget>("StringGridRename");
    QVERIFY(grid->isVisible());
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("25544"));
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("ISS (ZARYA)"));
    // Opening the rename window empties the proposal, so a later rename does not reuse it.
    QVERIFY(!w.renameProposal().has_value());
    // A right-click selects nothing, in the list or in the group's model.
    QVERIFY(h.list(1)->selectedItems().isEmpty());
    QVERIFY(!w.groups().group(1).hasSelection());
}

void TestMainWindow::browseAndGroupSwitch() {
    WindowHarness h;
    auto& w = h.start();
    h.enterStation();
    h.clickEntry(1, "ISS (ZARYA)");

    // Group 2 takes a small file through BROWSE; its red entry shows the notice.
    h.find<QTabWidget>("PageControlGroupe")->setCurrentIndex(1);
    // Tab index 1 is group 2, because the groups' own index starts at 1.
    QCOMPARE(w.groups().activeIndex(), 2);
    QCOMPARE(h.list(2)->count(), 0);
    h.nextOpenFile = writeSmallElementFile(h.home.path());
    QTest::mouseClick(h.find<QPushButton>("ButtonParcourirFichier2lignes"), Qt::LeftButton);
    // BROWSE offers both the element-set extensions and the OMM formats in its file filter.
    QVERIFY(h.lastFilter.contains("*.tle *.2li *.txt"));
    QVERIFY(h.lastFilter.contains("OMM (*.csv *.json *.xml *.kvn)"));
    QCOMPARE(h.edit("EditFichier2LignesG2")->text(), h.nextOpenFile);
    // The file written by `writeSmallElementFile` holds three sets, and the second is marked with
    // " [-]", which is why the status notice is shown.
    QCOMPARE(h.list(2)->count(), 3);
    QVERIFY(!h.find<QLabel>("StaticTextStatus")->isHidden());
    QVERIFY(!action(w, "MenuGroupe2")->isEnabled());
    h.clickEntry(2, "LUSAT (LO-19)");
    h.clickEntry(2, "EYESAT-1 (AO-27)");
    QVERIFY(action(w, "MenuGroupe2")->isEnabled());

    // A file that cannot be opened changes nothing.
    h.nextOpenFile = QDir(h.home.path()).filePath("missing.txt");
    QTest::mouseClick(h.find<QPushButton>("ButtonParcourirFichier2lignes"), Qt::LeftButton);
    // A failed open raises exactly one message, and the previous path and list stay as they were.
    QCOMPARE(h.messages.size(), 1);
    QVERIFY(h.messages[0].startsWith("Can't open the satellite data file ERR:"));
    QVERIFY(h.edit("EditFichier2LignesG2")->text().endsWith("small.txt"));
    h.messages.clear();

    QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
    QVERIFY(w.passTableShown());
    QCOMPARE(visibleRows(w), 2);
    // EYESAT sorts before LUSAT, so it takes the first row. Its name is cut to the 11 characters
    // before the colon.
    QVERIFY(h.edit("Edit1")->text().startsWith("EYESAT-1 (A:"));

    // The Group menu rebuilds the table at once with group 1.
    action(w, "MenuGroupe1")->trigger();
    QVERIFY(h.messages.isEmpty());
    QVERIFY(w.passTableShown());
    QCOMPARE(w.groups().activeIndex(), 1);
    QCOMPARE(visibleRows(w), 1);
    QVERIFY(h.edit("Edit1")->text().startsWith("ISS (ZARYA):"));
    QVERIFY(action(w, "MenuGroupe1")->isChecked());
    QVERIFY(!action(w, "MenuGroupe2")->isChecked());
    QVERIFY(h.find<QGroupBox>("GroupBoxPrevisions")->title().endsWith("G1 - Amateur"));

    // Emptying the path empties the list and disables the group's menu entry.
    action(w, "MenuInitialisation")->trigger();
    h.find<QTabWidget>("PageControlGroupe")->setCurrentIndex(1);
    // Clearing the path clears the group's list and with it the selection, which disables that
    // group's menu entry.
    h.type("EditFichier2LignesG2", QString());
    QCOMPARE(h.list(2)->count(), 0);
    QVERIFY(!action(w, "MenuGroupe2")->isEnabled());
}

void TestMainWindow::groupNamePanel() {
    WindowHarness h;
    auto& w = h.start();
    auto* panel = h.find<QWidget>("PanelNomGroupe");
    QTest::mouseClick(h.find<QPushButton>("BitBtnNomGroupe"), Qt::LeftButton);
    QVERIFY(!panel->isHidden());
    QCOMPARE(h.edit("EditNomGroupe")->text(), QStringLiteral("G1 - Amateur"));

    h.type("EditNomGroupe", QString());
    QTest::mouseClick(h.find<QPushButton>("BitBtnOKNomGroupe"), Qt::LeftButton);
    // `beeps` is cumulative, so 1 and then 2 mean each refused OK beeps exactly once and the panel
    // stays open.
    QCOMPARE(h.beeps, 1);
    QVERIFY(!panel->isHidden());
    // A comma would split the caption from the satellites in the configuration file.
    h.type("EditNomGroupe", "LEO, FM");
    QTest::mouseClick(h.find<QPushButton>("BitBtnOKNomGroupe"), Qt::LeftButton);
    QCOMPARE(h.beeps, 2);
    QVERIFY(!panel->isHidden());

    // EXPLORE acts as OK while the panel is open.
    h.type("EditNomGroupe", "Cubesats");
    QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
    QVERIFY(panel->isHidden());
    QVERIFY(h.messages.isEmpty());
    QCOMPARE(h.find<QTabWidget>("PageControlGroupe")->tabText(0), QStringLiteral("Cubesats"));
    QCOMPARE(action(w, "MenuGroupe1")->text(), QStringLiteral("Cubesats"));

    QTest::mouseClick(h.find<QPushButton>("BitBtnNomGroupe"), Qt::LeftButton);
    // This reset button closes the panel, puts back the bare G1 caption, and empties group 1's
    // file path and list.
    QTest::mouseClick(h.find<QPushButton>("SpeedButtonRAZ"), Qt::LeftButton);
    QVERIFY(panel->isHidden());
    QCOMPARE(h.find<QTabWidget>("PageControlGroupe")->tabText(0), QStringLiteral("G1"));
    QCOMPARE(h.edit("EditFichier2LignesG1")->text(), QString());
    QCOMPARE(h.list(1)->count(), 0);
}

void TestMainWindow::anOlderFileKeepsTheSelectionsOfEveryGroup() {
    WindowHarness h;
    const QString elements = QDir(h.home.path()).filePath("amateur.txt");
    // The file has an older header and lists the group satellites by name. The test writes both
    // groups' paths so that group 2's names can be matched without its tab ever being opened.
    h.writeDataFile("Orvantis.ini", {"[ORVANTIS V2.9 DX]", "GROUP1=G1 - Amateur,ISS (ZARYA),",
                                     "GROUP2=Second,LUSAT (LO-19),JAS-2 (FO-29),", "PATHNAME_G1=" + elements,
                                     "PATHNAME_G2=" + elements, "ACTIVE_GROUP=1"});
    auto& w = h.start();
    // The answer is queued before the Quit trigger so that it runs once the quit question is
    // waiting, clicking Yes for it.
    QTimer::singleShot(0, &h.dialog, [&h] { h.dialog.findChild<QPushButton*>("ButtonYes")->click(); });
    action(w, "MenuQuitter")->trigger();
    QVERIFY(w.quitting());
    // Group 2 was never opened; its satellites are written by their catalogue numbers.
    const QStringList lines = fileLines(QDir(h.home.path()).filePath("Orvantis.ini"));
    // Each group line is the caption followed by fifteen comma-separated slots. Two selections
    // leave thirteen empty slots, and the numbers keep the order in which the old line gave the
    // names.
    QVERIFY2(lines.contains("GROUP2=Second,20442,24278,,,,,,,,,,,,,"), qPrintable(lines.join('|')));
    QVERIFY2(lines.contains("GROUP1=G1 - Amateur,25544,,,,,,,,,,,,,,"), qPrintable(lines.join('|')));
}

void TestMainWindow::quitAndRestartKeepsTheSettings() {
    WindowHarness h;
    {
        auto& w = h.start();
        h.enterStation();
        h.find<QCheckBox>("CheckBoxAlarme")->setChecked(true);
        h.find<QSpinBox>("SpinEditElevation")->setValue(5);
        for (const char* name : {"ISS (ZARYA)", "JAS-2 (FO-29)"})
            h.clickEntry(1, name);
        QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
        QVERIFY(w.passTableShown());
        w.move(40, 30);
        QTimer::singleShot(0, &h.dialog, [&h] { h.dialog.findChild<QPushButton*>("ButtonYes")->click(); });
        action(w, "MenuQuitter")->trigger();
        QVERIFY(w.quitting());
        QVERIFY(!w.isVisible());
    }
    const QString ini = QDir(h.home.path()).filePath("Orvantis.ini");
    const QStringList lines = fileLines(ini);
    QCOMPARE(lines.value(0), QStringLiteral("[ORVANTIS V3.8.5 DX]"));
    QVERIFY(lines.contains("QRA_LOCATOR=JN18CU"));
    QVERIFY(lines.contains("ALARM=ON"));
    // TIME_ZONE holds the UTC offset that `enterStation` typed in.
    QVERIFY(lines.contains("TIME_ZONE=1"));
    QVERIFY(lines.contains("GROUP1=G1 - Amateur,25544,24278,,,,,,,,,,,,,"));

    // The next start goes straight to the pass table.
    auto& again = h.start();
    QVERIFY(!again.initialisationShown());
    // `QTRY_VERIFY` polls until the table appears, because on a restart the pass table is built
    // after `start` returns.
    QTRY_VERIFY(again.passTableShown());
    QCOMPARE(visibleRows(again), 2);
    QVERIFY(h.edit("Edit1")->text().startsWith("ISS (ZARYA):"));
    QVERIFY(h.find<QCheckBox>("CheckBoxAlarme")->isChecked());
    QCOMPARE(h.find<QSpinBox>("SpinEditElevation")->value(), 5);
    QCOMPARE(again.pos(), QPoint(40, 30));
    QVERIFY(h.messages.isEmpty());

    // The close box, without confirmation, writes again; Esc on the pass table quits.
    action(again, "MenuNoConfirm")->setChecked(true);
    QTest::keyClick(&again, Qt::Key_Escape);
    QVERIFY(again.quitting());
    QVERIFY(fileLines(ini).contains("CONFIRM_QUIT=YES"));
}

void TestMainWindow::theOrbitModelDrivesEveryRowAndIsKept() {
    WindowHarness h;
    const QString ini = QDir(h.home.path()).filePath("Orvantis.ini");
    {
        auto& w = h.start();
        // The clock is set to the date on which the debris is re-entering.
        h.clock.set(orv::DateTime::fromCivil(2018, 1, 21, 12, 0));
        h.enterStation();
        auto* model = h.find<QComboBox>("ComboBoxOrbitModel");
        QCOMPARE(model->currentText(), QStringLiteral("Built-in"));
        // ISS and a piece of its debris re-entering in January 2018.
        for (const char* name : {"ISS (ZARYA)", "OSNSAT"})
            h.clickEntry(1, name);
        QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
        QVERIFY(w.passTableShown());
        QVERIFY(w.passInfo(1).hasPass());
        // The ISS's first pass point under the built-in model is kept, to compare with the SGP4
        // run below.
        const orv::PassPoint builtInAos = w.passInfo(1).points().front();
        QVERIFY(h.edit("Edit2")->text().startsWith("OSNSAT     :"));
        QCOMPARE(w.passInfo(2).modelError, orv::Sgp4Error::None);
        auto* chartButton = h.find<QToolButton>("SpeedButton24h");
        QTest::mouseClick(chartButton, Qt::LeftButton);
        // Turns every pass of chart row 1, the ISS, into whole local minutes: days × 1440,
        // rounded.
        const auto chartMinutes = [&w] {
            std::vector<std::pair<long long, long long>> minutes;
            for (const orv::SchedulePass& p : w.scheduleWindow()->schedule().rows[1].passes)
                minutes.emplace_back(std::llround(p.aosLocal.days * 1440),
                                     std::llround(p.losLocal.days * 1440));
            return minutes;
        };
        const auto builtInChart = chartMinutes();
        QVERIFY(!builtInChart.empty());

        // SGP4: the debris's row says that the model cannot place it, and why.
        action(w, "MenuInitialisation")->trigger();
        // The model is chosen by its displayed text, so `findText` must find an SGP4 entry.
        model->setCurrentIndex(model->findText(QStringLiteral("SGP4")));
        QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
        QVERIFY(w.passTableShown());
        QCOMPARE(h.edit("Edit2")->text(), QStringLiteral("OSNSAT     :invalid"));
        QVERIFY(h.edit("Edit2")->toolTip().contains(QStringLiteral("SGP4")));
        QVERIFY(h.edit("Edit1")->toolTip().isEmpty());
        const orv::PassInfo& iss = w.passInfo(1);
        QVERIFY(iss.hasPass());
        // The ISS's pass now comes from SGP4 too.
        QVERIFY(iss.points().front().altitudeKmTimes10 != builtInAos.altitudeKmTimes10);
        // So do the 24-hour chart's: the ISS's pass is one of its bars, the debris has none.
        QTest::mouseClick(chartButton, Qt::LeftButton);
        const orv::DaySchedule& chart = w.scheduleWindow()->schedule();
        // Local time is UTC+1 here, so one hour (1/24 day) is taken off the local time before the
        // two are compared to the rounded minute.
        const auto sameMinute = [](orv::DateTime local, orv::DateTime utc) {
            return std::llround((local.days - 1.0L / 24 - utc.days) * 1440) == 0; // UTC+1
        };
        QVERIFY(std::any_of(
            chart.rows[1].passes.begin(), chart.rows[1].passes.end(), [&](const orv::SchedulePass& p) {
                return sameMinute(p.aosLocal, iss.aosUtc) && sameMinute(p.losLocal, iss.losUtc);
            }));
        // Row 2 of the chart, the debris, has no bars once SGP4 cannot place it.
        QVERIFY(chart.rows[2].passes.empty());
        QVERIFY(chartMinutes() != builtInChart);
        // Quitting without the question still writes the settings, which are read back below.
        w.quitWithoutQuestion();
    }
    QVERIFY(fileLines(ini).contains("ORBIT_MODEL=SGP4"));

    auto& again = h.start();
    QTRY_VERIFY(again.passTableShown());
    QCOMPARE(h.find<QComboBox>("ComboBoxOrbitModel")->currentText(), QStringLiteral("SGP4"));
    // The kept model applies from start, so the debris row is invalid without any EXPLORE.
    QCOMPARE(h.edit("Edit2")->text(), QStringLiteral("OSNSAT     :invalid"));
}

void TestMainWindow::anEmptyLocatorOpensTheSettingsPanel() {
    WindowHarness h;
    {
        auto& w = h.explore({"ISS (ZARYA)"});
        QVERIFY(w.passTableShown());
        w.quitWithoutQuestion();
    }
    const QString ini = QDir(h.home.path()).filePath("Orvantis.ini");
    QStringList lines = fileLines(ini);
    QVERIFY(lines.contains("QRA_LOCATOR=JN18CU"));
    // The anchored pattern replaces only the locator line's value, leaving every other saved
    // setting intact.
    lines.replaceInStrings(QRegularExpression("^QRA_LOCATOR=.*"), "QRA_LOCATOR=");
    h.writeDataFile("Orvantis.ini", lines);

    // A station without a locator is incomplete: the settings panel opens, the field is empty.
    auto& again = h.start();
    QVERIFY(again.initialisationShown());
    QCOMPARE(h.edit("EditQRAlocator")->text(), QString());
    QTest::keyClicks(h.edit("EditQRAlocator"), "JN18");
    QCOMPARE(h.edit("EditQRAlocator")->text(), QStringLiteral("JN18"));
    h.type("EditQRAlocator", "");
    again.quitWithoutQuestion();
    // An emptied locator is written back as empty, not replaced by the JN18CU saved earlier.
    QVERIFY2(fileLines(ini).contains("QRA_LOCATOR="), qPrintable(fileLines(ini).join('|')));
}

void TestMainWindow::quitFromOutsideAsksNothing() {
    WindowHarness h;
    auto& w = h.start();
    h.enterStation();
    w.quitWithoutQuestion();
    QVERIFY(w.quitting());
    // Quitting from outside never shows the quit dialog, yet it still writes the settings.
    QVERIFY(!h.dialog.isVisible());
    QVERIFY(fileLines(QDir(h.home.path()).filePath("Orvantis.ini")).contains("QRA_LOCATOR=JN18CU"));
}

void TestMainWindow::answeringNoKeepsTheProgramRunning() {
    WindowHarness h;
    auto& w = h.start();
    QString question;
    bool askedTwice = false;
    // The queued handler runs while the quit question waits. It reads the question, closes the
    // window a second time, and records whether that second close quit or dismissed the dialog
    // before answering No.
    QTimer::singleShot(0, &h.dialog, [&] {
        question = h.dialog.findChild<QLabel*>("LabelDialog")->text();
        // The close box again while the question is open changes nothing.
        w.close();
        askedTwice = w.quitting() || !h.dialog.isVisible();
        h.dialog.findChild<QPushButton*>("ButtonNo")->click();
    });
    w.close();
    QCOMPARE(question, QStringLiteral("You quit ORVANTIS ! Are you sure ?"));
    QVERIFY(!askedTwice);
    QVERIFY(!w.quitting());
    QVERIFY(w.isVisible());
    // Answering No writes nothing, and since this harness never quit, no settings file exists.
    QVERIFY(!QFile::exists(QDir(h.home.path()).filePath("Orvantis.ini")));
}

void TestMainWindow::daylightSavingChangeAtStart() {
    WindowHarness h;
    {
        auto& w = h.start();
        h.enterStation();
        h.clickEntry(1, "ISS (ZARYA)");
        QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
        // Confirmation is turned off before quitting, so no dialog answer needs to be queued.
        action(w, "MenuNoConfirm")->setChecked(true);
        action(w, "MenuQuitter")->trigger();
    }
    // The harness is set to report a different daylight-saving state from the one the first run
    // saved.
    h.daylightState = 2;
    auto& w = h.start();
    QCOMPARE(h.messages,
             QStringList{"Local time has changed ! Please update time lag between local time/UTC."});
    QVERIFY(w.initialisationShown());
    QVERIFY(!w.passTableShown());
    // The saved offset is shown unchanged, so the user can correct it.
    QCOMPARE(h.edit("EditLocalUTC")->text(), QStringLiteral("1"));

    // Confirming the station starts as usual, and the new state is kept.
    h.type("EditLocalUTC", "2");
    QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
    QVERIFY(w.passTableShown());
    action(w, "MenuQuitter")->trigger();
    QVERIFY(fileLines(QDir(h.home.path()).filePath("Orvantis.ini")).contains("TIME_ZONE=2"));
}

void TestMainWindow::languageMenu() {
    WindowHarness h;
    auto& w = h.start();
    struct Case {
        // Each case gives the menu action's object name, its function-key shortcut, and the
        // identifier that `currentLanguage` reports.
        const char* item;
        Qt::Key key;
        const char* identifier;
    };
    const Case cases[] = {{"MenuFrancais", Qt::Key_F5, "Francais"},
                          {"MenuEnglish", Qt::Key_F6, "English"},
                          {"MenuDeutsch", Qt::Key_F7, "Deutsch"},
                          {"MenuItalien", Qt::Key_F9, "Italien"},
                          {"MenuEspagnol", Qt::Key_F10, "Spanish"}};
    for (const Case& c : cases) {
        // The keys are sent to a child field, so the shortcuts must work from anywhere in the
        // window, not only when the main window itself has focus.
        QTest::keyClick(h.edit("EditQRAlocator"), c.key);
        QCOMPARE(w.currentLanguage(), QString::fromLatin1(c.identifier));
        QVERIFY(action(w, c.item)->isChecked());
    }
    // After the loop Spanish is active, so the help file follows the language chosen last.
    QVERIFY(w.helpFile().endsWith("orvantis_es.html"));
    // Every text is relabelled in the language chosen last.
    QCOMPARE(h.find<QPushButton>("BitBtn_OK_Location")->text(), QStringLiteral("EXPLORAR"));
    // Quitting from the initialisation panel keeps its size and place too.
    w.resize(w.width() + 40, w.height() + 20);
    const QSize size = w.size();
    // The enlarged window must still fit the available screen, so its new size is the one that
    // gets saved.
    QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));
    action(w, "MenuNoConfirm")->setChecked(true);
    action(w, "MenuQuitter")->trigger();
    const QStringList lines = fileLines(QDir(h.home.path()).filePath("Orvantis.ini"));
    QVERIFY(lines.contains("LANGUAGE=SPANISH"));
    // DISPLAY_INIT holds the height first, then the width.
    QVERIFY(lines.contains(QStringLiteral("DISPLAY_INIT=%1,%2").arg(size.height()).arg(size.width())));
    auto& again = h.start();
    QCOMPARE(again.currentLanguage(), QStringLiteral("Spanish"));
    QVERIFY(action(again, "MenuEspagnol")->isChecked());
    QCOMPARE(again.size(), size);
}

void TestMainWindow::languageChangeRelabelsEveryText() {
    WindowHarness h;
    auto& w = h.start();
    h.enterStation();
    h.clickEntry(1, "ISS (ZARYA)");
    QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
    // The French translation is compiled into the resources, under the i18n prefix.
    QVERIFY(QFile::exists(":/i18n/orvantis_fr.qm"));

    // The test translator's output here is the English source text in capitals. Already-capital
    // texts such as EXPLORE therefore do not change, and user data such as the group caption stays
    // as typed.
    CapitalsTranslator capitals;
    QCoreApplication::installTranslator(&capitals);
    QCoreApplication::processEvents(); // the windows hear of the change through posted events
    QCOMPARE(h.find<QGroupBox>("GroupBoxPrevisions")->title(),
             QStringLiteral("SATELLITE VISIBILITY  G1 - Amateur"));
    QCOMPARE(h.find<QPushButton>("BitBtn_OK_Location")->text(), QStringLiteral("EXPLORE"));
    QCOMPARE(h.find<QLabel>("LabelListeSatellites")->text(),
             QStringLiteral("SATELLITE LIST (CHOOSE 15 MAX)"));
    // The menu accelerator's ampersand stays in the translated text.
    QCOMPARE(action(w, "MenuQuitter")->text(), QStringLiteral("&QUIT"));
    QCOMPARE(h.edit("EditQRAlocator")->toolTip(), QStringLiteral("LOCATOR FORM : AR09AX"));
    // The quit dialog is relabelled even though it is not shown.
    QCOMPARE(h.dialog.findChild<QPushButton*>("ButtonYes")->text(), QStringLiteral("YES"));
    QCoreApplication::removeTranslator(&capitals);
    // Removing the translator also posts change events, which must be processed before the
    // original texts come back.
    QCoreApplication::processEvents();
    QCOMPARE(action(w, "MenuQuitter")->text(), QStringLiteral("&Quit"));
    QCOMPARE(h.find<QGroupBox>("GroupBoxPrevisions")->title(),
             QStringLiteral("Satellite visibility  G1 - Amateur"));
}

ORVANTIS_LARGE_SCREEN_TEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
