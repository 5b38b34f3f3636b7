#include "MapCanvas.h"

#include "engine/map_projection.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace orv::ui {

MapCanvas::MapCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ImageTerre0"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (QImage& layer : overlays_) {
        layer = QImage(overlayWidth, overlayHeight, QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
    }
    // Created bottom to top: the station marker ends above everything.
    for (int k = 0; k < mapSymbolCount; ++k) {
        const auto which = static_cast<MapSymbol>(k);
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(mapSymbolName(which)));
        const QImage picture = mapSymbolPicture(which);
        label->setPixmap(QPixmap::fromImage(picture));
        label->setFixedSize(picture.size());
        label->setAttribute(Qt::WA_TranslucentBackground);
        // Its hint follows the mouse; clicks fall through to the map below.
        label->setMouseTracking(true);
        label->hide();
        symbols_[static_cast<std::size_t>(k)] = label;
    }
    setMapSize(QSize(baseMapWidth, baseMapHeight));
}

void MapCanvas::setMapSize(QSize size) {
    setFixedSize(size);
    update();
}

void MapCanvas::setEarthPicture(const QImage& picture) {
    earth_ = picture.convertToFormat(QImage::Format_RGB32);
    update();
}

void MapCanvas::setGridPicture(const QImage& picture) {
    grid_ = picture;
    update();
}

void MapCanvas::setGridShown(bool shown) {
    gridShown_ = shown;
    update();
}

void MapCanvas::resetOverlay(MapOverlay layer) {
    overlay(layer).fill(Qt::transparent);
    update();
}

void MapCanvas::setOverlayShown(MapOverlay layer, bool shown) {
    overlayShown_[index(layer)] = shown;
    update();
}

void MapCanvas::placeSymbol(MapSymbol which, int left, int top) {
    symbol(which)->move(left, top);
}

void MapCanvas::setSymbolShown(MapSymbol which, bool shown) {
    symbol(which)->setVisible(shown);
}

bool MapCanvas::symbolShown(MapSymbol which) const {
    return !symbol(which)->isHidden();
}

void MapCanvas::strokePaths(MapOverlay layer, const std::vector<OverlayPath>& strokes, QColor colour,
                            int width) {
    QPainter painter(&overlay(layer));
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygon polyline;
    for (const OverlayPath& stroke : strokes) {
        if (stroke.size() < 2) continue;
        polyline.resize(static_cast<int>(stroke.size()));
        for (std::size_t k = 0; k < stroke.size(); ++k)
            polyline.setPoint(static_cast<int>(k), stroke[k].x, stroke[k].y);
        painter.drawPolyline(polyline);
    }
    update();
}

void MapCanvas::drawDots(MapOverlay layer, const std::vector<PixelPoint>& points, QColor colour,
                         int diameter) {
    QPainter painter(&overlay(layer));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = diameter / 2.0;
    for (PixelPoint p : points)
        painter.drawEllipse(QPointF(p.x + 0.5, p.y + 0.5), radius, radius);
    update();
}

void MapCanvas::fillHatched(MapOverlay layer, const std::vector<PlanePoint>& polygon, QColor colour) {
    QPolygonF area;
    area.reserve(static_cast<int>(polygon.size()));
    for (const PlanePoint& p : polygon)
        area << QPointF(static_cast<double>(p.x), static_cast<double>(p.y));
    QPainter painter(&overlay(layer));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(colour, Qt::DiagCrossPattern));
    painter.drawPolygon(area);
    update();
}

void MapCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect target = rect();
    if (earth_.isNull())
        painter.fillRect(target, Qt::black);
    else
        painter.drawImage(target, earth_);
    if (gridShown_ && !grid_.isNull()) painter.drawImage(target, grid_);
    for (std::size_t k = 0; k < overlays_.size(); ++k)
        if (overlayShown_[k]) painter.drawImage(target, overlays_[k]);
}

void MapCanvas::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button(), event->position().toPoint());
}

QImage MapCanvas::composed() {
    QImage picture(size(), QImage::Format_RGB32);
    render(&picture);
    return picture;
}

} // namespace orv::ui
