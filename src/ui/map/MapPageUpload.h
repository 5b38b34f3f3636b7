#pragma once
// The live web page's trip to the station's FTP server: both files of the export
// folder, with the log-in and the folder of the settings, one upload at a time.

#include "web/map_page.h"

#include <QObject>

#include <filesystem>

namespace orv::web {
class UploadTask;
} // namespace orv::web

namespace orv::ui {

class MapPageUpload : public QObject {
    Q_OBJECT
public:
    explicit MapPageUpload(QObject* parent = nullptr);

    // False (nothing started) while the last upload still runs.
    bool start(const web::WebExportSettings& settings, const std::filesystem::path& folder);
    web::UploadTask* task() const { return task_; }

signals:
    void started();
    void finished(bool ok);

private:
    web::UploadTask* task_;
};

} // namespace orv::ui
