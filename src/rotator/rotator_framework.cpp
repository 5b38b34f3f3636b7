#include "rotator_framework.h"

#include "data/kct_program.h"
#include "engine/numeric.h"
#include "kct.h"
#include "rotator_interfaces.h"

#include <algorithm>
#include <cmath>

namespace orv::rotator {

namespace {

LinkKind linkOf(RotatorInterface rotator) {
    return descriptorOf(rotator).link;
}

// The interface behind the one network link.
RotatorInterface networkInterface() {
    for (const InterfaceDescriptor& rotator : interfaceTable())
        if (rotator.link == LinkKind::Network) return rotator.rotator;
    return RotatorInterface::None;
}

} // namespace

RotatorFramework::RotatorFramework(LinkSet& links, Waiter& waiter, RotatorEvents& events)
    : links_(links), waiter_(waiter), events_(events) {
    links_.network().setListener(this);
}

RotatorFramework::~RotatorFramework() {
    links_.network().setListener(nullptr);
}

// ---- tracking flows ----

void RotatorFramework::toggleSatelliteTracking(const TrackedPass& pass) {
    if (state.trackingOn)
        stopSatelliteTracking();
    else
        startSatelliteTracking(pass);
}

void RotatorFramework::startSatelliteTracking(const TrackedPass& pass) {
    state.trackingOn = true;
    events_.stopOtherSources();
    events_.trackButton(true);
    state.resetLast();
    state.flipMode = false;
    const auto selected = settings.selected();
    if (selected && maxElevationOf(*selected, settings[*selected]) == 180)
        state.flipMode = decideFlip(pass.points, stopSideOf(*selected, settings[*selected]),
                                    pass.liveAzimuthDeg, pass.minutesIntoListing);
    // With the satellite up, the next second's hand-over commands the rotator.
    if (pass.liveAzimuthDeg || pass.points.empty()) return;
    target = aosTarget(pass.points.front(), state.flipMode);
    driveRotator();
}

void RotatorFramework::stopSatelliteTracking() {
    links_.parallel().release();
    haltRotator();
    state.flipMode = false;
    state.resetLast();
}

void RotatorFramework::haltRotator() {
    events_.trackButton(false);
    events_.azimuthRed(false);
    stopSourceTracking();
    state.trackingOn = false;
}

void RotatorFramework::stopSteering() {
    stopSourceTracking();
    state.resetLast();
}

void RotatorFramework::stopSourceTracking() {
    closeLinks([this](RotatorInterface rotator) { return settings[rotator].selected; });
    if (!state.trackingOn) return;
    for (const InterfaceDescriptor& program : interfaceTable())
        if (program.programStopDisplay && settings[program.rotator].selected)
            showCommand(program.programStopDisplay(programLastElDeg_, programLastAzDeg_));
}

void RotatorFramework::driveRotator() {
    if (!std::isfinite(target.azimuthDeg) || !std::isfinite(target.elevationDeg)) return;
    for (const InterfaceDescriptor& rotator : interfaceTable())
        if (settings[rotator.rotator].selected) driveInterface(rotator.rotator);
}

void RotatorFramework::followSatellite(long double azimuthDeg, long double elevationDeg) {
    if (!state.trackingOn) return;
    const RotatorTarget sky{azimuthDeg, elevationDeg};
    target = state.flipMode ? flipTransform(sky) : sky;
    driveRotator();
}

void RotatorFramework::parkAntennas() {
    if (state.trackingOn) stopSatelliteTracking();
    for (RotatorInterface rotator : allInterfaces)
        if (settings[rotator].useForParking && settings[rotator].selected) testPosition(rotator);
}

void RotatorFramework::testPosition(RotatorInterface rotator) {
    const RotatorConfig& config = settings[rotator];
    if (!config.selected) {
        events_.beep();
        return;
    }
    target = {static_cast<long double>(config.testAzDeg), static_cast<long double>(config.testElDeg)};
    driveInterface(rotator);
    switch (linkOf(rotator)) {
    case LinkKind::Serial:
        links_.serial(rotator).close();
        break;
    case LinkKind::Network:
        links_.network().close();
        break;
    case LinkKind::Parallel:
        links_.parallel().release();
        break;
    case LinkKind::Program:
        break;
    }
}

void RotatorFramework::overlapClicked(bool checked) {
    settings.overlapEnabled = checked;
    if (!state.trackingOn) return;
    const long double az = state.lastTargetAzDeg;
    const bool nearStop = state.southShiftApplied ? (az >= 180 && az < 270) : (az >= 0 && az < 90);
    if (!nearStop) return;
    target.azimuthDeg = az;
    state.lastSentAzDeg = noAngle;
    driveRotator();
}

void RotatorFramework::shutdownRotators() {
    // A parked interface gets no stop, so that the park move completes.
    closeLinks([this](RotatorInterface rotator) {
        return settings[rotator].selected && !settings[rotator].useForParking;
    });
    for (const InterfaceDescriptor& rotator : interfaceTable()) {
        const RotatorConfig& config = settings[rotator.rotator];
        if (!rotator.quit || !config.selected) continue;
        SerialLink& link = links_.serial(rotator.rotator);
        link.setPortName(config.port);
        link.setBaudRate(fixedBaudRate);
        if (!config.port.empty() && link.open()) {
            send(link, rotator.quit(config.hostModeOnExit));
            link.close();
        }
    }
    links_.parallel().release();
}

void RotatorFramework::listingRecomputed() {
    resumePending_ = state.trackingOn && settings.resumeAfterPass;
    haltRotator();
}

bool RotatorFramework::resumeAfterListing(bool sameSatellite, const TrackedPass& pass) {
    const bool resume = resumePending_ && sameSatellite;
    resumePending_ = false;
    if (!resume) return false;
    state.lastSentAzDeg = noAngle;
    state.lastCommandedAz = noCommand;
    if (!state.trackingOn) startSatelliteTracking(pass);
    return true;
}

bool RotatorFramework::toggleShowCommands() {
    state.showCommands = !state.showCommands;
    return state.showCommands;
}

// ---- drivers ----

void RotatorFramework::driveInterface(RotatorInterface rotator) {
    switch (linkOf(rotator)) {
    case LinkKind::Parallel:
        driveCard(rotator);
        return;
    case LinkKind::Program:
        driveProgram(rotator);
        return;
    case LinkKind::Network:
        driveNetwork(rotator);
        return;
    case LinkKind::Serial:
        if (descriptorOf(rotator).axes.before)
            driveAxesApart(rotator);
        else
            driveSerial(rotator);
        return;
    }
}

std::optional<AxisCommand> RotatorFramework::lawCommand(long double azimuthDeg, const LawParams& params) {
    const AxisCommand command = commandValues(azimuthDeg, target.elevationDeg, params, state);
    if (command.refused) {
        refuseStep();
        return std::nullopt;
    }
    events_.azimuthRed(command.azimuthRed);
    return command;
}

void RotatorFramework::driveSerial(RotatorInterface rotator) {
    const LawParams params = lawParams(rotator, settings[rotator], settings);
    const auto azimuth = passGate(target, params, state);
    if (!azimuth || !ensureOpen(rotator)) return;
    const auto command = lawCommand(*azimuth, params);
    if (!command) return;
    const WriteSequence writes = serialCommand(rotator, command->azimuth, command->elevation);
    showCommand(commandDisplay(rotator, writes));
    send(links_.serial(rotator), writes);
}

// An axis is sent only when it moved by the step, after the frames every move begins with.
void RotatorFramework::driveAxesApart(RotatorInterface rotator) {
    const AxisFrames& frames = descriptorOf(rotator).axes;
    const LawParams params = lawParams(rotator, settings[rotator], settings);
    const long double step = static_cast<long double>(params.minStep) / params.units;
    state.lastTargetAzDeg = target.azimuthDeg;
    if (!commandDue(target, state, step) || !ensureOpen(rotator)) return;
    // Both axes are decided, and the state updated, before the first write: the pauses
    // let other events run a driver again.
    WriteSequence axes;
    bool refused = false;
    if (std::fabs(target.azimuthDeg - state.lastSentAzDeg) >= step) {
        state.lastSentAzDeg = target.azimuthDeg;
        state.southShiftApplied = params.southShift;
        const long double azimuth = stopSideAzimuth(target.azimuthDeg, params.southShift);
        const long long a = azimuthUnits(azimuth, params.azOffsetDeg, params.units, params.overlap);
        refused = stepGuardTrips(a, state.lastCommandedAz, params.units, params.stop360);
        if (!refused) {
            state.lastCommandedAz = static_cast<int>(a);
            events_.azimuthRed(azimuthInOverlap(a, params.units, params.overlap));
            axes.push_back(frames.azimuth(a));
        }
    }
    if (!refused && std::fabs(target.elevationDeg - state.lastSentElDeg) >= step) {
        state.lastSentElDeg = target.elevationDeg;
        axes.push_back(frames.elevation(
            elevationUnits(target.elevationDeg, params.elOffsetDeg, params.units, params.maxElevationUnits)));
    }
    SerialLink& link = links_.serial(rotator);
    send(link, frames.before());
    if (refused) {
        refuseStep();
        return;
    }
    showCommand(commandDisplay(rotator, axes));
    send(link, axes);
}

void RotatorFramework::driveCard(RotatorInterface card) {
    const RotatorConfig& config = settings[card];
    const LawParams params = lawParams(card, config, settings);
    const auto azimuth = passGate(target, params, state);
    if (!azimuth) return;
    const CardParams cardParams{config.calibration, config.azimuthRange == 450, settings.overlapEnabled,
                                settings.stop360};
    const CardCounts counts = cardCounts(*azimuth, target.elevationDeg, cardParams, state);
    if (counts.refused) {
        refuseStep();
        return;
    }
    events_.azimuthRed(counts.azimuthRed);
    showCommand(cardDisplay(counts));
    const ParallelAddress address = cardAddress(card);
    bool written = true;
    for (const RegisterWrite& write : descriptorOf(card).cardWrites(
             static_cast<std::uint8_t>(counts.azimuth), static_cast<std::uint8_t>(counts.elevation))) {
        written = links_.parallel().write(address, write.reg, write.value) && written;
        if (write.waitAfterMs > 0) waiter_.wait(write.waitAfterMs);
    }
    if (written) return;
    events_.beep();
    if (state.trackingOn) stopSatelliteTracking();
}

void RotatorFramework::driveProgram(RotatorInterface rotator) {
    const RotatorConfig& config = settings[rotator];
    const LawParams params = lawParams(rotator, config, settings);
    const auto azimuth = passGate(target, params, state);
    if (!azimuth) return;
    programLastAzDeg_ = roundToInt(target.azimuthDeg);
    programLastElDeg_ = std::min<long long>(roundToInt(target.elevationDeg), 180);
    const auto command = lawCommand(*azimuth, params);
    if (!command) return;
    const auto arguments = descriptorOf(rotator).programArguments(command->azimuth, command->elevation);
    std::string program = data::findMovenow(config.movenowDirectory);
    if (program.empty()) program = config.movenowDirectory + "Movenow";
    if (const auto error = links_.programs().startDetached(program, arguments))
        events_.message({MessageId::MovenowStartError, std::to_string(*error)});
    showCommand(kct::display(arguments));
}

// The connection comes up in the background: the command waits in the link, and a
// daemon that cannot be reached comes back as a failure that stops tracking.
void RotatorFramework::driveNetwork(RotatorInterface rotator) {
    const RotatorConfig& config = settings[rotator];
    const LawParams params = lawParams(rotator, config, settings);
    const auto azimuth = passGate(target, params, state);
    if (!azimuth) return;
    const auto command = lawCommand(*azimuth, params);
    if (!command) return;
    NetworkLink& link = links_.network();
    if (!link.isOpen()) link.open(config.host, config.tcpPort);
    lastNetworkCommand_ = descriptorOf(rotator).networkPosition(command->azimuth, command->elevation);
    showCommand(lastNetworkCommand_);
    link.write(lastNetworkCommand_);
}

void RotatorFramework::networkAnswer(int code) {
    if (code != 0) showCommand(lastNetworkCommand_ + " RPRT " + std::to_string(code));
}

void RotatorFramework::networkFailed(NetworkFailure failure) {
    if (state.trackingOn) stopSatelliteTracking();
    const RotatorConfig& config = settings[networkInterface()];
    const MessageId id = failure == NetworkFailure::Unreachable ? MessageId::NetworkUnreachable
                         : failure == NetworkFailure::Lost      ? MessageId::NetworkLost
                         : failure == NetworkFailure::NoAnswer  ? MessageId::NetworkNoAnswer
                                                                : MessageId::NetworkEndlessAnswer;
    events_.beep();
    events_.message({id, config.host + ":" + std::to_string(config.tcpPort)});
}

void RotatorFramework::setNetworkEndpoint(const std::string& host, int port) {
    RotatorConfig& config = settings[networkInterface()];
    if (config.host == host && config.tcpPort == port) return;
    links_.network().close();
    config.host = host;
    config.tcpPort = port;
}

bool RotatorFramework::ensureOpen(RotatorInterface rotator) {
    SerialLink& link = links_.serial(rotator);
    if (link.isOpen()) return true;
    const RotatorConfig& config = settings[rotator];
    link.setPortName(config.port);
    link.setBaudRate(baudRateOf(rotator, config));
    if (!config.port.empty() && link.open()) return true;
    // Tracking stops before the message, whose box lets the one-second cycle run again.
    if (state.trackingOn) stopSatelliteTracking();
    events_.beep();
    events_.message({MessageId::PortError, descriptorOf(rotator).messageLabel + config.port});
    return false;
}

void RotatorFramework::send(SerialLink& link, const WriteSequence& writes) {
    for (const Write& write : writes) {
        link.write(write.bytes);
        if (write.waitAfterMs > 0) waiter_.wait(write.waitAfterMs);
    }
}

void RotatorFramework::closeLinks(const std::function<bool(RotatorInterface)>& stops) {
    for (const InterfaceDescriptor& rotator : interfaceTable()) {
        if (rotator.link == LinkKind::Serial) {
            SerialLink& link = links_.serial(rotator.rotator);
            if (!link.isOpen()) continue;
            if (stops(rotator.rotator)) send(link, stopSequence(rotator.rotator));
            link.close();
        }
        if (rotator.link == LinkKind::Network && links_.network().isOpen() && stops(rotator.rotator)) {
            for (const Write& line : stopSequence(rotator.rotator))
                links_.network().write(line.bytes);
        }
    }
    if (links_.network().isOpen()) links_.network().close();
}

void RotatorFramework::refuseStep() {
    if (state.trackingOn) stopSatelliteTracking();
    events_.stepAlarm();
}

void RotatorFramework::showCommand(const std::string& text) {
    if (state.showCommands) events_.commandText(text);
}

} // namespace orv::rotator
