/*
 * Makes start-up decisions from the configuration and facts gathered about the system. These are
 * which rotator interface can actually be used and on which parallel ports, the antenna summary of
 * an interface, and whether the server and live passes start. The rotator layer's descriptor of
 * each interface supplies its link kind and pointers to the configuration members holding its
 * settings. The functions reach the right settings through those pointers rather than a case per
 * interface.
 */
#include "start_decision.h"

#include "decimal_text.h"
#include "kct_program.h"
#include "rotator/rotator_interfaces.h"

#include <algorithm>
#include <filesystem>

namespace orv::data {

namespace {

const SerialRotatorSettings* serialSettings(const Configuration& c, RotatorInterface rotator) {
    if (rotator == RotatorInterface::None) return nullptr;
    const auto member = rotator::descriptorOf(rotator).serialSettings;
    // An interface whose descriptor has no serial-settings member gives nullptr, which the caller
    // treats as no serial port to check.
    return member ? &(c.*member) : nullptr;
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A port is present when the system lists it, or, for a typed device path such as a USB
// adapter's by-id link or a virtual port, when that path exists.
bool serialPortPresent(const PortFacts& facts, const std::string& port) {
    if (contains(facts.serialPorts, port)) return true;
    std::error_code error;
    // Only absolute paths are checked on disk; a port that is not listed and does not start with
    // "/" counts as absent, as does a filesystem error.
    return !port.empty() && port.front() == '/' && std::filesystem::exists(port, error);
}

} // namespace

RotatorChoice applyPortFacts(const Configuration& config, const PortFacts& facts) {
    RotatorChoice choice;
    // A parallel address known to the system, or a readable address text in either card's
    // settings, is enough to keep both LPT indexes.
    const bool addressKnown = facts.parallelAddressKnown || parseHexAddress(config.poursat.lptAddressText) ||
                              parseHexAddress(config.fodtrack.lptAddressText);
    if (facts.parallelAccess && addressKnown) {
        choice.poursatLpt = config.poursat.lptIndex;
        choice.fodtrackLpt = config.fodtrack.lptIndex;
    }
    choice.selected = config.antenna;
    if (const auto* serial = serialSettings(config, config.antenna))
        if (!serialPortPresent(facts, serial->port)) choice.selected = RotatorInterface::None;
    const bool program = config.antenna != RotatorInterface::None &&
                         rotator::descriptorOf(config.antenna).link == rotator::LinkKind::Program;
    // A program-driven rotator needs movenow in the configured directory; otherwise a message is
    // added and no rotator is selected.
    if (program && findMovenow(config.kct.movenowDirectory).empty()) {
        choice.messages.emplace_back(messages::movenowMissing);
        choice.selected = RotatorInterface::None;
    }
    return choice;
}

std::string RotatorSummary(const Configuration& c, RotatorInterface rotator) {
    if (rotator == RotatorInterface::None) return {};
    const rotator::InterfaceDescriptor& descriptor = rotator::descriptorOf(rotator);
    const auto summary = [&](const std::string& link, bool stopNorth, bool elevation180) {
        return rotator::antennaSummary(rotator, descriptor.keyword, link, stopNorth, elevation180,
                                       c.minElevation);
    };
    switch (descriptor.link) {
    case rotator::LinkKind::Parallel: {
        const ParallelRotatorSettings& card = c.*descriptor.cardSettings;
        return summary("LPT" + std::to_string(card.lptIndex) + "/", card.stopNorth, card.maxElevation180);
    }
    case rotator::LinkKind::Serial: {
        const SerialRotatorSettings& serial = c.*descriptor.serialSettings;
        // Interfaces without a baud choice show rotator::fixedBaudRate instead of the stored
        // speed; port "/dev/ttyUSB0" with speed "9600" gives the link "/dev/ttyUSB0/9600/".
        const std::string speed =
            descriptor.baudChoice ? serial.speed : std::to_string(rotator::fixedBaudRate);
        return summary(serial.port + "/" + speed + "/", serial.stopNorth, serial.maxElevation180);
    }
    // The KCT page's end stop is not stored; it starts at north.
    case rotator::LinkKind::Program:
        return summary({}, true, c.kct.maxElevation180);
    case rotator::LinkKind::Network:
        return summary(c.rotctld.host + ":" + std::to_string(c.rotctld.port) + "/", c.rotctld.stopNorth,
                       c.rotctld.maxElevation180);
    }
    return {};
}

StartDecision decideStart(const Configuration& c, const StartFacts& facts) {
    StartDecision decision;
    // rememberedDaylightState starts as the stored value, so an incomplete or unreadable station
    // leaves it unchanged.
    decision.rememberedDaylightState = c.timeZone;
    // The server serves whichever way the start goes: other programs wait for its lines.
    const bool addressTicked =
        std::any_of(c.ipChecked.begin(), c.ipChecked.end(),
                    [&facts](const std::string& a) { return contains(facts.localAddresses, a); });
    // The server starts when any ticked address is one of this machine's addresses and a port is
    // given, whatever the rest of the decision.
    decision.startServer = addressTicked && !c.tcpPort.empty();
    // activeGroup is clamped into 1..10 before becoming a zero-based index, so 0 uses group 1 and
    // 12 uses group 10.
    const GroupSettings& group = c.groups[static_cast<std::size_t>(std::clamp(c.activeGroup, 1, 10) - 1)];
    const bool complete =
        !c.qraLocator.empty() && !c.latitudeText.empty() && !c.longitudeText.empty() &&
        !c.altitudeText.empty() && !c.localUtcText.empty() && !group.elementFilePath.empty() &&
        (!group.selectedCatalog[0].empty() || !group.selectedName[0].empty()) && facts.elementFileRead;
    // A missing station value, element file or selected satellite, or an element file that was not
    // read, leaves action as constructed.
    if (!complete) return decision;

    long double latitude = 0, longitude = 0, altitude = 0, utcOffset = 0;
    if (!readDecimal(c.latitudeText, latitude) || !readDecimal(c.longitudeText, longitude) ||
        !readDecimal(c.altitudeText, altitude) || !readDecimal(c.localUtcText, utcOffset))
        return decision;
    // Southern latitudes and eastern longitudes become negative: text "45.5" with latitudeNorth
    // false gives -45.5.
    decision.station.latitudeDeg = c.latitudeNorth ? latitude : -latitude;
    decision.station.longitudeWestDeg = c.longitudeWest ? longitude : -longitude;
    decision.station.altitudeM = altitude;
    decision.station.utcOffsetHours = utcOffset;
    decision.station.locator = c.qraLocator;
    decision.station.minElevationDeg = c.minElevation;

    decision.rememberedDaylightState = facts.daylightStateNow;
    // A stored state of -1 skips the comparison. Otherwise a change since it was stored stops at
    // DaylightSavingChanged with its message, with the new state already in
    // rememberedDaylightState.
    if (c.timeZone != -1 && c.timeZone != facts.daylightStateNow) {
        decision.action = StartAction::DaylightSavingChanged;
        decision.message = messages::localTimeChanged;
        return decision;
    }
    decision.action = StartAction::LivePasses;
    return decision;
}

} // namespace orv::data
