/*
 * Turns the web-export settings into one FTP request for the page and the picture of the export
 * folder. It relays the upload task's start and finish signals as this object's own.
 */
#include "MapPageUpload.h"

#include "web/upload_task.h"

namespace orv::ui {

MapPageUpload::MapPageUpload(QObject* parent) : QObject(parent), task_(new web::UploadTask(this)) {
    connect(task_, &web::UploadTask::uploadStarted, this, &MapPageUpload::started);
    connect(task_, &web::UploadTask::uploadFinished, this, &MapPageUpload::finished);
}

bool MapPageUpload::start(const web::WebExportSettings& settings, const std::filesystem::path& folder) {
    web::FtpUploadRequest request;
    request.host = settings.host;
    request.directory = settings.hostDir;
    request.user = settings.user;
    request.password = settings.password;
    // Each local file keeps its own name on the server; the page is listed before the picture.
    request.files = {{folder / web::pageFileName, web::pageFileName},
                     {folder / web::pictureFileName, web::pictureFileName}};
    return task_->StartUpload(request);
}

} // namespace orv::ui
