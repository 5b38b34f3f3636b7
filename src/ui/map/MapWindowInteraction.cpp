// The map window's interaction: full coverage, fast motion along the orbit, pictures of
// one's own, the right-click that places the DX station, the symbol hints and the map key.

#include "MapWindow.h"

#include "MapKeyWindow.h"

#include "ui/common/HintColours.h"
#include "ui/common/WindowPlacement.h"

#include "ui/dialogs/UserMessages.h"

#include "engine/bounded_file.h"
#include "engine/numeric.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv::ui {

namespace {

// The pause after the last orbit entry before stepFastMotion ends the motion with a redraw. It
// replaces the 50 ms step interval once fastEnding_ is set.
constexpr int fastEndPauseMs = 2000;

// A picture of one's own: Windows bitmaps, and PNG and JPEG as a user would expect.
bool userMapFile(const QString& name) {
    // The suffix is lowered first, so "WORLD.BMP" passes just as "world.bmp" does. Only the name
    // is checked here; whether the bytes really are a picture is left to QImage::load, whose
    // failure gives a null image.
    const QString suffix = QFileInfo(name).suffix().toLower();
    // Only a regular file is read: a FIFO of that name would block the window.
    return (suffix == QStringLiteral("bmp") || suffix == QStringLiteral("png") ||
            suffix == QStringLiteral("jpg") || suffix == QStringLiteral("jpeg")) &&
           regularFileReadable(QFile::encodeName(name).toStdString());
}

// A picture in the program's directory is kept by its bare name, one elsewhere by its
// full path, so that it is found again at the next start.
std::string userMapSetting(const QString& path) {
    const QFileInfo file(path);
    // Example: with the current directory /home/u/orv, the file /home/u/orv/world.bmp is kept as
    // "world.bmp", and /tmp/world.bmp is kept as "/tmp/world.bmp".
    const QString kept = file.absoluteDir() == QDir::current() ? file.fileName() : file.absoluteFilePath();
    // Local 8-bit bytes, matching the QString::fromLocal8Bit that loadUserMaps uses to read the
    // name back.
    return kept.toLocal8Bit().toStdString();
}

// Both future symbols share one hint style, and both orbit symbols fall through to OrbitSymbol.
// The return after the switch also covers any value the cases do not list.
HintSource hintSource(MapSymbol symbol) {
    switch (symbol) {
    case MapSymbol::QRA:
        return HintSource::StationMarker;
    case MapSymbol::DX:
        return HintSource::DxMarker;
    case MapSymbol::Sun:
        return HintSource::Sun;
    case MapSymbol::Sat:
        return HintSource::Satellite;
    case MapSymbol::SatEclipse:
        return HintSource::EclipsedSatellite;
    case MapSymbol::SatFutur:
    case MapSymbol::SatEclipseFutur:
        return HintSource::FutureSatellite;
    case MapSymbol::SatOrbite:
    case MapSymbol::SatEclipseOrbit:
        break;
    }
    return HintSource::OrbitSymbol;
}

} // namespace

// An empty name is skipped. The first name that fails to load is reported, cleared from the
// settings and ends the loop with false. If userMap0 fails, userMap180 is not tried, and the
// member picture of the failed entry is left as it was.
bool MapWindow::loadUserMaps() {
    for (std::string* name : {&settings_.userMap0, &settings_.userMap180}) {
        if (name->empty()) continue;
        const QString file = QString::fromLocal8Bit(name->c_str());
        QImage picture;
        if (userMapFile(file)) picture.load(file);
        if (picture.isNull()) {
            showMessage(this, MessageKind::Error, tr("Error BitMap"));
            name->clear();
            return false;
        }
        (name == &settings_.userMap0 ? userMap0_ : userMap180_) = picture;
    }
    return true;
}

// --- full coverage and fast motion ---------------------------------------------------

