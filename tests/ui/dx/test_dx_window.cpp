// The DX window: a DX entered by locator, coordinates or DXCC entity, the listing of the
// minutes both stations see the satellite, its messages, and what it keeps in Orvantis.ini.

#include "../../engine/engine_fixtures.h"
#include "../ui_test_support.h"
#include "ui/dx/DxHost.h"
#include "ui/dx/DxWindow.h"
#include "ui/dx/DxWindowNames.h"

#include "data/configuration.h"
#include "engine/pass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <vector>

using namespace orv;
using namespace orv::ui;
using orv::test::Recorder;

namespace {

using orv::test::iss2018;
using orv::test::paris;

// The DX settings of a configuration file.
data::Configuration dxAt(const char* locator, const char* latitude, const char* longitude) {
    // Only the three DX fields are filled; everything else keeps Configuration's defaults, so each
    // test names just the place it needs.
    data::Configuration config;
    config.qraLocatorDx = locator;
    config.latitudeDxText = latitude;
    config.longitudeDxText = longitude;
    return config;
}

// Plays the main window's part through DxHost: it answers with one satellite, its element set and
// a single pass, and counts the callbacks the window makes so tests can check them.
class FakeHost : public DxHost {
public:
    // The model given here reaches both the pass search and orbitModel(), so a window asking the
    // host for its model gets the one the pass was computed with.
    explicit FakeHost(OrbitModel orbitModel = OrbitModel::BuiltIn) : model(orbitModel) {
        const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0);
        // The station at the centre of JN18CU, where a DX typed as JN18CU stands too.
        Station station = paris();
        // Worked numbers: JN18CU's south-west corner is 48°50' N (40 + 8 + 20 × 2.5') and 2°10' E
        // (0 + 2 + 2 × 5'); adding half a sub-square, 1/48° north and 1/24° east, gives 48.854167
        // and 2.208333.
        station.latitudeDeg = 48 + 20.0L / 24 + 1.0L / 48;
        // Longitude is counted positive westward here, so the east longitude is negated.
        station.longitudeWestDeg = -(2 + 2.0L / 12 + 1.0L / 24);
        // The tests assert hasPass() before relying on this result, since the search may find
        // none.
        pass = searchPass(elements, station, start, start, 5, model);
    }
    QString selectedSatelliteName() const override { return name; }
    const ElementSet* selectedElements() const override { return &elements; }
    const PassInfo* selectedPass() const override { return &pass; }
    OrbitModel orbitModel() const override { return model; }
    bool utcShown() const override { return utc; }
    // Local time is one hour ahead of UTC for every window built on this host.
    long double utcOffsetHours() const override { return 1; }
    bool highlightOn() const override { return highlight; }
    bool synchroOn() const override { return synchro; }
    int listingTopRow() const override { return topRow; }
    std::optional<DateTime> currentMinuteUtc() const override { return currentMinute; }
    bool mainOrMapActive() const override { return true; }
    // The three counters let tests check that the window reported being hidden, asked for the
    // map's focus or asked for the converter.
    void dxWindowHidden() override { ++hidden; }
    void focusMap() override { ++mapFocused; }
    void showConverter() override { ++converter; }

    OrbitModel model;
    QString name = QStringLiteral("ISS (ZARYA)");
    ElementSet elements = iss2018();
    PassInfo pass;
    bool utc = false;
    bool highlight = true;
    // Synchronisation starts off and highlighting on; tests change these fields between steps.
    bool synchro = false;
    int topRow = 0;
    // Empty until a test sets it, so a step has no current minute to highlight.
    std::optional<DateTime> currentMinute;
    int hidden = 0, mapFocused = 0, converter = 0;
};

} // namespace

class TestDxWindow : public QObject {
    Q_OBJECT

    Recorder recorder;

    // Looks up a typed child by object name and aborts the run with qFatal when it is missing.
    template <class T> static T* child(DxWindow& w, const char* name) {
        auto* found = w.findChild<T*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }
    // Selecting all first makes the keys replace the field's text rather than append to it.
    static void type(DxWindow& w, const char* name, const QString& keys) {
        auto* edit = child<QLineEdit>(w, name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, keys);
    }
    // Reads every row of the listing widget as text, top to bottom.
    static QStringList listing(DxWindow& w) {
        QStringList lines;
        auto* list = child<QListWidget>(w, dxWindowNames::listing);
        for (int row = 0; row < list->count(); ++row)
            lines << list->item(row)->text();
        return lines;
    }

private slots:
    // Qt Test runs init before each test function, clearing the beeps and messages left by the
    // previous case.
    void init() {
        recorder.beeps = 0;
        recorder.messages.clear();
    }

