#include "event_wait.h"

#include <QCoreApplication>

namespace orv::rotator {

void EventLoopWaiter::wait(int milliseconds) {
    const std::int64_t start = clock_.milliseconds();
    while (clock_.milliseconds() - start < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace orv::rotator