void MapWindow::showFullCoverage() {
    // While a full coverage is being computed, a second press does nothing.
    if (scene_->state().fullCoverageRunning) return;
    // The two buttons swap: Clear becomes available and Full stays off until clearFullCoverage
    // swaps them back.
    clearCoverageButton_->setEnabled(true);
    fullCoverageButton_->setEnabled(false);
    scene_->drawAllFootprints();
    showPanels();
}

void MapWindow::clearFullCoverage() {
    MapState& state = scene_->state();
    canvas_->setOverlayShown(MapOverlay::FullCoverage, false);
    state.fullCoverageShown = false;
    // The panel gets back the text it showed before the full coverage was drawn.
    state.coverageText = state.coverageTextBeforeFullCoverage;
    if (state.futureDrawn && scene_->feed().visibleNow) scene_->clearNextRise();
    fullCoverageButton_->setEnabled(true);
    clearCoverageButton_->setEnabled(false);
    showPanels();
}

// Fast motion runs the orbit symbol along the track from the entry after the present
// one, one entry per step, and ends 2 s after the last entry with a redraw.
void MapWindow::toggleFastMotion() {
    MapState& state = scene_->state();
    // Unchecking the button releases the motion. The map is redrawn only when a motion was
    // actually running, because only then was the symbol moved along the track.
    if (!fastMotionButton_->isChecked()) {
        const bool running = state.fastRunning;
        releaseFast();
        if (running) redraw();
        return;
    }
    const NextOrbitTrack* track = scene_->feed().orbitTrack;
    // Entries are numbered from 1. An orbitIndex of -1 or 0 gives 1, and 5 gives 6. With a
    // 40-point track and orbitIndex 40, next is 41, which exceeds the size, so the button is
    // released and no motion starts.
    const int next = std::max(state.orbitIndex, 0) + 1;
    if (!track || next > static_cast<int>(track->points.size())) {
        releaseFast();
        return;
    }
    state.fastRunning = true;
    fastNext_ = next;
    fastEnding_ = false;
    // The interval is reset because a previous ending may have left the timer at the 2 s pause.
    fastTimer_->setInterval(fastStepMs);
    fastTimer_->start();
    // The first entry is shown at once instead of 50 ms later.
    stepFastMotion();
}

void MapWindow::stepFastMotion() {
    MapState& state = scene_->state();
    // The motion stops as soon as the window is hidden, the button is unchecked or releaseFast has
    // cleared the running flag.
    if (!state.fastRunning || !isVisible() || !fastMotionButton_->isChecked()) {
        releaseFast();
        return;
    }
    // This is the timer call that comes 2 s after the last entry: it ends the motion and redraws
    // the present state.
    if (fastEnding_) {
        releaseFast();
        redraw();
        return;
    }
    // If an entry cannot be shown, the motion stops without a redraw.
    if (!scene_->showOrbitEntry(fastNext_)) {
        releaseFast();
        return;
    }
    showPanels();
    ++fastNext_;
    const NextOrbitTrack* track = scene_->feed().orbitTrack;
    // Example with 40 points: after entry 40 is shown, fastNext_ becomes 41, which exceeds 40, so
    // the next tick comes after the 2 s pause. The same happens if the track has gone away.
    if (!track || fastNext_ > static_cast<int>(track->points.size())) {
        fastEnding_ = true;
        fastTimer_->setInterval(fastEndPauseMs);
    }
}

// --- the user's pictures, the right-click, the hints and the key ----------------------

