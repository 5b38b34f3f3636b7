#pragma once
// The release check on a worker thread, so that a slow server never blocks a window.

#include "http_session.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <thread>

namespace orv::web {

class ReleaseCheckTask : public QObject {
    Q_OBJECT
public:
    explicit ReleaseCheckTask(QObject* parent = nullptr);
    ~ReleaseCheckTask() override; // cancels a running check and waits for its end

    // False when a check is already running.
    bool start(const QString& versionListUrl);
    bool running() const { return running_; }

signals:
    // The published version; empty when the check failed.
    void finished(const QString& publishedVersion);

private:
    HttpSession session_;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
    bool running_ = false;
};

} // namespace orv::web
