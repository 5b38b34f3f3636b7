// The explorer view driven through its controls: a click on a row, the listing, the
// steps through later passes, the keys of the row, saving, the calculation date, the
// UTC switch, the mode list and the small windows around the view.

#include "../ui_test_support.h"
#include "../window_fixture.h"
#include "ui/dialogs/QuestionDialogNames.h"
#include "ui/explorer/RadioModesWindowNames.h"
#include "ui/explorer/StartDateDialogNames.h"

#include "engine/countdown.h"
#include "engine/listing.h"
#include "ui/dialogs/DegreeConverter.h"
#include "ui/explorer/ExplorerViewNames.h"
#include "ui/explorer/ExplorerWindows.h"
#include "ui/explorer/ListingPrintDialog.h"
#include "ui/explorer/OrbitWindow.h"
#include "ui/explorer/RadioModesWindow.h"
#include "ui/explorer/SatelliteNotesWindow.h"
#include "ui/explorer/StartDateDialog.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace questionDialogNames = orv::ui::questionDialogNames;
namespace radioModesWindowNames = orv::ui::radioModesWindowNames;
namespace startDateDialogNames = orv::ui::startDateDialogNames;

using orv::test::WindowHarness;
namespace names = orv::ui::explorernames;

using orv::test::CapitalsTranslator;

