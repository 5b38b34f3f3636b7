#pragma once
// The live countdown of the pass table: each minute the delay of a row, then the
// duration of its pass, goes down by one minute, with the AOS and warning alarms.

#include "calendar.h"
#include "pass_table_row.h"

#include <optional>
#include <string>

namespace orv {

struct CountdownSettings {
    bool warningEnabled = true; // warn before AOS
    int warningMinutes = 5;     // 1..10
};

struct CountdownStep {
    PassTableRow row;
    // The step set the row's state this second; otherwise the row keeps the state it had
    // (and the look it has).
    bool stateSet = false;
    bool aosAlarm = false;     // the delay just reached 0
    bool warningAlarm = false; // the delay just reached the warning minutes
    bool passEnded = false;    // the duration just reached 0
    // Minutes until AOS when the row waits beyond its warning period: the nearest such
    // row is the next to rise.
    std::optional<int> minutesBeyondWarning;
};

// One second of the countdown for one row; minuteChanged is true on the first tick of a
// new minute.
CountdownStep countdownRow(const PassTableRow& row, bool minuteChanged, const CountdownSettings& settings);

// The fixed layout of the starting-date field, "ddMMMyyyyhhmm" (month as "JAN".."DEC").
std::optional<DateTime> parseCalculationDate(const std::string& text);
std::string calculationDateText(DateTime minute);

} // namespace orv
