// The main window's side of the explorer view: what the view reads from the pass table, the
// window's menus and placement while it shows, and the windows that follow its satellite.

#include "ui/common/WindowPlacement.h"
#include "ui/dx/MainWindowDxHost.h"
#include "ui/main/ElementAgeMarks.h"
#include "ui/main/MainMenus.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowHelpers.h"
#include "ui/main/OneSecondCycle.h"
#include "ui/map/MapWindow.h"
#include "ui/schedule/DayScheduleWindow.h"
#include "ui/server/ServerPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace orv::ui {

// Builds the explorer view from a Host of pointers and lambdas; because the lambdas capture this,
// the view reads the window's state when it calls them rather than copying it at creation. The
// pointed-to members must live at least as long as the view, which is parented to the central
// widget.
void MainWindow::createExplorerView() {
    ExplorerView::Host host;
    host.search = &search_;
    host.passes = &passes_;
    host.radioInfo = &radioInfo_;
    host.radioFile = &radioFile_;
    host.notesFile = &notesFile_;
    host.printFont = &config_.printFont;
    host.programDirectory = context_.programDirectory;
    host.clock = context_.clock;
    // The offset is read from the settings panel on each call, so a change there is seen at once.
    host.utcOffsetHours = [this] { return settings_->utcOffsetHours(); };
    host.utcShown = [this] { return utcShown(); };
    host.reducedView = [this] { return menus_->reducedView()->isChecked(); };
    host.passTableShown = [this] { return passTableShown(); };
    host.buildingTable = [this] { return buildingPassTable_; };
    host.quitting = [this] { return quitting_; };
    // Slot numbers pass straight through to the pass table's row functions.
    host.rowInView = [this](int slot) { return passTable_->rowInView(slot); };
    host.keepPass = [this](int slot, PassInfo pass) { keepPass(slot, std::move(pass)); };
    host.focusRow = [this](int slot) { passTable_->focusRow(slot); };
    host.selectRowName = [this](int slot) { passTable_->selectRowName(slot); };
    host.deselectRow = [this](int slot) { passTable_->deselectRow(slot); };
    host.warningMinutes = [this] { return settings_->options().previewMinutes; };
    host.resumeTrackingAfterPass = [this] { return settings_->options().resumeTrackingAfterPass; };
    host.stopTracking = [this] { stopTrackingAndRotators(); };
    // Each live position fix from the view is handed to the rotator side.
    host.followLivePosition = [this](const LiveFix& fix) { handOverToRotator(fix); };
    host.cycleRunning = [this] { return cycle_->running(); };
    host.startCycle = [this] { cycle_->start(); };
    host.stopCycle = [this] { cycle_->stop(); };
    // The pass-table view comes back where the user left it when the explorer closes.
    host.rememberPassTableView = [this] {
        // Geometry is kept only when the pass table is showing and the window is visible, so a
        // hidden window's place is never stored.
        if (passTableShown() && isVisible()) rememberPassTableView();
    };
    host.rememberView = [this] { rememberExplorerView(); };
    host.viewShown = [this](bool wasShown) { placeExplorerView(wasShown); };
    host.setWindowTitle = [this](const QString& title) { setWindowTitle(title); };
    host.staleElementDays = [this](const ElementSet& elements) { return ageMarks_->staleDays(elements); };
    host.staleElementsHint = [this](const ElementSet& elements, int days) {
        return ageMarks_->staleHint(elements, days);
    };
    host.elementAgeText = [this](const ElementSet& elements) { return ageMarks_->ageText(elements); };
    host.window = this;
    explorer_ = new ExplorerView(std::move(host), centralWidget());
    // A size request from the view is handled by switching the reduced view.
    connect(explorer_, &ExplorerView::resizeRequested, this, &MainWindow::switchReducedView);
    connect(explorer_, &ExplorerView::trackLabelDoubleClicked, this, &MainWindow::LabelTrackDblClick);
    connect(explorer_, &ExplorerView::closed, this, &MainWindow::explorerClosed);
    connect(explorer_, &ExplorerView::recomputed, this, [this] {
        // dx_ is created after the explorer in createDxHost, so it may still be null when these
        // signals fire.
        if (dx_) dx_->showAgainIfShown();
    });
    connect(explorer_, &ExplorerView::dependentWindowsHidden, this, [this] {
        if (dx_) dx_->hideWindow();
    });
    // The view's map button opens and closes the map window.
    connect(explorer_->controls().map, &QToolButton::clicked, this, &MainWindow::toggleMap);
}

