#include "ui/main/OneSecondCycle.h"

#include "ui/explorer/ExplorerView.h"

#include <QTimer>

namespace orv::ui {

namespace {

constexpr int cycleTimerMs = 1000;

int minuteOf(DateTime time) {
    int year, month, day, hour, minute, second;
    time.civil(year, month, day, hour, minute, second);
    return minute;
}

} // namespace

OneSecondCycle::OneSecondCycle(Steps steps, QObject* parent)
    : QObject(parent), steps_(std::move(steps)), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("OneSecondCycle"));
    timer_->setObjectName(QStringLiteral("Timerseconde"));
    timer_->setInterval(cycleTimerMs);
    connect(timer_, &QTimer::timeout, this, &OneSecondCycle::run);
}

void OneSecondCycle::start() {
    timer_->start();
}

void OneSecondCycle::stop() {
    timer_->stop();
}

bool OneSecondCycle::running() const {
    return timer_->isActive();
}

// The steps run in this order: the clock; on a minute change the windows that refresh by
// the minute; the alarm beeps; the countdown of the rows; the live listing line; the
// passes that ended; the live position with the rotator and the Doppler box; the orbit
// window. The per-second signal comes last, when all of it shows the new second.
void OneSecondCycle::run() {
    timer_->stop();
    if (steps_.quitting()) return;

    steps_.showClock();
    const DateTime now = steps_.clock->now();
    minuteChanged_ = minuteOf(*steps_.lastReference) != minuteOf(now);
    if (minuteChanged_) emit minuteElapsed();
    *steps_.lastReference = now;

    steps_.countDown(minuteChanged_);
    ExplorerView& explorer = *steps_.explorer;
    if (explorer.shown()) explorer.followLiveLine();
    steps_.searchEndedPasses();
    if (explorer.shown()) explorer.showLivePosition();
    explorer.refreshOrbitIfStale(minuteChanged_);

    if (steps_.quitting()) return;
    emit secondElapsed();
    if (!steps_.quitting()) timer_->start();
}

} // namespace orv::ui
