/*
 * Builds the live page and its settings and writes its files. Settings are copied field by field
 * between the stored configuration and WebExportSettings; on the way in, values out of range are
 * left at their defaults. mapPageLines formats one minute's content into HTML lines, using
 * degreesMinutes for the angles, and displaySize gives the picture size the page declares.
 * pageBytes joins the lines, and writeExportFile puts them on disk.
 */
#include "map_page.h"

#include "data/configuration_keys.h"
#include "data/text_file.h"
#include "engine/numeric.h"

#include <QDate>
#include <QTime>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <system_error>

namespace orv::web {

namespace fs = std::filesystem;

namespace {

// The display sizes of imageSize 2..5.
constexpr std::array<PixelSize, 4> pageSizes{{{1200, 600}, {900, 450}, {600, 300}, {300, 150}}};

// Subtracted from the point's distance from the centre to give the altitude shown: a radiusKm of
// 6778.137 shows 400 km.
constexpr long double earthRadiusKm = 6378.137L;

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

} // namespace

WebExportSettings webExportSettingsFrom(const data::Configuration& c) {
    WebExportSettings s;
    s.htmlEnabled = c.html;
    s.uploadEnabled = c.upload;
    s.host = c.host;
    s.hostDir = c.hostDir;
    s.user = c.hostUser;
    s.password = c.hostPass;
    // imageSize 1 is the map's own size and 2..5 index pageSizes, so 1..5 are accepted; anything
    // else keeps the default of 1.
    if (c.pixel >= 1 && c.pixel <= static_cast<int>(pageSizes.size()) + 1) s.imageSize = c.pixel;
    const data::IntRange refresh = data::keys::keyRange("BROWSER_PERIOD").value();
    // The bounds come from the configuration key table; a period outside them keeps the default of
    // 30 seconds.
    if (c.browserPeriod >= refresh.low && c.browserPeriod <= refresh.high)
        s.browserRefreshSeconds = c.browserPeriod;
    return s;
}

void storeWebExportSettings(const WebExportSettings& s, data::Configuration& c) {
    c.html = s.htmlEnabled;
    c.upload = s.uploadEnabled;
    c.host = s.host;
    c.hostDir = s.hostDir;
    c.hostUser = s.user;
    c.hostPass = s.password;
    // Stored without checks; webExportSettingsFrom applies the ranges when the values are read
    // back.
    c.pixel = s.imageSize;
    c.browserPeriod = s.browserRefreshSeconds;
}

PixelSize displaySize(int imageSize, PixelSize mapSize) {
    // imageSize 2 takes index 0, so imageSize 4 gives 600 x 300; outside 2..5, 1 included, the
    // map's own size is returned.
    if (imageSize < 2 || imageSize > static_cast<int>(pageSizes.size()) + 1) return mapSize;
    return pageSizes[static_cast<std::size_t>(imageSize - 2)];
}

// The minutes come from the fraction before the sign is dropped, both parts truncated: -12.5 gives
// whole -12, minutes 30 and "12°30'S" with 'N' and 'S'. An angle between -1 and 0 has whole 0 but
// still takes the negative letter, so -0.5 gives "0°30'S".
QString degreesMinutes(long double degrees, char positive, char negative) {
    const long double whole = std::trunc(degrees);
    const long double minutes = std::trunc(std::fabs((degrees - whole) * 60));
    const bool isNegative = degrees < 0;
    return QStringLiteral("%1°%2'%3")
        .arg(static_cast<long long>(isNegative ? -whole : whole))
        .arg(static_cast<long long>(minutes))
        .arg(QLatin1Char(isNegative ? negative : positive));
}

QStringList mapPageLines(const MapPageContent& content, const QLocale& locale) {
    // The name is read as Latin-1 and escaped before it enters the HTML, so a '&' or '<' in it
    // cannot change the page's markup.
    const QString sat = escaped(QString::fromLatin1(content.satName.c_str()));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Only the hour and minute are shown; the seconds are read but dropped.
    content.utcNow.civil(year, month, day, hour, minute, second);
    const QString dateText =
        QStringLiteral("Date : ") + escaped(locale.toString(QDate(year, month, day), QLocale::ShortFormat));
    const QString timeText = QStringLiteral(" at ") + QTime(hour, minute).toString(QStringLiteral("HH:mm")) +
                             QStringLiteral(" Universal Time");

    // The live fix keeps the label's historical spelling; the page's readers know it so.
    const QString latLabel = content.live ? QStringLiteral(" lattitude : ") : QStringLiteral(" latitude : ");
    QString lonLine, latLine, altLine;
    // Without a position each line keeps its label with "-" as its value, so the page keeps the
    // same lines either way.
    if (content.position) {
        const SubSatellitePoint& p = *content.position;
        lonLine = sat + QStringLiteral(" longitude : ") + degreesMinutes(p.lonWest180, 'W', 'E');
        latLine = sat + latLabel + degreesMinutes(p.latDeg, 'N', 'S');
        altLine = sat + QStringLiteral(" altitude : ") +
                  QString::number(roundToInt(p.radiusKm - earthRadiusKm)) + QStringLiteral(" km");
    } else {
        lonLine = sat + QStringLiteral(" longitude : -");
        latLine = sat + latLabel + QStringLiteral("-");
        altLine = sat + QStringLiteral(" altitude : -");
    }

    // Opened twice and closed by the "</p>" at the end of the altitude line and of the last text
    // line.
    const QString blue20 = QStringLiteral("<p style=\"color:#0000FF;font-size:20px;font-weight:bold\">");
    return {
        QStringLiteral("<!DOCTYPE HTML>"),
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta charset=\"utf-8\">"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html\">"),
        QStringLiteral("<title>Orvantis</title>"),
        QStringLiteral("<meta http-equiv=\"Refresh\" content=\"%1\">").arg(content.refreshSeconds),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<p style=\"color:#0000FF;font-size:30px;font-weight:bold\">") + sat +
            QStringLiteral(" Live</p>"),
        blue20,
        dateText + timeText + QStringLiteral("<br>"),
        lonLine + QStringLiteral("<br>"),
        latLine + QStringLiteral("<br>"),
        altLine + QStringLiteral("<br></p>"),
        QStringLiteral("<img style=\"border:0px; width:%1px; height:%2px\" alt=\"\" src=\"%3\">")
            .arg(content.display.width)
            .arg(content.display.height)
            .arg(QString::fromLatin1(pictureFileName)),
        blue20,
        QStringLiteral("Page made by Orvantis %1, satellite tracking for radio amateurs<br>")
            .arg(QString::fromLatin1(data::programVersion)),
        QStringLiteral("When Orvantis upload process is enabled, it is updated every minute</p>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
}

// toStdString gives UTF-8, which matches the charset the page declares.
std::string pageBytes(const QStringList& lines) {
    std::string bytes;
    for (const QString& line : lines) {
        bytes += line.toStdString();
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<std::string> writeExportFile(const fs::path& target, const std::string& bytes) {
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) return error.message();
    fs::path temporary = target;
    temporary += ".~tmp";
    // errno is cleared so that only a code set during the replace is reported; when the replace
    // fails without setting one, EIO's text is returned.
    errno = 0;
    if (data::replaceFileBytesAtomically(target, temporary, bytes)) return std::nullopt;
    return std::strerror(errno != 0 ? errno : EIO);
}

} // namespace orv::web
