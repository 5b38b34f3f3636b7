#pragma once
// The rotator framework: the selected interface's driver run over its link, the
// tracking flows (start with the flip decision and the AOS pre-position, stop, halt,
// park, test, the overlap re-issue, resume after a pass, shutdown) in
// rotator_framework.cpp, and the settings panel's rules in rotator_framework_panel.cpp.
// Standard C++ only: the links, the pause and the window come in through the interfaces
// of links.h; what differs between interfaces comes from their descriptors.

#include "control_law.h"
#include "links.h"
#include "parallel_cards.h"
#include "rotator_types.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace orv::rotator {

// The pass that satellite tracking follows.
struct TrackedPass {
    std::span<const PassPoint> points;         // one point per minute from AOS
    std::optional<long double> liveAzimuthDeg; // the satellite is up: the azimuth shown now
    std::optional<int> minutesIntoListing;     // see minutesIntoListing()
};

// What a click on an interface's selection box changes in the panel.
struct SelectionResult {
    bool selected = false;              // the box's state after the click
    bool trackEnabled = false;          // the Track button
    std::optional<bool> overlapEnabled; // the overlap box; nullopt: unchanged
    std::string overlapCaption;         // empty: unchanged
    std::string status;                 // empty: unchanged; else the new antenna status
};

// What the OK button of a tab changes.
struct ConfirmResult {
    bool closePanel = true;
    bool trackEnabled = false;
    std::string status;                 // empty: unchanged
    std::string overlapCaption;         // empty: unchanged
    std::optional<bool> overlapEnabled; // nullopt: unchanged
};

class RotatorFramework : private NetworkLink::Listener {
public:
    RotatorFramework(LinkSet& links, Waiter& waiter, RotatorEvents& events);
    ~RotatorFramework() override;
    RotatorFramework(const RotatorFramework&) = delete;
    RotatorFramework& operator=(const RotatorFramework&) = delete;

    RotatorSettings settings;
    RotatorState state;
    RotatorTarget target;
    DetectedParallelPorts parallelPorts; // found at start
    bool parallelAccess = false;         // the process may drive a parallel port

    // The Track button.
    void toggleSatelliteTracking(const TrackedPass& pass);
    void startSatelliteTracking(const TrackedPass& pass);
    void stopSatelliteTracking();
    // Stop sequences on the open serial links, links closed, tracking off.
    void haltRotator();
    // The Moon, the Sun or the HF beam stops steering: the stop sequences, the links
    // closed, and the last position forgotten, so that the next start sends its position
    // again even where the rotator was stopped.
    void stopSteering();
    // The selected interface's driver with the current target.
    void driveRotator();
    // The one-second hand-over of the live position (turned over the zenith in flip mode).
    void followSatellite(long double azimuthDeg, long double elevationDeg);
    void parkAntennas();
    // The GO button of a tab.
    void testPosition(RotatorInterface rotator);
    // The overlap box clicked.
    void overlapClicked(bool checked);
    // The quit sequence, after its own parkAntennas(): stop sequences, TrakBox's host
    // mode, links closed and released.
    void shutdownRotators();
    // The pass listing is recomputed (halt); with resume-after-pass a resume is remembered.
    void listingRecomputed();
    // After the recomputation: tracking starts again for the same satellite. True when it did
    // (the window then shows "####" in the position boxes).
    bool resumeAfterListing(bool sameSatellite, const TrackedPass& pass);
    // Double click on the track label; false: the label shows its caption again.
    bool toggleShowCommands();

    // Settings panel.
    SelectionResult selectInterface(RotatorInterface rotator, bool checked);
    // False when the box must be cleared (its interface is not selected; a beep was given).
    bool setParking(RotatorInterface rotator, bool checked);
    // A port chosen in a serial interface's list; false when it cannot be opened (the
    // choice is cleared and the interface deselected).
    bool chooseSerialPort(RotatorInterface rotator, const std::string& portName);
    void chooseBaudRate(RotatorInterface rotator, int baud);
    // The network daemon's host and port; an open connection ends, the next command
    // connects to the new place.
    void setNetworkEndpoint(const std::string& host, int port);
    // Entry 1..4 of a card's port choice (0 clears it); typedAddress is the card's
    // address box. False when the choice is cleared.
    bool chooseParallelPort(RotatorInterface card, int entry, const std::string& typedAddress);
    ConfirmResult confirm(RotatorInterface tab, int minElevationDeg);
    // " [Ant=GS232/ttyUSB0/4800/Stop:S/El max:180/El min:0]", or " [NO Ant]".
    std::string antennaStatus(int minElevationDeg) const;
    // "Overlap 360-450°" or "Overlap 180-270°" for the selected interface's stop side.
    std::string overlapCaption() const;
    // A card's tab is shown: the texts of its four port entries. Without parallel-port
    // access its choice is cleared; otherwise LPT1, when detected, is chosen if nothing is.
    std::array<std::string, 4> cardTabShown(RotatorInterface card);
    // The port a card uses for its current choice.
    ParallelAddress cardAddress(RotatorInterface card) const;

private:
    // Stop sequences and links closed; the program interface shows its stop.
    void stopSourceTracking();
    void driveInterface(RotatorInterface rotator);
    // The control law's command for an azimuth through the gate; nullopt when the
    // 360-degree guard refused it (tracking stopped, alarm given).
    std::optional<AxisCommand> lawCommand(long double azimuthDeg, const LawParams& params);
    void driveSerial(RotatorInterface rotator);
    void driveAxesApart(RotatorInterface rotator);
    void driveCard(RotatorInterface card);
    void driveProgram(RotatorInterface rotator);
    void driveNetwork(RotatorInterface rotator);
    void networkAnswer(int code) override;
    void networkFailed(NetworkFailure failure) override;
    bool ensureOpen(RotatorInterface rotator);
    void send(SerialLink& link, const WriteSequence& writes);
    // Each open serial or network link: the stop when stops(its interface), then closed.
    void closeLinks(const std::function<bool(RotatorInterface)>& stops);
    void refuseStep();
    void showCommand(const std::string& text);
    bool hasPort(RotatorInterface rotator) const;
    void deselect(RotatorInterface rotator);

    LinkSet& links_;
    Waiter& waiter_;
    RotatorEvents& events_;
    long long programLastAzDeg_ = 0; // the program interface's last target, for its stop display
    long long programLastElDeg_ = 0;
    bool resumePending_ = false;
    std::string lastNetworkCommand_;
};

} // namespace orv::rotator
