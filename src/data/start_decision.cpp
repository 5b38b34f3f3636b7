#include "start_decision.h"

#include "decimal_text.h"
#include "kct_program.h"

#include <algorithm>
#include <filesystem>

namespace orv::data {

namespace {

const SerialRotatorSettings* serialSettings(const Configuration& c, RotatorInterface rotator) {
    switch (rotator) {
    case RotatorInterface::Gs232:
        return &c.gs232;
    case RotatorInterface::ProSisTel:
        return &c.prosistel;
    case RotatorInterface::EasyComm:
        return &c.easycomm;
    case RotatorInterface::M2Orion:
        return &c.m2orion;
    case RotatorInterface::Egis:
        return &c.egis;
    case RotatorInterface::TrakBox:
        return &c.trakbox;
    default:
        return nullptr;
    }
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A port is present when the system lists it, or, for a typed device path such as a USB
// adapter's by-id link or a virtual port, when that path exists.
bool serialPortPresent(const PortFacts& facts, const std::string& port) {
    if (contains(facts.serialPorts, port)) return true;
    std::error_code error;
    return !port.empty() && port.front() == '/' && std::filesystem::exists(port, error);
}

} // namespace

RotatorChoice applyPortFacts(const Configuration& config, const PortFacts& facts) {
    RotatorChoice choice;
    const bool addressKnown = facts.parallelAddressKnown || parseHexAddress(config.poursat.lptAddressText) ||
                              parseHexAddress(config.fodtrack.lptAddressText);
    if (facts.parallelAccess && addressKnown) {
        choice.poursatLpt = config.poursat.lptIndex;
        choice.fodtrackLpt = config.fodtrack.lptIndex;
    }
    choice.selected = config.antenna;
    if (const auto* serial = serialSettings(config, config.antenna))
        if (!serialPortPresent(facts, serial->port)) choice.selected = RotatorInterface::None;
    if (config.antenna == RotatorInterface::Kct && findMovenow(config.kct.movenowDirectory).empty()) {
        choice.messages.emplace_back(messages::movenowMissing);
        choice.selected = RotatorInterface::None;
    }
    return choice;
}

std::string RotatorSummary(const Configuration& c, RotatorInterface rotator) {
    const auto stop = [](bool north) { return std::string(north ? "Stop:N/" : "Stop:S/"); };
    const auto range = [](bool el180) { return std::string(el180 ? "El max:180/" : "El max:90/"); };
    const std::string elMin = "El min:" + std::to_string(c.minElevation) + "]";
    const std::string name = " [Ant=" + rotatorKeyword(rotator) + "/";
    switch (rotator) {
    case RotatorInterface::None:
        return {};
    case RotatorInterface::PourSat:
    case RotatorInterface::FodTrack: {
        const auto& p = rotator == RotatorInterface::PourSat ? c.poursat : c.fodtrack;
        return name + "LPT" + std::to_string(p.lptIndex) + "/" + stop(p.stopNorth) +
               range(p.maxElevation180) + elMin;
    }
    case RotatorInterface::Gs232:
    case RotatorInterface::EasyComm: {
        const auto& s = *serialSettings(c, rotator);
        return name + s.port + "/" + s.speed + "/" + stop(s.stopNorth) + range(s.maxElevation180) + elMin;
    }
    case RotatorInterface::ProSisTel:
    case RotatorInterface::M2Orion:
    case RotatorInterface::Egis: {
        const auto& s = *serialSettings(c, rotator);
        return name + s.port + "/9600/" + stop(s.stopNorth) + range(s.maxElevation180) + elMin;
    }
    case RotatorInterface::TrakBox:
        return name + c.trakbox.port + "/9600/" + range(false) + elMin;
    // The KCT page's end stop is not stored; it starts at north.
    case RotatorInterface::Kct:
        return name + stop(true) + range(c.kct.maxElevation180) + elMin;
    case RotatorInterface::Hamlib:
        return name + c.rotctld.host + ":" + std::to_string(c.rotctld.port) + "/" +
               stop(c.rotctld.stopNorth) + range(c.rotctld.maxElevation180) + elMin;
    }
    return {};
}

StartDecision decideStart(const Configuration& c, const StartFacts& facts) {
    StartDecision decision;
    decision.rememberedDaylightState = c.timeZone;
    // The server serves whichever way the start goes: other programs wait for its lines.
    const bool addressTicked =
        std::any_of(c.ipChecked.begin(), c.ipChecked.end(),
                    [&facts](const std::string& a) { return contains(facts.localAddresses, a); });
    decision.startServer = addressTicked && !c.tcpPort.empty();
    const GroupSettings& group = c.groups[static_cast<std::size_t>(std::clamp(c.activeGroup, 1, 10) - 1)];
    const bool complete =
        !c.qraLocator.empty() && !c.latitudeText.empty() && !c.longitudeText.empty() &&
        !c.altitudeText.empty() && !c.localUtcText.empty() && !group.elementFilePath.empty() &&
        (!group.selectedCatalog[0].empty() || !group.selectedName[0].empty()) && facts.elementFileRead;
    if (!complete) return decision;

    long double latitude = 0, longitude = 0, altitude = 0, utcOffset = 0;
    if (!readDecimal(c.latitudeText, latitude) || !readDecimal(c.longitudeText, longitude) ||
        !readDecimal(c.altitudeText, altitude) || !readDecimal(c.localUtcText, utcOffset))
        return decision;
    decision.station.latitudeDeg = c.latitudeNorth ? latitude : -latitude;
    decision.station.longitudeWestDeg = c.longitudeWest ? longitude : -longitude;
    decision.station.altitudeM = altitude;
    decision.station.utcOffsetHours = utcOffset;
    decision.station.locator = c.qraLocator;
    decision.station.minElevationDeg = c.minElevation;

    decision.rememberedDaylightState = facts.daylightStateNow;
    if (c.timeZone != -1 && c.timeZone != facts.daylightStateNow) {
        decision.action = StartAction::DaylightSavingChanged;
        decision.message = messages::localTimeChanged;
        return decision;
    }
    decision.action = StartAction::LivePasses;
    return decision;
}

} // namespace orv::data
