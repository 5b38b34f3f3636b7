#pragma once
// Every rotator interface described once: its keyword, section and keys in the
// configuration file, its ranges and defaults, how it is reached, its captions and
// control names, and the hooks through which the framework drives it. The configuration
// keys, the rotator settings, the start decision, the framework and the settings panel
// all read this table. A serial protocol is its own file (its command and stop) and one
// row here. Standard C++ only.

#include "data/int_range.h"
#include "parallel_cards.h"
#include "protocol.h"
#include "rotator_types.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orv::data {
struct Configuration;
struct SerialRotatorSettings;
struct ParallelRotatorSettings;
} // namespace orv::data

namespace orv::rotator {

using data::IntRange;

// The ranges every interface shares.
inline constexpr IntRange azimuthOffsetRange{-30, 30};
inline constexpr IntRange testAzimuthRange{0, 450};
inline constexpr IntRange testElevationRange{0, 180};

// Key names of an interface's settings in the configuration file; an empty name: no such
// key. The windows take the ranges of their boxes from these keys' rows.
struct InterfaceKeyNames {
    const char* port = ""; // the serial port, or the daemon's TCP port
    const char* speed = "";
    const char* stop = "";
    const char* maxEl = "";
    const char* step = "";
    const char* azOffset = "";
    const char* elOffset = "";
    const char* testAz = "";
    const char* testEl = "";
};

// An interface that moves each axis on its own: the frames sent before every move, and
// one frame per axis, sent only when that axis moved by the minimum step.
struct AxisFrames {
    StopFunction before = nullptr;
    Write (*azimuth)(long long azimuth) = nullptr;
    Write (*elevation)(long long elevation) = nullptr;
};

struct InterfaceDescriptor {
    RotatorInterface rotator;
    const char* keyword;             // after "ANT=" and "PARKING=": "GS232"
    const char* section;             // its banner in the configuration file: "[GS-232]"
    const char* tabCaption;          // "GS-232"
    const char* selectCaption;       // "Select GS-232"; the panel translates it
    const char* objectSuffix;        // ends the panel's control names: "GS" in "CheckBoxSelectGS"
    const char* addressBoxName = ""; // cards: the panel's box of a typed port address
    const char* statusName;          // in the antenna status: "GS232"
    const char* messageLabel;        // starts the port error message: "GS232 "
    LinkKind link;
    int units;                   // 1 degrees, 10 tenths, 100 hundredths
    int maxElevationUnits;       // elevation clamp, in units
    int minStepLow, minStepHigh; // minimum-step range, in units
    int defaultStep = 1;
    int elOffsetRange = 0;   // elevation offset range (+/-); 0 when the interface has none
    bool hasStopSide = true; // end stop and 180-degree elevation offered; otherwise North and 90
    bool southShift = true;  // the South stop shifts the commanded azimuth
    bool baudChoice = false; // serial: the user chooses the rate; otherwise 9600
    // Selecting it writes the overlap caption with blanks around the dash.
    bool spacedOverlapCaption = false;
    // A new port choice first sends the stop on the open port; parkedPortChangeStops:
    // also while the interface parks the antennas.
    bool portChangeStops = true;
    bool parkedPortChangeStops = true;
    Calibration calibration{}; // parallel cards: the default calibration

    // Where the configuration record keeps its settings and under which keys.
    data::SerialRotatorSettings data::Configuration::*serialSettings = nullptr;
    data::ParallelRotatorSettings data::Configuration::*cardSettings = nullptr;
    InterfaceKeyNames keys{};

    // Hooks of its link.
    CommandFunction command = nullptr; // serial: both axes at once
    StopFunction stop = nullptr;       // serial and network: sent at halt and quit; null: nothing
    AxisFrames axes{};                 // serial: each axis apart (replaces command)
    StopFunction selected = nullptr;   // serial: sent on a port opened for it when it is selected
    WriteSequence (*quit)(bool stayInHostMode) = nullptr; // serial: sent at quit, the host-mode choice
    RegisterSequence (*cardWrites)(std::uint8_t azimuthCount, std::uint8_t elevationCount) = nullptr;
    std::vector<std::string> (*programArguments)(long long azimuth, long long elevation) = nullptr;
    std::string (*programStopDisplay)(long long elevation, long long azimuth) = nullptr;
    std::string (*networkPosition)(long long azimuth, long long elevation) = nullptr;
};

// Every interface, in the order of the configuration file, which is also the order in
// which the one-second cycle drives them.
std::span<const InterfaceDescriptor> interfaceTable();
const InterfaceDescriptor& descriptorOf(RotatorInterface rotator);
// The interface of a stored keyword; None for an unknown one.
RotatorInterface interfaceOfKeyword(const std::string& keyword);

// What an interface's settings amount to under its capabilities: the rate of its serial
// port, its end stop and its highest elevation (90 or 180).
int baudRateOf(RotatorInterface rotator, const RotatorConfig& config);
StopSide stopSideOf(RotatorInterface rotator, const RotatorConfig& config);
int maxElevationOf(RotatorInterface rotator, const RotatorConfig& config);

// The command of a serial interface for azimuth a and elevation e in its units.
WriteSequence serialCommand(RotatorInterface rotator, long long a, long long e);
// What the track label shows for that command.
std::string commandDisplay(RotatorInterface rotator, const WriteSequence& command);
// The stop sequence sent at halt and quit; empty for the interfaces without one.
WriteSequence stopSequence(RotatorInterface rotator);

// The antenna status: " [Ant=GS232/ttyUSB0/4800/Stop:S/El max:180/El min:0]". link is
// the part between the name and the stop ("ttyUSB0/4800/"), empty for none; an
// interface without a stop side shows no stop and 90 degrees.
std::string antennaSummary(RotatorInterface rotator, const std::string& name, const std::string& link,
                           bool stopNorth, bool elevation180, int minElevationDeg);

} // namespace orv::rotator
