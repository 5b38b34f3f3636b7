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
#include "ui/main/MainMenus.h"
#include "ui/map/MapWindow.h"
#include "ui/radio/MainWindowRadioHost.h"
#include "ui/schedule/DayScheduleWindow.h"
#include "ui/server/ServerPanel.h"
#include "ui/web/WebLink.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>

namespace orv::ui {

using namespace mainwindow;

// Gives 0 when the system zone is invalid or has no daylight saving, 2 while daylight saving is in
// force at the clock's current time, and 1 otherwise; a daylightState hook in the context, when
// set, replaces the system zone entirely.
int MainWindow::daylightStateNow() const {
    if (context_.daylightState) return context_.daylightState();
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid() || !zone.hasDaylightTime()) return 0;
    return zone.isDaylightTime(toQDateTime(context_.clock->now())) ? 2 : 1;
}

// A systemUtcOffsetHours hook in the context takes priority; otherwise the offset is computed for
// the clock's current time, and an empty result means no offset could be found.
std::optional<long double> MainWindow::computerUtcOffsetHours() const {
    if (context_.systemUtcOffsetHours) return context_.systemUtcOffsetHours();
    return systemUtcOffsetHours(context_.clock->now());
}

void MainWindow::offerComputerUtcOffset() {
    const std::optional<long double> computer = computerUtcOffsetHours();
    const char separator = SettingsPanel::decimalSeparator();
    const QString storedText = settings_->utcOffsetText();
    long double stored = 0;
    // Nothing is asked when the computer's offset is unknown, there is no dialog, or the stored
    // text does not parse with the current decimal separator.
    if (!computer || !dialog_ || !parseDecimal(latin1Bytes(storedText), separator, stored)) return;
    // Offsets are whole quarters of an hour; a minute apart is the same offset.
    if (std::abs(stored - *computer) < 1.0L / 60) return;
    // The computer's offset is formatted with the same separator as the field, so the question and
    // the stored text use one notation.
    const QString computerText = latin1Text(data::formatDecimal(*computer, separator));
    // Example: stored 1, computer 2 gives a shown difference of 1; only an answer of 1 from ask
    // counts as yes.
    const bool yes =
        dialog_->ask(tr("Local time is UTC %1 h in the settings, but the computer's clock says UTC %2 h: "
                        "every time shown would be %3 h off. Use the computer's value (%2 h)?")
                         .arg(storedText, computerText,
                              latin1Text(data::formatDecimal(std::abs(stored - *computer), separator)))) == 1;
    if (!yes) return;
    // The text and the value are set together, so the field and the number used for calculation
    // stay in step.
    settings_->setUtcOffset(computerText, *computer);
    // The table is rebuilt only when it is on screen and no build is running, so the new offset
    // never starts a second build inside one already in progress.
    if (passTableShown() && !buildingPassTable_) buildPassTable();
}

// Legacy group layout gives format 2, anything else 3; loadGroupElements passes this number to the
// element loader.
int MainWindow::configurationFormatVersion() const {
    return config_.legacyGroupLayout() ? 2 : 3;
}

void MainWindow::loadConfiguration() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    data::ScreenMetrics metrics;
    // Without a primary screen, a width of 1024 is assumed so the defaults can still be computed.
    metrics.screenWidth = screen ? screen->availableGeometry().width() : 1024;
    metrics.scale = scale_;
    metrics.designedWidth = referenceInitWidth;
    metrics.designedHeight = referenceInitHeight;
    config_ = data::defaultConfiguration(context_.programDirectory.toStdString(), metrics);
    // The pass-table view's default place is at the right of the screen.
    config_.display[0] = metrics.screenWidth - baseWidth_;
    // English is the starting language; applyConfiguration switches only when the file names
    // another one.
    setLanguage(data::Language::English);
    // A copy of the built-in defaults is taken before the file overwrites config_, so
    // fitPlacementReadFromFile can see both.
    const data::Configuration defaults = config_;

    data::ReadEnvironment environment;
    environment.decimalSeparator = SettingsPanel::decimalSeparator();
    // The file's values are read over the defaults already in config_; the report's messages are
    // shown only after placement is fitted.
    const data::ReadReport report = data::LoadConfiguration(config_, context_.programDirectory.toStdString(),
                                                            context_.startFiles.iniExisted, environment);
    // Secrets are read after the file and only when a secret store exists.
    if (context_.secrets) data::loadSecrets(config_, *context_.secrets);
    fitPlacementReadFromFile(defaults);
    reportSampleCopy();
    for (const std::string& message : report.messages)
        showMessage(this, MessageKind::Information, translated(message));
    settings_->reportUnopenedElementFiles(config_, report.unopenedElementFiles);
    // This seeds the remembered daylight state from the file; decideStart replaces it with the
    // decision's value.
    rememberedDaylightState_ = config_.timeZone;
    // A first start takes the computer's time zone, daylight saving included.
    const std::optional<long double> computerOffset = computerUtcOffsetHours();
    // All three must hold: no settings file before this start, an empty offset text, and a known
    // computer offset.
    if (!context_.startFiles.iniExisted && config_.localUtcText.empty() && computerOffset)
        config_.localUtcText = data::formatDecimal(*computerOffset, SettingsPanel::decimalSeparator());
    // The controls must hold the configuration before decideStart, because decideStart reads the
    // record back from them.
    applyConfiguration();
    // Once the option is read (the check runs on a worker thread; its answer comes later).
    webLink_->checkReleaseAtStart();
    decideStart();
    // Queued with zero delay, so the question comes only after this start sequence has run and the
    // window is shown; a first start has already taken the computer's value.
    if (context_.startFiles.iniExisted) QTimer::singleShot(0, this, &MainWindow::offerComputerUtcOffset);
}

