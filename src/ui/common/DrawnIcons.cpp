/*
 * Paints the button icons with QPainter instead of loading images. drawnIcon renders one drawing
 * callback into transparent pixmaps of 16, 24, 32 and 48 pixels, scaling each so that the callback
 * always draws on a 16-by-16 unit square. outline gives pens with round caps and joins, and
 * drawArrowArc draws an arc that ends in a filled arrow head. Each of the four public functions
 * passes one lambda that draws its picture.
 */
#include "ui/common/DrawnIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace orv::ui {

namespace {

// Draws a picture on a 16-unit square at each of the usual icon sizes.
QIcon drawnIcon(const std::function<void(QPainter&)>& draw) {
    QIcon icon;
    for (const int size : {16, 24, 32, 48}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Example: at 48 pixels the factor is 3, so the unit point (8, 8) lands at pixel (24, 24).
        painter.scale(size / 16.0, size / 16.0);
        draw(painter);
        // Painting is ended before the pixmap is copied into the icon.
        painter.end();
        // Holding several sizes lets QIcon pick the pixmap nearest to the size asked for, instead
        // of scaling one image.
        icon.addPixmap(picture);
    }
    return icon;
}

QPen outline(const QColor& colour, qreal width = 1) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// An arc of a circle around centre ending in an arrow head, angles in degrees
// counter-clockwise from three o'clock.
void drawArrowArc(QPainter& painter, const QPointF& centre, qreal radius, qreal start, qreal span) {
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath arc;
    // arcMoveTo places the path's start on the arc, so no line is drawn from the origin to it.
    arc.arcMoveTo(box, start);
    arc.arcTo(box, start, span);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
    // The head points along the arc's end, across its radius.
    const QPointF tip = arc.currentPosition();
    const QPointF outward = (tip - centre) / radius;
    // along is outward turned a quarter turn, and the sign of span picks the direction. Example:
    // at three o'clock outward is (1, 0), and a positive span, drawn counter-clockwise, gives (0,
    // -1), which points up the screen because y grows downward.
    const QPointF along = span > 0 ? QPointF(outward.y(), -outward.x()) : QPointF(-outward.y(), outward.x());
    const qreal head = 2.2;
    // The triangle's point lies 2.2 units ahead of the tip along the arc, and its base runs 1.76
    // units to either side of the tip along the radius.
    QPolygonF arrow{tip + along * head, tip + outward * head * 0.8, tip - outward * head * 0.8};
    // The head is filled in the pen's colour so it matches the arc.
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(arrow);
}

} // namespace

QIcon mapIcon() {
    return drawnIcon([](QPainter& p) {
        const QRectF globe(1.5, 1.5, 13, 13);
        p.setPen(outline(QColor(20, 60, 130)));
        p.setBrush(QColor(90, 150, 220));
        p.drawEllipse(globe);
        // Two lands, kept inside the globe.
        QPainterPath clip;
        clip.addEllipse(globe);
        // Clipping to the globe cuts off the parts of the land ellipses that reach past its edge.
        p.setClipPath(clip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 150, 70));
        p.drawEllipse(QRectF(2.5, 3.5, 5, 7));
        p.drawEllipse(QRectF(9, 6, 5, 6));
        // Clipping is turned off so the grid lines can reach the globe's rim.
        p.setClipping(false);
        p.setPen(outline(QColor(235, 245, 255), 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
    });
}

QIcon printIcon() {
    return drawnIcon([](QPainter& p) {
        p.setPen(outline(QColor(60, 60, 60)));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5)); // the paper going in
        p.setBrush(QColor(150, 150, 155));
        p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 9.5, 7, 5)); // the printed page
        p.setPen(outline(QColor(90, 90, 90), 0.7));
        p.drawLine(QPointF(6, 11.5), QPointF(10, 11.5));
        p.drawLine(QPointF(6, 13), QPointF(9, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 190, 60));
        p.drawEllipse(QRectF(11.6, 7, 1.6, 1.6));
    });
}

QIcon trackIcon() {
    return drawnIcon([](QPainter& p) {
        const QColor metal(50, 50, 60);
        p.setPen(outline(metal, 1.2));
        p.drawLine(QPointF(8, 8), QPointF(8, 15)); // mast
        p.drawLine(QPointF(3, 8), QPointF(13, 8)); // boom
        for (const qreal x : {4.0, 7.0, 10.0, 12.5}) {
            const qreal half = x < 5 ? 3 : 2.2;
            p.drawLine(QPointF(x, 8 - half), QPointF(x, 8 + half));
        }
        p.setPen(outline(QColor(200, 40, 40), 1.2));
        // The arc starts at 150° and runs 120° clockwise to 30°, over the antenna, with the head
        // at the 30° end.
        drawArrowArc(p, QPointF(8, 8), 6.5, 150, -120);
    });
}

QIcon synchroIcon() {
    return drawnIcon([](QPainter& p) {
        const QPointF centre(8, 8);
        p.setPen(outline(QColor(30, 110, 40), 1.5));
        // Each arc spans 150°, and the two start 180° apart (100°→250° and 280°→70°), which leaves
        // two 30° gaps where the heads sit.
        drawArrowArc(p, centre, 5.5, 100, 150);
        p.setPen(outline(QColor(30, 70, 170), 1.5));
        drawArrowArc(p, centre, 5.5, 280, 150);
    });
}

} // namespace orv::ui
