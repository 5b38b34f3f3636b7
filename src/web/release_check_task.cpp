/*
 * Runs the release check on its own thread with a session limited to 60 seconds and 1 MB. start
 * launches the worker, and the worker posts its result back to the object's thread, where running_
 * is cleared and finished is emitted. The destructor sets the cancel flag and joins, so the thread
 * never outlives the object it uses.
 */
#include "release_check_task.h"

#include "release_check.h"

#include <QMetaObject>

namespace orv::web {

namespace {

TransferLimits releaseListLimits() {
    TransferLimits limits;
    limits.overallTimeoutSeconds = 60;
    limits.maxBytes = 1024 * 1024;
    return limits;
}

} // namespace

ReleaseCheckTask::ReleaseCheckTask(QObject* parent) : QObject(parent), session_(releaseListLimits()) {}

// A server that never answers must not hold up the quit: the transfer is cancelled.
ReleaseCheckTask::~ReleaseCheckTask() {
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

bool ReleaseCheckTask::start(const QString& versionListUrl) {
    if (running_) return false;
    // A finished worker must be joined before a new thread is assigned: assigning to a joinable
    // std::thread terminates the program.
    if (worker_.joinable()) worker_.join();
    running_ = true;
    worker_ = std::thread([this, url = versionListUrl.toStdString()] {
        const QString published = QString::fromStdString(fetchPublishedVersion(session_, url, &cancel_));
        // Queued to the object's thread, so running_ is only changed there and receivers of
        // finished run outside the worker.
        QMetaObject::invokeMethod(
            this,
            [this, published] {
                running_ = false;
                emit finished(published);
            },
            Qt::QueuedConnection);
    });
    return true;
}

} // namespace orv::web