    void theSharedMinutesComeFromTheMainWindowsOrbitModel() {
        // The same DX beside a main window of each model: each listing is its own model's pass.
        std::vector<QStringList> listings;
        // The same DX is placed beside a host of each model and the resulting listings are kept
        // for comparison.
        for (const OrbitModel model : {OrbitModel::BuiltIn, OrbitModel::Sgp4}) {
            FakeHost host(model);
            QVERIFY(host.pass.hasPass());
            DxWindow window(host);
            window.loadSettings(dxAt("JN18CU", "N48.85417", "E2.208333"), 1);
            window.show();
            QTest::mouseClick(child<QPushButton>(window, dxWindowNames::okButton), Qt::LeftButton);
            // The station's own place hears the whole pass.
            const QStringList lines = listing(window);
            // One listing row per pass point: the DX stands at the station's own place, so every
            // minute of the pass is shared.
            QCOMPARE(static_cast<std::size_t>(lines.size()), host.pass.points().size());
            // The reference row is built with the same false flag and offset 1 the host reports;
            // only the first 22 characters are compared.
            QCOMPARE(lines.front().left(22),
                     QString::fromLatin1(
                         FormatCovisibilityRow(host.pass.aosUtc, host.pass.points().front(), false, 1))
                         .left(22));
            listings.push_back(lines);
        }
        // Different rows under the two models show the window used the host's model rather than a
        // fixed one.
        QVERIFY(listings[0] != listings[1]);
    }

    void aLocatorTypedListsTheSharedMinutesAndSurvivesARestart() {
        FakeHost host;
        QVERIFY(host.pass.hasPass());
        // Six spaces and empty coordinates give a DX with no place.
        const data::Configuration config = dxAt("      ", "", "");
        auto window = std::make_unique<DxWindow>(host);
        window->loadSettings(config, 1);
        window->show();
        QCOMPARE(window->windowTitle(), QStringLiteral("DX via ISS (ZARYA)"));
        QCOMPARE(listing(*window),
                 QStringList{QStringLiteral("Enter Locator or Latitude/Longitude, please")});
        // Showing without a place prompts in the listing and beeps once.
        QCOMPARE(recorder.beeps, 1);

        // A locator of the wrong shape loses its bad character; six good ones place the DX.
        type(*window, dxWindowNames::locatorField, QStringLiteral("s"));
        // "s" cannot start a locator (Maidenhead fields run from A to R), so the field stays
        // empty.
        QCOMPARE(child<QLineEdit>(*window, dxWindowNames::locatorField)->text(), QString());
        // Lower-case letters are shown upper-case, and six valid characters fill latitude and
        // longitude from the square's centre, rounded to three decimals.
        type(*window, dxWindowNames::locatorField, QStringLiteral("jn18cu"));
        QCOMPARE(child<QLineEdit>(*window, dxWindowNames::locatorField)->text(), QStringLiteral("JN18CU"));
        QCOMPARE(child<QLineEdit>(*window, dxWindowNames::latitudeField)->text(), QStringLiteral("48.854"));
        QCOMPARE(child<QLineEdit>(*window, dxWindowNames::longitudeField)->text(), QStringLiteral("2.208"));
        QVERIFY(child<QCheckBox>(*window, dxWindowNames::eastBox)->isChecked());
        QVERIFY(!child<QCheckBox>(*window, dxWindowNames::westBox)->isChecked());
        QTest::mouseClick(child<QPushButton>(*window, dxWindowNames::okButton), Qt::LeftButton);

        // The station's own place hears the whole pass, minute by minute in local time.
        const QStringList lines = listing(*window);
        QCOMPARE(static_cast<std::size_t>(lines.size()), host.pass.points().size());
        // Date, local time and elevation (the range may differ by the last digit of the place).
        QCOMPARE(
            lines.front().left(22),
            QString::fromLatin1(FormatCovisibilityRow(host.pass.aosUtc, host.pass.points().front(), false, 1))
                .left(22));
        QCOMPARE(child<QLabel>(*window, dxWindowNames::listingHeader)->text(),
                 QStringLiteral(" DATE & LOCAL TIME  EL   AZ   RANGE  SQU"));
        // The first shared minute is the pass's first minute, so the offset is 0.
        QCOMPARE(window->covisibility().firstMinute(), 0);

        // Through the configuration file's lines into a new window.
        data::Configuration saved = config;
        window->storeSettings(saved);
        // Destroying the first window before reading back makes the second window depend only on
        // what was stored.
        window.reset();
        data::Configuration reread = config;
        // The lines are read into a copy of the blank configuration, so the locator found
        // afterwards can only have come from the written lines.
        data::applyConfigurationLines(reread, data::configurationLines(saved, 0), data::ReadEnvironment{});
        QCOMPARE(reread.qraLocatorDx, std::string("JN18CU"));
        DxWindow again(host);
        again.loadSettings(reread, 1);
        again.show();
        QCOMPARE(child<QLineEdit>(again, dxWindowNames::locatorField)->text(), QStringLiteral("JN18CU"));
        QCOMPARE(child<QLineEdit>(again, dxWindowNames::latitudeField)->text(), QStringLiteral("48.854"));
        QCOMPARE(static_cast<std::size_t>(listing(again).size()), host.pass.points().size());
    }

