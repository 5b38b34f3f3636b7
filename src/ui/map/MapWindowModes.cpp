// The map window's display modes and the settings of its menus: the pass track or the
// coverage modes, the Sun and the night, the grid, the refresh period, the pen, the
// centring and the zoom, each redrawing what it changes.

#include "MapWindow.h"

#include "engine/numeric.h"

#include <QAction>
#include <QLayout>
#include <QTimer>
#include <QToolButton>

namespace orv::ui {

// --- display modes ---------------------------------------------------------------

void MapWindow::checkModeItems() {
    // The default-drawing item is checked exactly when the pass-track mode is.
    passTrackItem_->setChecked(settings_.passTrackMode());
    coverageOnlyItem_->setChecked(settings_.coverageOnlyMode());
    coveragePlusItem_->setChecked(settings_.coveragePlusMode());
    defaultDrawingItem_->setChecked(settings_.passTrackMode());
}

// When the satellite is visible, this only hides the orbit dots. Otherwise it shows the future
// coverage and the pass track, clears the satellite's orbit, resets orbitIndex to 0, disables and
// releases the fast motion, and draws the next rise. The host callback is optional.
void MapWindow::applyPassTrackMode() {
    if (host_.setNextPassEnabled) host_.setNextPassEnabled(true);
    settings_.mode = data::TraceMode::Trace;
    checkModeItems();
    MapState& state = scene_->state();
    scene_->drawTrack();
    if (scene_->feed().visibleNow) {
        canvas_->setOverlayShown(MapOverlay::OrbitDots, false);
    } else {
        canvas_->setOverlayShown(MapOverlay::FutureCoverage, true);
        canvas_->setOverlayShown(MapOverlay::PassTrack, true);
        scene_->clearSatelliteOrbit();
        canvas_->setOverlayShown(MapOverlay::OrbitDots, false);
        canvas_->setOverlayShown(MapOverlay::CurrentCoverage, false);
        state.orbitCoverageDrawn = false;
        state.orbitIndex = 0;
        recomputeFullCoverageIfShown();
        state.satelliteText.clear();
        fastMotionButton_->setEnabled(false);
        releaseFast();
        scene_->drawNextRise();
    }
    showPanels();
}

// Each host callback is optional. recomputeNextOrbit runs before readFeed so that the scene draws
// from the feed as it stands after the recomputation.
void MapWindow::applyCoverageMode(bool plus) {
    if (host_.setNextPassEnabled) host_.setNextPassEnabled(false);
    if (host_.laterPassShown && host_.laterPassShown() && host_.backToFirstPass) host_.backToFirstPass();
    settings_.mode = plus ? data::TraceMode::TracePlus : data::TraceMode::TraceMinus;
    checkModeItems();
    MapState& state = scene_->state();
    canvas_->setOverlayShown(MapOverlay::FutureCoverage, false);
    state.orbitIndex = 0;
    if (host_.recomputeNextOrbit) host_.recomputeNextOrbit();
    readFeed();
    scene_->drawTrack();
    scene_->drawSatelliteOrbit(true);
    scene_->drawOrbit();
    state.trackWanted = true;
    fastMotionButton_->setEnabled(false);
    const bool visible = scene_->feed().visibleNow;
    // Coverage-only with no visible satellite clears the next rise. The plus mode with no visible
    // satellite is the only case in this file that enables fast motion.
    if (!visible && !plus) scene_->clearNextRise();
    if (!visible && plus) {
        const bool eclipse = state.futureEclipse;
        // Shows the eclipsed or the lit future symbol according to futureEclipse, and only when
        // the future position has been drawn.
        canvas_->setSymbolShown(eclipse ? MapSymbol::SatEclipseFutur : MapSymbol::SatFutur,
                                state.futureDrawn);
        canvas_->setOverlayShown(MapOverlay::CurrentCoverage, true);
        canvas_->setOverlayShown(MapOverlay::FutureCoverage, true);
        fastMotionButton_->setEnabled(true);
        state.coverageText = tr(" Black: Next visibility pass on ") + QStringLiteral(" ") +
                             QString::fromLatin1(scene_->feed().futureText.c_str());
    }
    showPanels();
}

// In pass-track mode this does nothing.
void MapWindow::reapplyCoverageMode() {
    if (settings_.coveragePlusMode())
        applyCoverageMode(true);
    else if (settings_.coverageOnlyMode())
        applyCoverageMode(false);
}

// Choosing the mode already in use returns at once, with no redraw.
void MapWindow::choosePassTrackMode() {
    if (settings_.passTrackMode()) return;
    applyPassTrackMode();
}

void MapWindow::chooseCoverageOnlyMode() {
    if (settings_.coverageOnlyMode()) return;
    applyCoverageMode(false);
}

void MapWindow::chooseCoveragePlusMode() {
    if (settings_.coveragePlusMode()) return;
    applyCoverageMode(true);
}

// In coverage-only mode the mode is applied again; in the other modes only the menu checks are
// synchronised.
void MapWindow::chooseDefaultDrawing() {
    if (settings_.coverageOnlyMode()) applyCoverageMode(false);
    checkModeItems();
}

// --- Sun, grid, refresh, pen, centring, zoom ----------------------------------------

void MapWindow::toggleSun() {
    // Hiding the Sun also drops the night, clearing both flags and both menu checks.
    if (settings_.sunShown) {
        scene_->hideSun();
        settings_.sunShown = settings_.darknessShown = false;
        sunItem_->setChecked(false);
        darknessItem_->setChecked(false);
        return;
    }
    // The Sun item is checked only while the night is off, so the two items never show as checked
    // together on this path.
    sunItem_->setChecked(!settings_.darknessShown);
    scene_->drawSun();
}

// Forcing sunShown to false makes toggleSun take the drawing branch. Example: with the night off,
// a press sets darknessShown, redraws, checks Darkness and unchecks Sun.
void MapWindow::toggleDarkness() {
    settings_.darknessShown = !settings_.darknessShown;
    settings_.sunShown = false;
    toggleSun();
    darknessItem_->setChecked(settings_.darknessShown);
    sunItem_->setChecked(!settings_.darknessShown);
}

void MapWindow::toggleGrid() {
    settings_.gridShown = !settings_.gridShown;
    canvas_->setGridShown(settings_.gridShown);
    gridItem_->setChecked(settings_.gridShown);
}

void MapWindow::setRefreshPeriod(int seconds) {
    // The menu item whose step equals the value is checked. A value not in mapRefreshSteps checks
    // none but still sets the period: for example, 30 gives 30000 ms. Restarting the timer puts
    // the next refresh a full period away.
    for (std::size_t k = 0; k < mapRefreshSteps.size(); ++k)
        if (mapRefreshSteps[k] == seconds) refreshItems_[k]->setChecked(true);
    settings_.refreshSeconds = seconds;
    refreshTimer_->setInterval(seconds * 1000);
    refreshTimer_->start();
}

void MapWindow::setPenWidth(int width) {
    // Widths 2 to 5 select penItems_[0] to penItems_[3].
    penItems_[static_cast<std::size_t>(width - 2)]->setChecked(true);
    settings_.penWidth = width;
    redraw();
}

void MapWindow::applyStayOnTop() {
    settings_.stayOnTop = stayOnTopItem_->isChecked();
    const bool visible = isVisible();
    // Changing a window flag hides a visible Qt window, so the window is shown again only if it
    // was visible before.
    setWindowFlag(Qt::WindowStaysOnTopHint, settings_.stayOnTop);
    if (visible) show();
}

// The station is drawn first and orbitIndex is reset. Each symbol that is currently shown is then
// redrawn, and the current mode is applied again.
void MapWindow::redraw() {
    MapState& state = scene_->state();
    scene_->drawStation();
    state.orbitIndex = 0;
    if (canvas_->symbolShown(MapSymbol::DX)) scene_->drawDxStation();
    if (canvas_->symbolShown(MapSymbol::Sat) || canvas_->symbolShown(MapSymbol::SatEclipse))
        scene_->drawSatellite();
    if (canvas_->symbolShown(MapSymbol::SatFutur) || canvas_->symbolShown(MapSymbol::SatEclipseFutur))
        scene_->drawNextRise();
    if (canvas_->symbolShown(MapSymbol::Sun)) scene_->drawSun();
    // The pass-track mode keeps trackWanted: the supervision still draws the track of a
    // satellite chosen later.
    if (settings_.passTrackMode()) {
        applyPassTrackMode();
    } else {
        reapplyCoverageMode();
    }
    recomputeFullCoverageIfShown();
    showPanels();
}

void MapWindow::centreOn(bool centre180) {
    settings_.centre180 = centre180;
    (centre180 ? centre180Item_ : centre0Item_)->setChecked(true);
    showEarthPicture();
    // The grid picture follows the centring, and its visibility is set again after the picture is
    // replaced.
    canvas_->setGridPicture(gridPicture(centre180));
    canvas_->setGridShown(settings_.gridShown);
    redraw();
}

void MapWindow::setZoom(int percent) {
    // Example: 150 percent gives z = 1.5, so the map becomes 1.5 times the base width and height,
    // rounded.
    const long double z = percent / 100.0L;
    canvas_->setMapSize(QSize(static_cast<int>(roundToInt(baseMapWidth * z)),
                              static_cast<int>(roundToInt(baseMapHeight * z))));
    scene_->placeFromFeed();
}

void MapWindow::zoomTo(int percent) {
    settings_.zoomPercent = percent;
    // Set for the duration of the rebuild and cleared before the panels are shown.
    zoomChanging_ = true;
    setZoom(percent);
    whenShown();
    setUp();
    if (settings_.sunShown) scene_->drawSun();
    reapplyCoverageMode();
    zoomChanging_ = false;
    showPanels();
    // A layout only ever grows its window: a smaller map takes the window down with it.
    centralWidget()->layout()->activate();
    layout()->activate();
    // The layouts are activated first so that sizeHint already reflects the new map size.
    resize(sizeHint());
}

} // namespace orv::ui
