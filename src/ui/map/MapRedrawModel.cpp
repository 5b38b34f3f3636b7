/*
 * Makes the map window's redraw decisions as plain functions. mapChange compares the feed with
 * what the state recorded at the last set-up. steadyDrawing says what an unchanged second draws.
 * refreshDrawing advances the state's Sun and orbit counters and says what one refresh period
 * draws. Only refreshDrawing changes the state.
 */
#include "MapRedrawModel.h"

namespace orv::ui {

namespace {

constexpr long long sunPeriodMs = 120000;
constexpr long long orbitPeriodMs = 60000;

} // namespace

MapChange mapChange(const MapFeed& feed, const MapState& state) {
    const bool sameTarget = feed.satName == state.nameAtInit && feed.dxLatText == state.dxLatAtInit &&
                            feed.dxLonText == state.dxLonAtInit && feed.aosUtc() == state.aosAtInit;
    // A clicked line (any index from 0) always counts as a change, even for the same satellite and
    // pass.
    if (sameTarget && feed.visibleNow == state.visibleAtInit && feed.clickedLine == -1)
        return MapChange::None;
    if (feed.clickedLine >= 0) return MapChange::ClickedLine;
    // Same visibility with another target is OtherTarget; only a visibility flip gives PassBegun
    // or PassEnded.
    if (feed.visibleNow == state.visibleAtInit) return MapChange::OtherTarget;
    return feed.visibleNow ? MapChange::PassBegun : MapChange::PassEnded;
}

SteadyDrawing steadyDrawing(const MapFeed& feed, const MapState& state, const MapSettings& settings) {
    SteadyDrawing drawing;
    if (state.currentDrawn || state.futureDrawn) {
        drawing.visiblePanel = feed.visibleNow;
        return drawing;
    }
    // Nothing is drawn yet (the window was just shown or set up again): draw it all.
    drawing.clearButtonFollowsFullCoverage = true;
    drawing.track = state.trackWanted && !settings.coverageOnlyMode();
    drawing.satellite = feed.visibleNow;
    drawing.nextRise = !feed.visibleNow && !settings.coverageOnlyMode();
    return drawing;
}

RefreshDrawing refreshDrawing(const MapFeed& feed, MapState& state, const MapSettings& settings,
                              bool sunShown) {
    // With a 60-second refresh each call adds 60000 ms. MapScene restarts the counters when it
    // draws the Sun or an orbit entry, so from 21000 the Sun is due after two calls (141000).
    const long long period = settings.refreshSeconds * 1000LL;
    if (sunShown) state.sunCounterMs += period;
    if (state.orbitCoverageDrawn) state.orbitCounterMs += period;
    const bool sunDue = sunShown && state.sunCounterMs >= sunPeriodMs;

    RefreshDrawing drawing;
    if (feed.visibleNow) {
        drawing.live = true;
        drawing.sun = sunDue;
        return drawing;
    }
    if (!sunShown && !state.orbitCoverageDrawn) {
        drawing.nothing = true;
        return drawing;
    }
    if (state.orbitCounterMs >= orbitPeriodMs || state.sunCounterMs >= sunPeriodMs) {
        drawing.sun = sunDue;
        // The orbit redraws on either counter, but only in a coverage mode and not while
        // fastRunning.
        drawing.orbit = (settings.coverageOnlyMode() || settings.coveragePlusMode()) && !state.fastRunning;
    }
    return drawing;
}

} // namespace orv::ui
