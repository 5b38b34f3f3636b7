// The live web page: its lines for a fixed minute, the escaping of outside texts, the
// angles and sizes it writes, its settings and the writing of its files.
#include "web/map_page.h"

#include "../data/temp_dir.h"

#include <gtest/gtest.h>

namespace orv::web {
namespace {

// The British locale writes the date as day/month/year, "13/12/2026".
const QLocale british(QLocale::English, QLocale::UnitedKingdom);

MapPageContent liveContent() {
    MapPageContent c;
    c.satName = "ISS (ZARYA)";
    // The page shows 09:05, so the 42 seconds are dropped, not rounded.
    c.utcNow = DateTime::fromCivil(2026, 12, 13, 9, 5, 42);
    // 408.5 km up: ties go to the even kilometre.
    c.position = SubSatellitePoint{48.5L, -2.25L, 6378.137L + 408.5L};
    c.live = true;
    c.refreshSeconds = 40;
    // These numbers become the img width and height, 300px by 150px.
    c.display = {300, 150};
    return c;
}

TEST(MapPage, LinesForAFixedMinute) {
    // Longitude -2.25 shows as 2°15'E because a positive longitude is written West; 48.5 becomes
    // 48°30'N.
    const QStringList expected = {
        "<!DOCTYPE HTML>",
        "<html>",
        "<head>",
        "<meta charset=\"utf-8\">",
        "<meta http-equiv=\"Content-Type\" content=\"text/html\">",
        "<title>Orvantis</title>",
        "<meta http-equiv=\"Refresh\" content=\"40\">",
        "</head>",
        "<body>",
        "<p style=\"color:#0000FF;font-size:30px;font-weight:bold\">ISS (ZARYA) Live</p>",
        "<p style=\"color:#0000FF;font-size:20px;font-weight:bold\">",
        "Date : 13/12/2026 at 09:05 Universal Time<br>",
        "ISS (ZARYA) longitude : 2°15'E<br>",
        "ISS (ZARYA) lattitude : 48°30'N<br>",
        "ISS (ZARYA) altitude : 408 km<br></p>",
        "<img style=\"border:0px; width:300px; height:150px\" alt=\"\" src=\"orvantis_map.jpg\">",
        "<p style=\"color:#0000FF;font-size:20px;font-weight:bold\">",
        "Page made by Orvantis 3.8.5, satellite tracking for radio amateurs<br>",
        "When Orvantis upload process is enabled, it is updated every minute</p>",
        "</body>",
        "</html>",
    };
    // The lists are compared whole, so an extra, missing or reordered line fails.
    EXPECT_EQ(mapPageLines(liveContent(), british), expected);
}

TEST(MapPage, TrackPointAndUnknownPosition) {
    MapPageContent c = liveContent();
    c.live = false;
    // Longitude 12.5 gives 12°30'W, -33.75 gives 33°45'S, and 800.4 km shows as 800 km.
    c.position = SubSatellitePoint{-33.75L, 12.5L, 6378.137L + 800.4L};
    QStringList lines = mapPageLines(c, british);
    EXPECT_EQ(lines[12], "ISS (ZARYA) longitude : 12°30'W<br>");
    EXPECT_EQ(lines[13], "ISS (ZARYA) latitude : 33°45'S<br>");
    EXPECT_EQ(lines[14], "ISS (ZARYA) altitude : 800 km<br></p>");

    // With the position unset, each of the three coordinate lines shows "-".
    c.position.reset();
    lines = mapPageLines(c, british);
    EXPECT_EQ(lines[12], "ISS (ZARYA) longitude : -<br>");
    EXPECT_EQ(lines[13], "ISS (ZARYA) latitude : -<br>");
    EXPECT_EQ(lines[14], "ISS (ZARYA) altitude : -<br></p>");
}

TEST(MapPage, HostileNameIsShownAsText) {
    MapPageContent c = liveContent();
    // The name holds markup, double quotes, an ampersand and Latin-1 bytes.
    c.satName = "<script>alert(\"x\")</script> & \xC9T\xC9";
    const QStringList lines = mapPageLines(c, british);
    const QString page = lines.join('\n');
    EXPECT_FALSE(page.contains("<script>"));
    // The name is escaped in the title line and in the lines of coordinates alike.
    EXPECT_EQ(lines[9], "<p style=\"color:#0000FF;font-size:30px;font-weight:bold\">"
                        "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; ÉTÉ Live</p>");
    EXPECT_TRUE(
        lines[12].startsWith("&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; ÉTÉ longitude"));
    // The Latin-1 name of the element file arrives in UTF-8.
    EXPECT_NE(pageBytes(lines).find("\xC3\x89T\xC3\x89 Live"), std::string::npos);
}

TEST(MapPage, DegreesAndMinutes) {
    struct Case {
        long double degrees;
        char positive, negative;
        const char* text;
    };
    // The sign picks the letter, and zero counts as positive ("0°0'N"). For 179.99 the minutes are
    // 0.99 × 60 = 59.4, written 59, so they do not round up to 60.
    for (const Case& c : {Case{12.5L, 'W', 'E', "12°30'W"}, Case{-12.5L, 'W', 'E', "12°30'E"},
                          Case{-0.5L, 'W', 'E', "0°30'E"}, Case{0, 'N', 'S', "0°0'N"},
                          Case{179.99L, 'W', 'E', "179°59'W"}, Case{-89.25L, 'N', 'S', "89°15'S"}})
        EXPECT_EQ(degreesMinutes(c.degrees, c.positive, c.negative), QString::fromUtf8(c.text)) << c.text;
}

TEST(MapPage, DisplaySizeForEachImageSize) {
    const PixelSize map{750, 375};
    // Image size 1 keeps the 750×375 map; sizes 2 to 5 give widths of 1200, 900, 600 and 300 at
    // half that height; 0 and 6 fall back to the size-1 result.
    const std::pair<int, PixelSize> cases[] = {{1, {750, 375}}, {2, {1200, 600}}, {3, {900, 450}},
                                               {4, {600, 300}}, {5, {300, 150}},  {0, {750, 375}},
                                               {6, {750, 375}}};
    for (const auto& [imageSize, size] : cases) {
        EXPECT_EQ(displaySize(imageSize, map).width, size.width) << imageSize;
        EXPECT_EQ(displaySize(imageSize, map).height, size.height) << imageSize;
    }
}

TEST(MapPage, BytesAreUtf8WithCrLf) {
    // Every line, the last included, ends in CR LF.
    EXPECT_EQ(pageBytes({"a°", "b"}), "a\xC2\xB0\r\nb\r\n");
}

TEST(WebExportSettings, ReadFromAndStoredInTheConfiguration) {
    data::Configuration c;
    c.html = c.upload = true;
    c.host = "ftp.example.org";
    c.hostDir = "www/live";
    c.hostUser = "op";
    c.hostPass = "secret";
    c.pixel = 4;
    c.browserPeriod = 50;
    const WebExportSettings s = webExportSettingsFrom(c);
    // Upload is wanted here because both the page and the upload are switched on.
    EXPECT_TRUE(s.uploadWanted());
    EXPECT_EQ(s.imageSize, 4);
    EXPECT_EQ(s.browserRefreshSeconds, 50);
    data::Configuration back;
    // Storing into an empty configuration must give back every field that was read.
    storeWebExportSettings(s, back);
    EXPECT_EQ(back.host, c.host);
    EXPECT_EQ(back.hostDir, c.hostDir);
    EXPECT_EQ(back.hostUser, c.hostUser);
    EXPECT_EQ(back.hostPass, c.hostPass);
    EXPECT_EQ(back.pixel, 4);
    EXPECT_EQ(back.browserPeriod, 50);

    // Values the window cannot offer fall back to the defaults.
    c.pixel = 9;
    c.browserPeriod = 5;
    EXPECT_EQ(webExportSettingsFrom(c).imageSize, 1);
    EXPECT_EQ(webExportSettingsFrom(c).browserRefreshSeconds, 30);
    // Upload without the page is no upload.
    c.html = false;
    EXPECT_FALSE(webExportSettingsFrom(c).uploadWanted());
}

TEST(WebExportFile, ReplacedWholeInAFolderMadeOnDemand) {
    test::TempDir dir;
    const auto target = dir / "html" / pageFileName;
    // An empty result means success; the missing "html" folder is made, and the second write
    // replaces the first one whole.
    EXPECT_FALSE(writeExportFile(target, "first"));
    EXPECT_FALSE(writeExportFile(target, "second"));
    EXPECT_EQ(test::readBytes(target), "second");
    // The temporary file beside the target must be gone after the replacement.
    EXPECT_FALSE(std::filesystem::exists(dir / "html" / "orvantis.htm.~tmp"));
}

TEST(WebExportFile, FailureGivesTheSystemTextAndKeepsTheFile) {
    test::TempDir dir;
    // "html" taken by a file: the folder cannot be made.
    test::writeBytes(dir / "html", "not a folder");
    const auto blocked = writeExportFile(dir / "html" / pageFileName, "page");
    // A failure returns the system's error text, which must not be empty.
    ASSERT_TRUE(blocked);
    EXPECT_FALSE(blocked->empty());

    // The temporary file's place taken by a folder: the old page stays.
    const auto target = dir / "out" / pageFileName;
    ASSERT_FALSE(writeExportFile(target, "old page"));
    // A folder with the temporary file's name makes the write fail before the target is touched.
    std::filesystem::create_directory(dir / "out" / "orvantis.htm.~tmp");
    const auto failed = writeExportFile(target, "new page");
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->empty());
    EXPECT_EQ(test::readBytes(target), "old page");
}

} // namespace
} // namespace orv::web
