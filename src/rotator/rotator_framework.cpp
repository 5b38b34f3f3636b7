#include "rotator_framework.h"

#include "data/kct_program.h"
#include "engine/numeric.h"
#include "kct.h"
#include "prosistel.h"
#include "protocol.h"
#include "rotctld.h"
#include "trakbox.h"

#include <algorithm>
#include <cmath>

namespace orv::rotator {

namespace {

bool isSerial(RotatorInterface rotator) {
    return capsOf(rotator).link == LinkKind::Serial;
}
bool isCard(RotatorInterface rotator) {
    return capsOf(rotator).link == LinkKind::Parallel;
}

int baudOf(RotatorInterface rotator, const RotatorConfig& config) {
    return capsOf(rotator).baudChoice ? config.baudRate : fixedBaudRate;
}

StopSide stopSideOf(RotatorInterface rotator, const RotatorConfig& config) {
    return capsOf(rotator).hasStopSide ? config.stopSide : StopSide::North;
}

int maxElevationOf(RotatorInterface rotator, const RotatorConfig& config) {
    return rotator == RotatorInterface::TrakBox ? 90 : config.maxElevation;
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

void RotatorFramework::stopSourceTracking() {
    closeLinks();
    if (state.trackingOn && settings[RotatorInterface::Kct].selected) kctStopStep();
}

void RotatorFramework::driveRotator() {
    if (!std::isfinite(target.azimuthDeg) || !std::isfinite(target.elevationDeg)) return;
    for (RotatorInterface rotator : driveOrder)
        if (settings[rotator].selected) driveInterface(rotator);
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
    if (isSerial(rotator)) links_.serial(rotator).close();
    if (capsOf(rotator).link == LinkKind::Network) links_.network().close();
    if (isCard(rotator)) links_.parallel().release();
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
    for (RotatorInterface rotator : allInterfaces) {
        if (!isSerial(rotator)) continue;
        SerialLink& link = links_.serial(rotator);
        if (!link.isOpen()) continue;
        // A parked interface gets no stop, so that the park move completes.
        if (settings[rotator].selected && !settings[rotator].useForParking) send(link, stopSequence(rotator));
        link.close();
    }
    NetworkLink& network = links_.network();
    if (network.isOpen()) {
        const RotatorConfig& hamlib = settings[RotatorInterface::Hamlib];
        if (hamlib.selected && !hamlib.useForParking) network.write(rotctld::stopLine);
        network.close();
    }
    const RotatorConfig& trakbox = settings[RotatorInterface::TrakBox];
    if (trakbox.selected) {
        SerialLink& link = links_.serial(RotatorInterface::TrakBox);
        link.setPortName(trakbox.port);
        link.setBaudRate(fixedBaudRate);
        if (!trakbox.port.empty() && link.open()) {
            send(link, trakbox::hostModeEnd(trakbox.hostModeOnExit));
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
    switch (capsOf(rotator).link) {
    case LinkKind::Parallel:
        driveCard(rotator);
        return;
    case LinkKind::Program:
        driveKct();
        return;
    case LinkKind::Network:
        driveNetwork();
        return;
    case LinkKind::Serial:
        if (rotator == RotatorInterface::ProSisTel)
            driveProSisTel();
        else
            driveSerial(rotator);
        return;
    }
}

void RotatorFramework::driveSerial(RotatorInterface rotator) {
    const LawParams params = lawParams(rotator, settings[rotator], settings);
    const auto azimuth = passGate(target, params, state);
    if (!azimuth || !ensureOpen(rotator)) return;
    const AxisCommand command = commandValues(*azimuth, target.elevationDeg, params, state);
    if (command.refused) {
        refuseStep();
        return;
    }
    events_.azimuthRed(command.azimuthRed);
    const WriteSequence writes = serialCommand(rotator, command.azimuth, command.elevation);
    showCommand(commandDisplay(rotator, writes));
    send(links_.serial(rotator), writes);
}

// ProSisTel moves each axis on its own: an axis is sent only when it moved by the step.
void RotatorFramework::driveProSisTel() {
    constexpr RotatorInterface rotator = RotatorInterface::ProSisTel;
    const LawParams params = lawParams(rotator, settings[rotator], settings);
    const long double step = params.minStep;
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
        const long long a = azimuthUnits(azimuth, params.azOffsetDeg, 1, params.overlap);
        refused = stepGuardTrips(a, state.lastCommandedAz, 1, params.stop360);
        if (!refused) {
            state.lastCommandedAz = static_cast<int>(a);
            events_.azimuthRed(azimuthInOverlap(a, 1, params.overlap));
            axes.push_back(prosistel::azimuthCommand(a));
        }
    }
    if (!refused && std::fabs(target.elevationDeg - state.lastSentElDeg) >= step) {
        state.lastSentElDeg = target.elevationDeg;
        axes.push_back(prosistel::elevationCommand(
            elevationUnits(target.elevationDeg, params.elOffsetDeg, 1, params.maxElevationUnits)));
    }
    SerialLink& link = links_.serial(rotator);
    send(link, prosistel::statusRequests());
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
    for (const RegisterWrite& write : cardWrites(card, static_cast<std::uint8_t>(counts.azimuth),
                                                 static_cast<std::uint8_t>(counts.elevation))) {
        written = links_.parallel().write(address, write.reg, write.value) && written;
        if (write.waitAfterMs > 0) waiter_.wait(write.waitAfterMs);
    }
    if (written) return;
    events_.beep();
    if (state.trackingOn) stopSatelliteTracking();
}

void RotatorFramework::driveKct() {
    constexpr RotatorInterface rotator = RotatorInterface::Kct;
    const RotatorConfig& config = settings[rotator];
    const LawParams params = lawParams(rotator, config, settings);
    const auto azimuth = passGate(target, params, state);
    if (!azimuth) return;
    kctLastAzDeg_ = roundToInt(target.azimuthDeg);
    kctLastElDeg_ = std::min<long long>(roundToInt(target.elevationDeg), 180);
    const AxisCommand command = commandValues(*azimuth, target.elevationDeg, params, state);
    if (command.refused) {
        refuseStep();
        return;
    }
    events_.azimuthRed(command.azimuthRed);
    const auto arguments = kct::arguments(command.azimuth, command.elevation);
    std::string program = data::findMovenow(config.movenowDirectory);
    if (program.empty()) program = config.movenowDirectory + "Movenow";
    if (const auto error = links_.programs().startDetached(program, arguments))
        events_.message({MessageId::MovenowStartError, std::to_string(*error)});
    showCommand(kct::display(arguments));
}

// The connection comes up in the background: the command waits in the link, and a
// daemon that cannot be reached comes back as a failure that stops tracking.
void RotatorFramework::driveNetwork() {
    constexpr RotatorInterface rotator = RotatorInterface::Hamlib;
    const RotatorConfig& config = settings[rotator];
    const LawParams params = lawParams(rotator, config, settings);
    const auto azimuth = passGate(target, params, state);
    if (!azimuth) return;
    const AxisCommand command = commandValues(*azimuth, target.elevationDeg, params, state);
    if (command.refused) {
        refuseStep();
        return;
    }
    events_.azimuthRed(command.azimuthRed);
    NetworkLink& link = links_.network();
    if (!link.isOpen()) link.open(config.host, config.tcpPort);
    lastNetworkCommand_ = rotctld::position(command.azimuth, command.elevation);
    showCommand(lastNetworkCommand_);
    link.write(lastNetworkCommand_);
}

void RotatorFramework::networkAnswer(int code) {
    if (code != 0) showCommand(lastNetworkCommand_ + " RPRT " + std::to_string(code));
}

void RotatorFramework::networkFailed(NetworkFailure failure) {
    if (state.trackingOn) stopSatelliteTracking();
    const RotatorConfig& config = settings[RotatorInterface::Hamlib];
    const MessageId id = failure == NetworkFailure::Unreachable ? MessageId::NetworkUnreachable
                         : failure == NetworkFailure::Lost      ? MessageId::NetworkLost
                         : failure == NetworkFailure::NoAnswer  ? MessageId::NetworkNoAnswer
                                                                : MessageId::NetworkEndlessAnswer;
    events_.beep();
    events_.message({id, config.host + ":" + std::to_string(config.tcpPort)});
}

void RotatorFramework::setNetworkEndpoint(const std::string& host, int port) {
    RotatorConfig& config = settings[RotatorInterface::Hamlib];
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
    link.setBaudRate(baudOf(rotator, config));
    if (!config.port.empty() && link.open()) return true;
    // Tracking stops before the message, whose box lets the one-second cycle run again.
    if (state.trackingOn) stopSatelliteTracking();
    events_.beep();
    events_.message({MessageId::PortError, capsOf(rotator).messageLabel + config.port});
    return false;
}

void RotatorFramework::send(SerialLink& link, const WriteSequence& writes) {
    for (const Write& write : writes) {
        link.write(write.bytes);
        if (write.waitAfterMs > 0) waiter_.wait(write.waitAfterMs);
    }
}

void RotatorFramework::closeLinks() {
    for (RotatorInterface rotator : allInterfaces) {
        if (!isSerial(rotator)) continue;
        SerialLink& link = links_.serial(rotator);
        if (!link.isOpen()) continue;
        if (settings[rotator].selected) send(link, stopSequence(rotator));
        link.close();
    }
    NetworkLink& network = links_.network();
    if (!network.isOpen()) return;
    if (settings[RotatorInterface::Hamlib].selected) network.write(rotctld::stopLine);
    network.close();
}

void RotatorFramework::kctStopStep() {
    showCommand(kct::stopDisplay(kctLastElDeg_, kctLastAzDeg_));
}

void RotatorFramework::refuseStep() {
    if (state.trackingOn) stopSatelliteTracking();
    events_.stepAlarm();
}

void RotatorFramework::showCommand(const std::string& text) {
    if (state.showCommands) events_.commandText(text);
}

// ---- settings panel ----

bool RotatorFramework::hasPort(RotatorInterface rotator) const {
    const RotatorConfig& config = settings[rotator];
    switch (capsOf(rotator).link) {
    case LinkKind::Serial:
        return !config.port.empty();
    case LinkKind::Parallel:
        return config.parallelChoice >= 1 && config.parallelChoice <= 4;
    case LinkKind::Program:
        return true;
    case LinkKind::Network:
        return !config.host.empty() && config.tcpPort > 0 && config.tcpPort < 65536;
    }
    return false;
}

void RotatorFramework::deselect(RotatorInterface rotator) {
    settings[rotator].selected = false;
    settings[rotator].useForParking = false;
}

SelectionResult RotatorFramework::selectInterface(RotatorInterface rotator, bool checked) {
    state.resetLast();
    SelectionResult result;
    const bool programFound =
        rotator != RotatorInterface::Kct || !data::findMovenow(settings[rotator].movenowDirectory).empty();
    if (checked && !programFound) events_.message({MessageId::MovenowMissing, {}});
    if (!checked || !hasPort(rotator) || !programFound) {
        deselect(rotator);
        result.overlapEnabled = false;
        result.status = text::noAntenna;
        return result;
    }
    for (RotatorInterface other : allInterfaces)
        if (other != rotator) deselect(other);
    settings[rotator].selected = true;
    result.selected = true;
    result.trackEnabled = true;
    if (!isCard(rotator)) result.overlapEnabled = true;
    if (rotator == RotatorInterface::Kct || rotator == RotatorInterface::EasyComm)
        result.overlapCaption = settings[rotator].stopSide == StopSide::South ? text::overlapSouthSpaced
                                                                              : text::overlapNorthSpaced;
    if (rotator == RotatorInterface::TrakBox) {
        SerialLink& link = links_.serial(rotator);
        if (!link.isOpen()) {
            link.setPortName(settings[rotator].port);
            link.setBaudRate(fixedBaudRate);
            link.open();
        }
        if (link.isOpen()) {
            send(link, trakbox::hostModeStart());
            link.close();
        }
    }
    return result;
}

bool RotatorFramework::setParking(RotatorInterface rotator, bool checked) {
    if (checked && !settings[rotator].selected) {
        settings[rotator].useForParking = false;
        events_.beep();
        return false;
    }
    settings[rotator].useForParking = checked;
    return true;
}

bool RotatorFramework::chooseSerialPort(RotatorInterface rotator, const std::string& portName) {
    RotatorConfig& config = settings[rotator];
    SerialLink& link = links_.serial(rotator);
    if (link.isOpen()) {
        const bool sendStop = config.selected && rotator != RotatorInterface::TrakBox &&
                              !(rotator == RotatorInterface::EasyComm && config.useForParking);
        if (sendStop) send(link, stopSequence(rotator));
        link.close();
    }
    config.port = portName;
    link.setPortName(portName);
    link.setBaudRate(baudOf(rotator, config));
    if (!portName.empty() && link.open()) {
        link.close();
        return true;
    }
    events_.beep();
    events_.message({MessageId::PortError, capsOf(rotator).messageLabel + portName});
    config.port.clear();
    deselect(rotator);
    state.resetLast();
    return false;
}

void RotatorFramework::chooseBaudRate(RotatorInterface rotator, int baud) {
    if (!capsOf(rotator).baudChoice) return;
    if (std::find(baudRates.begin(), baudRates.end(), baud) == baudRates.end()) return;
    settings[rotator].baudRate = baud;
    links_.serial(rotator).setBaudRate(baud);
}

bool RotatorFramework::chooseParallelPort(RotatorInterface card, int entry, const std::string& typedAddress) {
    RotatorConfig& config = settings[card];
    const auto refuse = [&] {
        config.parallelChoice = 0;
        deselect(card);
        state.resetLast();
        return false;
    };
    if (entry < 1 || entry > 4) {
        config.parallelChoice = 0;
        return false;
    }
    if (!parallelAccess) {
        events_.beep();
        events_.message({MessageId::ParallelAccessMissing, {}});
        config.parallelChoice = 0;
        return false;
    }
    if (entry == 4) {
        const auto address = parseTypedAddress(typedAddress);
        if (!address) {
            events_.message({MessageId::InvalidLptAddress, detectedPortList(parallelPorts)});
            events_.beep();
            return refuse();
        }
        config.customAddress = *address;
        config.customAddressText = addressText(*address);
        // A typed address of a port the kernel knows goes through its device.
        config.parallelChoice = 4;
        if (cardAddress(card).device.empty() && !links_.parallel().grant(*address)) {
            events_.beep();
            events_.message({MessageId::ParallelAccessMissing, {}});
            return refuse();
        }
        return true;
    }
    if (parallelPorts[entry - 1].address == 0) {
        events_.beep();
        return refuse();
    }
    config.parallelChoice = entry;
    return true;
}

std::array<std::string, 4> RotatorFramework::cardTabShown(RotatorInterface card) {
    RotatorConfig& config = settings[card];
    if (!parallelAccess)
        config.parallelChoice = 0;
    else if (config.parallelChoice == 0 && parallelPorts[0].address != 0)
        config.parallelChoice = 1;
    return {parallelEntryText(parallelPorts[0]), parallelEntryText(parallelPorts[1]),
            parallelEntryText(parallelPorts[2]), customEntryText};
}

ParallelAddress RotatorFramework::cardAddress(RotatorInterface card) const {
    const RotatorConfig& config = settings[card];
    if (config.parallelChoice >= 1 && config.parallelChoice <= 3) {
        const DetectedParallelPort& port = parallelPorts[config.parallelChoice - 1];
        return {port.device, port.address};
    }
    if (config.parallelChoice == 4) {
        for (const auto& port : parallelPorts)
            if (!port.name.empty() && port.address == config.customAddress)
                return {port.device, port.address};
        return {{}, config.customAddress};
    }
    return {};
}

ConfirmResult RotatorFramework::confirm(RotatorInterface tab, int minElevationDeg) {
    ConfirmResult result;
    if (tab == RotatorInterface::Kct && settings[tab].selected &&
        data::findMovenow(settings[tab].movenowDirectory).empty()) {
        events_.message({MessageId::MovenowMissing, {}});
        result.closePanel = false;
        return result;
    }
    if (isCard(tab)) result.overlapEnabled = settings[tab].azimuthRange == 450;
    if (!settings.selected()) return result;
    result.trackEnabled = true;
    result.status = antennaStatus(minElevationDeg);
    result.overlapCaption = overlapCaption();
    return result;
}

std::string RotatorFramework::antennaStatus(int minElevationDeg) const {
    const auto selected = settings.selected();
    if (!selected) return text::noAntenna;
    const RotatorInterface rotator = *selected;
    const RotatorConfig& config = settings[rotator];
    const ProtocolCaps& caps = capsOf(rotator);
    std::string status = std::string(" [Ant=") + caps.statusName + "/";
    switch (caps.link) {
    case LinkKind::Parallel:
        status =
            std::string(" [Ant=") + caps.statusName + "/LPT" + std::to_string(config.parallelChoice) + "/";
        break;
    case LinkKind::Serial:
        status += config.port + "/" + std::to_string(baudOf(rotator, config)) + "/";
        break;
    case LinkKind::Program:
        break;
    case LinkKind::Network:
        status += config.host + ":" + std::to_string(config.tcpPort) + "/";
        break;
    }
    if (caps.hasStopSide) status += config.stopSide == StopSide::South ? "Stop:S/" : "Stop:N/";
    status += maxElevationOf(rotator, config) == 180 ? "El max:180/" : "El max:90/";
    return status + "El min:" + std::to_string(minElevationDeg) + "]";
}

std::string RotatorFramework::overlapCaption() const {
    const auto selected = settings.selected();
    const bool south = selected && stopSideOf(*selected, settings[*selected]) == StopSide::South;
    return south ? text::overlapSouth : text::overlapNorth;
}

} // namespace orv::rotator
