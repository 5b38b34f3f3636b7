// The main window's side of the position server: the "TCP/IP" button, the line of each
// second for the explorer's satellite, the Moon window's line, and what the server's
// clients may ask of the window (its satellites, and showing one of them).

#include "rotator/control_law.h"
#include "server/position_lines.h"
#include "server/server_settings.h"
#include "ui/common/TextBridge.h"
#include "ui/main/MainWindow.h"
#include "ui/server/ServerPanel.h"

#include <QPushButton>

namespace orv::ui {

void MainWindow::createServer() {
    ServerPanelHost host;
    host.explorerShown = [this] { return explorerShown(); };
    host.satelliteInView = [this] { return explorerShown() && satelliteVisibleNow_; };
    host.slotNames = [this] {
        QStringList names;
        const SatelliteGroup& group = groups_.active();
        for (int slot = 1; slot <= orv::slotCount; ++slot)
            names.append(latin1Text(group.selectedName[static_cast<std::size_t>(slot)]));
        return names;
    };
    host.shownSlot = [this] { return explorerShown() ? explorerSlot_ : 0; };
    host.showSatellite = [this](int slot) { EditClick(slot); };
    serverPanel_ = new ServerPanel(std::move(host), server::localAddressList(), this);
    serverPanel_->setItem(context_.positionItem);
    BitBtnServer->setEnabled(true);
    connect(cycle_, &OneSecondCycle::secondElapsed, this, &MainWindow::publishPosition);
}

void MainWindow::BitBtnServerClick() {
    serverPanel_->showPanel();
}

// While the satellite is up: the rotator's target of this second (turned over the zenith
// when the pass is followed that way) with the range rate; below the horizon: the AOS
// point of its next pass.
void MainWindow::publishPosition() {
    if (!explorerShown() || explorerSlot_ < 1) return;
    const auto slot = static_cast<std::size_t>(explorerSlot_);
    const std::string& name = search_.elements[slot].name;
    std::string line;
    if (satelliteVisibleNow_) {
        rotator::RotatorTarget target{liveFix_.azimuthDeg, liveFix_.elevationDeg};
        if (rotator_->state.trackingOn && rotator_->state.flipMode) target = rotator::flipTransform(target);
        line = server::satelliteInViewLine(name, target.azimuthDeg, target.elevationDeg, dopplerNow_);
    } else {
        const PassInfo& pass = passes_[slot];
        if (pass.points().empty()) return;
        line = server::satelliteNotInViewLine(name, pass.points().front());
    }
    serverPanel_->publishSatellite(latin1Text(name), latin1Text(line), satelliteVisibleNow_);
}

void MainWindow::publishMoonLine(const server::MoonLineFields& fields) {
    serverPanel_->publishMoon(fields);
}

} // namespace orv::ui