    void aDxThatNeverSharesThePassGetsTheMessage() {
        FakeHost host;
        DxWindow window(host);
        // RE78IR lies near 41.3° S, 174.7° E, on the far side of the Earth from the station, so no
        // minute of the pass is shared.
        window.loadSettings(dxAt("RE78IR", "S41.3", "E174.7"), 1);
        window.show();
        QCOMPARE(listing(window), QStringList{QStringLiteral("  This DX can't be heard during this pass!")});
        QCOMPARE(recorder.beeps, 1);
        // A first minute of -1 marks that no minute is shared.
        QCOMPARE(window.covisibility().firstMinute(), -1);
        // "+" and "-" have nothing to step to.
        QTest::mouseClick(child<QToolButton>(window, dxWindowNames::nextButton), Qt::LeftButton);
        QTest::mouseClick(child<QToolButton>(window, dxWindowNames::previousButton), Qt::LeftButton);
        // Each step button adds a beep to the one given on showing: 1 + 2 = 3.
        QCOMPARE(recorder.beeps, 3);
    }

    void okRefusesAMissingAltitudeOrPlace() {
        FakeHost host;
        DxWindow window(host);
        window.loadSettings(dxAt("JN18CU", "N48.85417", "E2.208333"), 1);
        window.show();
        type(window, dxWindowNames::altitudeField, QStringLiteral("9000"));
        // The altitude field ends empty after these keys, which leaves OK without an altitude.
        QCOMPARE(child<QLineEdit>(window, dxWindowNames::altitudeField)->text(), QString());
        QTest::mouseClick(child<QPushButton>(window, dxWindowNames::okButton), Qt::LeftButton);
        // OK with no altitude names the missing field in a message instead of building a listing.
        QCOMPARE(recorder.messages, QStringList{QStringLiteral("Enter altitude, please")});

        type(window, dxWindowNames::altitudeField, QStringLiteral("120"));
        child<QLineEdit>(window, dxWindowNames::locatorField)->setFocus();
        QTest::keyClick(child<QLineEdit>(window, dxWindowNames::locatorField), Qt::Key_End);
        // Six backspaces from the end empty the six-character locator, which clears the derived
        // coordinates too.
        for (int k = 0; k < 6; ++k)
            QTest::keyClick(child<QLineEdit>(window, dxWindowNames::locatorField), Qt::Key_Backspace);
        QCOMPARE(child<QLineEdit>(window, dxWindowNames::latitudeField)->text(), QString());
        QTest::mouseClick(child<QPushButton>(window, dxWindowNames::okButton), Qt::LeftButton);
        QCOMPARE(recorder.messages.last(), QStringLiteral("Enter Locator or Latitude/Longitude, please"));

        // Coordinates typed by hand give their locator; out of range they clear it.
        type(window, dxWindowNames::latitudeField, QStringLiteral("48.854"));
        type(window, dxWindowNames::longitudeField, QStringLiteral("2.208"));
        // Ticking East completes the place: 48.854 N, 2.208 E falls back in JN18CU, and the
        // location text carries the hemisphere letter.
        QTest::mouseClick(child<QCheckBox>(window, dxWindowNames::eastBox), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(window, dxWindowNames::locatorField)->text(), QStringLiteral("JN18CU"));
        QCOMPARE(window.location().dxLonText, std::string("E2.208"));
        // A latitude of 95 is beyond 90°, so no locator can be derived and the field is cleared.
        type(window, dxWindowNames::latitudeField, QStringLiteral("95"));
        QCOMPARE(child<QLineEdit>(window, dxWindowNames::locatorField)->text(), QString());
    }