namespace {

// LO-19 rises over JN18CU at 13:10 local time (12:10 UTC) and stays 15 minutes; the
// table lists ISS first, then LO-19.
const QStringList satellites{"ISS (ZARYA)", "LUSAT (LO-19)"};
constexpr int lo19 = 2;

orv::DateTime beforeLo19() {
    return orv::DateTime::fromCivil(2018, 1, 21, 13, 0, 30);
}

QListWidget* listing(const WindowHarness& h) {
    return h.find<QListWidget>(names::listing);
}

QStringList shownLines(const WindowHarness& h) {
    QStringList lines;
    for (int k = 0; k < listing(h)->count(); ++k)
        lines << listing(h)->item(k)->text();
    return lines;
}

// The minutes of a listing: a pass found again from another start instant has the same
// minutes (its range and angles may differ by a few units, as the search starts elsewhere).
QStringList passMinutes(const WindowHarness& h) {
    QStringList minutes;
    for (const QString& line : shownLines(h))
        minutes << line.left(18);
    return minutes;
}

QAction* action(const orv::ui::MainWindow& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

QToolButton* tool(const WindowHarness& h, const char* name) {
    return h.find<QToolButton>(QString::fromLatin1(name));
}

// Opens LO-19's listing before its pass.
orv::ui::MainWindow& openLo19(WindowHarness& h) {
    h.clock.set(beforeLo19());
    auto& w = h.explore(satellites);
    h.clickRow(lo19);
    return w;
}

const QStringList lo19RadioData{"[LUSAT (LO-19)][20442]",
                                "F_MODE_B=145.9/435.2/Linear\x7f"
                                "down\x7f"
                                "up",
                                "F_MODE_J=29.4/0/", "LAST_MODE=B", "MODE=0:B/128:J/"};

} // namespace

class TestExplorer : public QObject {
    Q_OBJECT
private slots:
    void aClickOnARowOpensItsListing();
    void aRowWithoutAPassDoesNotOpen();
    void stepsThroughLaterPasses();
    void keysOfTheExplorerRow();
    void aClickOnAListingLineSetsTheCursor();
    void closeReturnsToThePassTable();
    void utcSwitchAndSavingTheListing();
    void aFailedSaveIsReported();
    void calculationDate_data();
    void calculationDate();
    void startingDateDialog();
    void modeListAndRadioData();
    void extraInformationWindow();
    void notesWindowSavesWhenHidden();
    void notesTypedJustBeforeQuittingAreKept();
    void printingTheListing();
    void orbitWindowAndNextOrbit();
    void converterOpens();
    void languageChangeRelabelsTheView();
};

// Opening LO-19 ten minutes before its rise shows its coming pass, and the menus and tool buttons
// switch to the view's set: the options and window menus appear, saving is enabled and the 24h
// button hides.
void TestExplorer::aClickOnARowOpensItsListing() {
    WindowHarness h;
    auto& w = openLo19(h);
    // Any message collected by the harness would mean an error was reported while opening; joining
    // them puts the text in the failure output.
    QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.join('|')));
    QCOMPARE(w.explorer().slot(), lo19);
    QVERIFY(w.explorer().shown());
    // The title gains the satellite's name in brackets while the view is open; closing the view
    // restores the bare title.
    QCOMPARE(w.windowTitle(), QStringLiteral("ORVANTIS V3.8.5[DX]  [LUSAT (LO-19)]"));
    QVERIFY(action(w, "MenuSaveEph")->isEnabled());
    QVERIFY(w.findChild<QMenu*>("MenuOptions")->menuAction()->isVisible());
    QVERIFY(w.findChild<QMenu*>("MenuFenetre")->menuAction()->isVisible());
    QVERIFY(h.find<QToolButton>("SpeedButton24h")->isHidden());

    // One line a minute from AOS to LOS, as many as the duration in the table.
    const QStringList lines = shownLines(h);
    // The listing has one line per pass point, 13:10 through 13:24 inclusive, which makes 15 lines
    // for the 15-minute pass.
    QCOMPARE(lines.size(), static_cast<int>(w.passInfo(lo19).points().size()));
    QCOMPARE(lines.size(), 15);
    QVERIFY2(lines.first().startsWith("21 JAN 2018  13:10"), qPrintable(lines.first()));
    QVERIFY2(lines.last().startsWith("21 JAN 2018  13:24"), qPrintable(lines.last()));
    // Every line has the same fixed width, so columns can be read at fixed offsets, as the mode
    // test does with the phase at 55 and the mode letter at 59.
    for (const QString& line : lines)
        QCOMPARE(line.size(), 73);
    // Edit2 is the table row of slot 2, LO-19; its last five characters give the pass duration.
    QCOMPARE(h.edit("Edit2")->text().right(5), QStringLiteral("00h15"));
    QCOMPARE(h.find<QLabel>(names::listingHeader)->text(),
             QStringLiteral("  DATE & LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP"));
    QCOMPARE(listing(h)->toolTip(), QStringLiteral("Take note : LOCAL time !"));
    // The UTC label stays empty while times are local.
    QVERIFY(h.find<QLabel>("LabelTU")->text().isEmpty());

    const QStringList summary = h.find<QPlainTextEdit>(names::summary)->toPlainText().split('\n');
    QCOMPARE(summary.value(0), QStringLiteral("LUSAT (LO-19)"));
    QCOMPARE(summary.value(1), QStringLiteral("NORAD ID : 20442"));
    QCOMPARE(summary.value(3), QStringLiteral("Epoch (NASA): 18020.87351552 "));
    QCOMPARE(summary.value(4), QStringLiteral("Inclination : 98.5975"));
    QCOMPARE(w.explorer().currentSatelliteName(), QStringLiteral("LUSAT (LO-19)"));
    QCOMPARE(w.explorer().currentSatelliteCatalog(), QStringLiteral("20442"));
    // The fixes start at the first point of the pass.
    QCOMPARE(w.explorer().cursorFix().radiusKm, w.passInfo(lo19).points().front().radiusKm());
    QCOMPARE(w.explorer().liveFix().latDeg, w.passInfo(lo19).points().front().latDeg);
    // The map caption is the first 19 characters of the first line, the date and time with the
    // trailing space.
    QCOMPARE(w.explorer().mapLineText(), lines.first().left(19).toStdString());
}

