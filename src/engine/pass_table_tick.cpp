#include "pass_table_tick.h"

namespace orv {

TableTick countdownTable(const PassTable& rows, bool minuteChanged, const CountdownSettings& settings) {
    TableTick tick;
    int best = 10000;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const TableRow& row = rows[static_cast<std::size_t>(slot)];
        CountdownStep& step = tick.steps[static_cast<std::size_t>(slot)];
        step.rowText = row.text;
        if (!row.hasSatellite) continue;
        step = countdownRow(row.text, minuteChanged, row.hasPass, settings);
        tick.passEnded = tick.passEnded || step.passEnded;
        if (step.minutesBeyondWarning && *step.minutesBeyondWarning < best) {
            best = *step.minutesBeyondWarning;
            tick.nextToRise = slot;
        }
    }
    return tick;
}

bool durationEnded(const std::string& rowText) {
    return rowText.size() >= 23 && rowText.compare(18, 5, "00h00") == 0;
}

} // namespace orv
