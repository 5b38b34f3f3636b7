// The map's drawings rendered offscreen and checked by their pixels: the station marker,
// footprints at three latitudes and across the date line, the day and the night at an
// equinox and a solstice, and the full coverage with its progress.

#include "../../engine/engine_fixtures.h"
#include "ui/map/MapCanvas.h"
#include "ui/map/MapRender.h"
#include "ui/map/MapScene.h"

#include "engine/numeric.h"
#include "engine/sub_solar.h"

#include <QLabel>
#include <QTest>

#include <cmath>

using namespace orv;
using namespace orv::ui;

namespace {

constexpr long double orbit400Km = constants::earthRadiusKm + 400;

bool isColour(const QImage& image, int x, int y, QColor colour) {
    return image.pixelColor(x, y).rgb() == colour.rgb() && image.pixelColor(x, y).alpha() == 255;
}

// The first and last rows holding the colour in a band of columns.
std::pair<int, int> rowSpan(const QImage& image, int fromX, int toX, QColor colour) {
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x <= toX; ++x)
            if (isColour(image, x, y, colour)) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

int countColour(const QImage& image, QRect area, QColor colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isColour(image, x, y, colour);
    return count;
}

// A canvas and a scene at a zoom and centring, fed with one point.
struct Scene {
    MapSettings settings;
    MapCanvas canvas;
    Clock clock;
    MapScene scene{canvas, settings, clock};

    Scene(int zoomPercent = 100, bool centre180 = false) {
        settings.zoomPercent = zoomPercent;
        settings.centre180 = centre180;
        canvas.setMapSize(QSize(6 * zoomPercent, 3 * zoomPercent));
    }
    void feedCurrent(long double lat, long double lonWest) {
        MapFeed feed;
        feed.visibleNow = true;
        feed.current.latDeg = lat;
        feed.current.lonWest180 = lonWest;
        feed.current.radiusKm = orbit400Km;
        feed.station.latitudeDeg = lat;
        feed.station.longitudeWestDeg = lonWest;
        scene.setFeed(feed);
        scene.placeFromFeed();
    }
};

} // namespace

class TestMapDrawing : public QObject {
    Q_OBJECT

private slots:
    // The station marker's centre (a red pixel of its plus sign) lands on the projected
    // pixel at 100 % and 200 %, on both centrings.
    void stationMarkerAtItsPixel() {
        struct Case {
            int zoom;
            bool centre180;
            int x, y; // expected screen pixel of Paris
        };
        // Paris: base pixel (304, 69).
        for (const Case& c : {Case{100, false, 304, 69}, Case{200, false, 608, 138}, Case{100, true, 4, 69},
                              Case{200, true, 8, 138}}) {
            Scene s(c.zoom, c.centre180);
            s.feedCurrent(48.854L, -2.208L);
            s.scene.drawStation();
            QLabel* marker = s.canvas.findChild<QLabel*>(QStringLiteral("ImageQRA"));
            QVERIFY(marker && !marker->isHidden());
            QCOMPARE(marker->pos(), QPoint(c.x - 4, c.y - 4));
            const QImage picture = s.canvas.composed();
            QCOMPARE(picture.size(), QSize(6 * c.zoom, 3 * c.zoom));
            QCOMPARE(picture.pixelColor(c.x, c.y), QColor(255, 0, 0));
        }
    }

    // A 400 km orbit's footprint is 19.8 degrees of arc: 66 overlay pixels.
    void footprintRadiusAtThreeLatitudes() {
        const double radius = std::acos(6378.137 / 6778.137) * 180 / M_PI * 600 / 180;
        for (double lat : {0.0, 48.0}) {
            Scene s;
            s.feedCurrent(lat, 0);
            s.scene.drawFootprint();
            const QImage& layer = s.canvas.overlay(MapOverlay::CurrentCoverage);
            const auto [top, bottom] = rowSpan(layer, 595, 605, MapScene::redPen());
            const double centre = 300 - lat * 600 / 180;
            QVERIFY2(std::abs(centre - top - radius) <= 2, qPrintable(QString::number(top)));
            QVERIFY2(std::abs(bottom - centre - radius) <= 2, qPrintable(QString::number(bottom)));
            QVERIFY(s.scene.state().currentDrawn);
            QVERIFY(s.canvas.overlayShown(MapOverlay::CurrentCoverage));
        }
        // Near the pole the footprint holds the pole: it spans the whole width down to
        // 80 - 19.8 degrees, without a line across the map.
        Scene s;
        s.feedCurrent(80, 0);
        s.scene.drawFootprint();
        const QImage& layer = s.canvas.overlay(MapOverlay::CurrentCoverage);
        const auto [top, bottom] = rowSpan(layer, 0, 1199, MapScene::redPen());
        QVERIFY(std::abs(bottom - (300 - 80.0 * 600 / 180 + radius)) <= 2);
        QVERIFY(countColour(layer, QRect(0, 0, 20, 150), MapScene::redPen()) > 0);
        QVERIFY(countColour(layer, QRect(1180, 0, 20, 150), MapScene::redPen()) > 0);
        QCOMPARE(countColour(layer, QRect(0, bottom + 3, 1200, 600 - bottom - 3), MapScene::redPen()), 0);
    }

