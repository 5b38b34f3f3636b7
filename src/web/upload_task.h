#pragma once
// The page's upload on a worker thread, watched by a timer: at most one upload is
// tracked at a time, and one that has not ended when the watchdog fires is abandoned
// (its connection is its own and dies with it) so that the next minute's upload can
// start. Results reach the owner's thread through its event queue.

#include "ftp_upload.h"

#include <QObject>

#include <atomic>
#include <list>
#include <memory>
#include <thread>

class QTimer;

namespace orv::web {

class UploadTask : public QObject {
    Q_OBJECT
public:
    static constexpr int watchdogMs = 60000;

    explicit UploadTask(QObject* parent = nullptr);
    // Cancels every transfer still running, abandoned ones included, and waits for them.
    ~UploadTask() override;

    // Starts UploadWork on a new thread and the watchdog; false (nothing done) while an
    // upload is running.
    bool StartUpload(const FtpUploadRequest& request);
    bool running() const { return current_ != nullptr; }
    // The result of the last upload that ended.
    bool uploadOk() const { return uploadOk_; }
    // The last failure's reason, in English.
    const std::string& lastError() const { return lastError_; }

    void setWatchdogInterval(int milliseconds);

signals:
    void uploadStarted();
    // After UploadFinished: the upload ended, or was given up by the watchdog.
    void uploadFinished(bool ok);

private:
    struct Run {
        std::thread thread;
        std::atomic<bool> cancel{false};
    };
    // Ends the tracked upload: its result when it finished, a failure when the watchdog
    // fired first.
    void UploadFinished(Run* run, bool ok, const std::string& error);
    void TimerThreadTimer();
    void reap(Run* run);

    QTimer* TimerThread;
    std::list<std::unique_ptr<Run>> runs_; // the tracked run and the abandoned ones
    Run* current_ = nullptr;
    bool uploadOk_ = false;
    std::string lastError_;
};

} // namespace orv::web