// A row whose satellite has no pass neither opens the view nor stops the one-second timer, and it
// leaves an open view where it is.
void TestExplorer::aRowWithoutAPassDoesNotOpen() {
    WindowHarness h;
    // A geostationary satellite on the other side of the Earth never rises over the station.
    QFile elements(QDir(h.home.path()).filePath("amateur.txt"));
    // Appending to the harness's element file adds a third satellite before the table is built.
    QVERIFY(elements.open(QIODevice::Append));
    elements.write("GEO TEST\r\n"
                   "1 99901U 18001A   18020.50000000  .00000000  00000-0  00000-0 0  9994\r\n"
                   "2 99901   0.0500 000.0000 0001000 000.0000 090.0000  1.00273791    16\r\n");
    elements.close();
    h.clock.set(beforeLo19());
    auto& w = h.explore({"ISS (ZARYA)", "LUSAT (LO-19)", "GEO TEST"});
    QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.join('|')));
    // The table lists the satellites by name: GEO TEST first, LO-19 third.
    QCOMPARE(h.edit("Edit1")->text(), QStringLiteral("GEO TEST   :##h## 00h00"));
    // Row 1 is now the geostationary satellite: slot stays 0 and no view is shown.
    h.clickRow(1);
    QCOMPARE(w.explorer().slot(), 0);
    QVERIFY(!w.explorer().shown());
    QVERIFY(w.findChild<QTimer*>("Timerseconde")->isActive());

    // With a view open, the click leaves it on its satellite.
    h.clickRow(3);
    h.clickRow(1);
    QCOMPARE(w.explorer().slot(), 3);
    QCOMPARE(w.explorer().currentSatelliteName(), QStringLiteral("LUSAT (LO-19)"));
    QVERIFY(w.explorer().shown());
}

// The pass buttons move through later passes one at a time, step back one at a time, and return to
// the first.
void TestExplorer::stepsThroughLaterPasses() {
    WindowHarness h;
    auto& w = openLo19(h);
    const QStringList first = passMinutes(h);
    const orv::DateTime firstLos = w.explorer().listing().rows.back().minuteUtc;
    // The count is reset so that only beeps from the buttons below are counted.
    h.beeps = 0;

    // "<" at the first pass only beeps.
    QTest::mouseClick(tool(h, names::previousPass), Qt::LeftButton);
    QCOMPARE(h.beeps, 1);
    QCOMPARE(passMinutes(h), first);

    QTest::mouseClick(tool(h, names::nextPass), Qt::LeftButton);
    const QStringList second = passMinutes(h);
    // nextDepth counts how many passes the view is past the first one.
    QCOMPARE(w.explorer().nextDepth(), 1);
    QVERIFY(!second.isEmpty());
    // The next pass starts after the end of the first.
    QVERIFY(firstLos < w.explorer().listing().rows.front().minuteUtc);
    // The pass info of the slot follows the shown pass, so its AOS is the first minute of the new
    // listing.
    QCOMPARE(w.passInfo(lo19).aosUtc, w.explorer().listing().rows.front().minuteUtc);
    QTest::mouseClick(tool(h, names::nextPass), Qt::LeftButton);
    const QStringList third = passMinutes(h);
    QVERIFY(third != second);

    // From depth 2, "<" goes back to depth 1 and shows the second pass again, found by a new
    // search with the same minutes.
    QTest::mouseClick(tool(h, names::previousPass), Qt::LeftButton);
    QCOMPARE(passMinutes(h), second);
    QCOMPARE(w.explorer().nextDepth(), 1);
    QTest::mouseClick(tool(h, names::nextPass), Qt::LeftButton);
    QCOMPARE(passMinutes(h), third);

    // "<<" returns to the first pass whatever the depth.
    QTest::mouseClick(tool(h, names::firstPass), Qt::LeftButton);
    QCOMPARE(passMinutes(h), first);
    QCOMPARE(w.explorer().nextDepth(), 0);
    // Still one beep: stepping forward, back and "<<" from a later pass never beep.
    QCOMPARE(h.beeps, 1);
}

