#pragma once
// The live countdown of the pass table: each minute the delay of a row, then the
// duration of its pass, goes down by one minute, with the AOS and warning alarms.

#include "calendar.h"
#include "pass.h"

#include <optional>
#include <string>

namespace orv {

struct CountdownSettings {
    bool warningEnabled = true; // warn before AOS
    int warningMinutes = 5;     // 1..10
};

struct CountdownStep {
    std::string rowText;
    std::optional<RowColour> colour; // nullopt: the row keeps its colour
    bool aosAlarm = false;           // the delay just reached 00h00
    bool warningAlarm = false;       // the delay just reached the warning minutes
    bool passEnded = false;          // the duration just reached 00h00
    // Minutes until AOS when the row waits beyond its warning period: the nearest such
    // row is the next to rise (aqua).
    std::optional<int> minutesBeyondWarning;
};

// One second of the countdown for one row; minuteChanged is true on the first tick of a
// new minute. hasPass is false for a satellite with no pass within the horizon.
CountdownStep countdownRow(const std::string& rowText, bool minuteChanged, bool hasPass,
                           const CountdownSettings& settings);

// The listing line of the present minute, from the first line's local date and time:
// -1 when the listing does not cover it; nowInside is false before the first line.
struct LiveLine {
    int index = -1;
    bool nowInside = false;
};
LiveLine liveListingLine(const std::string& firstLine, int lineCount, DateTime nowLocal);

// The local minute printed at the start of a listing line ("dd MMM yyyy  hh:mm").
std::optional<DateTime> listingLineTime(const std::string& line);

// The fixed layout of the starting-date field, "ddMMMyyyyhhmm" (month as "JAN".."DEC").
std::optional<DateTime> parseCalculationDate(const std::string& text);

} // namespace orv
