// The main window: its construction from its parts (the menu bar is MainMenus), the
// language, the views and their geometry, the start-up and the quit sequence. The hosts of
// the settings panel, the pass table and the explorer view, the settings and the rotator
// have files of their own (MainWindowSettingsPanel, MainWindowPassTable, MainWindowExplorer,
// MainWindowConfiguration, RotatorLink); windows hook into the one-second cycle through
// OneSecondCycle's signals.

#include "ui/main/MainWindow.h"
#include "ui/common/WindowPlacement.h"
#include "ui/main/MainWindowHelpers.h"
#include "ui/main/OneSecondCycle.h"

#include "ui/antenna/AntennaPanel.h"
#include "ui/antenna/RotatorEventsQt.h"
#include "ui/dialogs/DegreeConverter.h"
#include "ui/dialogs/QuestionDialog.h"
#include "ui/dx/MainWindowDxHost.h"
#include "ui/explorer/SatelliteNotesWindow.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/ElementAgeMarks.h"
#include "ui/main/HfBeamLink.h"
#include "ui/main/MainMenus.h"
#include "ui/main/MoonSunLink.h"
#include "ui/radio/MainWindowRadioHost.h"
#include "ui/server/ServerPanel.h"

#include "engine/numeric.h"
#include "rotator/event_wait.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv::ui {

using namespace mainwindow;

namespace {

constexpr int startTimerMs = 75;

// English texts of the engine and the data files; the windows show them translated.
// The list only exists so that the translation tools collect them.
[[maybe_unused]] constexpr const char* engineTexts[] = {
    QT_TRANSLATE_NOOP("Messages", "Can't create Orvantis.ini"),
    QT_TRANSLATE_NOOP("Messages", "Can't open the satellite data file"),
    QT_TRANSLATE_NOOP("Messages", "Local time has changed ! Please update time lag between local time/UTC."),
    QT_TRANSLATE_NOOP("Messages", "Can't find Movenow.com in the relevant directory. Please check the path."),
    QT_TRANSLATE_NOOP("Messages", "Can't create Orvantis.dat"),
    QT_TRANSLATE_NOOP("Messages", "Erreur/Error Orvantis.nfo"),
    QT_TRANSLATE_NOOP("Messages", "One or more satellites are missing in your Two-Line-Elements file"),
    QT_TRANSLATE_NOOP(
        "Messages",
        "The 3-line file is limited to 1000 satellites\r\n Please split this or choose a shorter file"),
    QT_TRANSLATE_NOOP(
        "Messages",
        "The OMM file is limited to 1000 satellites\r\n Please split this or choose a shorter file"),
    QT_TRANSLATE_NOOP("Messages",
                      "The satellite data file is not a regular file (a folder or a device cannot be read)"),
    QT_TRANSLATE_NOOP("Messages",
                      "The satellite data file is larger than 8 MB: it cannot be an element file"),
    QT_TRANSLATE_NOOP(
        "Messages",
        "Orvantis.ini exists but cannot be read: the program starts with the default settings and "
        "leaves the file as it is (the settings of this run will not be saved)."),
    QT_TRANSLATE_NOOP("Messages",
                      "Orvantis.ini could not be read at start: it is left as it is and the settings "
                      "of this run are not saved."),
};

} // namespace