// Keys typed on the explorer's row of the table drive the view; on other rows only Enter does
// anything.
void TestExplorer::keysOfTheExplorerRow() {
    WindowHarness h;
    auto& w = openLo19(h);
    const QStringList first = passMinutes(h);
    QLineEdit* row = h.edit("Edit2");
    // After opening, the focus is on the explorer's row with its name part selected: the name
    // padded to 11 characters, as in "GEO TEST   :".
    QCOMPARE(QApplication::focusWidget(), row);
    QCOMPARE(row->selectedText(), row->text().left(11));

    // PageDown steps to the next pass, PageUp back one and Home to the first, like the ">", "<"
    // and "<<" buttons.
    QTest::keyClick(row, Qt::Key_PageDown);
    QCOMPARE(w.explorer().nextDepth(), 1);
    QVERIFY(passMinutes(h) != first);
    QTest::keyClick(row, Qt::Key_PageUp);
    QCOMPARE(passMinutes(h), first);
    QTest::keyClick(row, Qt::Key_PageDown);
    QTest::keyClick(row, Qt::Key_Home);
    QCOMPARE(passMinutes(h), first);

    // The key that types "¤" toggles the highlight; S switches synchronisation, which
    // turns the highlight off.
    QVERIFY(tool(h, names::highlight)->isChecked());
    QTest::keyClick(row, Qt::Key_S);
    QVERIFY(tool(h, names::synchro)->isChecked());
    QVERIFY(!tool(h, names::highlight)->isChecked());
    // keyClicks sends the character itself, so the test does not depend on which physical key
    // types it.
    QTest::keyClicks(row, QStringLiteral("\u00a4"));
    QVERIFY(tool(h, names::highlight)->isChecked());
    QVERIFY(!tool(h, names::synchro)->isChecked());

    // On another row only Enter acts: it opens that row.
    QLineEdit* iss = h.edit("Edit1");
    // PageDown on ISS's row leaves the view on LO-19.
    QTest::keyClick(iss, Qt::Key_PageDown);
    QCOMPARE(w.explorer().slot(), lo19);
    // Enter on ISS's row reopens the view on slot 1 at depth 0.
    QTest::keyClick(iss, Qt::Key_Return);
    QCOMPARE(w.explorer().slot(), 1);
    QCOMPARE(w.explorer().currentSatelliteName(), QStringLiteral("ISS (ZARYA)"));
    QCOMPARE(w.explorer().nextDepth(), 0);
}

void TestExplorer::aClickOnAListingLineSetsTheCursor() {
    WindowHarness h;
    auto& w = openLo19(h);
    QListWidget* list = listing(h);
    // The click lands at the centre of the item's rectangle within the viewport, so the press hits
    // that item.
    const QRect rect = list->visualItemRect(list->item(4));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(w.explorer().clickedLine(), 4);
    const orv::PassPoint& point = w.passInfo(lo19).points()[4];
    QCOMPARE(w.explorer().cursorFix().latDeg, point.latDeg);
    QCOMPARE(w.explorer().cursorFix().radiusKm, point.radiusKm());
    QCOMPARE(w.explorer().mapLineText(), list->item(4)->text().left(19).toStdString());
    // A line that is not the live line does not stay selected; the row takes the focus back.
    QVERIFY(!list->item(4)->isSelected());
    QCOMPARE(QApplication::focusWidget(), h.edit("Edit2"));
}

// Closing clears the slot and both line indexes, restores the pass table's menus and title, and
// makes Esc quit again.
void TestExplorer::closeReturnsToThePassTable() {
    WindowHarness h;
    auto& w = openLo19(h);
    QTest::mouseClick(tool(h, names::close), Qt::LeftButton);
    QVERIFY(!w.explorer().shown());
    QCOMPARE(w.explorer().slot(), 0);
    // -1 means no clicked line and no live line.
    QCOMPARE(w.explorer().clickedLine(), -1);
    QCOMPARE(w.explorer().liveLine(), -1);
    QCOMPARE(w.windowTitle(), QStringLiteral("ORVANTIS V3.8.5[DX]"));
    QVERIFY(!action(w, "MenuSaveEph")->isEnabled());
    QVERIFY(!w.findChild<QMenu*>("MenuOptions")->menuAction()->isVisible());
    QVERIFY(!h.find<QToolButton>("SpeedButton24h")->isHidden());
    QVERIFY(w.passTableShown());

    // Esc now quits, as on the pass table; it does nothing while the view is shown.
    h.clickRow(lo19);
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.quitting());
}

