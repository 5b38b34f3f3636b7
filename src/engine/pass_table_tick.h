#pragma once
// One second of the whole pass table: every row with a satellite counted down, the
// alarms it raised, whether a pass ended, and which row is the next to rise.

#include "countdown.h"
#include "pass.h"

#include <array>
#include <string>

namespace orv {

struct TableRow {
    std::string text;          // the row as shown
    bool hasSatellite = false; // the slot holds a satellite
    bool hasPass = false;      // its search found a pass
};
using PassTable = std::array<TableRow, slotCount + 1>; // slots 1..15

struct TableTick {
    std::array<CountdownStep, slotCount + 1> steps; // slots without a satellite stay untouched
    bool passEnded = false;
    // The nearest row still beyond its warning period (the first of equals); 0 when none.
    int nextToRise = 0;
};

TableTick countdownTable(const PassTable& rows, bool minuteChanged, const CountdownSettings& settings);

// The duration field of a row (columns 19-23) reads 00h00: its pass is over, or it has none.
bool durationEnded(const std::string& rowText);

} // namespace orv
