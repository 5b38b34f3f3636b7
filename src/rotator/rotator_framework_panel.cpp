/*
 * Turns the settings panel's clicks into changes of the settings and the links. Selecting an
 * interface deselects every other one, and for a row with a selected sequence it briefly opens the
 * serial link to send that sequence. A chosen serial port is tested by opening and closing it. A
 * parallel card uses a detected port or a typed address that the parallel link must grant.
 * confirm, antennaStatus and overlapCaption build the window's texts from the selected interface's
 * config and descriptor. A refused choice clears it, deselects the interface and calls
 * state.resetLast().
 */
#include "rotator_framework.h"

#include "data/kct_program.h"
#include "rotator_interfaces.h"

#include <algorithm>

// The settings panel's rules of the framework; its tracking flows are in rotator_framework.cpp.

namespace orv::rotator {

// An interface can be selected only when this holds. Serial needs a port name, parallel a choice
// among entries 1..4, and network a host and a TCP port from 1 to 65535, so a port of 0 or 65536
// fails. The program interface always qualifies.
bool RotatorFramework::hasPort(RotatorInterface rotator) const {
    const RotatorConfig& config = settings[rotator];
    switch (descriptorOf(rotator).link) {
    case LinkKind::Serial:
        return !config.port.empty();
    case LinkKind::Parallel:
        return config.parallelChoice >= 1 && config.parallelChoice <= 4;
    case LinkKind::Program:
        return true;
    case LinkKind::Network:
        return !config.host.empty() && config.tcpPort > 0 && config.tcpPort < 65536;
    }
    // Reached only for a link value outside the four enumerators.
    return false;
}

// Parking is cleared together with selection because setParking refuses parking on an unselected
// interface, so the two flags never disagree.
void RotatorFramework::deselect(RotatorInterface rotator) {
    settings[rotator].selected = false;
    settings[rotator].useForParking = false;
}

SelectionResult RotatorFramework::selectInterface(RotatorInterface rotator, bool checked) {
    // The last position is forgotten on every click, checked or not.
    state.resetLast();
    SelectionResult result;
    const InterfaceDescriptor& descriptor = descriptorOf(rotator);
    // Only the program interface depends on an outside program: its movenow must be found in the
    // configured directory. Every other link kind passes this test.
    const bool programFound = descriptor.link != LinkKind::Program ||
                              !data::findMovenow(settings[rotator].movenowDirectory).empty();
    // The missing-program message is given only when the user tries to check the box; unchecking
    // stays silent.
    if (checked && !programFound) events_.message({MessageId::MovenowMissing, {}});
    // Each failure, and a plain uncheck, ends the same way: the interface is deselected, the
    // overlap box is disabled and the status says no antenna.
    if (!checked || !hasPort(rotator) || !programFound) {
        deselect(rotator);
        result.overlapEnabled = false;
        result.status = text::noAntenna;
        return result;
    }
    // Only one interface is selected at a time, and the others also lose their parking use.
    for (RotatorInterface other : allInterfaces)
        if (other != rotator) deselect(other);
    settings[rotator].selected = true;
    result.selected = true;
    result.trackEnabled = true;
    // For parallel cards the overlap box is left to confirm, which enables it from the card's
    // azimuth range.
    if (descriptor.link != LinkKind::Parallel) result.overlapEnabled = true;
    if (descriptor.spacedOverlapCaption)
        result.overlapCaption = settings[rotator].stopSide == StopSide::South ? text::overlapSouthSpaced
                                                                              : text::overlapNorthSpaced;
    // A row with a selected function, such as TrakBox's host-mode start, gets that sequence sent
    // now. The link is opened at fixedBaudRate if needed, and it is closed after sending even when
    // it was already open. If the open fails, nothing is sent.
    if (descriptor.selected) {
        SerialLink& link = links_.serial(rotator);
        if (!link.isOpen()) {
            link.setPortName(settings[rotator].port);
            link.setBaudRate(fixedBaudRate);
            link.open();
        }
        if (link.isOpen()) {
            send(link, descriptor.selected());
            link.close();
        }
    }
    return result;
}

// Unchecking is always accepted. Checking is refused for an unselected interface, so parking can
// only follow a selection.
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
    // Before the port changes, an open link gets the stop sequence only when the interface is
    // selected and its row stops on a port change. EasyComm skips the stop while it is used for
    // parking, and TrakBox never sends it. The link is then closed.
    if (link.isOpen()) {
        const InterfaceDescriptor& descriptor = descriptorOf(rotator);
        const bool sendStop = config.selected && descriptor.portChangeStops &&
                              (descriptor.parkedPortChangeStops || !config.useForParking);
        if (sendStop) send(link, stopSequence(rotator));
        link.close();
    }
    config.port = portName;
    link.setPortName(portName);
    link.setBaudRate(baudRateOf(rotator, config));
    // The new port is tested by an open followed by a close, so on success the link is left
    // closed, for example after choosing "ttyUSB1". An empty name fails without an open.
    if (!portName.empty() && link.open()) {
        link.close();
        return true;
    }
    // On failure the beep and the message carry the row's label and the port name. The port is
    // then cleared, the interface deselected and the last position forgotten.
    events_.beep();
    events_.message({MessageId::PortError, descriptorOf(rotator).messageLabel + portName});
    config.port.clear();
    deselect(rotator);
    state.resetLast();
    return false;
}