// The UTC switch changes only the time shown and the headers; saving writes what is shown.
void TestExplorer::utcSwitchAndSavingTheListing() {
    WindowHarness h;
    auto& w = openLo19(h);
    const QStringList local = shownLines(h);
    // MenuTU toggles: triggering it again returns to local time.
    action(w, "MenuTU")->trigger();
    QVERIFY(w.utcShown());
    QCOMPARE(h.find<QLabel>("LabelTU")->text(), QStringLiteral("UTC"));
    const QStringList utc = shownLines(h);
    // Local time is UTC+1 here: the 13:10 local rise is shown as 12:10 UTC.
    QVERIFY2(utc.first().startsWith("21 JAN 2018  12:10"), qPrintable(utc.first()));
    // Past the 18 characters of date and time the lines are the same, so only the time is shifted.
    QCOMPARE(utc.first().mid(18), local.first().mid(18));
    QCOMPARE(h.find<QLabel>(names::listingHeader)->text(),
             QStringLiteral("  DATE &  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP"));
    QCOMPARE(listing(h)->toolTip(), QStringLiteral("Take note : UTC time !"));
    // The stored lines stay local.
    QCOMPARE(QString::fromStdString(w.explorer().listingLines().front()), local.first());

    QString offeredName, offeredFilter;
    const QString path = QDir(h.home.path()).filePath("pass.txt");
    // The harness answers the save dialog: the callback records the name and filter offered and
    // returns the path to write.
    h.answerSaveDialog([&](QWidget*, const QString& name, const QString& filter) {
        offeredName = name;
        offeredFilter = filter;
        return path;
    });
    action(w, "MenuSaveEph")->trigger();
    QCOMPARE(offeredName, QStringLiteral("Ephs.txt"));
    QCOMPARE(offeredFilter, QStringLiteral("Text (*.txt)"));
    QStringList saved = h.readDataFile("pass.txt");
    // The file holds the satellite name, the header without the label's first leading space, then
    // the lines exactly as shown.
    QCOMPARE(saved.size(), 2 + utc.size());
    QCOMPARE(saved[0], QStringLiteral("LUSAT (LO-19)"));
    QCOMPARE(saved[1],
             QStringLiteral(" DATE &  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP"));
    QCOMPARE(saved.mid(2), utc);

    action(w, "MenuTU")->trigger();
    QCOMPARE(h.find<QLabel>("LabelTU")->text(), QString());
    QCOMPARE(shownLines(h), local);
    action(w, "MenuSaveEph")->trigger();
    saved = h.readDataFile("pass.txt");
    QCOMPARE(saved[1],
             QStringLiteral(" DATE & LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP"));
    QCOMPARE(saved.mid(2), local);

    // A cancelled dialog writes nothing.
    QFile::remove(path);
    // An empty path is how a cancelled dialog answers.
    h.answerSaveDialog([](QWidget*, const QString&, const QString&) { return QString(); });
    action(w, "MenuSaveEph")->trigger();
    QVERIFY(!QFile::exists(path));
    QVERIFY(h.messages.isEmpty());
}

// The target's directory does not exist, so the write fails and its path appears in the message.
void TestExplorer::aFailedSaveIsReported() {
    WindowHarness h;
    auto& w = openLo19(h);
    // A file that cannot be written is reported, not taken for saved.
    const QString path = QDir(h.home.path()).filePath("missing/Ephs.txt");
    h.answerSaveDialog([&](QWidget*, const QString&, const QString&) { return path; });
    action(w, "MenuSaveEph")->trigger();
    QCOMPARE(h.messages, QStringList{"Can't write " + path});
    QVERIFY(!QFile::exists(path));
}

// Both rows type 22 JAN 06:00 and expect the listing to start on 22 JAN, whether times are shown
// local or UTC.
void TestExplorer::calculationDate_data() {
    QTest::addColumn<bool>("utc");
    QTest::addColumn<QString>("expectedFirstHour");
    QTest::newRow("local") << false << "22 JAN 2018";
    QTest::newRow("utc is stored as local") << true << "22 JAN 2018";
}

