#pragma once
// The map's live web page on disk: the map picture and a small page with the
// satellite's place, written to the "html" folder of the program's files once a minute
// (the minute's change makes it due) and whenever the user asks.

#include "MapFeed.h"

#include "engine/calendar.h"
#include "web/map_page.h"

#include <QImage>
#include <QString>

#include <filesystem>
#include <optional>

namespace orv::ui {

// The sub-satellite point the page shows: the live place while the satellite is in
// view, else the orbit track's entry (1-based; 0: none) drawn on the map.
std::optional<web::SubSatellitePoint> pagePosition(const MapFeed& feed, int orbitEntry);

class MapPageExport {
public:
    explicit MapPageExport(QString dataDirectory) : dataDirectory_(std::move(dataDirectory)) {}

    std::filesystem::path folder() const;

    void noteMinuteChanged() { minuteChanged_ = true; }
    // A page is due when pages are on and the minute changed since the last one written.
    bool due(const web::WebExportSettings& settings) const { return settings.htmlEnabled && minuteChanged_; }
    bool minuteWaiting() const { return minuteChanged_; }
    void minuteWritten() { minuteChanged_ = false; }

    struct Page {
        QImage picture;
        std::string satName;
        DateTime utcNow;
        std::optional<web::SubSatellitePoint> position;
        bool live = false;
    };
    // Writes the picture, then the page; the reason, in the user's words, when one of
    // them could not be written.
    std::optional<QString> write(const Page& page, const web::WebExportSettings& settings) const;

private:
    QString dataDirectory_;
    bool minuteChanged_ = false;
};

} // namespace orv::ui
