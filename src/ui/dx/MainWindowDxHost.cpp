#include "ui/dx/MainWindowDxHost.h"

#include "ui/common/TextBridge.h"
#include "ui/dx/DxWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/map/MapWindow.h"

#include <QListWidget>
#include <QToolButton>

#include <algorithm>

namespace orv::ui {

MainWindowDxHost::MainWindowDxHost(MainWindow& main) : main_(main) {
    window_ = new DxWindow(*this, &main);
    window_->loadSettings(main.config_, main.displayScale());
    main.SpeedButtonSynchro->setChecked(main.config_.synchro);
    // The window is the context of both connections: they end with it.
    QObject::connect(main.SpeedButtonDX, &QToolButton::clicked, window_.data(),
                     [this] { SpeedButtonDXClick(); });
    QObject::connect(main.cycle_, &OneSecondCycle::secondElapsed, window_.data(),
                     [this] { secondElapsed(); });
}

// The window goes while the main window's buttons it releases still exist.
MainWindowDxHost::~MainWindowDxHost() {
    delete window_;
}

DxWindow* MainWindowDxHost::window() const {
    return window_;
}

const DxLocation& MainWindowDxHost::location() const {
    return window_->location();
}

void MainWindowDxHost::showWindow() {
    main_.SpeedButtonDX->setChecked(true);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void MainWindowDxHost::SpeedButtonDXClick() {
    if (window_->isVisible()) {
        main_.SpeedButtonDX->setChecked(false);
        window_->hide();
        return;
    }
    showWindow();
}

void MainWindowDxHost::hideWindow() {
    if (window_->isVisible()) window_->hide();
}

void MainWindowDxHost::showAgainIfShown() {
    if (window_->isVisible()) window_->FormShow();
}

// A shown window whose step runs notices the new place itself; one that waits for an
// entry (its step stopped) is shown again at once.
void MainWindowDxHost::placeFromMap(long double latitudeDeg, long double longitudeWestDeg) {
    window_->placeFromMap(latitudeDeg, longitudeWestDeg);
    if (!window_->isVisible())
        showWindow();
    else if (!window_->timerRunning())
        window_->FormShow();
}

void MainWindowDxHost::secondElapsed() {
    if (main_.quitting()) return;
    followDxListing();
    takeClickedRow();
    window_->TimerSecondeDXTimer();
}

// While synchronised and the DX window is the active one, the explorer's listing shows
// the minute the DX listing shows at its top.
void MainWindowDxHost::followDxListing() {
    if (!synchroOn() || main_.explorerSlot_ == 0 || !window_->isVisible() || !window_->isActiveWindow() ||
        !window_->covisibility().hasListing())
        return;
    QListWidget* listing = main_.ListBoxEphemerids;
    const int row =
        std::min(window_->listingTopRow() + window_->covisibility().firstMinute(), listing->count() - 1);
    if (row >= 0) listing->scrollToItem(listing->item(row), QAbstractItemView::PositionAtTop);
}

// A row clicked in the DX listing is a clicked line of the explorer's listing: the map
// moves its next-pass symbol there.
void MainWindowDxHost::takeClickedRow() {
    const int row = window_->clickedPassRow();
    if (row < 0) return;
    window_->takeClickedPassRow();
    if (main_.explorerSlot_ == 0) return;
    main_.clickedLine_ = row;
    main_.setCursorFromLine(row);
}

void MainWindowDxHost::storeSettings(data::Configuration& config) const {
    window_->storeSettings(config);
    config.synchro = synchroOn();
}

QString MainWindowDxHost::selectedSatelliteName() const {
    if (main_.explorerSlot_ == 0) return {};
    return latin1Text(main_.search_.elements[static_cast<std::size_t>(main_.explorerSlot_)].name);
}

const ElementSet* MainWindowDxHost::selectedElements() const {
    if (main_.explorerSlot_ == 0) return nullptr;
    return &main_.search_.elements[static_cast<std::size_t>(main_.explorerSlot_)];
}

OrbitModel MainWindowDxHost::orbitModel() const {
    return main_.search_.model;
}

const PassInfo* MainWindowDxHost::selectedPass() const {
    if (main_.explorerSlot_ == 0) return nullptr;
    return &main_.passes_[static_cast<std::size_t>(main_.explorerSlot_)];
}

bool MainWindowDxHost::utcShown() const {
    return main_.utcShown();
}

long double MainWindowDxHost::utcOffsetHours() const {
    return main_.utcOffsetHours_;
}

bool MainWindowDxHost::highlightOn() const {
    return main_.SpeedButtonSurbrillance->isChecked();
}

bool MainWindowDxHost::synchroOn() const {
    return main_.SpeedButtonSynchro->isChecked();
}

int MainWindowDxHost::listingTopRow() const {
    const QModelIndex top = main_.ListBoxEphemerids->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

std::optional<DateTime> MainWindowDxHost::currentMinuteUtc() const {
    const int line = main_.liveLine_;
    if (line < 0 || static_cast<std::size_t>(line) >= main_.listing_.rows.size()) return std::nullopt;
    return main_.listing_.rows[static_cast<std::size_t>(line)].minuteUtc;
}

bool MainWindowDxHost::mainOrMapActive() const {
    return main_.isActiveWindow() || (main_.mapWindow_ && main_.mapWindow_->isActiveWindow());
}

void MainWindowDxHost::dxWindowHidden() {
    main_.SpeedButtonDX->setChecked(false);
}

void MainWindowDxHost::focusMap() {
    if (main_.mapWindow_ && main_.mapWindow_->isVisible()) main_.mapWindow_->activateWindow();
}

void MainWindowDxHost::showConverter() {
    main_.ButtonConvClick();
}

DxWindow* MainWindow::dxWindow() const {
    return dx_ ? dx_->window() : nullptr;
}

} // namespace orv::ui