void MapWindow::chooseUserMap(bool centre180) {
    // The warning is shown before every file choice. Its two texts differ only in the centre
    // longitude they require.
    showMessage(this, MessageKind::Warning,
                centre180
                    ? tr("================ W A R N I N G ===================\n\nIf you want to display "
                         "your own earth map, it must \n\n- show the WHOLE Earth in Mercator "
                         "representation\n- be centered on latitude 0 / longitude 180\n- be a BitMap "
                         "image\n- has a width exactly twice the height (ex : 600x300 pixels)\n\n If "
                         "these constraints are not respected, curves and positions on your map won't be "
                         "correct\n\n To reinitiate with the original map, enter <original.bmp>.")
                    : tr("================ W A R N I N G ===================\n\nIf you want to display "
                         "your own earth map, it must \n\n- show the WHOLE Earth in Mercator "
                         "representation\n- be centered on latitude 0 / longitude 0\n- be a BitMap "
                         "image\n- has a width exactly twice the height (ex : 600x300 pixels)\n\n If "
                         "these constraints are not respected, curves and positions on your map won't be "
                         "correct\n\n To reinitiate with the original map, enter <original.bmp> "));
    // The dialog proposes original.bmp, the name that restores the built-in map.
    const QString path = chooseOpenFile(this, QString(), QStringLiteral("original.bmp"),
                                        tr("BitMap image") + QStringLiteral(" (*.bmp *.png *.jpg *.jpeg)"));
    // Cancelling the dialog changes nothing.
    if (path.isEmpty()) return;
    std::string& setting = centre180 ? settings_.userMap180 : settings_.userMap0;
    QImage& picture = centre180 ? userMap180_ : userMap0_;
    // A path ending in original.bmp, in any folder, clears the setting and the picture. The
    // comparison is case-sensitive.
    if (path.endsWith(QStringLiteral("original.bmp"))) {
        setting.clear();
        picture = QImage();
    } else {
        QImage chosen;
        if (userMapFile(path)) chosen.load(path);
        // On a failed load, both the setting and the picture in use stay as they were.
        if (chosen.isNull()) {
            showMessage(this, MessageKind::Error, tr("Bitmap error"));
            return;
        }
        picture = chosen;
        setting = userMapSetting(path);
    }
    // The Earth is redisplayed only when the changed picture belongs to the centring in use. The
    // other picture waits until centreOn switches to it.
    if (settings_.centre180 == centre180) showEarthPicture();
    retranslateUi();
}

// The right button makes the point under the mouse the DX station, its marker where the
// user clicked.
void MapWindow::mapClicked(Qt::MouseButton button, QPoint screen) {
    if (button != Qt::RightButton) return;
    // The screen point is turned into latitude north and longitude west through the scene's
    // current view. The marker itself is placed at the clicked pixel.
    const GeoPoint point = Unproject(screen.x(), screen.y(), scene_->view());
    scene_->placeDxAtScreen(screen.x(), screen.y());
    if (host_.placeDx) host_.placeDx(point.latDeg, point.lonWestDeg);
}

void MapWindow::showSymbolHint(MapSymbol symbol) {
    // Hints are stored per symbol, indexed by the enum's value, and recomputed on each mouse move
    // over the symbol.
    scene_->state().hints[static_cast<std::size_t>(symbol)] = scene_->hintText(symbol);
}

bool MapWindow::eventFilter(QObject* watched, QEvent* event) {
    // A linear scan finds which symbol label is being watched. Other events on that label, and all
    // events on other objects, go on to the base class.
    for (int k = 0; k < mapSymbolCount; ++k) {
        const auto symbol = static_cast<MapSymbol>(k);
        QLabel* label = canvas_->symbol(symbol);
        if (watched != label) continue;
        if (event->type() == QEvent::MouseMove) showSymbolHint(symbol);
        if (event->type() == QEvent::ToolTip) {
            const QString& text = scene_->state().hints[static_cast<std::size_t>(k)];
            // If the tooltip arrives before any mouse move has filled the hint, the hint is
            // computed now.
            if (text.isEmpty()) showSymbolHint(symbol);
            DoShowHint(static_cast<QHelpEvent*>(event)->globalPos(),
                       scene_->state().hints[static_cast<std::size_t>(k)], hintSource(symbol), label);
            // Returning true consumes the tooltip event, so Qt does not also show its own.
            return true;
        }
        // A label matches only one symbol, so the scan stops here.
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// If the key is already open, it is brought back to the front.
void MapWindow::showKey() {
    keyWindow_->show();
    keyWindow_->raise();
}

} // namespace orv::ui
