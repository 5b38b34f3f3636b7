#pragma once
// An element download on a worker thread: the window starts it, hears its stages and
// progress on its own thread, and may cancel it; the window never blocks meanwhile.

#include "element_download.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>

namespace orv::web {

class DownloadTask : public QObject {
    Q_OBJECT
public:
    explicit DownloadTask(HttpSession& session, QObject* parent = nullptr);
    ~DownloadTask() override; // cancels a running download and waits for its end

    // False when a download is already running.
    bool start(const DownloadRequest& request);
    void cancel();
    bool running() const { return running_; }

signals:
    void stageChanged(orv::web::DownloadStage stage);
    void progress(qint64 received, qint64 total);
    void finished(const orv::web::DownloadOutcome& outcome);

private:
    void join();

    HttpSession& session_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    bool running_ = false;
};

} // namespace orv::web

Q_DECLARE_METATYPE(orv::web::DownloadStage)
Q_DECLARE_METATYPE(orv::web::DownloadOutcome)
