/*
 * Converts between the map window's settings and the configuration record, in both directions.
 * Reading checks the zoom, refresh period and pen width against their allowed values, and any
 * other value keeps the struct's default. Storing writes every field back as it is.
 */
#include "MapSettings.h"

#include <algorithm>

namespace orv::ui {

namespace {

// True when value equals one of the allowed steps. For example, 125 is among the zoom steps, but
// 130 is not, so 130 leaves zoomPercent at 100.
template <std::size_t N> bool oneOf(const std::array<int, N>& steps, int value) {
    return std::find(steps.begin(), steps.end(), value) != steps.end();
}

} // namespace

MapSettings mapSettingsFrom(const data::Configuration& c) {
    MapSettings s;
    s.windowRect = c.displayMap;
    if (oneOf(mapZoomSteps, c.zoomMap)) s.zoomPercent = c.zoomMap;
    // The record stores the centring as 300 for longitude 180. Any other value, 0 included, reads
    // as centred on 0.
    s.centre180 = c.mapCentre == 300;
    s.userMap0 = c.mapPathName;
    s.userMap180 = c.mapPathName180;
    s.gridShown = c.grid;
    s.sunShown = c.sun;
    s.darknessShown = c.sunPlus;
    s.mode = c.trace;
    if (oneOf(mapRefreshSteps, c.refresh)) s.refreshSeconds = c.refresh;
    if (c.penWidth >= 2 && c.penWidth <= 5) s.penWidth = c.penWidth;
    s.stayOnTop = c.stayOnTop;
    s.web = web::webExportSettingsFrom(c);
    return s;
}

void storeMapSettings(const MapSettings& s, data::Configuration& c) {
    c.displayMap = s.windowRect;
    c.zoomMap = s.zoomPercent;
    c.mapCentre = s.centreOffset();
    c.mapPathName = s.userMap0;
    c.mapPathName180 = s.userMap180;
    c.grid = s.gridShown;
    c.sun = s.sunShown;
    c.sunPlus = s.darknessShown;
    c.trace = s.mode;
    c.refresh = s.refreshSeconds;
    c.penWidth = s.penWidth;
    c.stayOnTop = s.stayOnTop;
    web::storeWebExportSettings(s.web, c);
}

} // namespace orv::ui
