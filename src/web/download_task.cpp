#include "download_task.h"

#include <QMetaObject>

namespace orv::web {

DownloadTask::DownloadTask(HttpSession& session, QObject* parent) : QObject(parent), session_(session) {
    qRegisterMetaType<orv::web::DownloadStage>();
    qRegisterMetaType<orv::web::DownloadOutcome>();
}

DownloadTask::~DownloadTask() {
    cancel();
    join();
}

void DownloadTask::join() {
    if (worker_.joinable()) worker_.join();
}

bool DownloadTask::start(const DownloadRequest& request) {
    if (running_) return false;
    join();
    running_ = true;
    cancel_ = false;
    worker_ = std::thread([this, request] {
        DownloadObserver observer;
        // Reports reach the task's thread through its event queue; progress is sent at
        // most once per newly received chunk.
        observer.stage = [this](DownloadStage stage) {
            QMetaObject::invokeMethod(
                this, [this, stage] { emit stageChanged(stage); }, Qt::QueuedConnection);
        };
        auto lastReceived = std::make_shared<std::int64_t>(-1);
        observer.progress = [this, lastReceived](std::int64_t received, std::int64_t total) {
            if (received == *lastReceived) return;
            *lastReceived = received;
            QMetaObject::invokeMethod(
                this, [this, received, total] { emit progress(received, total); }, Qt::QueuedConnection);
        };
        const DownloadOutcome outcome = downloadElementFile(session_, request, observer, &cancel_);
        QMetaObject::invokeMethod(
            this,
            [this, outcome] {
                join();
                running_ = false;
                emit finished(outcome);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void DownloadTask::cancel() {
    cancel_ = true;
}

} // namespace orv::web
