// The settings panel on its own, offscreen: the station and coordinates it reads from its
// fields and hemisphere boxes, its part of the configuration record through a load and a
// store, and the Group menu it keeps in step when a group's element file field is emptied.

#include "ui/main/SettingsPanel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>

using orv::Station;
using orv::ui::SettingsPanel;
namespace data = orv::data;

namespace {

// A decimal number as the user types it, with the system's separator.
QString typed(const char* text) {
    // Replaces every '.' with the panel's decimal separator, so a row reads the way a user would
    // type it; with a comma as separator, "45.5" becomes "45,5".
    return QString::fromLatin1(text).replace(QLatin1Char('.'),
                                             QLatin1Char(SettingsPanel::decimalSeparator()));
}

} // namespace

class TestSettingsPanel : public QObject {
    Q_OBJECT

private slots:
    // Qt runs this before each test function, so each one gets empty menu maps and a new panel.
    // Assigning window_ destroys the previous window, and Qt's parent ownership takes the previous
    // panel with it.
    void init();
    void stationFromTheFields_data();
    void stationFromTheFields();
    void settingsSurviveALoadAndAStore();
    void anEmptiedElementFileTurnsItsGroupOff();

private:
    // Finds a control of the panel by its object name; a missing name stops the whole run with
    // qFatal instead of handing back a null pointer.
    template <class T> T* control(const char* name) const {
        T* found = panel_->findChild<T*>(QLatin1String(name));
        if (!found) qFatal("no control named %s", name);
        return found;
    }
    data::Configuration sampleConfiguration() const;

    QTemporaryDir folder_;
    data::Configuration config_;
    data::SatInfoFile radioFile_;
    data::SatInfoFile notesFile_;
    orv::Clock clock_;
    // Holds the last value each group's menu item was given through the host, keyed by group
    // number. operator[] on a group that was never reported yields false, so a false read passes
    // whether or not the callback ran.
    std::map<int, bool> menuEnabled_;
    std::map<int, bool> menuChecked_;
    std::unique_ptr<QWidget> window_;
    SettingsPanel* panel_ = nullptr;
};

void TestSettingsPanel::init() {
    QVERIFY(folder_.isValid());
    menuEnabled_.clear();
    menuChecked_.clear();
    SettingsPanel::Host host;
    host.renames = &config_.renames;
    host.radioFile = &radioFile_;
    host.notesFile = &notesFile_;
    host.programDirectory = folder_.path();
    host.clock = &clock_;
    // These are fixed answers for the host's queries. The callbacks below them do nothing, so only
    // the two menu hooks leave a trace the tests can read.
    host.checkChecksums = [] { return true; };
    host.configurationFormatVersion = [] { return 3; };
    host.startupComplete = [] { return true; };
    host.groupCaptionShown = [](int, const QString&) {};
    host.enableGroupMenu = [this](int group, bool enabled) { menuEnabled_[group] = enabled; };
    host.checkGroupMenu = [this](int group, bool checked) { menuChecked_[group] = checked; };
    host.activeCaptionChanged = [] {};
    host.showPanel = [] {};
    host.elementFileRead = [](const QString&, const std::optional<data::ElementAge>&) {};
    host.renameSatellite = [](const orv::ui::RenameProposal&) {};
    host.stationAccepted = [](const Station&) {};
    window_ = std::make_unique<QWidget>();
    // The panel takes the host by move and window_ as its parent, so panel_ does not own it.
    panel_ = new SettingsPanel(std::move(host), window_.get());
}

