#include "pass_table_tick.h"

namespace orv {

TableTick countdownTable(const PassTable& rows, bool minuteChanged, const CountdownSettings& settings) {
    TableTick tick;
    int best = 10000;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const std::optional<PassTableRow>& row = rows[static_cast<std::size_t>(slot)];
        if (!row) continue;
        CountdownStep& step = tick.steps[static_cast<std::size_t>(slot)];
        step = countdownRow(*row, minuteChanged, settings);
        tick.passEnded = tick.passEnded || step.passEnded;
        if (step.minutesBeyondWarning && *step.minutesBeyondWarning < best) {
            best = *step.minutesBeyondWarning;
            tick.nextToRise = slot;
        }
    }
    if (tick.nextToRise != 0) {
        CountdownStep& next = tick.steps[static_cast<std::size_t>(tick.nextToRise)];
        next.row.state = PassState::NextToRise;
        next.stateSet = true;
    }
    return tick;
}

} // namespace orv
