#pragma once
// What the map window remembers between its ticks: the satellite, pass and DX station
// it was set up for, where its points are on the screen, what is drawn, and the texts
// of its status panels.

#include "MapArtwork.h"

#include "engine/calendar.h"
#include "engine/coverage.h"
#include "engine/map_projection.h"

#include <QString>

#include <array>
#include <string>

namespace orv::ui {

struct MapState {
    bool visibleAtInit = false;
    std::string nameAtInit;
    DateTime aosAtInit;
    std::string dxLatAtInit, dxLonAtInit;
    // Screen positions (before the centring's shift) of the marked points.
    ScreenPoint qraScreen, dxScreen, currentScreen, futureScreen;
    bool dxSet = false;
    bool currentDrawn = false;
    bool futureDrawn = false;
    bool fullCoverageShown = false;
    bool fullCoverageRunning = false;
    bool orbitCoverageDrawn = false;
    int orbitIndex = 0;      // entry of the orbit track under the current minute; 0: none
    bool trackWanted = true; // the supervision draws the pass track
    bool fastRunning = false;
    long long sunCounterMs = 0;
    long long orbitCounterMs = 0;
    bool sunlit = true;
    bool futureEclipse = false;
    GeoPoint subSolar;
    // The status panels below the map.
    QString satelliteText;
    bool satelliteTextFuchsia = false;
    QString coverageText;
    QString coverageTextBeforeFullCoverage;
    // The hint of each symbol, rebuilt when the mouse moves over it.
    std::array<QString, mapSymbolCount> hints;
};

} // namespace orv::ui
