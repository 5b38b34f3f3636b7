/*
 * Draws the map without a window. mapSnapshot searches the pass and the next orbit for one instant
 * and fills a MapFeed that points into the snapshot's own pass and track. renderMapPicture replays
 * the window's drawing steps on an offscreen canvas. writeMapPicture chains both and saves the
 * picture as a PNG. Because the feed holds those pointers, the snapshot must outlive every use of
 * its feed.
 */
#include "MapRender.h"

#include "MapCanvas.h"
#include "MapScene.h"
#include "MapSettings.h"

#include "engine/listing_text.h"
#include "engine/numeric.h"

#include <QSaveFile>

namespace orv::ui {

std::unique_ptr<MapSnapshot> mapSnapshot(const ElementSet& elements, const Station& station,
                                         DateTime nowLocal, OrbitModel model) {
    auto snapshot = std::make_unique<MapSnapshot>();
    const DateTime nowUtc = nowLocal.plusDays(-station.utcOffsetHours / 24);
    constexpr int warningMinutes = 5;
    snapshot->pass = searchPass(elements, station, nowUtc, nowUtc, warningMinutes, model);

    MapFeed& feed = snapshot->feed;
    feed.satName = elements.name;
    feed.station = station;
    feed.passInView = snapshot->pass.row.state == PassState::InView;
    // visibleNow needs both a pass and that pass's row being in view.
    feed.visibleNow = snapshot->pass.hasPass() && feed.passInView;
    feed.pass = &snapshot->pass;

    Clock clock;
    clock.set(nowLocal);
    PassSearch search(clock);
    search.station = station;
    search.model = model;
    // The element set goes into slot 1, the slot currentPosition(1) reads back.
    search.elements[1] = elements;
    if (feed.visibleNow) feed.current = search.currentPosition(1);

    std::size_t lineCount = 0;
    if (snapshot->pass.hasPass()) {
        const PassPoint& first = snapshot->pass.points().front();
        feed.futurePoint = {first.latDeg, first.lonWest180, first.radiusKm()};
        // The listing supplies the AOS minute's text and eclipse flag. Its row count also goes to
        // nextOrbitStart and stays 0 when there is no pass.
        const Listing listing = buildListing(snapshot->pass, station.utcOffsetHours, ListingModes{});
        lineCount = listing.rows.size();
        if (!listing.rows.empty()) {
            feed.futureText = listingMinuteText(listing.rows.front(), listing.shownMinuteOf(0, false));
            feed.futureEclipsed = listing.rows.front().eclipsed;
        }
    }
    snapshot->track = computeNextOrbit(
        elements, station,
        nextOrbitStart(feed.visibleNow, snapshot->pass.aosUtc, static_cast<int>(lineCount), nowUtc), model);
    feed.orbitTrack = &snapshot->track;
    return snapshot;
}

QImage renderMapPicture(const MapFeed& feed, const Clock& clock, int zoomPercent, bool centre180) {
    MapSettings settings;
    settings.zoomPercent = zoomPercent;
    settings.centre180 = centre180;
    settings.darknessShown = true;

    MapCanvas canvas;
    // e.g. zoom 150 gives a canvas 1.5 times baseMapWidth by baseMapHeight, rounded to whole
    // pixels.
    const long double zoom = zoomPercent / 100.0L;
    canvas.setMapSize(QSize(static_cast<int>(roundToInt(baseMapWidth * zoom)),
                            static_cast<int>(roundToInt(baseMapHeight * zoom))));
    canvas.setEarthPicture(builtInEarthPicture(centre180));
    MapScene scene(canvas, settings, clock);
    // placeFromFeed must run before the draw calls, which use the screen positions it stores in
    // the scene's state.
    scene.setFeed(feed);
    scene.placeFromFeed();
    scene.drawStation();
    scene.drawDxStation();
    scene.drawSun();
    scene.drawTrack();
    if (feed.visibleNow) {
        // The sunlit test runs first because drawSatellite picks the sunlit or eclipse symbol from
        // its result.
        scene.testSunlitNow();
        scene.drawSatellite();
    } else if (feed.pass && feed.pass->hasPass()) {
        scene.drawNextRise();
    }
    return canvas.composed();
}

bool writeMapPicture(const std::string& path, const ElementSet& elements, const Station& station,
                     DateTime nowLocal, int zoomPercent, bool centre180, std::string& error,
                     OrbitModel model) {
    const auto snapshot = mapSnapshot(elements, station, nowLocal, model);
    Clock clock;
    clock.set(nowLocal);
    const QImage picture = renderMapPicture(snapshot->feed, clock, zoomPercent, centre180);
    QSaveFile file(QString::fromLocal8Bit(path.c_str()));
    // QSaveFile writes to a temporary file and only commit replaces the target, so any failure
    // leaves an existing file whole.
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit()) {
        error = "can't write the map picture \"" + path + "\": " + file.errorString().toStdString();
        return false;
    }
    return true;
}

} // namespace orv::ui
