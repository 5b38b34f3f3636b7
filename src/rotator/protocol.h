#pragma once
// What the serial protocols share: a command as the bytes of each write with the pause
// after it, the rates, and the number formats of the commands. No I/O here.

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

} // namespace orv::rotator