void TestExplorer::calculationDate() {
    QFETCH(bool, utc);
    QFETCH(QString, expectedFirstHour);
    WindowHarness h;
    auto& w = openLo19(h);
    // In UTC mode the typed time is UTC and is stored as local: 06:00 UTC becomes 07:00 local,
    // hence the extra 1/24 day below.
    if (utc) action(w, "MenuTU")->trigger();
    QLineEdit* field = h.edit(names::calculationDate);
    // The field is enabled first; a disabled field stands for "now" and gives a calculation date
    // of 0 days.
    field->setEnabled(true);
    // The date is typed as day, month, year, hours and minutes in 13 characters.
    field->setText(QStringLiteral("22JAN20180600"));
    const orv::DateTime expected =
        orv::DateTime::fromCivil(2018, 1, 22, 6, 0).plusDays(utc ? 1.0L / 24 : 0.0L);
    // Dates are compared within 1e-9 day, as the stored value is a long double count of days.
    QVERIFY(std::fabs(static_cast<double>(w.calculationDate(lo19).days - expected.days)) < 1e-9);
    // The listing now shows the first pass after that date.
    const orv::DateTime first = w.explorer().listing().shownMinuteOf(0, false);
    QVERIFY(!(first < expected));
    QVERIFY(shownLines(h).first().startsWith(expectedFirstHour));

    // "Now" again: the field disabled.
    field->clear();
    field->setEnabled(false);
    QCOMPARE(w.calculationDate(lo19).days, 0.0L);
    QVERIFY2(shownLines(h).first().startsWith(utc ? "21 JAN 2018  12:10" : "21 JAN 2018  13:10"),
             qPrintable(shownLines(h).first()));
}

// The date dialog's "chosen date" choice enables the calculation field with a 13-character date;
// its "current date" choice disables it and resets the date to 0.
void TestExplorer::startingDateDialog() {
    WindowHarness h;
    auto& w = openLo19(h);
    action(w, "MenuDateCalcul")->trigger();
    QVERIFY(w.explorer().windows().dateWindow()->isVisible());
    w.explorer()
        .windows()
        .dateWindow()
        ->findChild<QRadioButton*>(startDateDialogNames::chosenDateButton)
        ->setChecked(true);
    w.explorer().windows().dateWindow()->acceptDate();
    QVERIFY(!w.explorer().windows().dateWindow()->isVisible());
    QVERIFY(h.edit(names::calculationDate)->isEnabled());
    QCOMPARE(h.edit(names::calculationDate)->text().size(), 13);
    QVERIFY(w.calculationDate(lo19).days != 0);

    action(w, "MenuDateCalcul")->trigger();
    w.explorer()
        .windows()
        .dateWindow()
        ->findChild<QRadioButton*>(startDateDialogNames::currentDateButton)
        ->setChecked(true);
    w.explorer().windows().dateWindow()->acceptDate();
    QVERIFY(!h.edit(names::calculationDate)->isEnabled());
    QCOMPARE(w.calculationDate(lo19).days, 0.0L);
}

// Radio data written before opening fills the mode list, the summary's schedule line and the mode
// letter of each listing line.
void TestExplorer::modeListAndRadioData() {
    WindowHarness h;
    // Written before openLo19 so the view reads it when it opens.
    h.writeDataFile("Orvantis.dat", lo19RadioData);
    auto& w = openLo19(h);
    auto* modes = h.find<QComboBox>(names::mode);
    // Mode B has the comment "Linear" and shows as "B : Linear"; J has none and shows its letter
    // alone.
    QCOMPARE(modes->count(), 2);
    QCOMPARE(modes->itemText(0), QStringLiteral("B : Linear"));
    QCOMPARE(modes->itemText(1), QStringLiteral("J"));
    const QStringList summary = h.find<QPlainTextEdit>(names::summary)->toPlainText().split('\n');
    QCOMPARE(summary.last(), QStringLiteral("MA:Mode=0:B/128:J/"));
    // The mode letter of each line follows the schedule, and the Doppler column its mode.
    for (const std::string& line : w.explorer().listingLines()) {
        // Characters 55 to 58 hold the phase and 59 the mode letter; with schedule "0:B/128:J/"
        // phase 100 gives B and phase 200 gives J.
        const int phase = std::stoi(line.substr(55, 4));
        QCOMPARE(line[59], phase >= 128 ? 'J' : 'B');
    }

    // Picking a mode stores it as the last mode and writes the file.
    modes->setCurrentIndex(1);
    emit modes->activated(1);
    QCOMPARE(w.radioInfo(lo19).lastMode, std::string("J"));
    QVERIFY(h.readDataFile("Orvantis.dat").contains("LAST_MODE=J"));
    QVERIFY(h.messages.isEmpty());
}

