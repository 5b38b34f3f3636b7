// The settings panel's construction, its station fields with their typing rules, the
// EXPLORE button, and its part of the configuration record.

#include "ui/main/SettingsPanel.h"
#include "ui/main/MainWindowHelpers.h"
#include "ui/main/SatelliteListBox.h"
#include "ui/main/SettingsPanelNames.h"

#include "engine/numeric.h"
#include "ui/common/KeyRange.h"
#include "ui/common/StationEntry.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/help/HelpWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

using namespace mainwindow;
namespace names = settingspanelnames;

namespace {

// The section on alarms, which the alarm box's help button opens.
constexpr int alarmHelpTopic = 4;

// A number of a station field, read with the system's separator as the user may have typed it.
bool readDecimal(const QString& text, long double& value) {
    // The text is trimmed and passed through VeriDec with the locale's separator before
    // parseDecimal reads it. A false result means the field holds no number, and value is then not
    // relied on.
    const char separator = SettingsPanel::decimalSeparator();
    return parseDecimal(VeriDec(latin1Bytes(text.trimmed()), separator).text, separator, value);
}

// A field the user must complete: a beep, the warning, and the focus on the field.
void refuse(QWidget* window, const QString& message, QWidget* field) {
    // The focus moves to the field after the warning is shown, so the user returns straight to the
    // field that needs a value.
    beep();
    showMessage(window, MessageKind::Warning, message);
    field->setFocus();
}

} // namespace

