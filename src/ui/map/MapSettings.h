#pragma once
// The map window's settings, kept in Orvantis.ini through the configuration record.

#include "data/configuration.h"
#include "web/map_page.h"

#include <array>
#include <string>

namespace orv::ui {

struct MapSettings {
    std::array<int, 4> windowRect{0, 181, 616, 382}; // left, top, width, height
    int zoomPercent = 100;                           // 100, 125, 150, 175 or 200
    bool centre180 = false;
    std::string userMap0, userMap180; // bare file names; empty: the built-in picture
    bool gridShown = false;
    bool sunShown = false;
    bool darknessShown = false;
    data::TraceMode mode = data::TraceMode::Trace;
    int refreshSeconds = 10; // 10, 20, 30 or 60
    int penWidth = 3;        // 2..5
    bool stayOnTop = false;
    // The live web page the map writes and uploads every minute.
    web::WebExportSettings web;

    bool coverageOnlyMode() const { return mode == data::TraceMode::TraceMinus; }
    bool coveragePlusMode() const { return mode == data::TraceMode::TracePlus; }
    bool passTrackMode() const { return mode == data::TraceMode::Trace; }
    int centreOffset() const { return centre180 ? 300 : 0; }
};

inline constexpr std::array<int, 5> mapZoomSteps{100, 125, 150, 175, 200};
inline constexpr std::array<int, 4> mapRefreshSteps{10, 20, 30, 60};

// A value out of its range falls back to the window's initial choice.
MapSettings mapSettingsFrom(const data::Configuration& configuration);
void storeMapSettings(const MapSettings& settings, data::Configuration& configuration);

} // namespace orv::ui
