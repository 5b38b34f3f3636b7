#pragma once
// What every rotator protocol describes as data: its capability row, the bytes of a
// command with the pause after each write, and its stop sequence. No I/O here.

#include "rotator_types.h"

#include <array>
#include <string>
#include <vector>

namespace orv::rotator {

// One write on a serial link and the pause that follows it.
struct Write {
    std::string bytes;
    int waitAfterMs = 0;
    friend bool operator==(const Write&, const Write&) = default;
};
using WriteSequence = std::vector<Write>;

// Write sequences of a serial protocol: a command in the protocol's units, and the stop.
using CommandFunction = WriteSequence (*)(long long azimuth, long long elevation);
using StopFunction = WriteSequence (*)();

// A protocol's row: what it is, how it is set up, and its command and stop. Adding a
// protocol takes its own file with this row and one line in the registration table.
struct ProtocolCaps {
    RotatorInterface rotator;
    const char* tabCaption;   // "GS-232"
    const char* statusName;   // as in the antenna status: "GS232"
    const char* messageLabel; // starts the port error message: "GS232 "
    LinkKind link;
    int units;                         // 1 degrees, 10 tenths, 100 hundredths
    int maxElevationUnits;             // elevation clamp, in units
    int minStepLow, minStepHigh;       // minimum-step spin range, in units
    int elOffsetRange;                 // elevation offset spin range (+/-); 0 when the interface has none
    bool hasStopSide;                  // TrakBox is always North
    bool southShift;                   // the South stop shifts the commanded azimuth
    bool baudChoice;                   // serial: the user chooses the rate; otherwise 9600
    int commandWaitMs;                 // pause after each command write
    CommandFunction command = nullptr; // serial protocols only
    StopFunction stop = nullptr;       // null: nothing is sent at stop
};

const ProtocolCaps& capsOf(RotatorInterface rotator);

inline constexpr int stopWaitMs = 50; // pause after each stop-sequence write
inline constexpr int fixedBaudRate = 9600;
inline constexpr std::array<int, 9> baudRates{110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200};

// Decimal with leading zeros to at least three (ddd) or two (dd) digits.
std::string ddd(long long value);
std::string dd(long long value);
// Tenths with the point before the last digit: 5 -> "0.5", 450 -> "45.0".
std::string tenths(long long value);
// Hundredths with three integer digits: 5 -> "000.05", 35999 -> "359.99".
std::string hundredths(long long value);

// The command of a serial interface for azimuth a and elevation e in its units
// (ProSisTel has its own sequence, see prosistel.h).
WriteSequence serialCommand(RotatorInterface rotator, long long a, long long e);
// What the track label shows for that command.
std::string commandDisplay(RotatorInterface rotator, const WriteSequence& command);
// The stop sequence sent at halt and quit; empty for the interfaces without one.
WriteSequence stopSequence(RotatorInterface rotator);

} // namespace orv::rotator