// Groups are numbered from 1 to satelliteGroupCount, and each one starts as SatelliteGroup(n)
// before any box is built. loadSettings later replaces a group's caption only when the stored one
// is not empty, so this default can remain.
SettingsPanel::SettingsPanel(Host host, QWidget* parent) : QWidget(parent), host_(std::move(host)) {
    setObjectName(QLatin1String(names::panel));
    for (int n = 1; n <= satelliteGroupCount; ++n)
        groups_.group(n) = SatelliteGroup(n);

    title_ = makeLabel(this, names::title);
    title_->setAlignment(Qt::AlignCenter);
    title_->setStyleSheet(QStringLiteral("background:#000080;color:white;font-weight:bold;padding:2px"));
    QGroupBox* station = buildStationBox();
    QGroupBox* misc = buildMiscBox();
    QGroupBox* groups = buildGroupsBox();

    antennaButton_ = makeButton(this, names::antenna);
    antennaButton_->setText(QStringLiteral("ANT"));
    // The antenna and server buttons stay disabled until enableServiceButton is called for their
    // service.
    antennaButton_->setEnabled(false);
    serverButton_ = makeButton(this, names::server);
    serverButton_->setText(QStringLiteral("TCP/IP"));
    serverButton_->setEnabled(false);
    exploreButton_ = makeButton(this, names::explore);
    exploreButton_->setDefault(false);
    QFont bold = exploreButton_->font();
    bold.setBold(true);
    exploreButton_->setFont(bold);

    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(station);
    leftColumn->addWidget(misc);
    leftColumn->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(leftColumn);
    // The groups column takes all spare width. The stretch under the left column keeps the station
    // and miscellaneous boxes at the top.
    columns->addWidget(groups, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(antennaButton_);
    buttons->addWidget(serverButton_);
    buttons->addStretch();
    buttons->addWidget(exploreButton_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title_);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    // This must run after the three boxes are built, because it connects widgets that the builders
    // create, such as browseButton_ and groupTabs_.
    connectControls();
}

QGroupBox* SettingsPanel::buildStationBox() {
    stationBox_ = new QGroupBox(this);
    stationBox_->setObjectName(QLatin1String(names::stationBox));
    locatorLabel_ = makeLabel(stationBox_);
    locatorField_ = makeEdit(stationBox_, names::locator);
    altitudeLabel_ = makeLabel(stationBox_);
    altitudeField_ = makeEdit(stationBox_, names::altitude);
    // The altitude starts at "0", so completeStation does not refuse an untouched altitude field.
    altitudeField_->setText(QStringLiteral("0"));
    latitudeLabel_ = makeLabel(stationBox_);
    latitudeField_ = makeEdit(stationBox_, names::latitude);
    northBox_ = makeCheckBox(stationBox_, names::north);
    southBox_ = makeCheckBox(stationBox_, names::south);
    // North and west are checked by default. coordinates() negates latitude for south and
    // longitude for east, so north and west are the positive directions.
    northBox_->setChecked(true);
    longitudeLabel_ = makeLabel(stationBox_);
    longitudeField_ = makeEdit(stationBox_, names::longitude);
    westBox_ = makeCheckBox(stationBox_, names::west);
    eastBox_ = makeCheckBox(stationBox_, names::east);
    westBox_->setChecked(true);
    utcOffsetLabel_ = makeLabel(stationBox_);
    utcOffsetField_ = makeEdit(stationBox_, names::utcOffset);
    converterButton_ = makeButton(stationBox_, names::converter);
    converterButton_->setText(QStringLiteral("?"));
    northBox_->setText(QStringLiteral("N"));
    southBox_->setText(QStringLiteral("S"));
    westBox_->setText(QStringLiteral("W"));
    eastBox_->setText(QStringLiteral("E"));
    for (QLineEdit* edit : {locatorField_, altitudeField_, latitudeField_, longitudeField_, utcOffsetField_})
        edit->setMaximumWidth(110);
    auto* grid = new QGridLayout(stationBox_);
    grid->addWidget(locatorLabel_, 0, 0);
    grid->addWidget(locatorField_, 0, 1);
    grid->addWidget(altitudeLabel_, 1, 0);
    grid->addWidget(altitudeField_, 1, 1);
    grid->addWidget(latitudeLabel_, 2, 0);
    grid->addWidget(latitudeField_, 2, 1);
    grid->addWidget(northBox_, 2, 2);
    grid->addWidget(southBox_, 2, 3);
    grid->addWidget(longitudeLabel_, 3, 0);
    grid->addWidget(longitudeField_, 3, 1);
    grid->addWidget(westBox_, 3, 2);
    grid->addWidget(eastBox_, 3, 3);
    grid->addWidget(utcOffsetLabel_, 4, 0);
    grid->addWidget(utcOffsetField_, 4, 1);
    grid->addWidget(converterButton_, 4, 3);
    // The decimal separator is read once here. The station fields keep the separator of the locale
    // that was active when the panel was built.
    stationEntry_ = new StationEntry({locatorField_, latitudeField_, northBox_, southBox_, longitudeField_,
                                      westBox_, eastBox_, altitudeField_},
                                     decimalSeparator(), this);
    return stationBox_;
}

QGroupBox* SettingsPanel::buildMiscBox() {
    miscBox_ = new QGroupBox(this);
    miscBox_->setObjectName(QLatin1String(names::miscBox));
    alarmBox_ = makeCheckBox(miscBox_, names::alarm);
    // The boxes take their limits from the settings file's rows, so a value the file accepts can be shown.
    const auto keySpin = [this](const char* name, const char* key, int initial) {
        // Minimum, maximum and value all start at initial. The box holds only that one value until
        // setKeyRange widens it.
        QSpinBox* spin = makeSpin(miscBox_, name, initial, initial, initial);
        setKeyRange(spin, key);
        return spin;
    };
    alarmSecondsSpin_ = keySpin(names::alarmSeconds, "ALARM_LENGTH", 10);
    previewBox_ = makeCheckBox(miscBox_, names::preview);
    previewBox_->setChecked(true);
    previewMinutesSpin_ = keySpin(names::previewMinutes, "PREVIEW_BEFORE", 5);
    elevationSpin_ = keySpin(names::elevation, "ELEVATION", 0);
    elevationLabel_ = makeLabel(miscBox_);
    resumeTrackingBox_ = makeCheckBox(miscBox_, names::resumeTracking);
    stopAtFullTurnBox_ = makeCheckBox(miscBox_, names::stopAtFullTurn);
    auto* help = new QToolButton(miscBox_);
    help->setObjectName(QLatin1String(names::alarmHelp));
    help->setText(QStringLiteral("?"));
    connect(help, &QToolButton::clicked, this, [] { openHelpTopic(alarmHelpTopic); });
    auto* grid = new QGridLayout(miscBox_);
    grid->addWidget(alarmBox_, 0, 0);
    grid->addWidget(alarmSecondsSpin_, 0, 1);
    grid->addWidget(help, 0, 2);
    grid->addWidget(previewBox_, 1, 0);
    grid->addWidget(previewMinutesSpin_, 1, 1);
    grid->addWidget(elevationLabel_, 2, 0);
    grid->addWidget(elevationSpin_, 2, 1);
    grid->addWidget(resumeTrackingBox_, 3, 0, 1, 2);
    grid->addWidget(stopAtFullTurnBox_, 4, 0, 1, 2);
    orbitModelLabel_ = makeLabel(miscBox_);
    orbitModelChoice_ = new QComboBox(miscBox_);
    orbitModelChoice_->setObjectName(QLatin1String(names::orbitModel));
    // Each entry carries its OrbitModel as int data, so options() and loadSettings go by the data.
    // retranslate sets the texts by index, so the order of these two entries must stay as it is.
    orbitModelChoice_->addItem(QString(), static_cast<int>(OrbitModel::BuiltIn));
    orbitModelChoice_->addItem(QString(), static_cast<int>(OrbitModel::Sgp4));
    grid->addWidget(orbitModelLabel_, 5, 0);
    grid->addWidget(orbitModelChoice_, 5, 1);
    return miscBox_;
}

void SettingsPanel::connectControls() {
    // Told once the fields' own rules have run.
    for (auto told :
         {&StationEntry::locatorEdited, &StationEntry::coordinatesEdited, &StationEntry::altitudeEdited})
        connect(stationEntry_, told, this, &SettingsPanel::stationEdited);
    // Qt calls slots in connection order. utcOffsetEdited therefore applies the field's typing
    // rules and may rewrite the text before stationEdited is emitted.
    connect(utcOffsetField_, &QLineEdit::textEdited, this, &SettingsPanel::utcOffsetEdited);
    connect(utcOffsetField_, &QLineEdit::textEdited, this, &SettingsPanel::stationEdited);
    // toggled fires on changes made by code as well, such as loadSettings' setChecked.
    // trackingOptionsChanged is therefore emitted on load whenever a box changes state.
    for (QCheckBox* box : {resumeTrackingBox_, stopAtFullTurnBox_})
        connect(box, &QCheckBox::toggled, this, &SettingsPanel::trackingOptionsChanged);

    connect(converterButton_, &QPushButton::clicked, this, &SettingsPanel::converterRequested);
    connect(browseButton_, &QPushButton::clicked, this, &SettingsPanel::browseElementFile);
    connect(downloadButton_, &QPushButton::clicked, this,
            [this] { emit serviceRequested(Service::Download); });
    connect(renameGroupButton_, &QPushButton::clicked, this, &SettingsPanel::renameGroup);
    connect(groupNameOkButton_, &QPushButton::clicked, this, &SettingsPanel::confirmGroupName);
    connect(groupNameCancelButton_, &QPushButton::clicked, groupNamePanel_, &QWidget::hide);
    connect(resetGroupButton_, &QPushButton::clicked, this, &SettingsPanel::resetGroup);
    connect(groupTabs_, &QTabWidget::currentChanged, this, &SettingsPanel::groupTabChanged);
    // Each lambda captures its own group number n, and the field and list arrays are indexed from
    // 1 like the groups.
    for (int n = 1; n <= satelliteGroupCount; ++n) {
        // textChanged fires for text set by code as well as for typing. loadSettings blocks this
        // field's signals while it fills the field.
        connect(elementFileFields_[n], &QLineEdit::textChanged, this,
                [this, n](const QString& text) { elementFileEdited(n, text); });
        connect(satelliteLists_[n], &SatelliteListBox::mouseUp, this,
                [this, n](Qt::MouseButton button, int row) { satelliteListClicked(n, button, row); });
        connect(satelliteLists_[n], &SatelliteListBox::spacePressed, this,
                [this, n] { takeSelection(n, satelliteLists_[n]->currentRow()); });
    }
    connect(readAgainButton_, &QPushButton::clicked, this, &SettingsPanel::readActiveElementFile);
    connect(antennaButton_, &QPushButton::clicked, this, [this] { emit serviceRequested(Service::Antenna); });
    connect(serverButton_, &QPushButton::clicked, this, [this] { emit serviceRequested(Service::Server); });
    // EXPLORE does not search directly: acceptStation checks the station, file and selection
    // first, and only then tells the host.
    connect(exploreButton_, &QPushButton::clicked, this, &SettingsPanel::acceptStation);
}

void SettingsPanel::retranslate() {
    title_->setText(tr("INITIALIZATION"));
    stationBox_->setTitle(tr("Station"));
    locatorLabel_->setText(tr("Locator ="));
    locatorField_->setToolTip(tr("Locator form : AR09AX"));
    altitudeLabel_->setText(tr("Altitude (m)="));
    latitudeLabel_->setText(tr("Latitude ="));
    longitudeLabel_->setText(tr("Longitude ="));
    longitudeField_->setToolTip(tr("Form : 45.123456789"));
    utcOffsetLabel_->setText(tr("Local Time = UTC"));
    converterButton_->setToolTip(tr("Degree converter"));
    miscBox_->setTitle(tr("Miscellanous"));
    alarmBox_->setText(tr("Alarm length : seconds ....................."));
    previewBox_->setText(tr("Warning before : Minutes ..................."));
    elevationLabel_->setText(tr("Minimum elevation (degrees)"));
    resumeTrackingBox_->setText(tr("Resume tracking when pass ends"));
    stopAtFullTurnBox_->setText(tr("Stop tracking on 360\u00b0 Azimuth step"));
    orbitModelLabel_->setText(tr("Orbit model"));
    orbitModelChoice_->setItemText(0, tr("Built-in"));
    orbitModelChoice_->setItemText(1, tr("SGP4"));
    orbitModelChoice_->setToolTip(tr(
        "SGP4/SDP4 is the model the element sets are fitted for; the built-in model is the program's own"));
    groupsBox_->setTitle(tr("Satellite groups"));
    elementFileLabel_->setText(tr("3-Line file :"));
    browseButton_->setText(tr("BROWSE"));
    downloadButton_->setText(tr("Download..."));
    downloadButton_->setToolTip(tr("Opens the download window: fresh elements for this group from its source "
                                   "on the web, and the age alarm's settings"));
    renameGroupButton_->setToolTip(tr("to change group name"));
    satelliteListLabel_->setText(tr("Satellite list (Choose %1 max)").arg(orv::slotCount));
    outOfWorkLabel_->setText(tr("Red satellites out of work"));
    groupNameLabel_->setText(tr("Group name :"));
    groupNameOkButton_->setText(tr("OK"));
    groupNameCancelButton_->setText(tr("Cancel"));
    resetGroupButton_->setToolTip(tr("to reset the group"));
    antennaButton_->setToolTip(tr("Antenna rotator settings"));
    serverButton_->setToolTip(tr("To initialize TCPIP server"));
    exploreButton_->setText(tr("EXPLORE"));
    // Each group's caption depends on the current language, so every group is shown again.
    for (int n = 1; n <= satelliteGroupCount; ++n)
        showCaption(n);
}

// ---------------------------------------------------------------------------------
// The station

char SettingsPanel::decimalSeparator() {
    // Only the first character of the locale's decimal point is kept. An empty one falls back to
    // '.'.
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? '.' : point.at(0).toLatin1();
}

// Both fields must parse, or nothing is returned. The hemisphere boxes set the signs. For example,
// latitude 45.5 with S checked gives -45.5, and longitude 2.3 with E checked gives -2.3.
std::optional<SettingsPanel::Coordinates> SettingsPanel::coordinates() const {
    long double latitude = 0, longitude = 0;
    if (!readDecimal(latitudeField_->text(), latitude) || !readDecimal(longitudeField_->text(), longitude))
        return std::nullopt;
    return Coordinates{southBox_->isChecked() ? -latitude : latitude,
                       eastBox_->isChecked() ? -longitude : longitude};
}

// The UTC offset is read from the field's text, not from utcOffsetHours_. The minimum elevation
// comes from the spin box, and the locator is stored in upper case. A field that fails to parse
// makes the whole station empty.
std::optional<Station> SettingsPanel::station() const {
    long double altitude = 0, offset = 0;
    const std::optional<Coordinates> place = coordinates();
    if (!place || !readDecimal(altitudeField_->text(), altitude) ||
        !readDecimal(utcOffsetField_->text(), offset))
        return std::nullopt;
    Station station;
    station.latitudeDeg = place->latitudeDeg;
    station.longitudeWestDeg = place->longitudeWestDeg;
    station.altitudeM = altitude;
    station.utcOffsetHours = offset;
    station.locator = latin1Bytes(locatorField_->text().toUpper());
    station.minElevationDeg = elevationSpin_->value();
    return station;
}

// Empty fields are checked in this order: the locator, latitude and longitude together, then
// altitude, then the UTC offset. Only the first missing field is reported. A field that is filled
// but does not parse is reported with the locator message.
std::optional<Station> SettingsPanel::completeStation() {
    const auto incomplete = [this](const QString& message, QWidget* field) -> std::optional<Station> {
        refuse(window(), message, field);
        return std::nullopt;
    };
    // All three must be filled. An empty locator is refused even when latitude and longitude are
    // both given.
    if (locatorField_->text().isEmpty() || latitudeField_->text().isEmpty() ||
        longitudeField_->text().isEmpty())
        return incomplete(tr("Enter your locator or lattitude+longitude, please ..."), locatorField_);
    if (altitudeField_->text().isEmpty())
        return incomplete(tr("Enter your altitude please ..."), altitudeField_);
    if (utcOffsetField_->text().isEmpty())
        return incomplete(tr("Enter your local time difference with UTC please..."), utcOffsetField_);
    const std::optional<Station> built = station();
    if (!built) return incomplete(tr("Enter your locator or lattitude+longitude, please ..."), locatorField_);
    return built;
}

void SettingsPanel::acceptStation() {
    // While the group name panel is open, EXPLORE confirms the new name instead of starting a
    // search.
    if (groupNamePanel_->isVisible()) {
        confirmGroupName();
        return;
    }
    const std::optional<Station> built = completeStation();
    if (!built) return;
    const int active = groups_.activeIndex();
    QLineEdit* path = elementFileFields_[active];
    if (path->text().trimmed().isEmpty())
        return refuse(window(), tr("Enter 3-line file path and name please..."), path);
    // A path typed by hand is read before the passes are searched.
    if (readPaths_[static_cast<std::size_t>(active)] != path->text() && !readElementFile(active)) return;
    if (!groups_.active().hasSelection())
        return refuse(window(), tr("Choose 1 to %1 satellites please...").arg(orv::slotCount),
                      satelliteLists_[active]);

    // The locator field is put in upper case only after every check has passed. The station handed
    // on already carries the upper-case locator.
    locatorField_->setText(locatorField_->text().toUpper());
    host_.stationAccepted(*built);
}

void SettingsPanel::beginEditing() {
    locatorField_->setFocus();
    locatorField_->setCursorPosition(0);
    // The tabs count from 0 and the groups from 1, so tab 0 is group 1.
    const int active = groupTabs_->currentIndex() + 1;
    groups_.setActiveIndex(active);
    fillSatelliteList(active);
}

QString SettingsPanel::utcOffsetText() const {
    return utcOffsetField_->text();
}

void SettingsPanel::setUtcOffset(const QString& text, long double hours) {
    utcOffsetField_->setText(text);
    // utcOffsetHours_ is the last accepted offset, and utcOffsetTyped takes it as an input on the
    // next keystroke. Setting the text and the hours together keeps the two in step.
    utcOffsetHours_ = hours;
}

void SettingsPanel::focusUtcOffset() {
    utcOffsetField_->setFocus();
}

SettingsPanel::Options SettingsPanel::options() const {
    // Aggregate initialisation follows the declaration order of Options, so these values must stay
    // in the order of its fields.
    return Options{
        alarmBox_->isChecked(),          alarmSecondsSpin_->value(),
        previewBox_->isChecked(),        previewMinutesSpin_->value(),
        elevationSpin_->value(),         resumeTrackingBox_->isChecked(),
        stopAtFullTurnBox_->isChecked(), static_cast<OrbitModel>(orbitModelChoice_->currentData().toInt())};
}

void SettingsPanel::enableServiceButton(Service service) {
    switch (service) {
    case Service::Antenna:
        antennaButton_->setEnabled(true);
        break;
    case Service::Server:
        serverButton_->setEnabled(true);
        break;
    case Service::Download:
        downloadButton_->setEnabled(true);
        break;
    }
}

// ---------------------------------------------------------------------------------
// The UTC offset field while the user types

void SettingsPanel::utcOffsetEdited(const QString& text) {
    // utcOffsetTyped receives the typed text, the caret, the separator and the last accepted
    // hours.
    const FieldEdit edit = utcOffsetTyped(latin1Bytes(text), utcOffsetField_->cursorPosition(),
                                          decimalSeparator(), utcOffsetHours_);
    // setText moves the caret to the end, so the caret is put back where the typing rules placed
    // it. When nothing changed, the field and its caret are left alone.
    if (edit.changed) {
        utcOffsetField_->setText(latin1Text(edit.text));
        utcOffsetField_->setCursorPosition(edit.caret);
    }
    if (edit.beep) beep();
}

// ---------------------------------------------------------------------------------
// Settings

void SettingsPanel::loadSettings(const data::Configuration& c) {
    resumeTrackingBox_->setChecked(c.trackNoStop);
    stopAtFullTurnBox_->setChecked(c.trackStop360);
    // Filled by code: the typing rules do not run.
    stationEntry_->setLocator(latin1Text(c.qraLocator));
    stationEntry_->setNorth(c.latitudeNorth);
    stationEntry_->setLatitude(latin1Text(c.latitudeText));
    stationEntry_->setWest(c.longitudeWest);
    stationEntry_->setLongitude(latin1Text(c.longitudeText));
    stationEntry_->setAltitude(latin1Text(c.altitudeText));
    utcOffsetField_->setText(latin1Text(c.localUtcText));
    long double number = 0;
    // The stored text is read without VeriDec. A text that does not parse leaves the last accepted
    // offset at 0.
    utcOffsetHours_ = parseDecimal(c.localUtcText, decimalSeparator(), number) ? number : 0;
    elevationSpin_->setValue(c.minElevation);
    // findData gives -1 for a stored model that is not in the list, and that index leaves the
    // choice empty.
    orbitModelChoice_->setCurrentIndex(orbitModelChoice_->findData(static_cast<int>(c.orbitModel)));
    alarmBox_->setChecked(c.alarm);
    alarmSecondsSpin_->setValue(c.alarmLength);
    previewBox_->setChecked(c.preview);
    previewMinutesSpin_->setValue(c.previewBefore);

    for (int n = 1; n <= satelliteGroupCount; ++n) {
        // The stored groups and their slot arrays count from 0, while the panel's groups and slots
        // count from 1. Every index is therefore shifted by one. For example, group 1's slot 1
        // reads stored entry 0 of groups[0].
        const data::GroupSettings& stored = c.groups[static_cast<std::size_t>(n - 1)];
        SatelliteGroup& group = groups_.group(n);
        if (!stored.caption.empty()) group.caption = stored.caption;
        group.elementFilePath = stored.elementFilePath;
        for (int slot = 1; slot <= orv::slotCount; ++slot) {
            group.selectedCatalog[static_cast<std::size_t>(slot)] =
                stored.selectedCatalog[static_cast<std::size_t>(slot - 1)];
            group.selectedName[static_cast<std::size_t>(slot)] =
                stored.selectedName[static_cast<std::size_t>(slot - 1)];
        }
        showCaption(n);
        // The blocker keeps elementFileEdited from running for a path set by code.
        const QSignalBlocker blocker(elementFileFields_[n]);
        elementFileFields_[n]->setText(fromPath(group.elementFilePath));
        // The group's menu entry is enabled only when the group has a selection, an element file
        // path and groupAvailable(n) holds.
        host_.enableGroupMenu(n, group.hasSelection() && !group.elementFilePath.empty() && groupAvailable(n));
    }
}

void SettingsPanel::storeSettings(data::Configuration& c) const {
    c.trackNoStop = resumeTrackingBox_->isChecked();
    c.trackStop360 = stopAtFullTurnBox_->isChecked();
    c.qraLocator = latin1Bytes(stationEntry_->locator());
    c.latitudeNorth = stationEntry_->north();
    c.latitudeText = latin1Bytes(stationEntry_->latitudeText());
    c.longitudeWest = stationEntry_->west();
    c.longitudeText = latin1Bytes(stationEntry_->longitudeText());
    c.altitudeText = latin1Bytes(stationEntry_->altitudeText());
    c.localUtcText = latin1Bytes(utcOffsetField_->text());
    c.minElevation = elevationSpin_->value();
    c.orbitModel = options().orbitModel;
    c.alarm = alarmBox_->isChecked();
    c.alarmLength = alarmSecondsSpin_->value();
    c.preview = previewBox_->isChecked();
    c.previewBefore = previewMinutesSpin_->value();
    for (int n = 1; n <= satelliteGroupCount; ++n) {
        // The catalogue numbers to store are computed from c before this group's stored entry is
        // overwritten below.
        const std::array<std::string, orv::slotCount> selection = selectionToStore(c, n);
        data::GroupSettings& stored = c.groups[static_cast<std::size_t>(n - 1)];
        const SatelliteGroup& group = groups_.group(n);
        stored.caption = group.caption;
        // The path comes from the field's text, not from the group. A path that was typed but not
        // read is still saved.
        stored.elementFilePath = toPath(elementFileFields_[n]->text());
        stored.selectedCatalog = selection;
        for (int slot = 1; slot <= orv::slotCount; ++slot)
            stored.selectedName[static_cast<std::size_t>(slot - 1)] =
                group.selectedName[static_cast<std::size_t>(slot)];
    }
    // The active group is stored with its 1-based index, which is the same numbering that groups_
    // uses.
    c.activeGroup = groups_.activeIndex();
}

} // namespace orv::ui
