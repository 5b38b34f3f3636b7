#include "MapArtwork.h"

#include "engine/map_projection.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <optional>

namespace orv::ui {

namespace {

const QColor red(255, 0, 0);
const QColor yellow(255, 255, 0);
const QColor magenta(255, 0, 255);

// A 9 x 9 square of one colour with a 5 x 5 centre of another, the centre crossed by
// an X when the satellite is in eclipse.
QImage squareSymbol(QColor frame, QColor centre, std::optional<QColor> cross) {
    QImage picture(9, 9, QImage::Format_ARGB32_Premultiplied);
    picture.fill(frame);
    QPainter painter(&picture);
    painter.fillRect(2, 2, 5, 5, centre);
    if (cross) {
        for (int k = 0; k < 5; ++k) {
            picture.setPixelColor(2 + k, 2 + k, *cross);
            picture.setPixelColor(6 - k, 2 + k, *cross);
        }
    }
    return picture;
}

// A red mark drawn over a wider white one, so that it shows on any background.
QImage outlinedMark(bool plus) {
    QImage picture(9, 9, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    auto mark = [&](QColor colour, int width) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
        if (plus) {
            painter.drawLine(QPointF(4.5, 1.5), QPointF(4.5, 7.5));
            painter.drawLine(QPointF(1.5, 4.5), QPointF(7.5, 4.5));
        } else {
            painter.drawLine(QPointF(1.5, 1.5), QPointF(7.5, 7.5));
            painter.drawLine(QPointF(7.5, 1.5), QPointF(1.5, 7.5));
        }
    };
    mark(Qt::white, 3);
    mark(red, 1);
    return picture;
}

QImage sunPicture() {
    QImage picture(17, 17, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(8.5, 8.5);
    painter.setPen(QPen(yellow, 1.2));
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * M_PI / 4;
        painter.drawLine(centre + QPointF(5.5 * std::cos(angle), 5.5 * std::sin(angle)),
                         centre + QPointF(8.3 * std::cos(angle), 8.3 * std::sin(angle)));
    }
    painter.setPen(QPen(magenta, 1.2));
    painter.setBrush(yellow);
    painter.drawEllipse(centre, 5, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    painter.drawEllipse(centre, 2, 2);
    return picture;
}

QString longitudeLabel(int eastDegrees) {
    if (eastDegrees == 0 || eastDegrees == 180 || eastDegrees == -180)
        return QString::number(std::abs(eastDegrees));
    return QString::number(std::abs(eastDegrees)) + (eastDegrees < 0 ? QLatin1Char('W') : QLatin1Char('E'));
}

} // namespace

const char* mapSymbolName(MapSymbol symbol) {
    switch (symbol) {
    case MapSymbol::Sat:
        return "ImageSat";
    case MapSymbol::SatEclipse:
        return "ImageSatEclipse";
    case MapSymbol::SatFutur:
        return "ImageSat_Futur";
    case MapSymbol::SatEclipseFutur:
        return "ImageSatEclipseFutur";
    case MapSymbol::SatOrbite:
        return "ImageSatOrbite";
    case MapSymbol::SatEclipseOrbit:
        return "ImageSatEclipseOrbit";
    case MapSymbol::Sun:
        return "ImageSun";
    case MapSymbol::DX:
        return "ImageDX";
    case MapSymbol::QRA:
        return "ImageQRA";
    }
    return "";
}

QImage mapSymbolPicture(MapSymbol symbol) {
    switch (symbol) {
    case MapSymbol::Sat:
        return squareSymbol(red, yellow, std::nullopt);
    case MapSymbol::SatEclipse:
        return squareSymbol(red, yellow, QColor(Qt::black));
    case MapSymbol::SatFutur:
        return squareSymbol(Qt::black, yellow, std::nullopt);
    case MapSymbol::SatEclipseFutur:
        return squareSymbol(Qt::black, yellow, QColor(Qt::black));
    case MapSymbol::SatOrbite:
        return squareSymbol(Qt::black, red, std::nullopt);
    case MapSymbol::SatEclipseOrbit:
        return squareSymbol(Qt::black, red, QColor(Qt::white));
    case MapSymbol::Sun:
        return sunPicture();
    case MapSymbol::DX:
        return outlinedMark(false);
    case MapSymbol::QRA:
        return outlinedMark(true);
    }
    return {};
}

QImage builtInEarthPicture(bool centre180) {
    return QImage(centre180 ? QStringLiteral(":/resources/earth_180.jpg")
                            : QStringLiteral(":/resources/earth_0.jpg"));
}

QImage gridPicture(bool centre180) {
    QImage picture(overlayWidth, overlayHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
    for (int x = 100; x < overlayWidth; x += 100)
        painter.drawLine(x, 0, x, overlayHeight);
    for (int y = 100; y < overlayHeight; y += 100)
        painter.drawLine(0, y, overlayWidth, y);

    QFont font = painter.font();
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int x = 100; x < overlayWidth; x += 100) {
        const int unshifted = centre180 ? (x + 600) % overlayWidth : x;
        painter.drawText(x + 4, 16, longitudeLabel((unshifted - 600) * 360 / overlayWidth));
    }
    for (int y = 100; y < overlayHeight; y += 100) {
        const int north = (300 - y) * 180 / overlayHeight;
        const QString label =
            north == 0 ? QStringLiteral("0")
                       : QString::number(std::abs(north)) + (north > 0 ? QLatin1Char('N') : QLatin1Char('S'));
        painter.drawText(4, y - 4, label);
    }
    return picture;
}

} // namespace orv::ui