    // Over the date line the footprint is two arcs at the side edges, nothing between.
    void footprintOverTheDateLine() {
        Scene s;
        s.feedCurrent(10, 180);
        s.scene.drawFootprint();
        const QImage& layer = s.canvas.overlay(MapOverlay::CurrentCoverage);
        QVERIFY(countColour(layer, QRect(0, 150, 80, 300), MapScene::redPen()) > 100);
        QVERIFY(countColour(layer, QRect(1120, 150, 80, 300), MapScene::redPen()) > 100);
        QCOMPARE(countColour(layer, QRect(80, 0, 1040, 600), MapScene::redPen()), 0);
        // On the 180 map it is one circle in the middle.
        Scene middle(100, true);
        middle.feedCurrent(10, 180);
        middle.scene.drawFootprint();
        const QImage& centred = middle.canvas.overlay(MapOverlay::CurrentCoverage);
        QCOMPARE(countColour(centred, QRect(0, 0, 500, 600), MapScene::redPen()), 0);
        QVERIFY(countColour(centred, QRect(500, 0, 200, 600), MapScene::redPen()) > 200);
    }

    // The Sun sits on the sub-solar point; the night is hatched on the side away from it,
    // over the south pole at the June solstice and nowhere near the north pole.
    void dayAndNightAtSolsticeAndEquinox() {
        const QColor grey(128, 128, 128);
        {
            Scene s;
            s.settings.darknessShown = true;
            s.clock.set(DateTime::fromCivil(2024, 6, 20, 20, 51));
            s.scene.setFeed(MapFeed{});
            s.scene.drawSun();
            const GeoPoint sun = s.scene.state().subSolar;
            QVERIFY(std::abs(static_cast<double>(sun.latDeg) - 23.44) < 0.3);
            QVERIFY(std::abs(static_cast<double>(sun.lonWestDeg) - 132.30) < 0.3);
            QLabel* symbol = s.canvas.findChild<QLabel*>(QStringLiteral("ImageSun"));
            const PixelPoint base = ProjectBase(sun.latDeg, sun.lonWestDeg);
            QCOMPARE(symbol->pos(), QPoint(base.x - 8, base.y - 8));
            const QImage& layer = s.canvas.overlay(MapOverlay::Sun);
            QVERIFY(countColour(layer, QRect(0, 580, 1200, 20), grey) > 1000);
            QCOMPARE(countColour(layer, QRect(0, 0, 1200, 20), grey), 0);
            QVERIFY(countColour(layer, QRect(0, 0, 1200, 600), QColor(255, 255, 0)) > 1000);
            QCOMPARE(layer.pixelColor(0, 599).alpha() == 0 || layer.pixelColor(0, 599) == grey, true);
            QVERIFY(s.canvas.symbolShown(MapSymbol::Sun));
            QVERIFY(s.settings.sunShown);
        }
        {
            // Equinox: the Sun over 135 E; the night is the half of the map 90 degrees away.
            Scene s;
            s.settings.darknessShown = true;
            s.clock.set(DateTime::fromCivil(2024, 3, 20, 3, 6));
            s.scene.setFeed(MapFeed{});
            s.scene.drawSun();
            const int sunX =
                ProjectOverlay(s.scene.state().subSolar.latDeg, s.scene.state().subSolar.lonWestDeg, 0).x;
            QVERIFY(std::abs(sunX - 1051) <= 1);
            const QImage& layer = s.canvas.overlay(MapOverlay::Sun);
            QCOMPARE(countColour(layer, QRect(sunX - 250, 100, 100, 400), grey), 0);    // day
            QVERIFY(countColour(layer, QRect(sunX - 700, 100, 100, 400), grey) > 1000); // night
            // Without darkness: the boundary only.
            s.settings.darknessShown = false;
            s.scene.drawNight();
            QCOMPARE(countColour(layer, QRect(0, 0, 1200, 600), grey), 0);
        }
    }

