// The main window's settings: read from Orvantis.ini into the controls at start, the
// start decision (live passes or the initialisation panel), and the record the controls
// hold written back at quit.

#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowHelpers.h"

#include "data/decimal_text.h"
#include "data/secret_store.h"
#include "data/start_decision.h"
#include "engine/numeric.h"
#include "engine/system_time.h"
#include "rotator/rotator_settings.h"
#include "ui/dialogs/QuestionDialog.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/dx/MainWindowDxHost.h"
#include "ui/map/MapWindow.h"
#include "ui/radio/MainWindowRadioHost.h"
#include "ui/schedule/DayScheduleWindow.h"
#include "ui/server/ServerPanel.h"
#include "ui/web/WebLink.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTabWidget>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>

namespace orv::ui {

using namespace mainwindow;

char MainWindow::decimalSeparator() const {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? '.' : point.at(0).toLatin1();
}

int MainWindow::daylightStateNow() const {
    if (context_.daylightState) return context_.daylightState();
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid() || !zone.hasDaylightTime()) return 0;
    return zone.isDaylightTime(toQDateTime(context_.clock->now())) ? 2 : 1;
}

std::optional<long double> MainWindow::computerUtcOffsetHours() const {
    if (context_.systemUtcOffsetHours) return context_.systemUtcOffsetHours();
    return systemUtcOffsetHours(context_.clock->now());
}

void MainWindow::offerComputerUtcOffset() {
    const std::optional<long double> computer = computerUtcOffsetHours();
    long double stored = 0;
    if (!computer || !dialog_ || !parseDecimal(latin1Bytes(EditLocalUTC->text()), decimalSeparator(), stored))
        return;
    // Offsets are whole quarters of an hour; a minute apart is the same offset.
    if (std::abs(stored - *computer) < 1.0L / 60) return;
    const QString computerText = latin1Text(data::formatDecimal(*computer, decimalSeparator()));
    const bool yes =
        dialog_->ask(
            tr("Local time is UTC %1 h in the settings, but the computer's clock says UTC %2 h: "
               "every time shown would be %3 h off. Use the computer's value (%2 h)?")
                .arg(EditLocalUTC->text(), computerText,
                     latin1Text(data::formatDecimal(std::abs(stored - *computer), decimalSeparator())))) == 1;
    if (!yes) return;
    EditLocalUTC->setText(computerText);
    utcOffsetHours_ = *computer;
    if (passTableShown() && !buildingExplorer_) Explorer();
}

int MainWindow::configurationFormatVersion() const {
    return config_.legacyGroupLayout() ? 2 : 3;
}

void MainWindow::LoadConfiguration() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    data::ScreenMetrics metrics;
    metrics.screenWidth = screen ? screen->availableGeometry().width() : 1024;
    metrics.scale = scale_;
    metrics.designedWidth = referenceInitWidth;
    metrics.designedHeight = referenceInitHeight;
    config_ = data::defaultConfiguration(context_.programDirectory.toStdString(), metrics);
    // The pass-table view's default place is at the right of the screen.
    config_.display[0] = metrics.screenWidth - baseWidth_;
    setLanguage(data::Language::English);
    const data::Configuration defaults = config_;

    data::ReadEnvironment environment;
    environment.decimalSeparator = decimalSeparator();
    const data::ReadReport report = data::LoadConfiguration(config_, context_.programDirectory.toStdString(),
                                                            context_.startFiles.iniExisted, environment);
    if (context_.secrets) data::loadSecrets(config_, *context_.secrets);
    fitPlacementReadFromFile(defaults);
    reportSampleCopy();
    for (const std::string& message : report.messages)
        showMessage(this, MessageKind::Information, translated(message));
    reportUnopenedElementFiles(report.unopenedElementFiles);
    rememberedDaylightState_ = config_.timeZone;
    // A first start takes the computer's time zone, daylight saving included.
    const std::optional<long double> computerOffset = computerUtcOffsetHours();
    if (!context_.startFiles.iniExisted && config_.localUtcText.empty() && computerOffset)
        config_.localUtcText = data::formatDecimal(*computerOffset, decimalSeparator());
    applyConfiguration();
    // Once the option is read (the check runs on a worker thread; its answer comes later).
    webLink_->checkReleaseAtStart();
    decideStart();
    if (context_.startFiles.iniExisted) QTimer::singleShot(0, this, &MainWindow::offerComputerUtcOffset);
}

