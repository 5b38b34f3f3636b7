/*
 * Turns a MapFeed into drawings on a MapCanvas. The place methods project the station, live,
 * next-rise and DX points to screen positions kept in the MapState. The draw, show and clear
 * methods then place symbols and stroke overlays from those positions and the feed. The state also
 * holds what is drawn, the panel texts and the Sun and orbit counters that refreshDrawing
 * advances. drawSun writes sunShown back into the shared settings, and callbacks tell the owner
 * when the refresh timer is wanted and how far the full coverage has got.
 */
#include "MapScene.h"

#include "MapHints.h"

#include "engine/coverage.h"
#include "engine/numeric.h"
#include "engine/sub_solar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>

#include <cmath>
#include <optional>

namespace orv::ui {

namespace {

// The scene's texts belong to the map window's translations, listed here for the
// translation tools.
constexpr const char* mapContext = "orv::ui::MapWindow";
// Never read at run time. It exists so translation tools collect the texts that mapText later
// translates under the same context.
[[maybe_unused]] constexpr const char* mapTexts[] = {
    QT_TRANSLATE_NOOP("orv::ui::MapWindow", " Red: Current coverage"),
    QT_TRANSLATE_NOOP("orv::ui::MapWindow", " Black: Next visibility pass on "),
    QT_TRANSLATE_NOOP("orv::ui::MapWindow", " Violet: Current coverage; Satellite not visible"),
    QT_TRANSLATE_NOOP("orv::ui::MapWindow", " Black: Full coverage"),
    QT_TRANSLATE_NOOP("orv::ui::MapWindow", "current position"),
    QT_TRANSLATE_NOOP("orv::ui::MapWindow", "SUN"),
    QT_TRANSLATE_NOOP("orv::ui::MapWindow", "next visibility"),
};

QString mapText(const char* text) {
    return QCoreApplication::translate(mapContext, text);
}

// Reads a hemisphere letter followed by a number, trying '.' then ',' as the decimal sign: "N12.5"
// gives 12.5 and "S12,5" gives -12.5. Any first letter other than positiveLetter negates. Text
// under two characters or an unparseable number gives nothing.
std::optional<long double> dxCoordinate(const std::string& text, char positiveLetter) {
    if (text.size() < 2) return std::nullopt;
    long double value = 0;
    const std::string number = text.substr(1);
    if (!parseDecimal(number, '.', value) && !parseDecimal(number, ',', value)) return std::nullopt;
    return text[0] == positiveLetter ? value : -value;
}

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor yellowPen(255, 255, 0);
const QColor hatchGrey(128, 128, 128);

} // namespace

MapScene::MapScene(MapCanvas& canvas, MapSettings& settings, const Clock& clock)
    : canvas_(canvas), settings_(settings), clock_(clock) {}

MapView MapScene::view() const {
    MapView v;
    v.centreOffset = settings_.centreOffset();
    // Zoom is read back from the canvas's size, so it follows whatever size the canvas has; a
    // width of 1.5 times baseMapWidth gives zoomX 1.5.
    v.zoomX = canvas_.width() / static_cast<long double>(baseMapWidth);
    v.zoomY = canvas_.height() / static_cast<long double>(baseMapHeight);
    return v;
}

long long MapScene::msIntoMinute() const {
    // Days times 1440 gives minutes, and the fraction of a minute times 60000 gives milliseconds;
    // e.g. a quarter minute gives 15000.
    const long double minutes = clock_.now().days * 1440;
    return static_cast<long long>((minutes - std::floor(minutes)) * 60000);
}

void MapScene::placeFromFeed() {
    const MapView v = view();
    const Station& station = feed_.station;
    const PixelPoint qra = ProjectBase(station.latitudeDeg, station.longitudeWestDeg);
    state_.qraScreen = ToScreen(qra.x, qra.y, v);
    const ScreenPoint current = projectBaseExact(feed_.current.latDeg, feed_.current.lonWest180);
    state_.currentScreen = ToScreen(current.x, current.y, v);
    placeFuture();

    // The DX marker needs both coordinates to parse; otherwise dxSet is false and drawDxStation
    // hides it.
    const auto lat = dxCoordinate(feed_.dxLatText, 'N');
    const auto lon = dxCoordinate(feed_.dxLonText, 'W');
    state_.dxSet = lat && lon;
    if (state_.dxSet) {
        const PixelPoint dx = ProjectBase(*lat, *lon);
        state_.dxScreen = ToScreen(dx.x, dx.y, v);
    }
}

void MapScene::placeFuture() {
    const ScreenPoint future = projectBaseExact(feed_.futurePoint.latDeg, feed_.futurePoint.lonWest180);
    state_.futureScreen = ToScreen(future.x, future.y, view());
}

void MapScene::drawStation() {
    const SymbolPlace place = placeMarker(state_.qraScreen, smallSymbolHalf, view());
    canvas_.placeSymbol(MapSymbol::QRA, place.left, place.top);
    canvas_.setSymbolShown(MapSymbol::QRA, true);
}

void MapScene::drawDxStation() {
    if (!state_.dxSet) {
        canvas_.setSymbolShown(MapSymbol::DX, false);
        return;
    }
    const SymbolPlace place = placeMarker(state_.dxScreen, smallSymbolHalf, view());
    canvas_.placeSymbol(MapSymbol::DX, place.left, place.top);
    canvas_.setSymbolShown(MapSymbol::DX, true);
}

void MapScene::placeDxAtScreen(int xScreen, int yScreen) {
    state_.dxScreen = {static_cast<long double>(unshiftedScreenX(xScreen, view())),
                       static_cast<long double>(yScreen)};
    // dxSet is forced true, so the marker shows even when the feed's DX text did not parse.
    state_.dxSet = true;
    drawDxStation();
}

void MapScene::drawSun() {
    // drawSun also redraws the night and marks the Sun as shown in the shared settings. It
    // restarts the Sun counter at the milliseconds already spent in this minute plus one second;
    // at 20 s into the minute the counter starts at 21000.
    state_.subSolar = SubSolarPoint(clock_.now(), feed_.station.utcOffsetHours);
    const PixelPoint base = ProjectBase(state_.subSolar.latDeg, state_.subSolar.lonWestDeg);
    const SymbolPlace place = placeMarker(ToScreen(base.x, base.y, view()), sunSymbolHalf, view());
    canvas_.placeSymbol(MapSymbol::Sun, place.left, place.top);
    canvas_.setSymbolShown(MapSymbol::Sun, true);
    settings_.sunShown = true;
    drawNight();
    state_.sunCounterMs = msIntoMinute() + 1000;
    if (onRefreshWanted) onRefreshWanted();
}

void MapScene::drawNight() {
    // The Sun layer is emptied first so the previous night and boundary do not stay under the new
    // ones.
    canvas_.resetOverlay(MapOverlay::Sun);
    const int centre = settings_.centreOffset();
    // The hatch goes under the boundary, which then stays a clean line.
    if (settings_.darknessShown)
        canvas_.fillHatched(MapOverlay::Sun, nightPolygon(state_.subSolar, centre), hatchGrey);
    canvas_.strokePaths(MapOverlay::Sun, dayNightStrokes(dayNightCircle(state_.subSolar, centre)), yellowPen,
                        settings_.penWidth);
    canvas_.setOverlayShown(MapOverlay::Sun, true);
}

void MapScene::hideSun() {
    canvas_.setSymbolShown(MapSymbol::Sun, false);
    canvas_.setOverlayShown(MapOverlay::Sun, false);
}

void MapScene::strokeCircle(MapOverlay layer, long double latDeg, long double lonWestDeg,
                            long double radiusKm, QColor colour) {
    canvas_.strokePaths(
        layer, strokeSegments(CoverageCircle(latDeg, lonWestDeg, radiusKm, settings_.centreOffset())), colour,
        settings_.penWidth);
}

void MapScene::showSatellite(MapSymbol sunlit, MapSymbol eclipse, bool inSunlight, SymbolPlace place) {
    // Only one symbol of the pair is shown: the other is hidden before the chosen one is placed.
    const MapSymbol shown = inSunlight ? sunlit : eclipse;
    canvas_.setSymbolShown(inSunlight ? eclipse : sunlit, false);
    canvas_.placeSymbol(shown, place.left, place.top);
    canvas_.setSymbolShown(shown, true);
}

void MapScene::writeVisiblePanel() {
    const QLocale locale = QLocale::system();
    // An asterisk after the label marks the satellite in eclipse. Azimuth and elevation use the
    // system locale's decimal sign with one decimal.
    state_.satelliteText =
        mapText(" Red: Current coverage") + (state_.sunlit ? QString() : QStringLiteral("*")) +
        QStringLiteral(" Az=") + locale.toString(static_cast<double>(feed_.current.azimuthDeg), 'f', 1) +
        QStringLiteral("   El=") + locale.toString(static_cast<double>(feed_.current.elevationDeg), 'f', 1);
    state_.satelliteTextFuchsia = false;
}

void MapScene::drawSatellite() {
    // The symbol comes from state_.sunlit as last set by testSunlitNow or showOrbitEntry, so the
    // sunlit test must run before this.
    if (!feed_.visibleNow) return;
    showSatellite(MapSymbol::Sat, MapSymbol::SatEclipse, state_.sunlit,
                  placeSatelliteSymbol(state_.currentScreen, view()));
    writeVisiblePanel();
    drawFootprint();
    if (onRefreshWanted) onRefreshWanted();
}

void MapScene::drawFootprint() {
    canvas_.resetOverlay(MapOverlay::CurrentCoverage);
    strokeCircle(MapOverlay::CurrentCoverage, feed_.current.latDeg, feed_.current.lonWest180,
                 feed_.current.radiusKm, redPen());
    canvas_.setOverlayShown(MapOverlay::CurrentCoverage, true);
    state_.currentDrawn = true;
}

void MapScene::drawNextRise() {
    showSatellite(MapSymbol::SatFutur, MapSymbol::SatEclipseFutur, !feed_.futureEclipsed,
                  placeSatelliteSymbol(state_.futureScreen, view()));
    drawNextRiseFootprint();
    state_.coverageText = mapText(" Black: Next visibility pass on ") + QStringLiteral(" ") +
                          QString::fromLatin1(feed_.futureText.c_str());
}

void MapScene::drawNextRiseFootprint() {
    canvas_.resetOverlay(MapOverlay::FutureCoverage);
    strokeCircle(MapOverlay::FutureCoverage, feed_.futurePoint.latDeg, feed_.futurePoint.lonWest180,
                 feed_.futurePoint.radiusKm, black);
    canvas_.setOverlayShown(MapOverlay::FutureCoverage, true);
    state_.futureDrawn = true;
}

int MapScene::orbitIndexNow() const {
    if (!feed_.orbitTrack) return 0;
    // Noise below 60 microseconds counts as the whole minute it misses.
    constexpr long double snap = 1e-6L;
    // Both instants become whole minutes of UTC, with the station offset taken off the clock's
    // local time; the difference plus one is the 1-based entry. e.g. a track starting at 10:00
    // read at 10:03:30 UTC gives 3 + 1 = 4.
    const long double utcMinutes = (clock_.now().days - feed_.station.utcOffsetHours / 24) * 1440;
    const long double startMinutes = feed_.orbitTrack->trackStart.days * 1440;
    return static_cast<int>(std::floor(utcMinutes + snap) - std::floor(startMinutes + snap)) + 1;
}

void MapScene::drawSatelliteOrbit(bool redraw) {
    const bool coverageMode = settings_.coverageOnlyMode() || settings_.coveragePlusMode();
    // Outside the coverage modes, or while the pass is in view, the orbit symbol is hidden
    // instead.
    if (!coverageMode || feed_.passInView) {
        clearSatelliteOrbit();
        return;
    }
    const int index = orbitIndexNow();
    // With the same minute and no forced redraw nothing is drawn, so a caller ticking every second
    // redraws only once a minute.
    if (index == state_.orbitIndex && !redraw) return;
    state_.orbitIndex = index;
    // orbitIndex is already set even if showOrbitEntry finds no such entry, so the same
    // out-of-range minute is not tried again.
    showOrbitEntry(index);
}

bool MapScene::showOrbitEntry(int index) {
    const std::vector<TrackPoint>* points = feed_.orbitTrack ? &feed_.orbitTrack->points : nullptr;
    if (!points || index < 1 || static_cast<std::size_t>(index) > points->size()) return false;
    state_.orbitIndex = index;

    const TrackPoint& entry = (*points)[static_cast<std::size_t>(index - 1)];
    // The radius is divided by 10 and rounded half to even, and that same value serves both the
    // sunlit test and the circle.
    const long double radiusKm = roundHalfEven(entry.radiusKmTimes10 / 10);
    const PixelPoint base = ProjectBase(entry.latDeg, entry.lonWest180);
    state_.sunlit = IsSunlit(entry.latDeg * constants::degToRad, entry.lonWest180 * constants::degToRad,
                             radiusKm, clock_.now(), feed_.station.utcOffsetHours);
    showSatellite(MapSymbol::SatOrbite, MapSymbol::SatEclipseOrbit, state_.sunlit,
                  placeOrbitSymbol(base, view()));

    canvas_.resetOverlay(MapOverlay::CurrentCoverage);
    strokeCircle(MapOverlay::CurrentCoverage, entry.latDeg, entry.lonWest180, radiusKm, fuchsiaPen());
    canvas_.setOverlayShown(MapOverlay::CurrentCoverage, true);
    state_.orbitCoverageDrawn = true;
    state_.satelliteText = mapText(" Violet: Current coverage; Satellite not visible") +
                           (state_.sunlit ? QString() : QStringLiteral("*"));
    state_.satelliteTextFuchsia = true;
    // Restarts the orbit counter the same way drawSun restarts the Sun's: the milliseconds into
    // this minute plus one second.
    state_.orbitCounterMs = msIntoMinute() + 1000;
    if (onRefreshWanted) onRefreshWanted();
    return true;
}

void MapScene::drawTrack() {
    canvas_.resetOverlay(MapOverlay::PassTrack);
    OverlayPath path;
    // With no pass, an empty path is still stroked and the track layer is shown.
    if (feed_.pass) {
        path.reserve(feed_.pass->points().size());
        for (const PassPoint& point : feed_.pass->points())
            path.push_back(ProjectOverlay(point.latDeg, point.lonWest180, settings_.centreOffset()));
    }
    canvas_.strokePaths(MapOverlay::PassTrack, strokeSegments(path), white, settings_.penWidth);
    canvas_.setOverlayShown(MapOverlay::PassTrack, true);
}

void MapScene::drawOrbit() {
    canvas_.resetOverlay(MapOverlay::OrbitDots);
    std::vector<PixelPoint> dots;
    if (feed_.orbitTrack) {
        const std::vector<TrackPoint>& points = feed_.orbitTrack->points;
        // k starts at orbitIndex, which as a 0-based index is the entry after the one shown, so
        // the dots run ahead of the orbit symbol. A negative index starts at the first point.
        for (std::size_t k = static_cast<std::size_t>(std::max(state_.orbitIndex, 0)); k < points.size(); ++k)
            dots.push_back(ProjectOverlay(points[k].latDeg, points[k].lonWest180, settings_.centreOffset()));
    }
    canvas_.drawDots(MapOverlay::OrbitDots, dots, black, settings_.penWidth + 1);
    canvas_.setOverlayShown(MapOverlay::OrbitDots, true);
}

void MapScene::drawAllFootprints() {
    // A call made while a full coverage runs returns at once; the flag is cleared at the end.
    if (state_.fullCoverageRunning) return;
    state_.fullCoverageRunning = true;
    canvas_.resetOverlay(MapOverlay::FullCoverage);
    if (onProgress) onProgress(0);

    const std::size_t n = feed_.pass ? feed_.pass->points().size() : 0;
    if (n > 0) {
        // About ten circles are drawn. The step is n/10 rounded (at least 1), and each circle adds
        // the step's share of 100 to the progress, capped at 100. e.g. n = 47 gives step 5 and
        // increment 11, with circles at 1, 6, ... 46.
        const std::size_t step = std::max<std::size_t>(1, static_cast<std::size_t>(roundToInt(n / 10.0L)));
        const int increment = static_cast<int>(roundToInt(step * 100.0L / n));
        int progress = 0;
        auto addCircle = [&](std::size_t k) {
            const PassPoint& point = feed_.pass->points()[k - 1];
            const long double radius = point.radiusKm();
            // A radius not above the Earth's radius, or NaN, cannot give a circle. The callback is
            // told and that point is skipped.
            if (!(radius > constants::earthRadiusKm)) {
                if (onCircleFailed) onCircleFailed();
                return;
            }
            strokeCircle(MapOverlay::FullCoverage, point.latDeg, point.lonWest180, radius, black);
        };
        for (std::size_t k = 1; k <= n; k += step) {
            addCircle(k);
            progress = std::min(100, progress + increment);
            if (onProgress) onProgress(progress);
        }
        // The last point is drawn after the loop, so the end of the pass appears even when the
        // step jumps past it.
        addCircle(n);
    }
    canvas_.setOverlayShown(MapOverlay::FullCoverage, true);
    state_.fullCoverageShown = true;
    state_.fullCoverageRunning = false;
    if (onProgress) onProgress(-1);
    // The earlier text is saved only when the label is not already the full-coverage label, so a
    // second full coverage keeps the first saved text.
    if (state_.coverageText != mapText(" Black: Full coverage"))
        state_.coverageTextBeforeFullCoverage = state_.coverageText;
    state_.coverageText = mapText(" Black: Full coverage");
}

void MapScene::clearSatellite() {
    canvas_.setSymbolShown(MapSymbol::Sat, false);
    canvas_.setSymbolShown(MapSymbol::SatEclipse, false);
    canvas_.setOverlayShown(MapOverlay::CurrentCoverage, false);
    state_.currentDrawn = false;
    state_.satelliteText.clear();
}

void MapScene::clearNextRise() {
    canvas_.setSymbolShown(MapSymbol::SatFutur, false);
    canvas_.setSymbolShown(MapSymbol::SatEclipseFutur, false);
    canvas_.setOverlayShown(MapOverlay::FutureCoverage, false);
    state_.futureDrawn = false;
    state_.coverageText.clear();
}

void MapScene::clearSatelliteOrbit() {
    // Only the symbols are hidden. The violet circle on the current-coverage layer stays until
    // that layer is hidden or redrawn.
    canvas_.setSymbolShown(MapSymbol::SatOrbite, false);
    canvas_.setSymbolShown(MapSymbol::SatEclipseOrbit, false);
}

QString MapScene::hintText(MapSymbol symbol) const {
    const QString satName = QString::fromLatin1(feed_.satName.c_str());
    const QString current = QStringLiteral(" (") + mapText("current position") + QStringLiteral(")");
    switch (symbol) {
    case MapSymbol::QRA:
        return QStringLiteral("QRA  ") +
               hintCoordinates(feed_.station.latitudeDeg, feed_.station.longitudeWestDeg);
    case MapSymbol::DX:
        // A DX coordinate that does not parse shows as 0.
        return QStringLiteral("DX  ") + hintCoordinates(dxCoordinate(feed_.dxLatText, 'N').value_or(0),
                                                        dxCoordinate(feed_.dxLonText, 'W').value_or(0));
    case MapSymbol::Sun:
        return mapText("SUN") + QStringLiteral("  ") +
               hintCoordinates(state_.subSolar.latDeg, state_.subSolar.lonWestDeg);
    case MapSymbol::Sat:
    case MapSymbol::SatEclipse:
        return satName + QStringLiteral("  ") +
               hintCoordinates(feed_.current.latDeg, feed_.current.lonWest180) + current;
    case MapSymbol::SatFutur:
    case MapSymbol::SatEclipseFutur:
        return satName + QStringLiteral("  ") +
               hintCoordinates(feed_.futurePoint.latDeg, feed_.futurePoint.lonWest180) +
               QStringLiteral(" (") + mapText("next visibility") + QStringLiteral(")");
    case MapSymbol::SatOrbite:
    case MapSymbol::SatEclipseOrbit: {
        const std::vector<TrackPoint>* points = feed_.orbitTrack ? &feed_.orbitTrack->points : nullptr;
        const int index = state_.orbitIndex;
        // Without a valid orbit entry, the hint is the satellite's name alone.
        if (!points || index < 1 || static_cast<std::size_t>(index) > points->size()) return satName;
        const TrackPoint& entry = (*points)[static_cast<std::size_t>(index - 1)];
        return satName + QStringLiteral("  ") + hintCoordinates(entry.latDeg, entry.lonWest180) + current;
    }
    }
    // Any symbol not handled above gets an empty hint.
    return {};
}

void MapScene::rereadCurrent() {
    const PixelPoint base = ProjectBase(feed_.current.latDeg, feed_.current.lonWest180);
    const ScreenPoint screen = ToScreen(base.x, base.y, view());
    // The refresh projects with ProjectBase and rounds the screen point half to even to whole
    // pixels. placeFromFeed instead uses projectBaseExact without rounding.
    state_.currentScreen = {roundHalfEven(screen.x), roundHalfEven(screen.y)};
}

void MapScene::testSunlitNow() {
    state_.sunlit =
        IsSunlit(feed_.current.latDeg * constants::degToRad, feed_.current.lonWest180 * constants::degToRad,
                 feed_.current.radiusKm, clock_.now(), feed_.station.utcOffsetHours);
}

} // namespace orv::ui