    // The full coverage draws one circle every tenth of the pass and the last one, with
    // its progress rising to 100 and the bar hidden at the end.
    void fullCoverageWithProgress() {
        const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0);
        PassInfo pass = searchPass(test::iss2018(), test::paris(), start, start, 5);
        QVERIFY(pass.points().size() >= 5);
        Scene s;
        MapFeed feed;
        feed.pass = &pass;
        s.scene.setFeed(feed);
        s.scene.state().coverageText = QStringLiteral("before");
        QList<int> progress;
        s.scene.onProgress = [&](int percent) { progress << percent; };
        s.scene.drawAllFootprints();
        QCOMPARE(progress.first(), 0);
        QCOMPARE(progress.last(), -1);
        for (int k = 1; k + 1 < progress.size(); ++k)
            QVERIFY(progress[k] > progress[k - 1]);
        QVERIFY(progress[progress.size() - 2] >= 90);
        QVERIFY(s.scene.state().fullCoverageShown);
        QCOMPARE(s.scene.state().coverageText, QStringLiteral(" Black: Full coverage"));
        QCOMPARE(s.scene.state().coverageTextBeforeFullCoverage, QStringLiteral("before"));
        // Black circles around the first and the last point.
        const QImage& layer = s.canvas.overlay(MapOverlay::FullCoverage);
        QVERIFY(countColour(layer, QRect(0, 0, 1200, 600), Qt::black) > 500);
    }

    // The pass track is white, the orbit dots are pen + 1 wide.
    void passTrackAndOrbitDots() {
        const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0);
        PassInfo pass = searchPass(test::iss2018(), test::paris(), start, start, 5);
        NextOrbitTrack track = computeNextOrbit(test::iss2018(), test::paris(), start);
        Scene s;
        s.settings.penWidth = 5;
        MapFeed feed;
        feed.pass = &pass;
        feed.orbitTrack = &track;
        s.scene.setFeed(feed);
        s.scene.drawTrack();
        const PixelPoint first =
            ProjectOverlay(pass.points().front().latDeg, pass.points().front().lonWest180, 0);
        QCOMPARE(s.canvas.overlay(MapOverlay::PassTrack).pixelColor(first.x, first.y), QColor(Qt::white));
        s.scene.drawOrbit();
        const QImage& dots = s.canvas.overlay(MapOverlay::OrbitDots);
        const PixelPoint dot = ProjectOverlay(track.points[10].latDeg, track.points[10].lonWest180, 0);
        QCOMPARE(dots.pixelColor(dot.x, dot.y), QColor(Qt::black));
        // A dot is about 6 pixels across: nothing 5 pixels away along a row with no other dot.
        int across = 0;
        for (int x = dot.x - 5; x <= dot.x + 5; ++x)
            across += dots.pixelColor(x, dot.y).alpha() > 128;
        QVERIFY2(across >= 5 && across <= 7, qPrintable(QString::number(across)));
    }

    // The headless picture: the map's size, the Sun, and the satellite in view.
    void headlessPictureOfAPassInProgress() {
        const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0);
        const PassInfo pass = searchPass(test::iss2018(), test::paris(), start, start, 5);
        const DateTime during = pass.aosUtc.plusDays(3.0L / 1440);
        const auto snapshot = mapSnapshot(test::iss2018(), test::paris(), during);
        QVERIFY(snapshot->feed.visibleNow);
        Clock clock;
        clock.set(during);
        const QImage picture = renderMapPicture(snapshot->feed, clock, 200, false);
        QCOMPARE(picture.size(), QSize(1200, 600));
        const ScreenPoint sat =
            projectBaseExact(snapshot->feed.current.latDeg, snapshot->feed.current.lonWest180);
        // The current symbol's red frame either side of its centre (the centre itself is
        // yellow, or crossed in black in eclipse).
        const int x = static_cast<int>(std::lround(static_cast<double>(sat.x) * 2));
        const int y = static_cast<int>(std::lround(static_cast<double>(sat.y) * 2));
        QCOMPARE(picture.pixelColor(x - 4, y), QColor(255, 0, 0));
        QCOMPARE(picture.pixelColor(x + 4, y), QColor(255, 0, 0));
        // Before the pass: the next-pass symbol instead.
        const auto before = mapSnapshot(test::iss2018(), test::paris(), pass.aosUtc.plusDays(-30.0L / 1440));
        QVERIFY(!before->feed.visibleNow);
        QVERIFY(!before->feed.futureText.empty());
        QVERIFY(!before->track.points.empty());
    }
};

QTEST_MAIN(TestMapDrawing)
#include "test_map_drawing.moc"
