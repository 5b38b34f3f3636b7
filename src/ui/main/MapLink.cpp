// The main window's side of the world map: the map button, and what the map reads from
// the explorer's satellite and asks of the main window.

#include "ui/common/TextBridge.h"
#include "ui/dx/MainWindowDxHost.h"
#include "ui/main/MainWindow.h"
#include "ui/main/OneSecondCycle.h"
#include "ui/map/MapWindow.h"

#include <QLineEdit>
#include <QToolButton>

namespace orv::ui {

MapFeed MainWindow::mapFeed() const {
    MapFeed feed;
    feed.station = search_.station;
    // The DX place as the DX window keeps it now (typed, chosen or set on the map).
    if (dx_) {
        feed.dxLatText = dx_->location().dxLatText;
        feed.dxLonText = dx_->location().dxLonText;
    }
    feed.minuteChanged = minuteChanged();
    if (explorerSlot_ < 1) return feed;
    const auto slot = static_cast<std::size_t>(explorerSlot_);
    feed.satName = search_.elements[slot].name;
    feed.visibleNow = satelliteVisibleNow_;
    feed.current = liveFix_;
    feed.pass = &passes_[slot];
    feed.futurePoint = cursorFix_;
    if (mapRow_ && *mapRow_ < listing_.rows.size()) {
        feed.futureText = mapLineText();
        feed.futureEclipsed = listing_.rows[*mapRow_].eclipsed;
    }
    feed.clickedLine = clickedLine_;
    feed.orbitTrack = &nextOrbit_;
    feed.passInView = explorerRowInView();
    return feed;
}

MapHost MainWindow::mapHost() {
    MapHost host;
    host.feed = [this] { return mapFeed(); };
    host.recomputeNextOrbit = [this] { ButtonNextOrbitClick(); };
    host.setNextPassEnabled = [this](bool enabled) { SpeedButtonNext->setEnabled(enabled); };
    host.laterPassShown = [this] { return nextDepth_ > 0; };
    host.backToFirstPass = [this] { SpeedButtonPreviousClick(); };
    host.consumeClickedLine = [this] { clickedLine_ = -1; };
    host.hidden = [this] { SpeedButtonMap->setChecked(false); };
    host.placeDx = [this](long double latitudeDeg, long double longitudeWestDeg) {
        dx_->placeFromMap(latitudeDeg, longitudeWestDeg);
    };
    host.dataDirectory = context_.programDirectory;
    return host;
}

void MainWindow::SpeedButtonMapClick() {
    if (!mapWindow_) {
        mapWindow_ = new MapWindow(mapHost(), *context_.clock, mapSettingsFrom(config_), this);
        // Each new minute is exported as a web page at the map's next refresh.
        connect(cycle_, &OneSecondCycle::minuteElapsed, mapWindow_, &MapWindow::noteMinuteChanged);
    }
    if (mapWindow_->isVisible()) {
        SpeedButtonMap->setChecked(false);
        mapWindow_->hide();
        SpeedButtonNext->setEnabled(true);
        return;
    }
    SpeedButtonMap->setChecked(true);
    mapWindow_->show();
    mapWindow_->raise();
    mapWindow_->activateWindow();
}

} // namespace orv::ui