// The DX window follows the explorer's satellite.
void MainWindow::createDxHost() {
    // The explorer must already exist, because the DX host is built on a reference to it.
    MainWindowDxHost::Context context;
    context.config = &config_;
    context.displayScale = displayScale();
    // The DX host shares the same one-second cycle object as the main window.
    context.cycle = cycle_;
    context.orbitModel = [this] { return search_.model; };
    context.utcShown = [this] { return utcShown(); };
    context.utcOffsetHours = [this] { return settings_->utcOffsetHours(); };
    context.quitting = [this] { return quitting_; };
    // True when the main window or a map window is the active window.
    context.mainOrMapActive = [this] {
        return isActiveWindow() || (mapWindow_ && mapWindow_->isActiveWindow());
    };
    context.focusMap = [this] {
        if (mapWindow_ && mapWindow_->isVisible()) mapWindow_->activateWindow();
    };
    context.showConverter = [this] { showDegreeConverter(); };
    context.parent = this;
    dx_ = std::make_unique<MainWindowDxHost>(*explorer_, std::move(context));
}

DxWindow* MainWindow::dxWindow() const {
    // Null when no DX host has been created.
    return dx_ ? dx_->window() : nullptr;
}

// The window takes the explorer view's stored place and size the first time it shows.
void MainWindow::placeExplorerView(bool wasShown) {
    // Menus, the schedule button and the UTC label are updated on every show; only the first show
    // (wasShown false) moves or sizes the window.
    menus_->explorerShown(true);
    passTable_->scheduleButton()->hide();
    if (scheduleWindow_) scheduleWindow_->holdStepButtons(true);
    passTable_->setUtcLabel(utcShown(), true);
    if (wasShown) return;
    // display[4..7] hold the explorer view's x, y, width and height, as written by
    // rememberExplorerView.
    const QSize stored(config_.display[6], config_.display[7]);
    // The position is restored only together with a usable size; a stored 0×0 leaves the window
    // where it is.
    if (stored.width() > 0 && stored.height() > 0)
        framePlacement_->moveFrame(QPoint(config_.display[4], config_.display[5]));
    if (menus_->reducedView()->isChecked()) {
        // In reduced view the stored size becomes the size to return to, or an invalid QSize when
        // none was stored.
        normalSize_ = stored.width() > 0 && stored.height() > 0 ? stored : QSize();
        showReducedView();
    } else if (stored.width() > 0 && stored.height() > 0) {
        resize(stored);
    } else {
        // Without a stored size, the window grows to at least its size hint and never shrinks
        // below its current size.
        resize(sizeHint().expandedTo(size()));
    }
}

void MainWindow::explorerClosed() {
    // Undoes placeExplorerView: menus, server panel, title, table height and schedule buttons
    // return to the pass-table state.
    menus_->explorerShown(false);
    serverPanel_->explorerClosed();
    setWindowTitle(QStringLiteral("ORVANTIS V%1[DX]").arg(QString::fromLatin1(data::programVersion)));
    // The pass-table view is placed at the last shown base height instead of the start value
    // baseHeight_.
    placePassTableView(shownBaseHeight_);
    passTable_->scheduleButton()->show();
    if (scheduleWindow_) scheduleWindow_->holdStepButtons(false);
    passTable_->setUtcLabel(utcShown(), utcShown());
}

// The explorer view's size in the file is the normal view's, whichever view is shown.
void MainWindow::rememberExplorerView() {
    // The position is always stored; the size is stored only when it is valid.
    config_.display[4] = x();
    config_.display[5] = y();
    // In reduced view, size() is the reduced size, so the remembered normal size is stored
    // instead.
    const QSize normal = menus_->normalView()->isChecked() ? size() : normalSize_;
    // An invalid normal size, meaning none is known, leaves display[6] and display[7] as they
    // were.
    if (!normal.isValid()) return;
    config_.display[6] = normal.width();
    config_.display[7] = normal.height();
}

} // namespace orv::ui
