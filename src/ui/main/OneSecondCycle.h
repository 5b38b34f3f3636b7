#pragma once
// The one-second cycle of the main window. Each run shows the clock, counts the pass
// table down with its alarms, searches again the passes that ended and, for the
// explorer's satellite, follows the live listing line, the live position, the rotator
// and the Doppler box. Other windows hook in through its signals and read what they
// need through the main window's accessors (live fix, cursor fix, explorer slot...).

#include <QObject>

class QTimer;

namespace orv::ui {

class MainWindow;

class OneSecondCycle : public QObject {
    Q_OBJECT
public:
    explicit OneSecondCycle(MainWindow& window);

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
    MainWindow& window_;
    QTimer* timer_;
    bool minuteChanged_ = false;
};

} // namespace orv::ui