void MainWindow::applyConfiguration() {
    const data::Configuration& c = config_;
    MenuFenetreNormale->setChecked(c.windowNormal);
    MenuFenetreReduite->setChecked(!c.windowNormal);
    CheckBoxTrackNoStop->setChecked(c.trackNoStop);
    CheckBoxStop360->setChecked(c.trackStop360);
    MenuNoConfirm->setChecked(c.noConfirmQuit);
    MenuNoChecksum->setChecked(c.noCheck);
    MenuInfoVersion->setChecked(c.verStart);

    // Filled by code: the typing rules do not run.
    EditQRAlocator->setText(latin1Text(c.qraLocator).toUpper());
    CheckBox_lattitude_Nord->setChecked(c.latitudeNorth);
    EditLattitude->setText(latin1Text(c.latitudeText));
    CheckBox_longitude_Ouest->setChecked(c.longitudeWest);
    EditLongitude->setText(latin1Text(c.longitudeText));
    EditAltitude->setText(latin1Text(c.altitudeText));
    EditLocalUTC->setText(latin1Text(c.localUtcText));
    long double number = 0;
    altitudeM_ = parseDecimal(c.altitudeText, decimalSeparator(), number) ? number : 0;
    utcOffsetHours_ = parseDecimal(c.localUtcText, decimalSeparator(), number) ? number : 0;
    SpinEditElevation->setValue(c.minElevation);
    showOrbitModel(c.orbitModel);
    CheckBoxAlarme->setChecked(c.alarm);
    SpinEditDureeAlarme->setValue(c.alarmLength);
    CheckBoxPreVisu->setChecked(c.preview);
    SpinEditPreVisu->setValue(c.previewBefore);
    if (c.showUtc) MenuTUClick();
    if (c.show24h) {
        MenuDisplay24h->setChecked(true);
        MenuDisplay24hClick();
    }

    for (int n = 1; n <= satelliteGroupCount; ++n) {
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
        setGroupCaption(n);
        const QSignalBlocker blocker(EditFichier2LignesG[n]);
        EditFichier2LignesG[n]->setText(fromPath(group.elementFilePath));
        MenuGroupeN[n]->setEnabled(group.hasSelection() && !group.elementFilePath.empty() &&
                                   groupAvailable(n));
    }

    applyRotatorConfiguration();
    serverPanel_->loadSettings(c);

    switch (c.language) {
    case data::Language::English:
        break;
    default:
        setLanguage(c.language);
        break;
    }
    search_.station.minElevationDeg = c.minElevation;
    search_.model = c.orbitModel;

    // The active group: its menu entry, and its page (which reads its element file).
    const int active = std::clamp(c.activeGroup, 1, satelliteGroupCount);
    // An older file names the selected satellites where this release keeps catalogue
    // numbers: reading each other group's element file once finds them, so the next save
    // keeps those selections too.
    if (configurationFormatVersion() < 3)
        for (int n = 1; n <= satelliteGroupCount; ++n)
            if (n != active && groups_.group(n).hasSelection() && !groups_.group(n).elementFilePath.empty())
                loadGroupElements(n);
    groups_.setActiveIndex(active);
    MenuGroupeN[active]->setEnabled(groupAvailable(active));
    MenuGroupeN[active]->setChecked(true);
    {
        const QSignalBlocker blocker(PageControlGroupe);
        PageControlGroupe->setCurrentIndex(active - 1);
    }
    PageControlGroupeChange(active - 1);
    elementFileRead_ =
        !groups_.active().elementFilePath.empty() &&
        readPaths_[static_cast<std::size_t>(active)] == fromPath(groups_.active().elementFilePath);
}

