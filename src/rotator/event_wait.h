#pragma once
// The pause of the rotator protocols: a busy wait that keeps the window's events
// flowing, so timers and clicks run during it.

#include "links.h"

#include <QElapsedTimer>

#include <cstdint>

namespace orv::rotator {

// Milliseconds from an arbitrary start; tests give their own.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::int64_t milliseconds() = 0;
};

class ElapsedClock final : public MonotonicClock {
public:
    ElapsedClock() { timer_.start(); }
    std::int64_t milliseconds() override { return timer_.elapsed(); }

private:
    QElapsedTimer timer_;
};

class EventLoopWaiter final : public Waiter {
public:
    explicit EventLoopWaiter(MonotonicClock& clock) : clock_(clock) {}
    // Processes events until n whole milliseconds have passed on the clock.
    void wait(int milliseconds) override;

private:
    MonotonicClock& clock_;
};

} // namespace orv::rotator