    void aHugeStoredRectangleOpensOnTheScreenAndIsWrittenBackAsRead() {
        FakeHost host;
        data::Configuration config;
        // A rectangle far outside the screen and larger than it.
        config.displayDx = {-50000, 70000, 30000, 30000};
        DxWindow window(host);
        window.loadSettings(config, 1);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The window opens moved and sized into the screen's available area.
        QVERIFY(screen.contains(window.geometry()));
        data::Configuration back;
        window.storeSettings(back);
        // storeSettings writes back the rectangle exactly as it was loaded, not the fitted
        // geometry.
        QCOMPARE(back.displayDx, config.displayDx);
    }

    void aDxccChoiceParsesItsPlaceWithAnySeparator() {
        FakeHost host;
        DxWindow window(host);
        window.loadSettings(data::Configuration{}, 1);
        window.show();
        auto* list = child<QComboBox>(window, dxWindowNames::dxccPicker);
        // With the TAB separator the pop-up shows the fields in columns, 15 rows at a time.
        const int maltaTab = list->findText(QStringLiteral("9H\tMalta (Eu)\t35.88N\t14.42E\tUTC+1"));
        QVERIFY(maltaTab >= 0);
        QCOMPARE(orv::test::popupColumns(*list, maltaTab),
                 (QStringList{"9H", "Malta (Eu)", "35.88N", "14.42E", "UTC+1"}));
        // The failure message prints the measured row count.
        QVERIFY2(orv::test::popupRowsShown(*list) <= 15.5,
                 qPrintable(QString::number(orv::test::popupRowsShown(*list))));
        QTest::mouseClick(child<QToolButton>(window, dxWindowNames::slashSeparatorButton), Qt::LeftButton);
        // After switching to "/" the picker holds 346 entries, each joined with slashes.
        QCOMPARE(list->count(), 346);
        const int malta = list->findText(QStringLiteral("9H/Malta (Eu)/35.88N/14.42E/UTC+1"));
        QVERIFY(malta >= 0);
        list->setCurrentIndex(malta);
        // setCurrentIndex does not emit activated, which Qt sends only on a user's choice;
        // emitting it by hand runs the window's choice handling.
        emit list->activated(malta);
        QCOMPARE(child<QLineEdit>(window, dxWindowNames::latitudeField)->text(), QStringLiteral("35.88"));
        QCOMPARE(child<QLineEdit>(window, dxWindowNames::longitudeField)->text(), QStringLiteral("14.42"));
        QVERIFY(child<QCheckBox>(window, dxWindowNames::eastBox)->isChecked());
        // Worked: longitude 14.42 + 180 = 194.42 gives J (9 × 20), 7 (14.42 / 2) and F (0.42° / 5'
        // ≈ 5.0); latitude 35.88 + 90 = 125.88 gives M (12 × 10), 5 and V (0.88° / 2.5' ≈ 21.1),
        // hence JM75FV.
        QCOMPARE(child<QLineEdit>(window, dxWindowNames::locatorField)->text(), QStringLiteral("JM75FV"));
        QCOMPARE(window.location().lastDxccEntry, std::string("9H/Malta (Eu)/35.88N/14.42E/UTC+1"));
        QCOMPARE(list->currentIndex(), malta);
        QVERIFY(!listing(window).isEmpty());

        // Another separator keeps the choice; the file keeps it too.
        QTest::mouseClick(child<QToolButton>(window, dxWindowNames::equalsSeparatorButton), Qt::LeftButton);
        // Changing the separator redraws the chosen entry with "=" and keeps it selected;
        // storeSettings then saves both the separator and the entry.
        QCOMPARE(list->currentText(), QStringLiteral("9H=Malta (Eu)=35.88N=14.42E=UTC+1"));
        data::Configuration saved;
        window.storeSettings(saved);
        QCOMPARE(saved.sepDxcc, std::string("="));
        QCOMPARE(saved.lastDxcc, std::string("9H=Malta (Eu)=35.88N=14.42E=UTC+1"));
    }