data::Configuration MainWindow::collectConfiguration() {
    data::Configuration c = config_;
    if (mapWindow_) storeMapSettings(mapWindow_->settingsNow(), c);
    if (dx_) dx_->storeSettings(c);
    if (const auto* radio = findChild<MainWindowRadioHost*>()) radio->storeSettings(c);
    if (scheduleWindow_) scheduleWindow_->storeSettings(c);
    c.language = MenuDeutsch->isChecked()    ? data::Language::Deutsch
                 : MenuEspagnol->isChecked() ? data::Language::Spanish
                 : MenuFrancais->isChecked() ? data::Language::French
                 : MenuItalien->isChecked()  ? data::Language::Italian
                                             : data::Language::English;
    c.windowNormal = MenuFenetreNormale->isChecked();
    c.trackNoStop = CheckBoxTrackNoStop->isChecked();
    c.trackStop360 = CheckBoxStop360->isChecked();
    c.noConfirmQuit = MenuNoConfirm->isChecked();
    c.noCheck = MenuNoChecksum->isChecked();
    c.verStart = MenuInfoVersion->isChecked();
    c.qraLocator = latin1Bytes(EditQRAlocator->text().toUpper());
    c.latitudeNorth = CheckBox_lattitude_Nord->isChecked();
    c.latitudeText = latin1Bytes(EditLattitude->text());
    c.longitudeWest = CheckBox_longitude_Ouest->isChecked();
    c.longitudeText = latin1Bytes(EditLongitude->text());
    c.altitudeText = latin1Bytes(EditAltitude->text());
    c.localUtcText = latin1Bytes(EditLocalUTC->text());
    c.minElevation = SpinEditElevation->value();
    c.orbitModel = chosenOrbitModel();
    c.timeZone = rememberedDaylightState_;
    c.showUtc = MenuTU->isChecked();
    c.show24h = MenuDisplay24h->isChecked();
    c.alarm = CheckBoxAlarme->isChecked();
    c.alarmLength = SpinEditDureeAlarme->value();
    c.preview = CheckBoxPreVisu->isChecked();
    c.previewBefore = SpinEditPreVisu->value();
    for (int n = 1; n <= satelliteGroupCount; ++n) {
        data::GroupSettings& stored = c.groups[static_cast<std::size_t>(n - 1)];
        const SatelliteGroup& group = groups_.group(n);
        stored.caption = group.caption;
        stored.elementFilePath = toPath(EditFichier2LignesG[n]->text());
        stored.selectedCatalog = selectionToStore(n);
        for (int slot = 1; slot <= orv::slotCount; ++slot) {
            stored.selectedName[static_cast<std::size_t>(slot - 1)] =
                group.selectedName[static_cast<std::size_t>(slot)];
        }
    }
    c.activeGroup = groups_.activeIndex();
    c.fileVersion = data::programVersion;
    rotator::storeSettings(rotator_->settings, c);
    serverPanel_->storeSettings(c);
    return c;
}

void MainWindow::decideStart() {
    data::StartFacts facts;
    facts.elementFileRead = elementFileRead_;
    facts.daylightStateNow = daylightStateNow();
    const data::StartDecision decision = data::decideStart(collectConfiguration(), facts);
    rememberedDaylightState_ = decision.rememberedDaylightState;
    // Other programs follow the position whichever way the start goes.
    serverPanel_->startFromConfiguration();

    switch (decision.action) {
    case data::StartAction::LivePasses:
        PanelLocator->hide();
        explorer_->listingPanel()->hide();
        for (QWidget* panel : explorer_->sidePanels())
            panel->hide();
        placePassTableView(baseHeight_);
        show();
        cycle_->stop();
        TimerFinCreate->start();
        break;
    case data::StartAction::DaylightSavingChanged:
        showInitialisationView();
        show();
        Initialisation();
        EditLocalUTC->setFocus();
        showMessage(this, MessageKind::Warning, translated(decision.message));
        break;
    case data::StartAction::Initialisation:
        showInitialisationView();
        show();
        Initialisation();
        break;
    }
}

void MainWindow::writeConfiguration() {
    if (initialisationShown()) rememberInitialisationView();
    const data::Configuration record = collectConfiguration();
    data::MemorySecretStore sessionStore;
    data::SecretStore& secrets = context_.secrets ? *context_.secrets : sessionStore;
    const int daylight = daylightStateNow();
    rememberedDaylightState_ = daylight;
    const data::SaveResult result =
        data::saveConfiguration(record, context_.programDirectory.toStdString(), secrets, daylight);
    if (!result.written) showMessage(this, MessageKind::Error, translated(result.message));
    if (result.passwordsKeptInClear)
        showMessage(this, MessageKind::Warning,
                    tr("No keyring could be reached: the passwords found in Orvantis.ini stay there, in the "
                       "clear, until a keyring can hold them."));
    else if (!result.secretsStored)
        showMessage(this, MessageKind::Warning,
                    tr("No keyring could be reached: the passwords are kept for this session only."));
}

} // namespace orv::ui
