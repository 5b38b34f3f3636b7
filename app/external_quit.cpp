#include "external_quit.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace orv {

namespace {

constexpr std::array quitSignals{SIGTERM, SIGINT, SIGHUP};

// The self-pipe: the handler only writes a byte, the event loop reads it.
int pipeEnds[2] = {-1, -1};
// Set by the first signal (or by the session's request): any later signal ends at once.
volatile std::sig_atomic_t quitStarted = 0;

extern "C" void onQuitSignal(int number) {
    if (quitStarted) ::_exit(ExternalQuit::secondSignalBase + number);
    quitStarted = 1;
    const int savedErrno = errno;
    const char byte = 1;
    // The pipe does not block: a full pipe already holds a pending request.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

ExternalQuit::ExternalQuit(std::function<bool()> quit, QObject* parent)
    : QObject(parent), quit_(std::move(quit)) {
    quitStarted = 0;
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("no pipe for the quit signals: they end the program without saving");
        return;
    }
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ExternalQuit::signalArrived);

    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : quitSignals)
        ::sigaction(number, &action, nullptr);
}

void ExternalQuit::sessionEnding() {
    quitStarted = 1;
    run();
}

ExternalQuit::~ExternalQuit() {
    if (!notifier_) return;
    for (const int number : quitSignals)
        std::signal(number, SIG_DFL);
    delete notifier_;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void ExternalQuit::signalArrived() {
    char byte = 0;
    while (::read(pipeEnds[0], &byte, 1) > 0) {
    }
    notifier_->setEnabled(false);
    run();
}

void ExternalQuit::run() {
    requested_ = true;
    if (!quit_ || quit_()) QCoreApplication::exit(0);
}

} // namespace orv