// Pushes config_ into the menus and panels; collectConfiguration reads the same controls back.
void MainWindow::applyConfiguration() {
    const data::Configuration& c = config_;
    menus_->normalView()->setChecked(c.windowNormal);
    menus_->reducedView()->setChecked(!c.windowNormal);
    menus_->noConfirm()->setChecked(c.noConfirmQuit);
    menus_->noChecksum()->setChecked(c.noCheck);
    menus_->releaseCheck()->setChecked(c.verStart);

    settings_->loadSettings(c);
    // Only a true value is applied, so a false one leaves the menu in its built state.
    if (c.showUtc) {
        menus_->utcTime()->setChecked(true);
        followUtcChoice();
    }
    if (c.show24h) {
        menus_->clock24h()->setChecked(true);
        refreshClock();
    }

    applyRotatorConfiguration();
    serverPanel_->loadSettings(c);

    // English is skipped because loadConfiguration has already set it.
    switch (c.language) {
    case data::Language::English:
        break;
    default:
        setLanguage(c.language);
        break;
    }
    // The pass search takes its minimum elevation and orbit model straight from the record.
    search_.station.minElevationDeg = c.minElevation;
    search_.model = c.orbitModel;

    // The active group: its menu entry, and its page (which reads its element file).
    elementFileRead_ = settings_->openActiveGroup(c.activeGroup);
}

data::Configuration MainWindow::collectConfiguration() {
    // Starts from config_, so any field that no control or window writes keeps its value; each
    // window that exists then writes its own fields.
    data::Configuration c = config_;
    if (mapWindow_) storeMapSettings(mapWindow_->settingsNow(), c);
    if (dx_) dx_->storeSettings(c);
    // When there is no radio host child, the radio fields keep the values from config_.
    if (const auto* radio = findChild<MainWindowRadioHost*>()) radio->storeSettings(c);
    if (scheduleWindow_) scheduleWindow_->storeSettings(c);
    c.language = menus_->checkedLanguage();
    c.windowNormal = menus_->normalView()->isChecked();
    c.noConfirmQuit = menus_->noConfirm()->isChecked();
    c.noCheck = menus_->noChecksum()->isChecked();
    c.verStart = menus_->releaseCheck()->isChecked();
    // timeZone holds the remembered daylight state rather than a control's value.
    c.timeZone = rememberedDaylightState_;
    c.showUtc = menus_->utcTime()->isChecked();
    c.show24h = menus_->clock24h()->isChecked();
    settings_->storeSettings(c);
    // Every record collected is stamped with the running program's version.
    c.fileVersion = data::programVersion;
    rotator::storeSettings(rotator_->settings, c);
    serverPanel_->storeSettings(c);
    return c;
}

void MainWindow::decideStart() {
    data::StartFacts facts;
    facts.elementFileRead = elementFileRead_;
    facts.daylightStateNow = daylightStateNow();
    // The decision sees the record as the controls hold it, together with whether the element file
    // was read and the daylight state now.
    const data::StartDecision decision = data::decideStart(collectConfiguration(), facts);
    rememberedDaylightState_ = decision.rememberedDaylightState;
    // Other programs follow the position whichever way the start goes.
    serverPanel_->startFromConfiguration();

    switch (decision.action) {
    // Live passes: the settings, listing and side panels are hidden, the pass-table view is placed
    // at baseHeight_, and the one-second cycle is stopped while the startup timer is started.
    case data::StartAction::LivePasses:
        settings_->hide();
        explorer_->listingPanel()->hide();
        for (QWidget* panel : explorer_->sidePanels())
            panel->hide();
        placePassTableView(baseHeight_);
        show();
        cycle_->stop();
        startupTimer_->start();
        break;
    // Same as Initialisation, plus focus on the UTC offset field and the decision's warning.
    case data::StartAction::DaylightSavingChanged:
        showInitialisationView();
        show();
        enterSettings();
        settings_->focusUtcOffset();
        showMessage(this, MessageKind::Warning, translated(decision.message));
        break;
    case data::StartAction::Initialisation:
        showInitialisationView();
        show();
        enterSettings();
        break;
    }
}

void MainWindow::writeConfiguration() {
    // The initialisation view's place is stored into config_ first, so the collected record
    // includes it.
    if (initialisationShown()) rememberInitialisationView();
    const data::Configuration record = collectConfiguration();
    data::MemorySecretStore sessionStore;
    // Without a context store, a local memory store is used, and it is discarded when this call
    // returns.
    data::SecretStore& secrets = context_.secrets ? *context_.secrets : sessionStore;
    // The daylight state at save time is both passed to the save and kept as the remembered state.
    const int daylight = daylightStateNow();
    rememberedDaylightState_ = daylight;
    const data::SaveResult result =
        data::saveConfiguration(record, context_.programDirectory.toStdString(), secrets, daylight);
    // A failed write is reported, but the keyring warnings below are still checked.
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
