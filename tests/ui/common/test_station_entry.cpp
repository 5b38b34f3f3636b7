// The station entry bound to real fields and boxes, offscreen: what typing in each field
// does to the others, the hemisphere pairs, the beeps, both decimal separators, and the
// fields filled by code without the rules.

#include "../ui_test_support.h"
#include "ui/common/StationEntry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using orv::ui::StationEntry;

namespace {

// A window's station fields as the windows build them: N and W ticked, altitude 0.
struct EntryWindow {
    // The fields and boxes are children of this widget, so they go when it goes; the entry gets
    // the same parent in the constructor.
    QWidget window;
    QLineEdit* locator = new QLineEdit(&window);
    QLineEdit* latitude = new QLineEdit(&window);
    QCheckBox* north = new QCheckBox(QStringLiteral("N"), &window);
    QCheckBox* south = new QCheckBox(QStringLiteral("S"), &window);
    QLineEdit* longitude = new QLineEdit(&window);
    QCheckBox* west = new QCheckBox(QStringLiteral("W"), &window);
    QCheckBox* east = new QCheckBox(QStringLiteral("E"), &window);
    QLineEdit* altitude = new QLineEdit(&window);
    // Built only after the defaults below are set, and parented to window, so this struct never
    // deletes it itself.
    StationEntry* entry;

    // separator is the decimal separator the entry writes into the coordinate fields, '.' or ','
    // in the rows below (JN18CU shows 48.854 under '.' and 48,854 under ',').
    explicit EntryWindow(char separator) {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* control : std::initializer_list<QWidget*>{locator, latitude, north, south, longitude,
                                                                west, east, altitude})
            layout->addWidget(control);
        // Ticked before the entry exists, so the entry cannot react to these calls, and every test
        // starts from N, W and altitude 0.
        north->setChecked(true);
        west->setChecked(true);
        altitude->setText(QStringLiteral("0"));
        entry = new StationEntry({locator, latitude, north, south, longitude, west, east, altitude},
                                 separator, &window);
        // Shown so that setFocus in type() takes effect; a hidden widget does not take keyboard
        // focus.
        window.show();
    }

    QLineEdit* field(const QString& name) const {
        return name == QLatin1String("locator")    ? locator
               : name == QLatin1String("latitude") ? latitude
               : name == QLatin1String("altitude") ? altitude
                                                   : longitude;
    }
    // Any letter other than N, S or W gives the east box.
    QCheckBox* box(QChar letter) const {
        return letter == QLatin1Char('N')   ? north
               : letter == QLatin1Char('S') ? south
               : letter == QLatin1Char('W') ? west
                                            : east;
    }
    // The field emptied, then the keys typed as the user would.
    static void type(QLineEdit* field, const QString& keys) {
        // Emptied and filled through key events, not setText, so the entry meets them as the
        // user's typing; fieldsFilledByCodeSkipTheRules shows that setter calls raise no edit
        // signals.
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        // One key event per character, so each character meets the entry's rules on its own and a
        // refused one is dropped without losing the rest.
        QTest::keyClicks(field, keys);
    }
    // The ticked box of each pair, as "NW", "SE"...; "broken" unless one box of each is ticked.
    QString hemispheres() const {
        // Both boxes of a pair ticked, or both unticked, counts as broken, so a test fails if the
        // entry ever loses the one-of-each rule.
        if (north->isChecked() == south->isChecked() || west->isChecked() == east->isChecked())
            return QStringLiteral("broken");
        return QString(north->isChecked() ? QLatin1Char('N') : QLatin1Char('S')) +
               (west->isChecked() ? QLatin1Char('W') : QLatin1Char('E'));
    }
};

} // namespace

class TestStationEntry : public QObject {
    Q_OBJECT

    orv::test::Recorder recorder;

private slots:
    // Runs before every row of every test, so each row counts only its own beeps.
    void init() { recorder.beeps = 0; }

