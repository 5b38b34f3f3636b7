#pragma once
// The one-second cycle of the main window. Each run shows the clock, counts the pass
// table down with its alarms, searches again the passes that ended and, for the
// explorer's satellite, follows the live listing line, the live position, the rotator
// and the Doppler box. Other windows hook in through its signals and read what they
// need from the main window and its explorer view.

#include "engine/clock.h"

#include <QObject>

#include <functional>

class QTimer;

namespace orv::ui {

class ExplorerView;

class OneSecondCycle : public QObject {
    Q_OBJECT
public:
    // The steps of a run, in their order.
    struct Steps {
        std::function<bool()> quitting;
        std::function<void()> showClock;
        // The reference instant of the pass searches: the minute change is read from it.
        DateTime* lastReference = nullptr;
        const Clock* clock = nullptr;
        // The alarm beeps and the countdown of the pass table's rows.
        std::function<void(bool minuteChanged)> countDown;
        // The passes that ended are searched again.
        std::function<void()> searchEndedPasses;
        ExplorerView* explorer = nullptr;
    };

    OneSecondCycle(Steps steps, QObject* parent);

    // One run of the cycle; the timer calls it every second.
    void run();
    // The timer: stopped while a pass table is built or the settings are shown.
    void start();
    void stop();
    bool running() const;
    // True during the run in which the minute changed.
    bool minuteChanged() const { return minuteChanged_; }
    // A pass table built anew starts without a minute change.
    void clearMinuteChange() { minuteChanged_ = false; }

signals:
    // At the end of every run, once the pass table, the explorer view and the rotator
    // show the new second.
    void secondElapsed();
    // When the minute changed, before the pass table counts down.
    void minuteElapsed();

private:
    Steps steps_;
    QTimer* timer_;
    bool minuteChanged_ = false;
};

} // namespace orv::ui
