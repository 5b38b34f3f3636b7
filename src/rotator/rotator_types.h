#pragma once
// The rotator interfaces, their settings, the shared target and the tracking state.
// Standard C++ only.

#include "data/rotator_interface.h"

#include <array>
#include <optional>
#include <string>

namespace orv::rotator {

using data::RotatorInterface;
inline constexpr std::size_t interfaceCount = static_cast<std::size_t>(RotatorInterface::None);

// Every interface in the order of the settings tabs.
inline constexpr std::array<RotatorInterface, interfaceCount> allInterfaces = [] {
    std::array<RotatorInterface, interfaceCount> all{};
    for (std::size_t i = 0; i < interfaceCount; ++i)
        all[i] = static_cast<RotatorInterface>(i);
    return all;
}();

enum class LinkKind { Parallel, Serial, Program, Network };
enum class StopSide { North, South };

inline constexpr int noCommand = -10;          // lastCommandedAz before any command
inline constexpr long double noAngle = -10.0L; // lastSentAzDeg / lastSentElDeg before any command

// Parallel card calibration: DAC counts per degree and the azimuth of count 0.
struct Calibration {
    long double countsPerDegAz = 0;
    long double countsPerDegEl = 0;
    long double zeroAzDeg = 0; // -90..90
    friend bool operator==(const Calibration&, const Calibration&) = default;
};

inline constexpr Calibration poursatCalibration{0.5138901L, 1.0277802L, 0};
inline constexpr Calibration fodtrackCalibration{0.711L, 1.422L, 0};

// Settings of one interface; an interface uses only the fields it has.
struct RotatorConfig {
    bool selected = false;
    StopSide stopSide = StopSide::North;
    int maxElevation = 90;  // 90, or 180 when the rotator can tip over the zenith
    int azimuthRange = 360; // 360 or 450 (parallel cards)
    int minStep = 1;        // in the interface's units (degrees, tenths, hundredths)
    int azOffsetDeg = 0;    // subtracted from the azimuth before it is sent
    int elOffsetDeg = 0;    // subtracted from the elevation before it is sent
    int testAzDeg = 0;      // test and parking azimuth, 0..450
    int testElDeg = 0;      // test and parking elevation, 0..180
    bool useForParking = false;
    std::string port;           // serial: system name ("ttyUSB0") or device path; empty none
    int baudRate = 9600;        // serial
    int parallelChoice = 0;     // parallel: 1..3 detected LPT1..LPT3, 4 typed address; 0 none
    unsigned customAddress = 0; // parallel: the typed "LPTx" base address
    std::string customAddressText = "0000";
    Calibration calibration;                           // parallel
    bool hostModeOnExit = false;                       // TrakBox
    std::string movenowDirectory = "c:\\radio\\kct\\"; // KCT
    std::string host = "127.0.0.1";                    // network: the daemon's host
    int tcpPort = 4533;                                // network: the daemon's port
    friend bool operator==(const RotatorConfig&, const RotatorConfig&) = default;
};

// Defaults of one interface (minimum step, calibration), from its descriptor.
RotatorConfig defaultConfig(RotatorInterface rotator);

// The settings of all interfaces and the ones they share.
struct RotatorSettings {
    RotatorSettings();
    std::array<RotatorConfig, interfaceCount> interfaces;
    bool overlapEnabled = false;  // near the stop, azimuths go out as 360..449 (or the South equivalent)
    bool stop360 = false;         // guard against a full turn of the rotator
    bool resumeAfterPass = false; // track the next pass of the same satellite

    RotatorConfig& operator[](RotatorInterface r) { return interfaces[static_cast<std::size_t>(r)]; }
    const RotatorConfig& operator[](RotatorInterface r) const {
        return interfaces[static_cast<std::size_t>(r)];
    }
    std::optional<RotatorInterface> selected() const;
    friend bool operator==(const RotatorSettings&, const RotatorSettings&) = default;
};

// The position to command, in the rotator frame (after the flip transform).
struct RotatorTarget {
    long double azimuthDeg = 0;
    long double elevationDeg = 0;
};

struct RotatorState {
    bool trackingOn = false;
    bool flipMode = false;               // this pass is followed over the zenith
    long double lastSentAzDeg = noAngle; // target azimuth at the last command, before any shift
    long double lastSentElDeg = noAngle;
    int lastCommandedAz = noCommand; // in the interface's azimuth units (counts for the cards)
    bool southShiftApplied = false;
    long double lastTargetAzDeg = 0; // target azimuth of the last driver call, unshifted
    bool showCommands = false;       // the track label shows every command

    // The three "last" values back to "none".
    void resetLast() {
        lastSentAzDeg = noAngle;
        lastSentElDeg = noAngle;
        lastCommandedAz = noCommand;
    }
};

} // namespace orv::rotator
