#pragma once
// The one source of "now" for the whole program: the computer's local wall
// time, or a time set by a test or by the command line.

#include "calendar.h"

#include <optional>

namespace orv {

class Clock {
public:
    // Local wall time of the computer, or the set time.
    DateTime now() const;
    // From now on, now() returns this time (advanced by advance()).
    void set(DateTime localTime) { fixed_ = localTime; }
    void advanceSeconds(long double seconds);
    void useSystemTime() { fixed_.reset(); }
    bool isFixed() const { return fixed_.has_value(); }

    // The program's shared clock.
    static Clock& instance();

private:
    std::optional<DateTime> fixed_;
};

// Local wall time of the computer.
DateTime systemLocalTime();

} // namespace orv