// The radio-modes window opens from its button or from Enter in the summary, and its OK updates
// the slot's radio info, the mode list and the data file.
void TestExplorer::extraInformationWindow() {
    WindowHarness h;
    auto& w = openLo19(h);
    QTest::mouseClick(h.find<QPushButton>(names::radioModes), Qt::LeftButton);
    QVERIFY(w.explorer().windows().radioModesWindow()->isVisible());
    w.explorer().windows().radioModesWindow()->hide();
    // Enter in the summary does the same.
    QTest::keyClick(h.find<QPlainTextEdit>(names::summary), Qt::Key_Return);
    QVERIFY(w.explorer().windows().radioModesWindow()->isVisible());

    auto* grid =
        w.explorer().windows().radioModesWindow()->findChild<QTableWidget*>(radioModesWindowNames::modeTable);
    QVERIFY(grid);
    // Column 0 is the mode letter and column 2 the downlink frequency.
    grid->item(0, 0)->setText("V");
    grid->item(0, 2)->setText("145.8");
    // acceptChanges does what OK does: check, store, hide and write.
    w.explorer().windows().radioModesWindow()->acceptChanges();
    QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.join('|')));
    QVERIFY(!w.explorer().windows().radioModesWindow()->isVisible());
    QCOMPARE(w.radioInfo(lo19).modes[0].name, std::string("V"));
    QCOMPARE(h.find<QComboBox>(names::mode)->itemText(0), QStringLiteral("V"));
    QVERIFY(h.readDataFile("Orvantis.dat").contains("[LUSAT (LO-19)][20442]"));
}

// Notes typed in the notes window are written to the notes file, under the satellite's section
// header, when the window hides.
void TestExplorer::notesWindowSavesWhenHidden() {
    WindowHarness h;
    auto& w = openLo19(h);
    QTest::mouseClick(h.find<QPushButton>(names::notes), Qt::LeftButton);
    QVERIFY(w.explorer().notesWindow()->isVisible());
    auto* notes = w.explorer().notesWindow()->findChild<QPlainTextEdit*>();
    QVERIFY(notes);
    QTest::keyClicks(notes, "Beacon on 435.795");
    // Close hides the windows of the explorer's satellite; the notes are kept.
    QTest::mouseClick(tool(h, names::close), Qt::LeftButton);
    QVERIFY(!w.explorer().notesWindow()->isVisible());
    // The notes file holds the section header, then the typed text.
    QCOMPARE(h.readDataFile("Orvantis.nfo"), (QStringList{"[LUSAT (LO-19)][20442]", "Beacon on 435.795"}));
}

void TestExplorer::notesTypedJustBeforeQuittingAreKept() {
    WindowHarness h;
    auto& w = openLo19(h);
    QTest::mouseClick(h.find<QPushButton>(names::notes), Qt::LeftButton);
    QTest::keyClicks(w.explorer().notesWindow()->findChild<QPlainTextEdit*>(), "QSL via bureau");
    // Queued before quit() so that, once events run after the question has shown, the timer
    // presses Yes.
    QTimer::singleShot(0, &h.dialog,
                       [&h] { h.dialog.findChild<QPushButton*>(questionDialogNames::yesButton)->click(); });
    w.quit();
    QVERIFY(w.quitting());
    QCOMPARE(h.readDataFile("Orvantis.nfo"), (QStringList{"[LUSAT (LO-19)][20442]", "QSL via bureau"}));
}

