#include "rotator_settings.h"

#include "data/decimal_text.h"
#include "parallel_cards.h"
#include "protocol.h"

#include <algorithm>

namespace orv::rotator {

namespace {

struct SerialMember {
    RotatorInterface rotator;
    data::SerialRotatorSettings data::Configuration::*member;
};

constexpr SerialMember serialMembers[] = {
    {RotatorInterface::Gs232, &data::Configuration::gs232},
    {RotatorInterface::EasyComm, &data::Configuration::easycomm},
    {RotatorInterface::TrakBox, &data::Configuration::trakbox},
    {RotatorInterface::ProSisTel, &data::Configuration::prosistel},
    {RotatorInterface::M2Orion, &data::Configuration::m2orion},
    {RotatorInterface::Egis, &data::Configuration::egis},
};

StopSide sideOf(bool north) {
    return north ? StopSide::North : StopSide::South;
}

long double calibrationValue(const std::string& text, long double fallback, bool zeroBox) {
    if (text.empty()) return fallback;
    return parseCalibrationBox(text, zeroBox).value;
}

void readCard(const data::ParallelRotatorSettings& stored, int lpt, RotatorConfig& config) {
    config.parallelChoice = lpt;
    if (const auto address = parseTypedAddress(stored.lptAddressText)) {
        config.customAddress = *address;
        config.customAddressText = stored.lptAddressText;
    }
    config.stopSide = sideOf(stored.stopNorth);
    config.maxElevation = stored.maxElevation180 ? 180 : 90;
    config.azimuthRange = stored.azimuth450 ? 450 : 360;
    config.minStep = std::clamp(stored.step, 0, 5);
    const Calibration defaults = config.calibration;
    config.calibration = {calibrationValue(stored.calibrationAz, defaults.countsPerDegAz, false),
                          calibrationValue(stored.calibrationEl, defaults.countsPerDegEl, false),
                          calibrationValue(stored.zeroAz, defaults.zeroAzDeg, true)};
    config.testAzDeg = std::clamp(stored.testAz, 0, 450);
    config.testElDeg = std::clamp(stored.testEl, 0, 180);
}

void writeCard(const RotatorConfig& config, data::ParallelRotatorSettings& stored) {
    stored.lptIndex = config.parallelChoice;
    stored.lptAddressText = config.customAddress != 0 ? config.customAddressText : std::string();
    stored.stopNorth = config.stopSide == StopSide::North;
    stored.maxElevation180 = config.maxElevation == 180;
    stored.azimuth450 = config.azimuthRange == 450;
    stored.step = config.minStep;
    stored.calibrationAz = data::formatDecimal(config.calibration.countsPerDegAz, '.');
    stored.calibrationEl = data::formatDecimal(config.calibration.countsPerDegEl, '.');
    stored.zeroAz = data::formatDecimal(config.calibration.zeroAzDeg, '.');
    stored.testAz = config.testAzDeg;
    stored.testEl = config.testElDeg;
}

int baudOf(const std::string& speed) {
    for (int baud : baudRates)
        if (speed == std::to_string(baud)) return baud;
    return fixedBaudRate;
}

} // namespace

std::optional<RotatorInterface> fromStored(RotatorInterface stored) {
    if (stored == RotatorInterface::None) return std::nullopt;
    return stored;
}

RotatorInterface toStored(std::optional<RotatorInterface> rotator) {
    return rotator.value_or(RotatorInterface::None);
}

RotatorSettings settingsFromConfiguration(const data::Configuration& config,
                                          const data::RotatorChoice& choice) {
    RotatorSettings settings;
    readCard(config.poursat, choice.poursatLpt, settings[RotatorInterface::PourSat]);
    readCard(config.fodtrack, choice.fodtrackLpt, settings[RotatorInterface::FodTrack]);
    for (const SerialMember& serial : serialMembers) {
        const data::SerialRotatorSettings& stored = config.*serial.member;
        RotatorConfig& rotator = settings[serial.rotator];
        const ProtocolCaps& caps = capsOf(serial.rotator);
        rotator.port = stored.port;
        rotator.baudRate = caps.baudChoice ? baudOf(stored.speed) : fixedBaudRate;
        rotator.stopSide = caps.hasStopSide ? sideOf(stored.stopNorth) : StopSide::North;
        rotator.maxElevation = caps.hasStopSide && stored.maxElevation180 ? 180 : 90;
        rotator.minStep = std::clamp(stored.step, caps.minStepLow, caps.minStepHigh);
        rotator.azOffsetDeg = std::clamp(stored.azOffset, -30, 30);
        rotator.elOffsetDeg = std::clamp(stored.elOffset, -caps.elOffsetRange, caps.elOffsetRange);
        rotator.testAzDeg = std::clamp(stored.testAz, 0, 450);
        rotator.testElDeg = std::clamp(stored.testEl, 0, 180);
    }
    settings[RotatorInterface::TrakBox].hostModeOnExit = config.trakboxHost;
    RotatorConfig& kct = settings[RotatorInterface::Kct];
    kct.minStep = std::clamp(config.kct.step, 0, 5);
    kct.azOffsetDeg = std::clamp(config.kct.azOffset, -30, 30);
    kct.elOffsetDeg = std::clamp(config.kct.elOffset, -15, 15);
    kct.testAzDeg = std::clamp(config.kct.testAz, 0, 450);
    kct.testElDeg = std::clamp(config.kct.testEl, 0, 180);
    kct.maxElevation = config.kct.maxElevation180 ? 180 : 90;
    kct.movenowDirectory = config.kct.movenowDirectory;
    RotatorConfig& hamlib = settings[RotatorInterface::Hamlib];
    hamlib.host = config.rotctld.host;
    hamlib.tcpPort = config.rotctld.port;
    hamlib.stopSide = sideOf(config.rotctld.stopNorth);
    hamlib.maxElevation = config.rotctld.maxElevation180 ? 180 : 90;
    hamlib.minStep = std::clamp(config.rotctld.step, 1, 50);
    hamlib.azOffsetDeg = std::clamp(config.rotctld.azOffset, -30, 30);
    hamlib.elOffsetDeg = std::clamp(config.rotctld.elOffset, -15, 15);
    hamlib.testAzDeg = std::clamp(config.rotctld.testAz, 0, 450);
    hamlib.testElDeg = std::clamp(config.rotctld.testEl, 0, 180);

    if (const auto selected = fromStored(choice.selected)) {
        RotatorConfig& rotator = settings[*selected];
        // A card cannot move without a port: it stays unselected, as its box would.
        const bool isCard = capsOf(*selected).link == LinkKind::Parallel;
        rotator.selected = !isCard || rotator.parallelChoice != 0;
        // The overlap box of a card is ticked exactly in the 450-degree range.
        settings.overlapEnabled = isCard && rotator.selected && rotator.azimuthRange == 450;
    }
    // Parking is kept as read, like the port: an adapter missing at this start keeps it.
    if (const auto parked = fromStored(config.parking)) settings[*parked].useForParking = true;
    settings.stop360 = config.trackStop360;
    settings.resumeAfterPass = config.trackNoStop;
    return settings;
}

void storeSettings(const RotatorSettings& settings, data::Configuration& config) {
    writeCard(settings[RotatorInterface::PourSat], config.poursat);
    writeCard(settings[RotatorInterface::FodTrack], config.fodtrack);
    for (const SerialMember& serial : serialMembers) {
        const RotatorConfig& rotator = settings[serial.rotator];
        data::SerialRotatorSettings& stored = config.*serial.member;
        stored.port = rotator.port;
        if (capsOf(serial.rotator).baudChoice) stored.speed = std::to_string(rotator.baudRate);
        stored.stopNorth = rotator.stopSide == StopSide::North;
        stored.maxElevation180 = rotator.maxElevation == 180;
        stored.step = rotator.minStep;
        stored.azOffset = rotator.azOffsetDeg;
        stored.elOffset = rotator.elOffsetDeg;
        stored.testAz = rotator.testAzDeg;
        stored.testEl = rotator.testElDeg;
    }
    config.trakboxHost = settings[RotatorInterface::TrakBox].hostModeOnExit;
    const RotatorConfig& kct = settings[RotatorInterface::Kct];
    config.kct.step = kct.minStep;
    config.kct.azOffset = kct.azOffsetDeg;
    config.kct.elOffset = kct.elOffsetDeg;
    config.kct.testAz = kct.testAzDeg;
    config.kct.testEl = kct.testElDeg;
    config.kct.maxElevation180 = kct.maxElevation == 180;
    config.kct.movenowDirectory = kct.movenowDirectory;
    const RotatorConfig& hamlib = settings[RotatorInterface::Hamlib];
    config.rotctld = {hamlib.host,
                      hamlib.tcpPort,
                      hamlib.stopSide == StopSide::North,
                      hamlib.maxElevation == 180,
                      hamlib.minStep,
                      hamlib.azOffsetDeg,
                      hamlib.elOffsetDeg,
                      hamlib.testAzDeg,
                      hamlib.testElDeg};

    const auto selected = settings.selected();
    config.antenna = toStored(selected);
    config.parking = data::RotatorInterface::None;
    for (RotatorInterface rotator : allInterfaces)
        if (settings[rotator].useForParking && (!selected || rotator == *selected))
            config.parking = toStored(rotator);
    config.trackStop360 = settings.stop360;
    config.trackNoStop = settings.resumeAfterPass;
}

} // namespace orv::rotator
