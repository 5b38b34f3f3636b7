#pragma once
// One second of the whole pass table: every row with a satellite counted down, the
// alarms it raised, whether a pass ended, and which row is the next to rise.

#include "countdown.h"
#include "slot_count.h"

#include <array>
#include <optional>

namespace orv {

// Slots 1..15; nullopt: the slot holds no satellite.
using PassTable = std::array<std::optional<PassTableRow>, slotCount + 1>;

struct TableTick {
    std::array<CountdownStep, slotCount + 1> steps; // slots without a satellite stay untouched
    bool passEnded = false;
    // The nearest row still beyond its warning period (the first of equals); 0 when none.
    // Its step's row is already marked as the next to rise.
    int nextToRise = 0;
};

TableTick countdownTable(const PassTable& rows, bool minuteChanged, const CountdownSettings& settings);

} // namespace orv
