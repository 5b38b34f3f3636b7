#pragma once
// The end asked from outside: SIGTERM, SIGINT and SIGHUP, and for the window the desktop
// session's request to save before it ends. Each runs the quit sequence without its
// question, so a logout or a kill keeps every setting. A second signal while that
// sequence runs ends the program at once. It needs Qt's core only, so that the headless
// commands share it without the windows.

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace orv {

class ExternalQuit : public QObject {
    Q_OBJECT

public:
    // The exit status after a second signal: 128 plus the signal's number, as a shell reports it.
    static constexpr int secondSignalBase = 128;

    // Installs the signal handlers; quit runs in the event loop. When it returns true the
    // application then leaves its event loop with status 0; false leaves that to the
    // caller (a quit asked during the start). One instance at a time.
    explicit ExternalQuit(std::function<bool()> quit, QObject* parent = nullptr);
    ~ExternalQuit() override;

    // Whether a quit was asked from outside (it may have come during the start).
    bool requested() const { return requested_; }
    // The desktop session ends: the quit runs now, and a signal from then on ends at once.
    void sessionEnding();

private:
    void signalArrived();
    void run();

    std::function<bool()> quit_;
    QSocketNotifier* notifier_ = nullptr;
    bool requested_ = false;
};

} // namespace orv
