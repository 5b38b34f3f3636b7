// The main window's side of the position server: the "TCP/IP" button, the line of each
// second for the explorer's satellite, the Moon window's line, and what the server's
// clients may ask of the window (its satellites, and showing one of them).

#include "rotator/control_law.h"
#include "server/position_lines.h"
#include "server/server_settings.h"
#include "ui/common/TextBridge.h"
#include "ui/main/MainWindow.h"
#include "ui/server/ServerPanel.h"

namespace orv::ui {

void MainWindow::createServer() {
    ServerPanelHost host;
    host.explorerShown = [this] { return explorer_->shown(); };
    host.satelliteInView = [this] { return explorer_->shown() && explorer_->satelliteVisibleNow(); };
    host.slotNames = [this] {
        QStringList names;
        const SatelliteGroup& group = groups().active();
        for (int slot = 1; slot <= orv::slotCount; ++slot)
            names.append(latin1Text(group.selectedName[static_cast<std::size_t>(slot)]));
        return names;
    };
    host.shownSlot = [this] { return explorer_->shown() ? explorer_->slot() : 0; };
    host.showSatellite = [this](int slot) { explorer_->openSlot(slot); };
    serverPanel_ = new ServerPanel(std::move(host), server::localAddressList(), this);
    serverPanel_->setItem(context_.positionItem);
    settings_->enableServiceButton(SettingsPanel::Service::Server);
    connect(cycle_, &OneSecondCycle::secondElapsed, this, &MainWindow::publishPosition);
}

void MainWindow::BitBtnServerClick() {
    serverPanel_->showPanel();
}

// While the satellite is up: the rotator's target of this second (turned over the zenith
// when the pass is followed that way) with the range rate; below the horizon: the AOS
// point of its next pass.
void MainWindow::publishPosition() {
    if (!explorer_->shown() || explorer_->slot() < 1) return;
    const auto slot = static_cast<std::size_t>(explorer_->slot());
    const LiveFix& fix = explorer_->liveFix();
    const bool visible = explorer_->satelliteVisibleNow();
    const std::string& name = search_.elements[slot].name;
    std::string line;
    if (visible) {
        rotator::RotatorTarget target{fix.azimuthDeg, fix.elevationDeg};
        if (rotator_->state.trackingOn && rotator_->state.flipMode) target = rotator::flipTransform(target);
        line = server::satelliteInViewLine(name, target.azimuthDeg, target.elevationDeg,
                                           explorer_->dopplerNow());
    } else {
        const PassInfo& pass = passes_[slot];
        if (pass.points().empty()) return;
        line = server::satelliteNotInViewLine(name, pass.points().front());
    }
    serverPanel_->publishSatellite(latin1Text(name), latin1Text(line), visible);
}

void MainWindow::publishMoonLine(const server::MoonLineFields& fields) {
    serverPanel_->publishMoon(fields);
}

} // namespace orv::ui
