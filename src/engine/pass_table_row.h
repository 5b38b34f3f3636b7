#pragma once
// A row of the pass table as values: the slot's satellite, where its pass stands now,
// the delay until AOS and the duration. The countdown changes these values; the row's
// text comes from pass_row_text.h and its colour from the windows.

#include "calendar.h"
#include "sgp4.h"

#include <chrono>
#include <string>

namespace orv {

enum class PassState {
    NoPass,     // no pass within the search's horizon
    InView,     // the satellite is above the minimum elevation now
    Warning,    // it rises within the warning time
    NextToRise, // the nearest rise not yet in its warning time
    Waiting,    // any other pass still to come
    Ended,      // the pass is over
};

struct PassTableRow {
    int slot = 0; // 1..15; 0 outside the pass table
    std::string satellite;
    PassState state = PassState::NoPass;
    DateTime aosUtc, losUtc;
    // Whole minutes as the table counts them: the delay is 0 while the satellite is in view.
    std::chrono::minutes delay{0};
    std::chrono::minutes duration{0};
    // Why the orbit model could not place the satellite (then no pass).
    Sgp4Error modelError = Sgp4Error::None;

    // The delay and the duration read "##h## 00h00": no pass, or a pass that is over.
    bool withoutCountdown() const { return state == PassState::NoPass || state == PassState::Ended; }
    // The duration has run out (or there is no pass): the slot's next pass is wanted.
    bool durationEnded() const { return modelError == Sgp4Error::None && duration.count() == 0; }
};

// Delays of this many hours or more are not shown in figures (nor are durations of the
// search's whole horizon).
inline constexpr int delayHoursShown = 100;

} // namespace orv
