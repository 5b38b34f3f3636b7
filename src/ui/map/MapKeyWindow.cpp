#include "MapKeyWindow.h"

#include "MapArtwork.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include <variant>

namespace orv::ui {

namespace {

constexpr int sampleWidth = 40;
constexpr int sampleHeight = 17;

// What stands beside a text: a symbol, a line in a colour, the orbit's dots, or nothing.
struct Line {
    QColor colour;
};
struct Dots {};
using Sample = std::variant<std::monostate, MapSymbol, Line, Dots>;

const std::array<Sample, MapKeyWindow::rowCount> samples{
    MapSymbol::QRA,
    MapSymbol::DX,
    MapSymbol::Sat,
    MapSymbol::SatEclipse,
    MapSymbol::SatOrbite,
    MapSymbol::SatEclipseOrbit,
    MapSymbol::SatFutur,
    MapSymbol::SatEclipseFutur,
    MapSymbol::Sun,
    Line{QColor(255, 0, 0)},
    Line{QColor(255, 0, 255)},
    Line{QColor(0, 0, 0)},
    Dots{},
    Line{QColor(255, 255, 255)},
    Line{QColor(255, 255, 0)},
    std::monostate{},
    std::monostate{},
};

// Line samples on the map's silver, so that the white and yellow lines show.
QPixmap samplePicture(const Sample& sample) {
    if (const auto* symbol = std::get_if<MapSymbol>(&sample))
        return QPixmap::fromImage(mapSymbolPicture(*symbol));
    if (std::holds_alternative<std::monostate>(sample)) return {};
    QImage picture(sampleWidth, sampleHeight, QImage::Format_RGB32);
    picture.fill(QColor(192, 192, 192));
    QPainter painter(&picture);
    if (const auto* line = std::get_if<Line>(&sample)) {
        painter.setPen(QPen(line->colour, 3));
        painter.drawLine(2, sampleHeight / 2, sampleWidth - 3, sampleHeight / 2);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int x = 4; x < sampleWidth; x += 8)
            painter.drawEllipse(QPointF(x, sampleHeight / 2.0), 2, 2);
    }
    return QPixmap::fromImage(picture);
}

} // namespace

MapKeyWindow::MapKeyWindow(QWidget* parent) : SecondaryWindow(helpTopic, parent) {
    setObjectName(QStringLiteral("FormHelpMap"));
    auto* grid = new QGridLayout(this);
    for (int row = 0; row < rowCount; ++row) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("ImageKey%1").arg(row + 1));
        picture->setPixmap(samplePicture(samples[static_cast<std::size_t>(row)]));
        picture->setAlignment(Qt::AlignCenter);
        auto* text = new QLineEdit(this);
        text->setObjectName(QStringLiteral("EditKey%1").arg(row + 1));
        text->setReadOnly(true);
        text->setFrame(false);
        text->setMinimumWidth(380);
        grid->addWidget(picture, row, 0);
        grid->addWidget(text, row, 1);
        texts_[static_cast<std::size_t>(row)] = text;
    }
    retranslateUi();
}

QString MapKeyWindow::rowText(int row) const {
    return texts_.at(static_cast<std::size_t>(row))->text();
}

void MapKeyWindow::showEvent(QShowEvent* event) {
    retranslateUi();
    SecondaryWindow::showEvent(event);
}

void MapKeyWindow::retranslateUi() {
    setWindowTitle(tr("MAP KEY"));
    const QString lines[rowCount] = {
        tr("Local station location"),
        tr("DX station location (click right to change location)"),
        tr("Current satellite location when visible (*). Refreshed as menu"),
        tr("Same as above but satellite in eclipse"),
        tr("Current satellite location if NOT visible. Refreshed every min"),
        tr("Same as above but satellite in eclipse "),
        tr("Future satellite location when visible on DD/MM/YY HH:MM (*)"),
        tr("Same as above but satellite in eclipse"),
        tr("Current sun location. Refreshed every 2 min"),
        tr("Current coverage if satellite is visible. Refreshed as menu"),
        tr("Current coverage of satellite if NOT visible. Refreshed every min"),
        tr("Future coverage when satellte will be visible on DD/MM/YY HH:MM"),
        tr("Future or current orbit until next visibility"),
        tr("Footprint during current or future visibility"),
        tr("Day/night transition (Sun). Refreshed every 2 minutes"),
        tr("* : asterisk = satellite in eclipse"),
        tr("Move the mouse on an element to know more about it"),
    };
    for (int row = 0; row < rowCount; ++row)
        texts_[static_cast<std::size_t>(row)]->setText(lines[row]);
}

} // namespace orv::ui
