// The map's live web page: once a minute the map picture and a small page with the
// satellite's position go to the "html" folder, and on to the station's FTP server.

#include "MapWindow.h"
#include "WebPageDialog.h"

#include "ui/dialogs/UserMessages.h"

#include "web/upload_task.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QTime>

namespace orv::ui {

namespace {

// The absolute path of web::exportFolderName inside the program's data directory.
std::filesystem::path exportFolder(const QString& dataDirectory) {
    return std::filesystem::path(
        QDir(dataDirectory).absoluteFilePath(QString::fromLatin1(web::exportFolderName)).toStdString());
}

// Only the hour, minute and second are kept, for the page-written status line.
QTime timeOfDay(DateTime time) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    time.civil(year, month, day, hour, minute, second);
    return QTime(hour, minute, second);
}

} // namespace

// Brings the web page dialog to the front and gives it focus.
void MapWindow::MenuHTMLClick() {
    FormHTML->show();
    FormHTML->raise();
    FormHTML->activateWindow();
}

// A visible satellite gives its live position. Otherwise the track entry is used, numbered from 1:
// orbitIndex 12 reads points[11], and orbitIndex 0 falls back to the entry for this minute. An
// index out of range gives no position.
std::optional<web::SubSatellitePoint> MapWindow::pagePosition() const {
    const MapFeed& feed = scene_->feed();
    if (feed.visibleNow)
        return web::SubSatellitePoint{feed.current.latDeg, feed.current.lonWest180, feed.current.radiusKm};
    // The orbit position drawn on the map, else the track's entry for this minute.
    const int index = scene_->state().orbitIndex > 0 ? scene_->state().orbitIndex : scene_->orbitIndexNow();
    if (!feed.orbitTrack || index < 1 || static_cast<std::size_t>(index) > feed.orbitTrack->points.size())
        return std::nullopt;
    const TrackPoint& entry = feed.orbitTrack->points[static_cast<std::size_t>(index - 1)];
    // The track stores the radius in tenths of a kilometre, so it is divided by 10 here.
    return web::SubSatellitePoint{entry.latDeg, entry.lonWest180, entry.radiusKmTimes10 / 10};
}

// The JPEG is encoded in memory first, so an encoder failure writes no file. The picture is
// written before the page, so a failed picture leaves the previous page untouched.
bool MapWindow::SaveMapPage() {
    const std::filesystem::path folder = exportFolder(host_.dataDirectory);
    const QImage picture = canvas_->composed();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    if (!writer.write(picture)) {
        showMessage(this, MessageKind::Error, writer.errorString());
        return false;
    }
    if (const auto error = web::writeExportFile(folder / web::pictureFileName, jpeg.toStdString())) {
        showMessage(this, MessageKind::Error, QString::fromLocal8Bit(error->c_str()));
        return false;
    }

    const MapFeed& feed = scene_->feed();
    const DateTime localNow = clock_.now();
    web::MapPageContent content;
    content.satName = feed.satName;
    content.utcNow = localNow.plusDays(-feed.station.utcOffsetHours / 24);
    content.position = pagePosition();
    content.live = feed.visibleNow;
    content.refreshSeconds = settings_.web.browserRefreshSeconds;
    content.display = web::displaySize(settings_.web.imageSize, {picture.width(), picture.height()});
    const std::string page = web::pageBytes(web::mapPageLines(content, QLocale()));
    if (const auto error = web::writeExportFile(folder / web::pageFileName, page)) {
        showMessage(this, MessageKind::Error, QString::fromLocal8Bit(error->c_str()));
        return false;
    }
    // The dialog's status line is updated only after both files have been written.
    FormHTML->showPageWritten(timeOfDay(localNow));
    return true;
}

// Both files are uploaded from the export folder under the same names they have there.
void MapWindow::StartUpload() {
    const std::filesystem::path folder = exportFolder(host_.dataDirectory);
    web::FtpUploadRequest request;
    request.host = settings_.web.host;
    request.directory = settings_.web.hostDir;
    request.user = settings_.web.user;
    request.password = settings_.web.password;
    request.files = {{folder / web::pageFileName, web::pageFileName},
                     {folder / web::pictureFileName, web::pictureFileName}};
    upload_->StartUpload(request);
}

// Shows the upload's outcome in the dialog's status line.
void MapWindow::UploadFinished(bool ok) {
    FormHTML->showUploadStatus(ok ? WebPageDialog::UploadStatus::Success
                                  : WebPageDialog::UploadStatus::Failure);
}

// Nothing happens unless the page is enabled and the minute has changed. An upload is started only
// when one is wanted, and the flag is cleared only after the files have been written.
void MapWindow::exportMinute() {
    if (!settings_.web.htmlEnabled || !minuteChanged_) return;
    // A file that could not be written leaves the minute due: the next refresh tries again.
    if (!SaveMapPage()) return;
    if (settings_.web.uploadWanted()) StartUpload();
    minuteChanged_ = false;
}

} // namespace orv::ui