    void aTypedLocatorFillsTheCoordinates_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("locator");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("hemispheres");
        QTest::addColumn<int>("beeps");
        // Worked: J and N put the cell's corner at 0° E, 40° N, 1 and 8 add 2° and 8°, C and U add
        // 10' and 50', and the centre of that 5' by 2.5' sub-square is 2.208 E, 48.854 N.
        QTest::newRow("sub-square in lower case") << '.' << "jn18cu"
                                                  << "JN18CU"
                                                  << "48.854"
                                                  << "2.208"
                                                  << "NE" << 0;
        // F, N, 3 and 1 give the square from 74° W to 72° W and 41° N to 42° N; its centre 73 W,
        // 41.5 N is shown without a sign, the west box carrying it.
        QTest::newRow("square in the west") << '.' << "FN31"
                                            << "FN31"
                                            << "41.500"
                                            << "73.000"
                                            << "NW" << 0;
        // A cell south of the equator and east of Greenwich moves both boxes off the window's N
        // and W defaults.
        QTest::newRow("south and east") << '.' << "RE78IR"
                                        << "RE78IR"
                                        << "41.271"
                                        << "174.708"
                                        << "SE" << 0;
        // The two extra digits split the sub-square into tenths: 4 tenths of 5' east and 7 tenths
        // of 2.5' north, plus half a tenth, give 2.204 and 48.865.
        QTest::newRow("extended square") << '.' << "JN18cu47"
                                         << "JN18CU47"
                                         << "48.865"
                                         << "2.204"
                                         << "NE" << 0;
        // The same place as the first row, written with the comma the entry was built with.
        QTest::newRow("comma separator") << ',' << "jn18cu"
                                         << "JN18CU"
                                         << "48,854"
                                         << "2,208"
                                         << "NE" << 0;
        // The boxes keep the hemispheres of the last cell named.
        QTest::newRow("incomplete: no place") << '.' << "JN18C"
                                              << "JN18C"
                                              << ""
                                              << ""
                                              << "NE" << 0;
        // The digit is dropped without a beep, unlike a letter in the coordinate fields, and with
        // no cell named the boxes keep N and W.
        QTest::newRow("digit in the field pair refused") << '.' << "J1"
                                                         << "J"
                                                         << ""
                                                         << ""
                                                         << "NW" << 0;
        // The first two letters only run from A to R, so S leaves the field empty.
        QTest::newRow("letter beyond R refused") << '.' << "S"
                                                 << ""
                                                 << ""
                                                 << ""
                                                 << "NW" << 0;
        // Eight characters at most: the ninth key is dropped and the place of the eight stays.
        QTest::newRow("ninth character refused") << '.' << "JN18CU47X"
                                                 << "JN18CU47"
                                                 << "48.865"
                                                 << "2.204"
                                                 << "NE" << 0;
    }
    void aTypedLocatorFillsTheCoordinates() {
        QFETCH(char, separator);
        QFETCH(QString, typed);
        QFETCH(QString, locator);
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QString, hemispheres);
        QFETCH(int, beeps);
        EntryWindow w(separator);
        // Spies made before typing, so they count only the signals the typed keys cause.
        QSignalSpy locatorEdits(w.entry, &StationEntry::locatorEdited);
        QSignalSpy coordinateEdits(w.entry, &StationEntry::coordinatesEdited);
        EntryWindow::type(w.locator, typed);
        QCOMPARE(w.locator->text(), locator);
        QCOMPARE(w.latitude->text(), latitude);
        QCOMPARE(w.longitude->text(), longitude);
        QCOMPARE(w.hemispheres(), hemispheres);
        QCOMPARE(recorder.beeps, beeps);
        QVERIFY(locatorEdits.count() >= 1);
        // The coordinates written in answer to the locator raise no coordinatesEdited; only the
        // locator signal fires, at least once.
        QCOMPARE(coordinateEdits.count(), 0);
    }

    void typedCoordinatesGiveTheLocator_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("latitudeTyped");
        QTest::addColumn<QString>("longitudeTyped");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("locator");
        QTest::addColumn<int>("beeps");
        // The boxes stay N and W.
        QTest::newRow("north and west") << '.' << "41.5"
                                        << "73"
                                        << "41.5"
                                        << "73"
                                        << "FN31MM" << 0;
        // Under the point separator a typed comma is stored as a point, and the locator still
        // comes out.
        QTest::newRow("comma becomes the point") << '.' << "41,5"
                                                 << "73"
                                                 << "41.5"
                                                 << "73"
                                                 << "FN31MM" << 0;
        // The reverse: under the comma separator a typed point is shown as a comma.
        QTest::newRow("point becomes the comma") << ',' << "41.5"
                                                 << "73,0"
                                                 << "41,5"
                                                 << "73,0"
                                                 << "FN31MM" << 0;
        // The letter is dropped with one beep and the digits around it close up into 41.5.
        QTest::newRow("letter beeps away") << '.' << "4x1.5"
                                           << "73"
                                           << "41.5"
                                           << "73"
                                           << "FN31MM" << 1;
        // A latitude past 90 is kept as typed, but no locator can be made from it, so the field is
        // emptied.
        QTest::newRow("latitude out of range: no locator") << '.' << "95"
                                                           << "73"
                                                           << "95"
                                                           << "73"
                                                           << "" << 0;
        // Both coordinates are needed; with the longitude empty the locator is cleared.
        QTest::newRow("no longitude: no locator") << '.' << "41.5"
                                                  << ""
                                                  << "41.5"
                                                  << ""
                                                  << "" << 0;
    }
    void typedCoordinatesGiveTheLocator() {
        QFETCH(char, separator);
        QFETCH(QString, latitudeTyped);
        QFETCH(QString, longitudeTyped);
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QString, locator);
        QFETCH(int, beeps);
        EntryWindow w(separator);
        // A locator set by code before typing, so the rows expecting an empty locator prove the
        // typing clears it; setLocator itself fills no coordinates.
        w.entry->setLocator(QStringLiteral("JN18CU"));
        QSignalSpy coordinateEdits(w.entry, &StationEntry::coordinatesEdited);
        EntryWindow::type(w.latitude, latitudeTyped);
        // Latitude first, longitude second, so the locator checked below comes from both typed
        // values.
        EntryWindow::type(w.longitude, longitudeTyped);
        QCOMPARE(w.latitude->text(), latitude);
        QCOMPARE(w.longitude->text(), longitude);
        QCOMPARE(w.locator->text(), locator);
        // Typing numbers never changes the boxes; the sign stays with them.
        QCOMPARE(w.hemispheres(), QStringLiteral("NW"));
        QCOMPARE(recorder.beeps, beeps);
        QVERIFY(coordinateEdits.count() >= 1);
    }

    void aHemisphereClickRecomputesTheLocator_data() {
        QTest::addColumn<QString>("clicks"); // the boxes clicked in turn
        QTest::addColumn<QString>("hemispheres");
        QTest::addColumn<QString>("locator");
        QTest::newRow("south") << "S"
                               << "SE"
                               << "JE11CD";
        // Clicking a ticked box leaves it ticked, so the pair is never broken.
        QTest::newRow("south twice stays south") << "SS"
                                                 << "SE"
                                                 << "JE11CD";
        QTest::newRow("south then north") << "SN"
                                          << "NE"
                                          << "JN18CU";
        // East was already ticked, so the locator is unchanged, yet the click still counts as an
        // edit.
        QTest::newRow("the ticked box again") << "E"
                                              << "NE"
                                              << "JN18CU";
        // Only the longitude's sign changes: 2.208 W lies in IN88, next to JN18 across Greenwich.
        QTest::newRow("west") << "W"
                              << "NW"
                              << "IN88VU";
        // Clicked west then south; both signs flip, and the latitude maps as 41.146 above the
        // south pole.
        QTest::newRow("south and west") << "WS"
                                        << "SW"
                                        << "IE81VD";
    }
    void aHemisphereClickRecomputesTheLocator() {
        QFETCH(QString, clicks);
        QFETCH(QString, hemispheres);
        QFETCH(QString, locator);
        EntryWindow w('.');
        // Typed, not set, so the coordinates are filled and the clicks have numbers to turn into a
        // locator.
        EntryWindow::type(w.locator, QStringLiteral("JN18CU"));
        QSignalSpy coordinateEdits(w.entry, &StationEntry::coordinatesEdited);
        for (const QChar letter : clicks)
            w.box(letter)->click();
        QCOMPARE(w.hemispheres(), hemispheres);
        QCOMPARE(w.locator->text(), locator);
        // The number keeps its size whatever the hemisphere; only the boxes hold the sign.
        QCOMPARE(w.latitude->text(), QStringLiteral("48.854"));
        // Exactly one coordinatesEdited per click, even for a click on an already ticked box, so
        // "SS" gives 2.
        QCOMPARE(coordinateEdits.count(), clicks.size());
    }

    void theAltitudeKeepsToItsRange_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("metres");
        QTest::addColumn<int>("beeps");
        QTest::newRow("within range") << "8000"
                                      << "8000" << 8000.0 << 0;
        // 8000 is the top of the range; 9000 empties the field without a beep, and the altitude
        // reads 0.
        QTest::newRow("above 8000 empties") << "9000"
                                            << "" << 0.0 << 0;
        // A lone minus stays in the field as the start of a negative number but reads as 0 metres.
        QTest::newRow("minus alone is 0") << "-"
                                          << "-" << 0.0 << 0;
        // The altitude always stores a point, whatever the separator, here '.'.
        QTest::newRow("comma decimal") << "12,5"
                                       << "12.5" << 12.5 << 0;
        QTest::newRow("letter beeps away") << "1x2"
                                           << "12" << 12.0 << 1;
    }
    void theAltitudeKeepsToItsRange() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, metres);
        QFETCH(int, beeps);
        EntryWindow w('.');
        QSignalSpy altitudeEdits(w.entry, &StationEntry::altitudeEdited);
        EntryWindow::type(w.altitude, typed);
        QCOMPARE(w.altitude->text(), shown);
        // Cast so QCOMPARE compares two doubles.
        QCOMPARE(static_cast<double>(w.entry->altitudeM()), metres);
        QCOMPARE(recorder.beeps, beeps);
        QVERIFY(altitudeEdits.count() >= 1);
        // Typing an altitude never fills the locator.
        QCOMPARE(w.locator->text(), QString());
    }

    void fieldsFilledByCodeSkipTheRules() {
        EntryWindow w('.');
        QSignalSpy locatorEdits(w.entry, &StationEntry::locatorEdited);
        QSignalSpy coordinateEdits(w.entry, &StationEntry::coordinatesEdited);
        QSignalSpy altitudeEdits(w.entry, &StationEntry::altitudeEdited);
        // Lower case is raised, but no coordinates follow, unlike a typed locator.
        w.entry->setLocator(QStringLiteral("jn18du"));
        QCOMPARE(w.entry->locator(), QStringLiteral("JN18DU"));
        QCOMPARE(w.latitude->text(), QString());
        // A box ticked by code unticks its partner.
        w.entry->setNorth(false);
        w.entry->setWest(false);
        QCOMPARE(w.hemispheres(), QStringLiteral("SE"));
        w.entry->setAltitude(QStringLiteral("35"));
        QCOMPARE(static_cast<double>(w.entry->altitudeM()), 35.0);
        // Coordinates placed by code give their locator.
        w.entry->placeAt(QStringLiteral("35.88"), true, QStringLiteral("14.42"), false);
        QCOMPARE(w.hemispheres(), QStringLiteral("NE"));
        // 35.88 N and 14.42 E fall in JM75, and their fractions pick sub-square FV.
        QCOMPARE(w.entry->locator(), QStringLiteral("JM75FV"));
        QCOMPARE(recorder.beeps, 0);
        // None of the setters, placeAt included, raises an edit signal.
        QCOMPARE(locatorEdits.count() + coordinateEdits.count() + altitudeEdits.count(), 0);
    }
};

QTEST_MAIN(TestStationEntry)
#include "test_station_entry.moc"
