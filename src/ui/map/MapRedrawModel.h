#pragma once
// When the map redraws what: the decisions of the map window's one-second supervision
// and of its refresh period, taken from the main window's values and the map's state,
// apart from the drawing itself so that they hold without a screen.

#include "MapFeed.h"
#include "MapSettings.h"
#include "MapState.h"

namespace orv::ui {

// What changed since the map was last set up for a satellite.
enum class MapChange {
    None,        // same satellite, pass, visibility and DX station
    ClickedLine, // a listing line was clicked: the map shows that minute's place
    OtherTarget, // another satellite, pass or DX station
    PassBegun,   // the satellite rose
    PassEnded,   // the satellite set
};

MapChange mapChange(const MapFeed& feed, const MapState& state);

// What a second with no change draws.
struct SteadyDrawing {
    bool visiblePanel = false; // the live values below the map, the rest being drawn
    bool clearButtonFollowsFullCoverage = false;
    bool track = false;
    bool satellite = false;
    bool nextRise = false;
};

SteadyDrawing steadyDrawing(const MapFeed& feed, const MapState& state, const MapSettings& settings);

// What one refresh period draws. It counts the period into the state's Sun and orbit
// counters: the Sun moves every two minutes, the orbit's coverage every minute.
struct RefreshDrawing {
    bool nothing = false; // neither Sun nor orbit is on the map: no drawing, no web page
    bool live = false;    // the satellite's live place, re-read and drawn with its sunlight
    bool sun = false;
    bool orbit = false;
};

RefreshDrawing refreshDrawing(const MapFeed& feed, MapState& state, const MapSettings& settings,
                              bool sunShown);

} // namespace orv::ui
