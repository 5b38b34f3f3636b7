// Draws the program's icon at the sizes the desktop's icon theme asks for, so that every
// size is drawn for its pixels rather than scaled from one picture.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

QImage drawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);

    // The Earth: a blue disc lit from the upper left.
    QRadialGradient sea(QPointF(24, 24), 30);
    sea.setColorAt(0, QColor(0x5d, 0xa9, 0xe9));
    sea.setColorAt(1, QColor(0x12, 0x3e, 0x7c));
    painter.setPen(QPen(QColor(0x0b, 0x26, 0x4d), 1.5));
    painter.setBrush(sea);
    painter.drawEllipse(QPointF(30, 34), 22, 22);

    // Two green land masses.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x4c, 0xa6, 0x4c));
    QPainterPath land;
    land.moveTo(18, 26);
    land.cubicTo(24, 20, 32, 24, 30, 30);
    land.cubicTo(28, 36, 20, 34, 18, 40);
    land.cubicTo(13, 36, 13, 30, 18, 26);
    land.moveTo(36, 38);
    land.cubicTo(42, 34, 48, 38, 46, 44);
    land.cubicTo(44, 50, 36, 52, 34, 46);
    land.cubicTo(33, 43, 34, 40, 36, 38);
    painter.drawPath(land);

    // The orbit, tilted across the globe, and the satellite on it.
    painter.save();
    painter.translate(32, 32);
    painter.rotate(-30);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xff, 0xc8, 0x2e), size < 24 ? 3.5 : 2.5));
    painter.drawEllipse(QPointF(0, 0), 30, 11);
    painter.restore();

    painter.setPen(QPen(QColor(0x40, 0x20, 0x00), 1));
    painter.setBrush(QColor(0xe5, 0x39, 0x35));
    painter.drawEllipse(QPointF(51, 14), 6.5, 6.5);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DIRECTORY SIZE...\n", argv[0]);
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "bad size: %s\n", argv[i]);
            return 2;
        }
        const QString path = QStringLiteral("%1/%2.png").arg(directory).arg(size);
        if (!drawIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