// Longitudes count positive to the west and latitudes positive to the north: a south box turns
// "33.75" into -33.75, and an east box turns "18.5" into -18.5. A row with an empty latitude or
// altitude expects no station, and its zero degrees are never compared.
void TestSettingsPanel::stationFromTheFields_data() {
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<bool>("south");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<bool>("east");
    QTest::addColumn<QString>("altitude");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("latitudeDeg");
    QTest::addColumn<double>("longitudeWestDeg");

    QTest::newRow("north and west") << typed("45.5") << false << typed("1.25") << false << "120" << true
                                    << 45.5 << 1.25;
    QTest::newRow("south and east") << typed("33.75") << true << typed("18.5") << true << "0" << true
                                    << -33.75 << -18.5;
    QTest::newRow("no latitude") << "" << false << typed("1.25") << false << "120" << false << 0.0 << 0.0;
    QTest::newRow("no altitude") << typed("45.5") << false << typed("1.25") << false << "" << false << 0.0
                                 << 0.0;
}

void TestSettingsPanel::stationFromTheFields() {
    QFETCH(QString, latitude);
    QFETCH(bool, south);
    QFETCH(QString, longitude);
    QFETCH(bool, east);
    QFETCH(QString, altitude);
    QFETCH(bool, read);
    QFETCH(double, latitudeDeg);
    QFETCH(double, longitudeWestDeg);

    control<QLineEdit>("EditLattitude")->setText(latitude);
    control<QLineEdit>("EditLongitude")->setText(longitude);
    control<QLineEdit>("EditAltitude")->setText(altitude);
    // Every row uses an offset of 2, hence the fixed 2.0 compared below.
    control<QLineEdit>("EditLocalUTC")->setText(QStringLiteral("2"));
    // Only one box of each pair is checked; the comparisons that follow prove the panel unchecks
    // its partner.
    control<QCheckBox>(south ? "CheckBox_lattitude_Sud" : "CheckBox_lattitude_Nord")->setChecked(true);
    control<QCheckBox>(east ? "CheckBox_longitude_Est" : "CheckBox_longitude_Ouest")->setChecked(true);
    // The boxes of a pair exclude each other.
    QCOMPARE(control<QCheckBox>("CheckBox_lattitude_Nord")->isChecked(), !south);
    QCOMPARE(control<QCheckBox>("CheckBox_longitude_Ouest")->isChecked(), !east);

    const std::optional<Station> station = panel_->station();
    QCOMPARE(station.has_value(), read);
    // Rows that expect no station stop here, before anything is read through the empty optional.
    if (!read) return;
    // The cast makes QCOMPARE compare two doubles, matching the type of the data columns.
    QCOMPARE(static_cast<double>(station->latitudeDeg), latitudeDeg);
    QCOMPARE(static_cast<double>(station->longitudeWestDeg), longitudeWestDeg);
    QCOMPARE(static_cast<double>(station->utcOffsetHours), 2.0);
    const std::optional<SettingsPanel::Coordinates> place = panel_->coordinates();
    QVERIFY(place.has_value());
    QCOMPARE(static_cast<double>(place->latitudeDeg), latitudeDeg);
    QCOMPARE(static_cast<double>(place->longitudeWestDeg), longitudeWestDeg);
}

// Fills group index 2, which the tests see as group 3 in the menu callbacks and in the
// EditFichier2LignesG3 field: the record counts groups from zero, the menu from one.
data::Configuration TestSettingsPanel::sampleConfiguration() const {
    data::Configuration config;
    config.qraLocator = "JN18DU";
    config.latitudeNorth = false;
    config.latitudeText = "48.5";
    config.longitudeWest = false;
    config.longitudeText = "2.25";
    config.altitudeText = "35";
    config.localUtcText = "1";
    config.minElevation = 5;
    config.orbitModel = orv::OrbitModel::Sgp4;
    config.alarm = true;
    config.alarmLength = 20;
    config.preview = false;
    config.previewBefore = 7;
    config.trackNoStop = true;
    config.trackStop360 = true;
    data::GroupSettings& group = config.groups[2];
    group.caption = "FM birds";
    group.elementFilePath = QDir(folder_.path()).filePath(QStringLiteral("fm.txt")).toStdString();
    group.selectedCatalog[0] = "43017";
    group.selectedName[0] = "AO-91";
    return config;
}

