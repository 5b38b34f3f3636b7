#include "rotator_settings.h"

#include "data/decimal_text.h"
#include "parallel_cards.h"
#include "rotator_interfaces.h"

#include <algorithm>

namespace orv::rotator {

namespace {

StopSide sideOf(bool north) {
    return north ? StopSide::North : StopSide::South;
}

int baudOf(const std::string& speed) {
    for (int baud : baudRates)
        if (speed == std::to_string(baud)) return baud;
    return fixedBaudRate;
}

long double calibrationValue(const std::string& text, long double fallback, bool zeroBox) {
    if (text.empty()) return fallback;
    return parseCalibrationBox(text, zeroBox).value;
}

// The test and parking position, clamped into the ranges every interface shares.
template <class Stored> void readTestPosition(const Stored& stored, RotatorConfig& config) {
    config.testAzDeg = std::clamp(stored.testAz, testAzimuthRange.low, testAzimuthRange.high);
    config.testElDeg = std::clamp(stored.testEl, testElevationRange.low, testElevationRange.high);
}

// The step, offsets and test position of an interface, clamped into its ranges.
template <class Stored>
void readLaw(const InterfaceDescriptor& rotator, const Stored& stored, RotatorConfig& config) {
    config.minStep = std::clamp(stored.step, rotator.minStepLow, rotator.minStepHigh);
    config.azOffsetDeg = std::clamp(stored.azOffset, azimuthOffsetRange.low, azimuthOffsetRange.high);
    config.elOffsetDeg = std::clamp(stored.elOffset, -rotator.elOffsetRange, rotator.elOffsetRange);
    readTestPosition(stored, config);
}

template <class Stored> void writeLaw(const RotatorConfig& config, Stored& stored) {
    stored.step = config.minStep;
    stored.azOffset = config.azOffsetDeg;
    stored.elOffset = config.elOffsetDeg;
    stored.testAz = config.testAzDeg;
    stored.testEl = config.testElDeg;
}

void readSerial(const InterfaceDescriptor& serial, const data::SerialRotatorSettings& stored,
                RotatorConfig& config) {
    config.port = stored.port;
    config.baudRate = serial.baudChoice ? baudOf(stored.speed) : fixedBaudRate;
    config.stopSide = serial.hasStopSide ? sideOf(stored.stopNorth) : StopSide::North;
    config.maxElevation = serial.hasStopSide && stored.maxElevation180 ? 180 : 90;
    readLaw(serial, stored, config);
}

void writeSerial(const InterfaceDescriptor& serial, const RotatorConfig& config,
                 data::SerialRotatorSettings& stored) {
    stored.port = config.port;
    if (serial.baudChoice) stored.speed = std::to_string(config.baudRate);
    stored.stopNorth = config.stopSide == StopSide::North;
    stored.maxElevation180 = config.maxElevation == 180;
    writeLaw(config, stored);
}

void readCard(const InterfaceDescriptor& card, const data::ParallelRotatorSettings& stored, int lpt,
              RotatorConfig& config) {
    config.parallelChoice = lpt;
    if (const auto address = parseTypedAddress(stored.lptAddressText)) {
        config.customAddress = *address;
        config.customAddressText = stored.lptAddressText;
    }
    config.stopSide = sideOf(stored.stopNorth);
    config.maxElevation = stored.maxElevation180 ? 180 : 90;
    config.azimuthRange = stored.azimuth450 ? 450 : 360;
    config.minStep = std::clamp(stored.step, card.minStepLow, card.minStepHigh);
    const Calibration defaults = config.calibration;
    config.calibration = {calibrationValue(stored.calibrationAz, defaults.countsPerDegAz, false),
                          calibrationValue(stored.calibrationEl, defaults.countsPerDegEl, false),
                          calibrationValue(stored.zeroAz, defaults.zeroAzDeg, true)};
    readTestPosition(stored, config);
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
    for (const InterfaceDescriptor& rotator : interfaceTable()) {
        RotatorConfig& into = settings[rotator.rotator];
        if (rotator.cardSettings)
            readCard(rotator, config.*rotator.cardSettings,
                     rotator.rotator == RotatorInterface::PourSat ? choice.poursatLpt : choice.fodtrackLpt,
                     into);
        if (rotator.serialSettings) readSerial(rotator, config.*rotator.serialSettings, into);
        if (rotator.link == LinkKind::Program) {
            readLaw(rotator, config.kct, into);
            into.maxElevation = config.kct.maxElevation180 ? 180 : 90;
            into.movenowDirectory = config.kct.movenowDirectory;
        }
        if (rotator.link == LinkKind::Network) {
            into.host = config.rotctld.host;
            into.tcpPort = config.rotctld.port;
            into.stopSide = sideOf(config.rotctld.stopNorth);
            into.maxElevation = config.rotctld.maxElevation180 ? 180 : 90;
            readLaw(rotator, config.rotctld, into);
        }
        if (rotator.quit) into.hostModeOnExit = config.trakboxHost;
    }

    if (const auto selected = fromStored(choice.selected)) {
        RotatorConfig& rotator = settings[*selected];
        // A card cannot move without a port: it stays unselected, as its box would.
        const bool isCard = descriptorOf(*selected).link == LinkKind::Parallel;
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
    for (const InterfaceDescriptor& rotator : interfaceTable()) {
        const RotatorConfig& from = settings[rotator.rotator];
        if (rotator.cardSettings) writeCard(from, config.*rotator.cardSettings);
        if (rotator.serialSettings) writeSerial(rotator, from, config.*rotator.serialSettings);
        if (rotator.link == LinkKind::Program) {
            writeLaw(from, config.kct);
            config.kct.maxElevation180 = from.maxElevation == 180;
            config.kct.movenowDirectory = from.movenowDirectory;
        }
        if (rotator.link == LinkKind::Network) {
            config.rotctld.host = from.host;
            config.rotctld.port = from.tcpPort;
            config.rotctld.stopNorth = from.stopSide == StopSide::North;
            config.rotctld.maxElevation180 = from.maxElevation == 180;
            writeLaw(from, config.rotctld);
        }
        if (rotator.quit) config.trakboxHost = from.hostModeOnExit;
    }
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
