// The protocols' pause: it lasts its milliseconds on the clock it is given and keeps
// the event loop running meanwhile.

#include "rotator/event_wait.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace orv::rotator {
namespace {

// A clock that moves one millisecond each time it is read.
class SteppingClock final : public MonotonicClock {
public:
    std::int64_t milliseconds() override { return now++; }
    std::int64_t now = 1000;
};

TEST(EventLoopWaiter, LastsItsMillisecondsAndRunsPendingEvents) {
    SteppingClock clock;
    EventLoopWaiter waiter(clock);
    int fired = 0;
    QTimer::singleShot(0, QCoreApplication::instance(), [&fired] { ++fired; });
    waiter.wait(25);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(clock.now, 1000 + 26); // the start, then 25 readings up to the limit

    QTimer::singleShot(0, QCoreApplication::instance(), [&fired] { ++fired; });
    waiter.wait(0);
    EXPECT_EQ(fired, 1); // no pause, no events
    QCoreApplication::processEvents();
}

TEST(EventLoopWaiter, RealClock) {
    ElapsedClock clock;
    EventLoopWaiter waiter(clock);
    QElapsedTimer measured;
    measured.start();
    waiter.wait(20);
    EXPECT_GE(measured.elapsed(), 20);
}

} // namespace
} // namespace orv::rotator
