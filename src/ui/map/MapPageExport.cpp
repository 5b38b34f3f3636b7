/*
 * Writes the map's web page files and picks the point the page names. pagePosition chooses between
 * the live place and an orbit-track entry. folder resolves the export folder under the data
 * directory. write encodes the picture as JPEG, writes it, then writes the page, whose display
 * size comes from the picture's own pixel size. The first step that fails ends write with its
 * message, so a failed picture leaves the page file untouched.
 */
#include "MapPageExport.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QLocale>

namespace orv::ui {

std::optional<web::SubSatellitePoint> pagePosition(const MapFeed& feed, int orbitEntry) {
    // A satellite in view always wins: the live place is used whatever orbitEntry is.
    if (feed.visibleNow)
        return web::SubSatellitePoint{feed.current.latDeg, feed.current.lonWest180, feed.current.radiusKm};
    // orbitEntry is 1-based, so 0, a negative entry or one past the end (e.g. 12 on a 10-point
    // track) gives no position.
    if (!feed.orbitTrack || orbitEntry < 1 ||
        static_cast<std::size_t>(orbitEntry) > feed.orbitTrack->points.size())
        return std::nullopt;
    const TrackPoint& entry = feed.orbitTrack->points[static_cast<std::size_t>(orbitEntry - 1)];
    return web::SubSatellitePoint{entry.latDeg, entry.lonWest180, entry.radiusKmTimes10 / 10};
}

std::filesystem::path MapPageExport::folder() const {
    return std::filesystem::path(
        QDir(dataDirectory_).absoluteFilePath(QString::fromLatin1(web::exportFolderName)).toStdString());
}

std::optional<QString> MapPageExport::write(const Page& page, const web::WebExportSettings& settings) const {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    // The JPEG is built in memory first, so an encoding failure returns the writer's message
    // before any file is written.
    if (!writer.write(page.picture)) return writer.errorString();
    if (const auto error = web::writeExportFile(folder() / web::pictureFileName, jpeg.toStdString()))
        return QString::fromLocal8Bit(error->c_str());

    web::MapPageContent content;
    content.satName = page.satName;
    content.utcNow = page.utcNow;
    content.position = page.position;
    content.live = page.live;
    content.refreshSeconds = settings.browserRefreshSeconds;
    content.display = web::displaySize(settings.imageSize, {page.picture.width(), page.picture.height()});
    const std::string bytes = web::pageBytes(web::mapPageLines(content, QLocale()));
    if (const auto error = web::writeExportFile(folder() / web::pageFileName, bytes))
        return QString::fromLocal8Bit(error->c_str());
    return std::nullopt;
}

} // namespace orv::ui
