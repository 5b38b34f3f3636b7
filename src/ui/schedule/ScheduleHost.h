#pragma once
// What the 24-hour chart reads from the main window: its pass table's satellites, the
// prediction for one of them from a chosen instant, the one-second cycle, the clock and
// the time display. The main window implements it; tests give a small stand-in.

#include "engine/calendar.h"
#include "engine/day_schedule.h"

#include <optional>

namespace orv::ui {

class ScheduleHost {
public:
    virtual ~ScheduleHost() = default;

    // The satellite of a slot 1..15 (empty name when unused) and whether it has a pass.
    virtual ScheduleSlotSource slotSource(int slot) const = 0;
    // The slot's next pass from startUtc; empty when none is found.
    virtual std::optional<PassWindow> nextPass(int slot, DateTime startUtc) = 0;
    virtual bool cycleRunning() const = 0;
    virtual bool utcShown() const = 0;
    virtual long double utcOffsetHours() const = 0;
    virtual DateTime nowLocal() const = 0;
};

} // namespace orv::ui
