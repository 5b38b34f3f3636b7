#include "ui/dx/MainWindowDxHost.h"

#include "ui/common/TextBridge.h"
#include "ui/dx/DxWindow.h"
#include "ui/explorer/ExplorerListingBox.h"
#include "ui/explorer/ExplorerView.h"
#include "ui/main/OneSecondCycle.h"

#include <QToolButton>

namespace orv::ui {

MainWindowDxHost::MainWindowDxHost(ExplorerView& explorer, Context context)
    : explorer_(explorer), context_(std::move(context)) {
    window_ = new DxWindow(*this, context_.parent);
    window_->loadSettings(*context_.config, context_.displayScale);
    explorer_.listingBox().setSynchro(context_.config->synchro);
    // The window is the context of both connections: they end with it.
    QObject::connect(explorer_.controls().dx, &QToolButton::clicked, window_.data(),
                     [this] { toggleWindow(); });
    QObject::connect(context_.cycle, &OneSecondCycle::secondElapsed, window_.data(),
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
    explorer_.controls().dx->setChecked(true);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void MainWindowDxHost::toggleWindow() {
    if (window_->isVisible()) {
        explorer_.controls().dx->setChecked(false);
        window_->hide();
        return;
    }
    showWindow();
}

void MainWindowDxHost::hideWindow() {
    if (window_->isVisible()) window_->hide();
}

void MainWindowDxHost::showAgainIfShown() {
    if (window_->isVisible()) window_->refreshFromSelection();
}

// A shown window whose step runs notices the new place itself; one that waits for an
// entry (its step stopped) is shown again at once.
void MainWindowDxHost::placeFromMap(long double latitudeDeg, long double longitudeWestDeg) {
    window_->placeFromMap(latitudeDeg, longitudeWestDeg);
    if (!window_->isVisible())
        showWindow();
    else if (!window_->timerRunning())
        window_->refreshFromSelection();
}

void MainWindowDxHost::secondElapsed() {
    if (context_.quitting()) return;
    followDxListing();
    takeClickedRow();
    window_->secondStep();
}

// While synchronised and the DX window is the active one, the explorer's listing shows
// the minute the DX listing shows at its top.
void MainWindowDxHost::followDxListing() {
    if (!synchroOn() || explorer_.slot() == 0 || !window_->isVisible() || !window_->isActiveWindow() ||
        !window_->covisibility().hasListing())
        return;
    explorer_.listingBox().scrollTo(window_->listingTopRow() + window_->covisibility().firstMinute());
}

// A row clicked in the DX listing is a clicked line of the explorer's listing: the map
// moves its next-pass symbol there.
void MainWindowDxHost::takeClickedRow() {
    const int row = window_->clickedPassRow();
    if (row < 0) return;
    window_->takeClickedPassRow();
    explorer_.takeClickedLine(row);
}

void MainWindowDxHost::storeSettings(data::Configuration& config) const {
    window_->storeSettings(config);
    config.synchro = synchroOn();
}

QString MainWindowDxHost::selectedSatelliteName() const {
    const ElementSet* elements = explorer_.shownElements();
    return elements ? latin1Text(elements->name) : QString();
}

const ElementSet* MainWindowDxHost::selectedElements() const {
    return explorer_.shownElements();
}

OrbitModel MainWindowDxHost::orbitModel() const {
    return context_.orbitModel();
}

const PassInfo* MainWindowDxHost::selectedPass() const {
    return explorer_.shownPass();
}

bool MainWindowDxHost::utcShown() const {
    return context_.utcShown();
}

long double MainWindowDxHost::utcOffsetHours() const {
    return context_.utcOffsetHours();
}

bool MainWindowDxHost::highlightOn() const {
    return explorer_.listingBox().highlightOn();
}

bool MainWindowDxHost::synchroOn() const {
    return explorer_.listingBox().synchroOn();
}

int MainWindowDxHost::listingTopRow() const {
    return explorer_.listingBox().topRow();
}

std::optional<DateTime> MainWindowDxHost::currentMinuteUtc() const {
    const int line = explorer_.liveLine();
    const Listing& listing = explorer_.listing();
    if (line < 0 || static_cast<std::size_t>(line) >= listing.rows.size()) return std::nullopt;
    return listing.rows[static_cast<std::size_t>(line)].minuteUtc;
}

bool MainWindowDxHost::mainOrMapActive() const {
    return context_.mainOrMapActive();
}

void MainWindowDxHost::dxWindowHidden() {
    explorer_.controls().dx->setChecked(false);
}

void MainWindowDxHost::focusMap() {
    context_.focusMap();
}

void MainWindowDxHost::showConverter() {
    context_.showConverter();
}

} // namespace orv::ui
