#pragma once
// The live web page: its settings, the page text for one minute (satellite, date, time
// and sub-satellite point beside the map picture) and the writing of the two files in
// the "html" folder, each replaced whole so that a web server never serves half a file.

#include "data/configuration.h"
#include "engine/calendar.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>

namespace orv::web {

struct WebExportSettings {
    bool htmlEnabled = false;   // picture and page written every minute
    bool uploadEnabled = false; // both sent to the FTP server every minute (needs htmlEnabled)
    std::string host;           // used as typed; "name" or "name:port"
    std::string hostDir;        // changed to after the log-in; empty: the log-in directory
    std::string user;
    std::string password; // lives in the keyring, never in Orvantis.ini
    int imageSize = 1;    // 1: the map's own size, 2..5: the pairs of pageSizes
    int browserRefreshSeconds = 30;

    bool uploadWanted() const { return htmlEnabled && uploadEnabled; }
};

// A value out of its range falls back to its default.
WebExportSettings webExportSettingsFrom(const data::Configuration& configuration);
void storeWebExportSettings(const WebExportSettings& settings, data::Configuration& configuration);

inline constexpr const char* exportFolderName = "html";
inline constexpr const char* pageFileName = "orvantis.htm";
inline constexpr const char* pictureFileName = "orvantis_map.jpg";

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The picture's size written into the page: the map's own for imageSize 1, else
// 1200 x 600, 900 x 450, 600 x 300 or 300 x 150.
PixelSize displaySize(int imageSize, PixelSize mapSize);

// A sub-satellite point: latitude north, longitude west (-180..180), distance from the
// Earth's centre in km.
struct SubSatellitePoint {
    long double latDeg = 0;
    long double lonWest180 = 0;
    long double radiusKm = 0;
};

struct MapPageContent {
    std::string satName; // Latin-1, as the element file holds it
    DateTime utcNow;
    // live: the satellite is in view and this is its position now; otherwise the point
    // of its ground track for this minute. Empty: no position is known.
    std::optional<SubSatellitePoint> position;
    bool live = false;
    int refreshSeconds = 30;
    PixelSize display;
};

// The page's 21 lines. Every text that comes from outside (the name, the locale's
// date) is HTML-escaped.
QStringList mapPageLines(const MapPageContent& content, const QLocale& locale);

// "12°30'W": whole degrees (toward zero) and whole minutes of a signed angle, the
// letter chosen by its sign.
QString degreesMinutes(long double degrees, char positive, char negative);

// The page's bytes: UTF-8, each line ended by CR LF.
std::string pageBytes(const QStringList& lines);

// Writes bytes to target through a temporary file beside it; on failure returns the
// system's text and leaves target as it was. The folder is created when missing.
std::optional<std::string> writeExportFile(const std::filesystem::path& target, const std::string& bytes);

} // namespace orv::web