MainWindow::MainWindow(ProgramContext context, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      context_(std::move(context)), search_(*context_.clock) {
    setObjectName(QStringLiteral("Form1"));
    framePlacement_ = new FramePlacement(*this);
    QDir::setCurrent(context_.programDirectory);

    setCentralWidget(new QWidget(this));
    menus_ = new MainMenus(*this);
    createSettingsPanel();
    createPassTable();
    ageMarks_ = std::make_unique<ElementAgeMarks>(
        *context_.clock, config_, [this] { return settings_->utcOffsetHours(); }, *passTable_);
    createExplorerView();
    convWindow_ = new DegreeConverter(this);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(settings_);
    left->addWidget(passTable_->box());
    for (QWidget* panel : explorer_->sidePanels())
        left->addWidget(panel);
    columns->addLayout(left);
    columns->addWidget(explorer_->listingPanel(), 1);
    auto* root = new QVBoxLayout(centralWidget());
    root->setContentsMargins(2, 2, 2, 2);
    root->addLayout(columns);

    startupTimer_ = new QTimer(this);
    startupTimer_->setObjectName(QStringLiteral("TimerFinCreate"));
    startupTimer_->setInterval(startTimerMs);
    OneSecondCycle::Steps steps;
    steps.quitting = [this] { return quitting_; };
    steps.showClock = [this] { showDateTime(); };
    steps.lastReference = &search_.lastReference;
    steps.clock = context_.clock;
    steps.countDown = [this](bool minuteChanged) { countDown(minuteChanged); };
    steps.searchEndedPasses = [this] {
        if (passEnded_) searchEndedPasses();
    };
    steps.explorer = explorer_;
    cycle_ = new OneSecondCycle(std::move(steps), this);

    connectControls();
    createRotator();
    createServer();
    createWebLink();
    computeScale();
    loadConfiguration();
    createDxHost();
    new MainWindowRadioHost(*this,
                            {&config_, context_.clock, [this] { return settings_->utcOffsetHours(); },
                             [this] { return settings_->options().previewMinutes; }, menus_->fileMenu()});
    createScheduleWindow();
}

MainWindow::~MainWindow() = default;

int MainWindow::scaled(int pixels) const {
    return static_cast<int>(roundToInt(static_cast<long double>(pixels) * scale_));
}

// The layout scale follows the row font: a row of the pass table is 13 pixels at the
// reference size.
void MainWindow::computeScale() {
    const QFontMetrics metrics(passTable_->rowFont());
    rowPitch_ = std::max(referenceRowPitch, metrics.lineSpacing() + 2);
    scale_ = static_cast<double>(rowPitch_) / referenceRowPitch;
    passTable_->setRowHeight(rowPitch_);

    baseWidth_ = scaled(referenceBaseWidth);
}

// The pass-table view is as high as its 15 rows need, with the window's own style.
void MainWindow::measurePassTableView() {
    for (int slot = 1; slot <= orv::slotCount; ++slot)
        passTable_->setRowShown(slot, true);
    activateLayouts();
    baseWidth_ = std::max(scaled(referenceBaseWidth), minimumSizeHint().width());
    baseHeight_ = minimumSizeHint().height();
}

// Size constraints follow shown and hidden controls at once, not at the next event.
void MainWindow::activateLayouts() {
    for (QWidget* level :
         {static_cast<QWidget*>(passTable_->box()), centralWidget(), static_cast<QWidget*>(this)})
        level->layout()->activate();
}

// ---------------------------------------------------------------------------------
// Construction

void MainWindow::connectControls() {
    connect(menus_->settings(), &QAction::triggered, this, &MainWindow::showSettings);
    connect(menus_->quit(), &QAction::triggered, this, &MainWindow::quit);
    connect(menus_->rename(), &QAction::triggered, this, &MainWindow::openRenameWindow);
    connect(menus_->updateElements(), &QAction::triggered, this, &MainWindow::updateElements);
    connect(menus_->saveListing(), &QAction::triggered, explorer_, &ExplorerView::saveListing);
    connect(menus_->startDate(), &QAction::triggered, explorer_, &ExplorerView::showDateDialog);
    connect(menus_->utcTime(), &QAction::triggered, this, &MainWindow::followUtcChoice);
    // A check item toggles itself when triggered; the clock shows the new format at once.
    connect(menus_->clock24h(), &QAction::triggered, this, &MainWindow::refreshClock);
    connect(menus_->normalView(), &QAction::triggered, this, &MainWindow::chooseNormalView);
    connect(menus_->reducedView(), &QAction::triggered, this, &MainWindow::chooseReducedView);
    connect(menus_->gettingStarted(), &QAction::triggered, this, &openGettingStarted);
    connect(menus_->help(), &QAction::triggered, this, &openHelpContents);
    connect(menus_->groupMenu(), &QMenu::aboutToShow, this, &MainWindow::rememberShownView);
    connect(menus_, &MainMenus::groupChosen, this, &MainWindow::chooseGroup);
    connect(menus_, &MainMenus::languageChosen, this, &MainWindow::setLanguage);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName(QStringLiteral("ShortcutEscape"));
    connect(escape, &QShortcut::activated, this, &MainWindow::closeUnlessExploring);

    connect(passTable_->scheduleButton(), &QToolButton::clicked, this, &MainWindow::SpeedButton24hClick);
    connect(passTable_->parkButton(), &QToolButton::clicked, this, &MainWindow::SpeedButtonParkClick);

    connect(startupTimer_, &QTimer::timeout, this, &MainWindow::buildPassTableOnceStarted);
}

// ---------------------------------------------------------------------------------
// Language

void MainWindow::setLanguage(data::Language language) {
    struct LanguageFacts {
        const char* identifier;
        const char* code; // translation file suffix; empty for the source language
    };
    const auto facts = [&]() -> LanguageFacts {
        switch (language) {
        case data::Language::Spanish:
            return {"Spanish", "es"};
        case data::Language::French:
            return {"Francais", "fr"};
        case data::Language::Deutsch:
            return {"Deutsch", "de"};
        case data::Language::Italian:
            return {"Italien", "it"};
        case data::Language::English:
            break;
        }
        return {"English", ""};
    }();

    menus_->languageItem(language)->setChecked(true);
    currentLanguage_ = QString::fromLatin1(facts.identifier);
    helpFile_ = helpFileFor(currentLanguage_);
    // The help follows before the windows relabel, so an open help page turns with them.
    setHelpLanguage(currentLanguage_);
    QCoreApplication::removeTranslator(&translator_);
    if (*facts.code && translator_.load(QStringLiteral(":/i18n/orvantis_%1.qm").arg(facts.code)))
        QCoreApplication::installTranslator(&translator_);
    // Installing or removing the translator sends LanguageChange to every window, which
    // relabels itself; the main window relabels at once for the texts read right after.
    retranslateUi();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        // The window is never maximised: its views have sizes of their own.
        QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::retranslateUi() {
    setWindowTitle(QStringLiteral("ORVANTIS V%1[DX]").arg(QString::fromLatin1(data::programVersion)));
    menus_->retranslate();
    settings_->retranslate();

    showGroupCaption();
    // The rotator shows its commands in this label; it takes the caption back from here.
    explorer_->controls().trackLabel->setText(tr("  Elevation      Azimuth"));
    if (antennaPanel_) antennaPanel_->relabelTrackControls();
    // The rows' hints follow the language.
    if (passTableShown())
        for (int slot = 1; slot <= orv::slotCount; ++slot) {
            if (groups().active().selectedName[static_cast<std::size_t>(slot)].empty()) continue;
            showModelError(slot, passes_[static_cast<std::size_t>(slot)].modelError);
            ageMarks_->markRow(slot, &search_.elements[static_cast<std::size_t>(slot)]);
        }
    explorer_->retranslate();
}

void MainWindow::showGroupCaption() {
    passTable_->retranslate(latin1Text(groups().active().caption));
}

// ---------------------------------------------------------------------------------
// Views and geometry

bool MainWindow::initialisationShown() const {
    return settings_->isVisible();
}

bool MainWindow::passTableShown() const {
    return passTable_->shown();
}

void MainWindow::showInitialisationView() {
    passTable_->box()->hide();
    for (QWidget* panel : explorer_->sidePanels())
        panel->hide();
    explorer_->listingPanel()->hide();
    settings_->show();
    framePlacement_->moveFrame(QPoint(config_.display[2], config_.display[3]));
    resize(config_.displayInit[1], config_.displayInit[0]);
}

void MainWindow::rememberInitialisationView() {
    config_.display[2] = x();
    config_.display[3] = y();
    config_.displayInit[0] = height();
    config_.displayInit[1] = width();
}

void MainWindow::rememberPassTableView() {
    config_.display[0] = x();
    config_.display[1] = y();
    config_.resize[0] = height() - shownBaseHeight_;
    config_.resize[1] = width() - baseWidth_;
}

void MainWindow::showPassTableView() {
    settings_->hide();
    passTable_->box()->show();
}

void MainWindow::closeUnlessExploring() {
    if (!explorer_->shown()) close();
}

// The reduced view keeps the pass table and the satellite's panels and hides the listing;
// each view keeps its own size across the switches.
void MainWindow::chooseReducedView() {
    menus_->reducedView()->setChecked(true);
    if (!explorer_->shown() || explorer_->listingPanel()->isHidden()) return;
    normalSize_ = size();
    showReducedView();
}

void MainWindow::chooseNormalView() {
    menus_->normalView()->setChecked(true);
    if (!explorer_->shown() || !explorer_->listingPanel()->isHidden()) return;
    reducedSize_ = size();
    explorer_->listingPanel()->show();
    activateLayouts();
    resize(normalSize_.isValid() ? normalSize_ : sizeHint().expandedTo(size()));
}

// Narrower by the listing's width unless the user gave the reduced view a size of its own.
void MainWindow::showReducedView() {
    explorer_->listingPanel()->hide();
    activateLayouts();
    resize(reducedSize_.isValid() ? reducedSize_
                                  : QSize(std::max(baseWidth_, minimumSizeHint().width()), height()));
}

void MainWindow::switchReducedView() {
    if (menus_->normalView()->isChecked())
        chooseReducedView();
    else
        chooseNormalView();
}

void MainWindow::refreshClock() {
    if (passTableShown()) showDateTime();
}

void MainWindow::rememberShownView() {
    if (initialisationShown())
        rememberInitialisationView();
    else if (passTableShown() && !explorer_->shown())
        rememberPassTableView();
}

// ---------------------------------------------------------------------------------
// Start-up

void MainWindow::buildPassTableOnceStarted() {
    if (!startupComplete_) return;
    startupTimer_->stop();
    buildPassTable();
}

// ---------------------------------------------------------------------------------
// Quitting

void MainWindow::quit() {
    if (runQuitSequence()) close();
}

// Asks for confirmation (when asked to), keeps the window placement and writes the
// configuration; false when the user chose to stay.
bool MainWindow::runQuitSequence(bool ask) {
    if (quitting_) return true;
    if (ask && !menus_->noConfirm()->isChecked()) {
        // A second close request while the question is open waits for its answer.
        if (confirmingQuit_) return false;
        antennaPanel_->confirmShownCardPage();
        if (!dialog_) dialog_ = new QuestionDialog(this);
        confirmingQuit_ = true;
        const bool yes = dialog_->ask(tr("You quit ORVANTIS ! Are you sure ?")) == 1;
        confirmingQuit_ = false;
        if (!yes) return false;
    }
    config_.formMoon = false;
    moonSun_->closeForQuit();
    if (explorer_->shown()) rememberExplorerView();
    if (explorer_->slot() == 0 && explorer_->clickedLine() == -1 && !explorer_->shown() &&
        !initialisationShown() && isVisible())
        rememberPassTableView();
    // The notes window saves when it is hidden: notes typed just before quitting are kept.
    explorer_->notesWindow()->hide();
    rotator_->parkAntennas();
    serverPanel_->stopServer();
    cycle_->stop();
    startupTimer_->stop();
    quitting_ = true;
    rotator_->shutdownRotators();
    writeConfiguration();
    return true;
}

// The close box (and Esc) run the quit sequence; the window closes only once it has run.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (runQuitSequence())
        event->accept();
    else
        event->ignore();
}

// ---------------------------------------------------------------------------------
// The one-second cycle

OneSecondCycle& MainWindow::cycle() {
    return *cycle_;
}

const OneSecondCycle& MainWindow::cycle() const {
    return *cycle_;
}

bool MainWindow::minuteChanged() const {
    return cycle_->minuteChanged();
}

bool MainWindow::utcShown() const {
    return menus_->utcTime()->isChecked();
}

void MainWindow::followUtcChoice() {
    passTable_->setUtcLabel(utcShown(), utcShown() || explorer_->shown());
    explorer_->utcChanged();
    refreshClock();
}

} // namespace orv::ui