void TestSettingsPanel::settingsSurviveALoadAndAStore() {
    const data::Configuration loaded = sampleConfiguration();
    panel_->loadSettings(loaded);
    // Loading enables the menu item of the group that has an element file path and leaves group 1,
    // which has none, off.
    QCOMPARE(menuEnabled_[3], true);
    QCOMPARE(menuEnabled_[1], false);
    QCOMPARE(static_cast<double>(panel_->utcOffsetHours()), 1.0);
    const SettingsPanel::Options options = panel_->options();
    QCOMPARE(options.minimumElevation, 5);
    QCOMPARE(options.orbitModel, orv::OrbitModel::Sgp4);
    QVERIFY(options.stopAtFullTurn);

    // Three parts of the copy are blanked first, so for those parts the comparisons below hold
    // only if storeSettings wrote the panel's values back. The other fields show that the store
    // leaves them equal to what was loaded.
    data::Configuration stored = loaded;
    stored.qraLocator.clear();
    stored.latitudeText.clear();
    stored.groups[2] = data::GroupSettings{};
    panel_->storeSettings(stored);
    QCOMPARE(stored.qraLocator, loaded.qraLocator);
    QCOMPARE(stored.latitudeNorth, loaded.latitudeNorth);
    QCOMPARE(stored.latitudeText, loaded.latitudeText);
    QCOMPARE(stored.longitudeWest, loaded.longitudeWest);
    QCOMPARE(stored.longitudeText, loaded.longitudeText);
    QCOMPARE(stored.altitudeText, loaded.altitudeText);
    QCOMPARE(stored.localUtcText, loaded.localUtcText);
    QCOMPARE(stored.minElevation, loaded.minElevation);
    QCOMPARE(stored.orbitModel, loaded.orbitModel);
    QCOMPARE(stored.alarm, loaded.alarm);
    QCOMPARE(stored.alarmLength, loaded.alarmLength);
    QCOMPARE(stored.preview, loaded.preview);
    QCOMPARE(stored.previewBefore, loaded.previewBefore);
    QCOMPARE(stored.trackNoStop, loaded.trackNoStop);
    QCOMPARE(stored.trackStop360, loaded.trackStop360);
    QCOMPARE(stored.groups[2].caption, loaded.groups[2].caption);
    QCOMPARE(stored.groups[2].elementFilePath, loaded.groups[2].elementFilePath);
    QCOMPARE(stored.groups[2].selectedName, loaded.groups[2].selectedName);
    QCOMPARE(stored.groups[2].selectedCatalog[0], loaded.groups[2].selectedCatalog[0]);
}

void TestSettingsPanel::anEmptiedElementFileTurnsItsGroupOff() {
    panel_->loadSettings(sampleConfiguration());
    // Preset to true so that the false read below proves the panel itself called checkGroupMenu.
    menuChecked_[3] = true;
    // Emptying the field is enough: no store or other step is needed to disable and uncheck the
    // menu item and to clear the group's path.
    control<QLineEdit>("EditFichier2LignesG3")->clear();
    QCOMPARE(menuEnabled_[3], false);
    QCOMPARE(menuChecked_[3], false);
    QVERIFY(panel_->groups().group(3).elementFilePath.empty());
    // The record starts with the sample's path, so an empty path after the store comes from the
    // panel.
    data::Configuration stored = sampleConfiguration();
    panel_->storeSettings(stored);
    QVERIFY(stored.groups[2].elementFilePath.empty());
    // The selection stays for a file chosen later.
    QCOMPARE(stored.groups[2].selectedName[0], std::string("AO-91"));
}

// QTEST_MAIN supplies main, which creates the application object and runs the private slots, with
// init before each one.
QTEST_MAIN(TestSettingsPanel)
#include "test_settings_panel.moc"