void RotatorFramework::chooseBaudRate(RotatorInterface rotator, int baud) {
    // In the table only GS-232 and EasyComm set baudChoice. A rate that is not in baudRates is
    // ignored, so the settings and the link always hold the same listed rate.
    if (!descriptorOf(rotator).baudChoice) return;
    if (std::find(baudRates.begin(), baudRates.end(), baud) == baudRates.end()) return;
    settings[rotator].baudRate = baud;
    links_.serial(rotator).setBaudRate(baud);
}

bool RotatorFramework::chooseParallelPort(RotatorInterface card, int entry, const std::string& typedAddress) {
    RotatorConfig& config = settings[card];
    // A refusal clears the choice, deselects the card and forgets the last position. The two early
    // returns below clear only the choice and leave the selection as it is.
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
    // Entry 4 is the address typed in the card's box. An unparsable address shows the detected
    // ports to choose from.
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
        // parallelChoice must already be 4 here, because cardAddress reads it. Only an address
        // with no detected device needs a grant from the parallel link.
        if (cardAddress(card).device.empty() && !links_.parallel().grant(*address)) {
            events_.beep();
            events_.message({MessageId::ParallelAccessMissing, {}});
            return refuse();
        }
        return true;
    }
    // Entries 1..3 must name a detected port. For example, entry 2 while parallelPorts[1].address
    // is 0 beeps and is refused.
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
    // The first three texts come from the detected ports whether or not they were found; the
    // fourth is always the custom entry.
    return {parallelEntryText(parallelPorts[0]), parallelEntryText(parallelPorts[1]),
            parallelEntryText(parallelPorts[2]), customEntryText};
}

ParallelAddress RotatorFramework::cardAddress(RotatorInterface card) const {
    const RotatorConfig& config = settings[card];
    // Choices 1..3 index parallelPorts at choice − 1, so choice 1 uses parallelPorts[0].
    if (config.parallelChoice >= 1 && config.parallelChoice <= 3) {
        const DetectedParallelPort& port = parallelPorts[config.parallelChoice - 1];
        return {port.device, port.address};
    }
    // A typed address equal to a named detected port takes that port's device. Otherwise the
    // address goes alone with an empty device, which is the case chooseParallelPort has to grant.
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
    const InterfaceDescriptor& descriptor = descriptorOf(tab);
    // A selected program interface whose movenow is missing keeps the panel open, and nothing else
    // changes.
    if (descriptor.link == LinkKind::Program && settings[tab].selected &&
        data::findMovenow(settings[tab].movenowDirectory).empty()) {
        events_.message({MessageId::MovenowMissing, {}});
        result.closePanel = false;
        return result;
    }
    // A card's overlap box is enabled only for a 450-degree azimuth range.
    if (descriptor.link == LinkKind::Parallel) result.overlapEnabled = settings[tab].azimuthRange == 450;
    // With nothing selected, the panel closes with Track disabled and the texts unchanged.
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
    const InterfaceDescriptor& descriptor = descriptorOf(rotator);
    std::string link;
    // The link part ends in "/" so that antennaSummary can append the stop part. The program
    // interface adds nothing, so its name is followed directly by the stop part. A network link
    // reads like "host:4533/".
    switch (descriptor.link) {
    case LinkKind::Parallel:
        link = "LPT" + std::to_string(config.parallelChoice) + "/";
        break;
    case LinkKind::Serial:
        link = config.port + "/" + std::to_string(baudRateOf(rotator, config)) + "/";
        break;
    case LinkKind::Program:
        break;
    case LinkKind::Network:
        link = config.host + ":" + std::to_string(config.tcpPort) + "/";
        break;
    }
    // maxElevationOf reports 90 for interfaces without a stop side, so these can never show "El
    // max:180/".
    return antennaSummary(rotator, descriptor.statusName, link, config.stopSide == StopSide::North,
                          maxElevationOf(rotator, config) == 180, minElevationDeg);
}

std::string RotatorFramework::overlapCaption() const {
    const auto selected = settings.selected();
    // stopSideOf forces North for interfaces without a stop side. Those interfaces, and the case
    // with nothing selected, get the north caption.
    const bool south = selected && stopSideOf(*selected, settings[*selected]) == StopSide::South;
    return south ? text::overlapSouth : text::overlapNorth;
}

} // namespace orv::rotator