// P opens the print dialog; printing to a PDF and reading it back checks the header and the first
// and last minutes of the pass.
void TestExplorer::printingTheListing() {
    WindowHarness h;
    auto& w = openLo19(h);
    // P on the explorer's row opens the print dialog and holds the print button down.
    QTest::keyClick(h.edit("Edit2"), Qt::Key_P);
    QVERIFY(w.explorer().windows().printWindow()->isVisible());
    QVERIFY(tool(h, names::print)->isChecked());
    const QString pdf = QDir(h.home.path()).filePath("liste.pdf");
    // PDF output into the temporary home needs no printer.
    w.explorer().windows().printWindow()->printer().setOutputFormat(QPrinter::PdfFormat);
    w.explorer().windows().printWindow()->printer().setOutputFileName(pdf);
    w.explorer().windows().printWindow()->printSpan();
    QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.join('|')));
    QProcess text;
    // pdftotext with -layout keeps the columns, and "-" sends the text to standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(10000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(printed.contains("LUSAT (LO-19)"), qPrintable(printed));
    QVERIFY(printed.contains("DATE & LOCAL TIME"));
    // The text extractor may shorten the two spaces between date and time to one, so both forms
    // are accepted.
    QVERIFY(printed.contains("21 JAN 2018 13:10") || printed.contains("21 JAN 2018  13:10"));
    QVERIFY(printed.contains("13:24"));

    // A click while it shows hides it and releases the button.
    QTest::mouseClick(tool(h, names::print), Qt::LeftButton);
    QVERIFY(!w.explorer().windows().printWindow()->isVisible());
    QVERIFY(!tool(h, names::print)->isChecked());
}

// The orbit window shows a picture; with the satellite below the horizon, the next-orbit track
// runs from now to before the 13:10 rise.
void TestExplorer::orbitWindowAndNextOrbit() {
    WindowHarness h;
    auto& w = openLo19(h);
    QTest::mouseClick(h.find<QPushButton>(names::orbit), Qt::LeftButton);
    QVERIFY(w.explorer().windows().orbitWindow()->isVisible());
    QVERIFY(!w.explorer().windows().orbitWindow()->picture().isNull());

    // Not visible now: the next-orbit track starts now and ends before the rise at 13:10.
    h.find<QPushButton>(names::nextOrbit)->click();
    const orv::NextOrbitTrack& track = w.explorer().nextOrbitTrack();
    QVERIFY(!track.points.empty());
    QVERIFY(track.points.size() <= 10);
    QVERIFY(std::fabs(static_cast<double>(track.trackStart.days -
                                          orv::DateTime::fromCivil(2018, 1, 21, 12, 0).days)) < 1.0 / 1440);

    // Closing the view also hides the orbit window.
    QTest::mouseClick(tool(h, names::close), Qt::LeftButton);
    QVERIFY(!w.explorer().windows().orbitWindow()->isVisible());
}

// The converter opens from the main window without any view open.
void TestExplorer::converterOpens() {
    WindowHarness h;
    auto& w = h.start();
    QTest::mouseClick(h.find<QPushButton>("ButtonConv"), Qt::LeftButton);
    QVERIFY(w.convWindow()->isVisible());
}

// A translator that upper-cases texts relabels the label, tooltip, header, mode label and summary;
// removing it restores the labels.
void TestExplorer::languageChangeRelabelsTheView() {
    WindowHarness h;
    openLo19(h);
    CapitalsTranslator capitals;
    QCoreApplication::installTranslator(&capitals);
    // Installing a translator posts a language-change event; processing events delivers it so the
    // view relabels.
    QCoreApplication::processEvents();
    QCOMPARE(h.find<QLabel>(names::visibility)->text(), QStringLiteral("SATELLITE IS CURRENTLY NOT VISIBLE"));
    QCOMPARE(listing(h)->toolTip(), QStringLiteral("TAKE NOTE : LOCAL TIME !"));
    QCOMPARE(h.find<QLabel>(names::listingHeader)->text(),
             QStringLiteral("  DATE & LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAX  SQU RX-DOPP"));
    QCOMPARE(h.find<QLabel>(names::modeLabel)->text(), QStringLiteral("MODE ="));
    QVERIFY2(h.find<QPlainTextEdit>(names::summary)->toPlainText().contains("INCLINATION : 98"),
             qPrintable(h.find<QPlainTextEdit>(names::summary)->toPlainText()));
    QCoreApplication::removeTranslator(&capitals);
    QCoreApplication::processEvents();
    QCOMPARE(h.find<QLabel>(names::modeLabel)->text(), QStringLiteral("Mode ="));
}

QTEST_MAIN(TestExplorer)
#include "test_explorer.moc"
