/*
 * Joins the main window's one-second cycle to the radio panel and the pass alerter. It builds both
 * from the configuration's rigctld and alert settings and adds three menu items. Each second,
 * secondElapsed gives the panel the explorer satellite's visibility, Doppler and active mode, then
 * gives the alerter the passes whose alert window is open. storeSettings copies the current
 * settings back into a configuration, and the menu texts follow language changes through an event
 * filter on the main window.
 */
#include "ui/radio/MainWindowRadioHost.h"

#include "data/doppler.h"
#include "ui/alerts/PassAlerter.h"
#include "ui/common/TextBridge.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/main/MainWindow.h"
#include "ui/main/OneSecondCycle.h"
#include "ui/radio/RadioPanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

#include <algorithm>

namespace orv::ui {

MainWindowRadioHost::MainWindowRadioHost(MainWindow& main, const Context& context)
    : QObject(&main), main_(main), context_(context) {
    setObjectName(QStringLiteral("RadioHost"));
    // The panel's parent is the main window, not this host, and the destructor deletes it; panel_
    // is a QPointer, so if the panel is destroyed first, storeSettings and secondElapsed see null
    // and skip it.
    panel_ = new RadioPanel(&main);
    panel_->loadSettings(context.config->rigctld);
    alerter_ = new PassAlerter(this);
    alerter_->setSettings(context.config->alerts);

    radioAction_ = new QAction(this);
    radioAction_->setObjectName(QStringLiteral("MenuRadio"));
    notifyAction_ = new QAction(this);
    notifyAction_->setObjectName(QStringLiteral("MenuPassNotify"));
    notifyAction_->setCheckable(true);
    notifyAction_->setChecked(context.config->alerts.notify);
    programAction_ = new QAction(this);
    programAction_->setObjectName(QStringLiteral("MenuPassProgram"));
    programAction_->setCheckable(true);
    programAction_->setChecked(context.config->alerts.runCommand);
    // Without a menu the three actions still exist and keep their state, but cannot be chosen.
    if (context.menu) context.menu->addActions({radioAction_, notifyAction_, programAction_});

    connect(radioAction_, &QAction::triggered, this, [this] {
        panel_->show();
        panel_->raise();
    });
    connect(notifyAction_, &QAction::toggled, this, [this](bool on) {
        data::AlertSettings settings = alerter_->settings();
        settings.notify = on;
        alerter_->setSettings(settings);
    });
    connect(programAction_, &QAction::triggered, this, [this] { chooseProgram(); });
    connect(&main.cycle(), &OneSecondCycle::secondElapsed, this, [this] { secondElapsed(); });
    // The host is a plain QObject and gets no changeEvent of its own, so it watches the main
    // window's events for LanguageChange.
    main.installEventFilter(this);
    retranslate();
}

MainWindowRadioHost::~MainWindowRadioHost() {
    delete panel_;
}

RadioPanel* MainWindowRadioHost::radioPanel() const {
    return panel_;
}

void MainWindowRadioHost::storeSettings(data::Configuration& config) const {
    if (panel_) config.rigctld = panel_->settings();
    config.alerts = alerter_->settings();
}

bool MainWindowRadioHost::eventFilter(QObject* watched, QEvent* event) {
    // The base result is returned, so the event still reaches the main window.
    if (watched == &main_ && event->type() == QEvent::LanguageChange) retranslate();
    return QObject::eventFilter(watched, event);
}

void MainWindowRadioHost::retranslate() {
    radioAction_->setText(tr("Radio (rigctld)..."));
    notifyAction_->setText(tr("Pass alerts on the desktop"));
    programAction_->setText(tr("Program run at AOS and LOS..."));
}

// Ticking the item asks for the program; unticking, or no program chosen, turns it off.
void MainWindowRadioHost::chooseProgram() {
    // The dialog opens on the previous command, and the item's tick is set afterwards from the
    // outcome, so a cancelled dialog leaves it unticked.
    data::AlertSettings settings = alerter_->settings();
    settings.runCommand = false;
    if (programAction_->isChecked()) {
        const QString program =
            chooseOpenFile(&main_, tr("Program run at AOS and LOS"), utf8Text(settings.command), QString());
        if (!program.isEmpty()) {
            settings.command = utf8Bytes(program);
            settings.runCommand = true;
        }
    }
    programAction_->setChecked(settings.runCommand);
    alerter_->setSettings(settings);
}

void MainWindowRadioHost::secondElapsed() {
    const int slot = main_.explorer().slot();
    const data::RadioMode* mode = nullptr;
    // For a slot below 1 no mode is looked up, and the panel is told the satellite is not visible.
    if (slot >= 1) {
        const std::vector<ListingRow>& rows = main_.explorer().listing().rows;
        const int live = main_.explorer().liveLine();
        // The mode letter comes from the listing row at the live line; a line outside the rows
        // gives a space, e.g. a live line of -1 with 10 rows yields ' '.
        const char letter = live >= 0 && static_cast<std::size_t>(live) < rows.size()
                                ? rows[static_cast<std::size_t>(live)].modeLetter
                                : ' ';
        mode = data::activeMode(main_.radioInfo(slot), letter);
    }
    if (panel_)
        panel_->second(slot >= 1 && main_.explorer().satelliteVisibleNow(), main_.explorer().dopplerNow(),
                       mode);

    // Only the passes an alert may come from now: the others' points are not computed.
    const DateTime nowUtc = context_.clock->now().plusDays(-context_.utcOffsetHours() / 24);
    std::vector<data::AlertPass> passes;
    for (int s = 1; s <= static_cast<int>(orv::slotCount); ++s) {
        const PassInfo& pass = main_.passInfo(s);
        if (!pass.hasPass() ||
            !data::alertWindowOpen(pass.aosUtc, pass.losUtc, nowUtc, context_.warningMinutes()))
            continue;
        // The AOS azimuth is taken from the pass's first point, and the highest elevation starts
        // at 0 before the scan.
        data::AlertPass alert{main_.elementSet(s).name, pass.aosUtc, pass.losUtc, 0,
                              pass.points().front().azimuthDeg};
        // Because the maximum starts at 0, a pass whose points all lie below 0 degrees reports 0.
        for (const PassPoint& point : pass.points())
            alert.maxElevationDeg = std::max(alert.maxElevationDeg, point.elevationDeg);
        passes.push_back(std::move(alert));
    }
    alerter_->second(nowUtc, passes, context_.warningMinutes());
}

} // namespace orv::ui
