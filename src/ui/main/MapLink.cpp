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
    const ExplorerView& explorer = *explorer_;
    if (explorer.slot() < 1) return feed;
    const auto slot = static_cast<std::size_t>(explorer.slot());
    feed.satName = search_.elements[slot].name;
    feed.visibleNow = explorer.satelliteVisibleNow();
    feed.current = explorer.liveFix();
    feed.pass = &passes_[slot];
    feed.futurePoint = explorer.cursorFix();
    const std::optional<std::size_t> row = explorer.mapRow();
    if (row && *row < explorer.listing().rows.size()) {
        feed.futureText = explorer.mapLineText();
        feed.futureEclipsed = explorer.listing().rows[*row].eclipsed;
    }
    feed.clickedLine = explorer.clickedLine();
    feed.orbitTrack = &explorer.nextOrbitTrack();
    feed.passInView = explorerRowInView();
    return feed;
}

MapHost MainWindow::mapHost() {
    MapHost host;
    host.feed = [this] { return mapFeed(); };
    host.recomputeNextOrbit = [this] { explorer_->computeNextOrbit(); };
    host.setNextPassEnabled = [this](bool enabled) { explorer_->controls().nextPass->setEnabled(enabled); };
    host.laterPassShown = [this] { return explorer_->nextDepth() > 0; };
    host.backToFirstPass = [this] { explorer_->showFirstPass(); };
    host.consumeClickedLine = [this] { explorer_->consumeClickedLine(); };
    host.hidden = [this] { explorer_->controls().map->setChecked(false); };
    host.placeDx = [this](long double latitudeDeg, long double longitudeWestDeg) {
        dx_->placeFromMap(latitudeDeg, longitudeWestDeg);
    };
    host.dataDirectory = context_.programDirectory;
    return host;
}

void MainWindow::toggleMap() {
    if (!mapWindow_) {
        mapWindow_ = new MapWindow(mapHost(), *context_.clock, mapSettingsFrom(config_), this);
        // Each new minute is exported as a web page at the map's next refresh.
        connect(cycle_, &OneSecondCycle::minuteElapsed, mapWindow_, &MapWindow::noteMinuteChanged);
    }
    const ExplorerControls controls = explorer_->controls();
    if (mapWindow_->isVisible()) {
        controls.map->setChecked(false);
        mapWindow_->hide();
        controls.nextPass->setEnabled(true);
        return;
    }
    controls.map->setChecked(true);
    mapWindow_->show();
    mapWindow_->raise();
    mapWindow_->activateWindow();
}

} // namespace orv::ui
