#pragma once
// The map itself: the earth picture, the grid and the six overlays stacked and scaled
// to the map's size, with the nine symbols on top as small child pictures named after
// their controls. It draws what it is given; deciding what to draw is the scene's job.

#include "MapArtwork.h"
#include "engine/coverage.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;

namespace orv::ui {

// The overlays, bottom to top.
enum class MapOverlay { Sun, FutureCoverage, CurrentCoverage, PassTrack, OrbitDots, FullCoverage };
inline constexpr int mapOverlayCount = 6;

class MapCanvas : public QWidget {
    Q_OBJECT
public:
    explicit MapCanvas(QWidget* parent = nullptr);

    // The map's size on the screen (600 x 300 times the zoom).
    void setMapSize(QSize size);
    void setEarthPicture(const QImage& picture);
    void setGridPicture(const QImage& picture);
    void setGridShown(bool shown);
    bool gridShown() const { return gridShown_; }

    // An overlay's 1200 x 600 canvas, transparent where nothing is drawn.
    QImage& overlay(MapOverlay layer) { return overlays_[index(layer)]; }
    const QImage& overlay(MapOverlay layer) const { return overlays_[index(layer)]; }
    void resetOverlay(MapOverlay layer);
    void setOverlayShown(MapOverlay layer, bool shown);
    bool overlayShown(MapOverlay layer) const { return overlayShown_[index(layer)]; }

    QLabel* symbol(MapSymbol which) const { return symbols_[static_cast<std::size_t>(which)]; }
    void placeSymbol(MapSymbol which, int left, int top);
    void setSymbolShown(MapSymbol which, bool shown);
    bool symbolShown(MapSymbol which) const;

    // Drawing on an overlay: strokes of a pen (lines between successive points), dots,
    // and a hatched area.
    void strokePaths(MapOverlay layer, const std::vector<OverlayPath>& strokes, QColor colour, int width);
    void drawDots(MapOverlay layer, const std::vector<PixelPoint>& points, QColor colour, int diameter);
    void fillHatched(MapOverlay layer, const std::vector<PlanePoint>& polygon, QColor colour);

    // The composed map at its screen size, symbols included.
    QImage composed();

signals:
    // A mouse button released over the map or one of its symbols, at a map pixel.
    void mouseReleased(Qt::MouseButton button, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static std::size_t index(MapOverlay layer) { return static_cast<std::size_t>(layer); }

    QImage earth_;
    QImage grid_;
    bool gridShown_ = false;
    std::array<QImage, mapOverlayCount> overlays_;
    std::array<bool, mapOverlayCount> overlayShown_{};
    std::array<QLabel*, mapSymbolCount> symbols_{};
};

} // namespace orv::ui
