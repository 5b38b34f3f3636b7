/*
 * Runs uploads on their own std::thread, with a single-shot QTimer as watchdog, and tracks one run
 * at a time in current_. StartUpload adds a Run, then starts the timer and the thread. The thread
 * posts its result back to this object's thread, where UploadFinished accepts it only for the
 * current run and reap joins and frees the run. If the timer fires first, the run is cancelled and
 * ended as a failure, and its thread is reaped once its result arrives.
 */
#include "upload_task.h"

#include <QMetaObject>
#include <QTimer>

namespace orv::web {

UploadTask::UploadTask(QObject* parent) : QObject(parent) {
    TimerThread = new QTimer(this);
    TimerThread->setObjectName(QStringLiteral("TimerThread"));
    TimerThread->setSingleShot(true);
    TimerThread->setInterval(watchdogMs);
    connect(TimerThread, &QTimer::timeout, this, &UploadTask::TimerThreadTimer);
}

UploadTask::~UploadTask() {
    for (auto& run : runs_)
        run->cancel = true;
    for (auto& run : runs_)
        if (run->thread.joinable()) run->thread.join();
}

void UploadTask::setWatchdogInterval(int milliseconds) {
    TimerThread->setInterval(milliseconds);
}

bool UploadTask::StartUpload(const FtpUploadRequest& request) {
    if (current_) return false;
    runs_.push_back(std::make_unique<Run>());
    Run* run = runs_.back().get();
    current_ = run;
    uploadOk_ = false;
    emit uploadStarted();
    TimerThread->start();
    // UploadWork: the transfer, then its result handed to this object's thread.
    run->thread = std::thread([this, run, request] {
        const FtpUploadResult result = uploadFiles(request, &run->cancel);
        QMetaObject::invokeMethod(
            this,
            [this, run, result] {
                // A run the watchdog has already ended is no longer current_, so its late result
                // is dropped, but the run is still reaped here.
                if (run == current_) UploadFinished(run, result.ok, result.error);
                reap(run);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void UploadTask::TimerThreadTimer() {
    if (!current_) return;
    // The transfer is abandoned; it stops at its next progress check and is reaped then.
    current_->cancel = true;
    UploadFinished(current_, false, "the server did not finish the upload in time");
}

void UploadTask::UploadFinished(Run* run, bool ok, const std::string& error) {
    if (run != current_) return;
    current_ = nullptr;
    TimerThread->stop();
    uploadOk_ = ok;
    lastError_ = ok ? std::string() : error;
    emit uploadFinished(ok);
}

void UploadTask::reap(Run* run) {
    for (auto it = runs_.begin(); it != runs_.end(); ++it) {
        if (it->get() != run) continue;
        if (run->thread.joinable()) run->thread.join();
        runs_.erase(it);
        return;
    }
}

} // namespace orv::web
