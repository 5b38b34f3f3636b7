// The main window's side of the rotator: the framework with its links, the settings panel,
// the tracking and park buttons, the overlap box and the command display. The one-second
// hand-over runs in the cycle.

#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowHelpers.h"

#include "engine/numeric.h"
#include "rotator/event_wait.h"
#include "rotator/parallel_port.h"
#include "rotator/rotator_settings.h"
#include "rotator/serial_link.h"
#include "rotator/system_links.h"
#include "ui/antenna/AntennaPanel.h"
#include "ui/antenna/FullTurnAlarm.h"
#include "ui/antenna/RotatorEventsQt.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/main/HfBeamLink.h"
#include "ui/main/MainMenus.h"
#include "ui/main/MoonSunLink.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

namespace orv::ui {

using namespace mainwindow;

void MainWindow::createRotator() {
    rotator::LinkSet* links = context_.rotatorLinks;
    if (!links) {
        systemLinks_ = std::make_unique<rotator::SystemLinks>();
        links = systemLinks_.get();
    }
    rotator::Waiter* waiter = context_.rotatorWaiter;
    if (!waiter) {
        waitClock_ = std::make_unique<rotator::ElapsedClock>();
        systemWaiter_ = std::make_unique<rotator::EventLoopWaiter>(*waitClock_);
        waiter = systemWaiter_.get();
    }
    const ExplorerControls controls = explorer_->controls();
    alarmWindow_ = new FullTurnAlarm(controls.track, this);
    rotatorEvents_ = std::make_unique<RotatorEventsQt>(
        RotatorEventsQt::Controls{this, controls.track, controls.liveAzimuth, controls.trackLabel,
                                  alarmWindow_, [this] { steering_->satelliteTookOver(); }});
    rotator_ = std::make_unique<rotator::RotatorFramework>(*links, *waiter, *rotatorEvents_);
    steering_ = std::make_unique<rotator::Steering>(*rotator_);
    hfBeam_ = std::make_unique<HfBeamLink>(
        *this, HfBeamLink::Parts{menus_->hfBeam(), &config_, context_.programDirectory});
    moonSun_ = std::make_unique<MoonSunLink>(
        *this, MoonSunLink::Parts{menus_, &config_, context_.clock, [this] { return startupComplete_; }});
    antennaPanel_ = new AntennaPanel(
        *rotator_, TrackControls{controls.track, controls.overlap},
        [this] { return settings_->options().minimumElevation; }, this);
    settings_->enableServiceButton(SettingsPanel::Service::Antenna);
    connect(controls.track, &QToolButton::clicked, this, &MainWindow::SpeedButtonTrackClick);
    connect(controls.overlap, &QCheckBox::clicked, this, &MainWindow::CheckBoxOverlapClick);
    connect(settings_, &SettingsPanel::trackingOptionsChanged, this, [this] {
        const SettingsPanel::Options options = settings_->options();
        rotator_->settings.stop360 = options.stopAtFullTurn;
        rotator_->settings.resumeAfterPass = options.resumeTrackingAfterPass;
    });
}

// The rotator keys once the whole file is read: the ports present decide which choices
// hold, then the panel, the tracking button and the overlap box show them.
void MainWindow::applyRotatorConfiguration() {
    rotator_->parallelPorts =
        context_.parallelPorts ? context_.parallelPorts() : rotator::detectParallelPorts();
    rotator_->parallelAccess = context_.parallelAccess
                                   ? context_.parallelAccess(rotator_->parallelPorts)
                                   : rotator::parallelAccessAvailable(rotator_->parallelPorts);
    data::PortFacts facts;
    facts.parallelAccess = rotator_->parallelAccess;
    facts.parallelAddressKnown =
        std::any_of(rotator_->parallelPorts.begin(), rotator_->parallelPorts.end(),
                    [](const rotator::DetectedParallelPort& p) { return p.address != 0; });
    facts.serialPorts = context_.serialPorts ? context_.serialPorts() : rotator::listSerialPorts();
    const data::RotatorChoice choice = data::applyPortFacts(config_, facts);
    for (const std::string& message : choice.messages)
        showMessage(this, MessageKind::Warning, translated(message));
    rotator_->settings = rotator::settingsFromConfiguration(config_, choice);
    const SettingsPanel::Options options = settings_->options();
    rotator_->settings.stop360 = options.stopAtFullTurn;
    rotator_->settings.resumeAfterPass = options.resumeTrackingAfterPass;

    antennaPanel_->setSerialPorts(facts.serialPorts);
    antennaPanel_->loadSettings();
    const auto selected = rotator_->settings.selected();
    const ExplorerControls controls = explorer_->controls();
    controls.track->setEnabled(selected.has_value());
    const bool card = selected && (*selected == rotator::RotatorInterface::PourSat ||
                                   *selected == rotator::RotatorInterface::FodTrack);
    controls.overlap->setEnabled(selected && (!card || rotator_->settings[*selected].azimuthRange == 450));
    antennaPanel_->setStatus(selected ? data::RotatorSummary(config_, rotator::toStored(selected))
                                      : std::string());
    antennaPanel_->setOverlapCaption(rotator_->overlapCaption());
}

// The pass shown changes or the explorer closes: tracking goes off, the open ports get
// their stop sequences and are closed, and the KCT stop step runs.
void MainWindow::stopTrackingAndRotators() {
    if (rotator_->state.trackingOn)
        rotator_->stopSatelliteTracking();
    else
        rotator_->haltRotator();
}

// The live position is already to the tenth, as the boxes show it. The framework turns it
// over the zenith in the 180-degree mode and runs the selected interface's driver in the
// drivers' order.
void MainWindow::handOverToRotator(const LiveFix& fix) {
    if (!explorer_->controls().track->isChecked()) return;
    rotator_->followSatellite(fix.azimuthDeg, fix.elevationDeg);
}

void MainWindow::BitBtnAntenneClick() {
    antennaPanel_->showPanel();
}

// Tracking follows the explorer's pass: from the live position when the satellite is up,
// else the antenna first goes to the AOS point.
void MainWindow::SpeedButtonTrackClick() {
    rotator::TrackedPass pass;
    const int slot = explorer_->slot();
    if (slot >= 1) pass.points = passes_[static_cast<std::size_t>(slot)].points();
    // Up means a live azimuth in its box: a recomputed listing shows "####" there before
    // tracking resumes, so that the antenna waits at the next AOS.
    const std::optional<long double> liveAzimuth = explorer_->shownLiveAzimuth();
    if (explorerRowInView() && liveAzimuth) pass.liveAzimuthDeg = *liveAzimuth;
    const Listing& listing = explorer_->listing();
    if (!listing.rows.empty())
        pass.minutesIntoListing =
            rotator::minutesIntoListing(context_.clock->now().days, listing.shownMinuteOf(0, false).days,
                                        static_cast<int>(listing.rows.size()));
    rotator_->toggleSatelliteTracking(pass);
}

void MainWindow::SpeedButtonParkClick() {
    steering_->park();
}

void MainWindow::CheckBoxOverlapClick(bool checked) {
    rotator_->overlapClicked(checked);
}

void MainWindow::LabelTrackDblClick() {
    if (!rotator_->toggleShowCommands())
        explorer_->controls().trackLabel->setText(tr("  Elevation      Azimuth"));
}

} // namespace orv::ui
