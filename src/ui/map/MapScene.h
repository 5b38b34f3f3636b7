#pragma once
// What the map draws and where: the station and DX markers, the satellite symbols,
// the coverage circles, the pass track, the orbit dots, the full coverage, the Sun
// and the night, all from the main window's feed. The window decides when; the
// headless command uses the same drawing.

#include "MapCanvas.h"
#include "MapFeed.h"
#include "MapSettings.h"
#include "MapState.h"

#include "engine/clock.h"
#include "engine/map_projection.h"

#include <QColor>
#include <QString>

#include <array>
#include <functional>
#include <string>

namespace orv::ui {

class MapScene {
public:
    MapScene(MapCanvas& canvas, MapSettings& settings, const Clock& clock);

    void setFeed(const MapFeed& feed) { feed_ = feed; }
    const MapFeed& feed() const { return feed_; }
    MapState& state() { return state_; }
    const MapState& state() const { return state_; }
    MapCanvas& canvas() { return canvas_; }
    // Zoom from the map's size on the screen, centring from the settings.
    MapView view() const;

    // Called when a drawing needs the refresh timer running, and with the full
    // coverage's progress (0..100; -1 when done).
    std::function<void()> onRefreshWanted;
    std::function<void(int)> onProgress;
    // Called when one circle of the full coverage cannot be drawn.
    std::function<void()> onCircleFailed;

    // Screen positions of the station, the live and next-pass points and the DX
    // station from the feed (the first steps of the window's init).
    void placeFromFeed();
    void placeFuture();

    void drawStation();
    void drawDxStation();
    void drawSun();
    void drawNight();
    void drawSatellite();
    void drawNextRise();
    // The DX marker at a clicked screen pixel (a right-click placed the DX there).
    void placeDxAtScreen(int xScreen, int yScreen);
    // The orbit position for the current minute; redraw forces it when the minute is
    // the same as last time.
    void drawSatelliteOrbit(bool redraw);
    // The orbit symbol and its violet coverage at an entry of the orbit track (1-based),
    // which becomes orbitIndex; false when the track has no such entry.
    bool showOrbitEntry(int index);
    void drawTrack();
    void drawOrbit();
    void drawFootprint();
    void drawNextRiseFootprint();
    void drawAllFootprints();
    void clearSatellite();
    void clearNextRise();
    void clearSatelliteOrbit();
    void hideSun();

    // The hint of a symbol from what it marks now.
    QString hintText(MapSymbol symbol) const;

    // The red panel's text while the satellite is visible.
    void writeVisiblePanel();
    // The live position read again and rounded to the pixel (the refresh).
    void rereadCurrent();
    // The sunlit test for the current position.
    void testSunlitNow();
    // Milliseconds already elapsed in the clock's current minute.
    long long msIntoMinute() const;
    // The entry of the orbit track under the clock's current minute (1-based; 0: no track).
    int orbitIndexNow() const;

    static QColor redPen() { return {255, 0, 0}; }
    static QColor fuchsiaPen() { return {255, 0, 255}; }

private:
    void strokeCircle(MapOverlay layer, long double latDeg, long double lonWestDeg, long double radiusKm,
                      QColor colour);
    void showSatellite(MapSymbol sunlit, MapSymbol eclipse, bool inSunlight, SymbolPlace place);

    MapCanvas& canvas_;
    MapSettings& settings_;
    const Clock& clock_;
    MapFeed feed_;
    MapState state_;
};

} // namespace orv::ui
