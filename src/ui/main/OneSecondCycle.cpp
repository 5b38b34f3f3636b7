#include "ui/main/OneSecondCycle.h"

#include "ui/main/MainWindow.h"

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

OneSecondCycle::OneSecondCycle(MainWindow& window)
    : QObject(&window), window_(window), timer_(new QTimer(this)) {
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
    if (window_.quitting()) return;

    window_.showDateTime();
    PassSearch& search = window_.search_;
    const DateTime now = window_.context_.clock->now();
    minuteChanged_ = minuteOf(search.lastReference) != minuteOf(now);
    if (minuteChanged_) emit minuteElapsed();
    search.lastReference = now;

    window_.continueAlarm();
    window_.countdownRows(minuteChanged_);
    ExplorerView& explorer = window_.explorer();
    if (explorer.shown()) explorer.followLiveLine();
    if (window_.passEnded_) window_.searchEndedPasses();
    if (explorer.shown()) explorer.showLivePosition();
    explorer.refreshOrbitIfStale(minuteChanged_);

    if (window_.quitting()) return;
    emit secondElapsed();
    if (!window_.quitting()) timer_->start();
}

} // namespace orv::ui