    void aHemisphereClickOrAnIncompleteLocatorLeavesTheDxccEntity() {
        FakeHost host;
        DxWindow window(host);
        window.loadSettings(data::Configuration{}, 1);
        window.show();
        auto* list = child<QComboBox>(window, dxWindowNames::dxccPicker);
        const int malta = list->findText(QStringLiteral("9H\tMalta (Eu)\t35.88N\t14.42E\tUTC+1"));
        QVERIFY(malta >= 0);
        list->setCurrentIndex(malta);
        emit list->activated(malta);
        QVERIFY(!window.location().lastDxccEntry.empty());

        // The ticked box clicked again keeps the place but not the entity.
        child<QCheckBox>(window, dxWindowNames::northBox)->click();
        QVERIFY(child<QCheckBox>(window, dxWindowNames::northBox)->isChecked());
        QCOMPARE(window.location().dxLocatorText, std::string("JM75FV"));
        QCOMPARE(window.location().dxLatText, std::string("N35.88"));
        QVERIFY(window.location().lastDxccEntry.empty());
        QCOMPARE(list->currentIndex(), -1);

        // A locator that names no cell leaves the DX without a place.
        auto* locator = child<QLineEdit>(window, dxWindowNames::locatorField);
        locator->setFocus();
        QTest::keyClick(locator, Qt::Key_End);
        // A five-character locator names no cell, so the coordinates and the stored locator text
        // are cleared and the prompt returns.
        QTest::keyClick(locator, Qt::Key_Backspace);
        QCOMPARE(locator->text(), QStringLiteral("JM75F"));
        QCOMPARE(child<QLineEdit>(window, dxWindowNames::latitudeField)->text(), QString());
        QVERIFY(window.location().dxLocatorText.empty());
        QVERIFY(window.location().dxLatText.empty());
        QCOMPARE(listing(window), QStringList{QStringLiteral("Enter Locator or Latitude/Longitude, please")});
        QTest::mouseClick(child<QPushButton>(window, dxWindowNames::okButton), Qt::LeftButton);
        // OK with no place repeats the prompt as a message.
        QCOMPARE(recorder.messages.last(), QStringLiteral("Enter Locator or Latitude/Longitude, please"));
    }

    void listingClicksAndTheClockHighlight() {
        FakeHost host;
        DxWindow window(host);
        window.loadSettings(dxAt("JN18CU", "N48.85417", "E2.208333"), 1);
        window.show();
        auto* list = child<QListWidget>(window, dxWindowNames::listing);
        QVERIFY(list->count() >= 3);
        QCOMPARE(window.clickedPassRow(), -1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        // A row clicked in the DX listing maps to a pass row by adding the first shared minute.
        QCOMPARE(window.clickedPassRow(), 2 + window.covisibility().firstMinute());
        // Taking the click consumes it, so it reads -1 afterwards.
        window.takeClickedPassRow();
        QCOMPARE(window.clickedPassRow(), -1);

        // The main listing's current minute is highlighted here too.
        host.currentMinute = window.covisibility().covisStartUtc().plusDays(1.0L / 1440);
        // secondStep is called directly here to run the one-second step at a chosen moment.
        window.secondStep();
        QCOMPARE(window.highlightRow(), 1);
        QVERIFY(list->item(1)->isSelected());
        host.highlight = false;
        // The host's highlight setting is read at each step, so turning it off deselects the row.
        window.secondStep();
        QVERIFY(!list->item(1)->isSelected());
        // A minute far outside the shared span leaves no row to highlight.
        host.currentMinute = DateTime::fromCivil(2030, 1, 21, 0, 0);
        window.secondStep();
        QCOMPARE(window.highlightRow(), -1);

        // A moved place (the map) or another satellite restarts the window; hiding tells the host.
        window.placeFromMap(-33.9L, -18.4L);
        child<QPushButton>(window, dxWindowNames::closeButton)->setFocus();
        // The step after the map placement asks the host once to focus the map.
        window.secondStep();
        QCOMPARE(host.mapFocused, 1);
        QCOMPARE(child<QLineEdit>(window, dxWindowNames::locatorField)->text(), QStringLiteral("JF96EC"));
        window.hide();
        // Hiding reports to the host through dxWindowHidden.
        QCOMPARE(host.hidden, 1);
    }
};

QTEST_MAIN(TestDxWindow)
#include "test_dx_window.moc"
