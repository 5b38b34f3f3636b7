#include "ui/explorer/OrbitWindow.h"
#include "ui/common/NamedControls.h"

#include "engine/orbit_drawing.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace orv::ui {

namespace {

constexpr int markWidth = 24; // room for "P>" and "<A" beside the drawing

} // namespace

OrbitWindow::OrbitWindow(QWidget* parent) : SecondaryWindow(helpTopic, parent) {
    setObjectName(QStringLiteral("FormOrbit"));

    LabelApogee = makeLabel(this, "LabelApogee");
    LabelPerigee = makeLabel(this, "LabelPerigee");
    LabelSatAltitude = makeLabel(this, "LabelSatAltitude");

    auto* drawing = new QWidget(this);
    drawing->setObjectName(QStringLiteral("PanelOrbit"));
    drawing->setFixedSize(drawingWidth + 2 * markWidth, drawingHeight);
    LabelPerigeeMark = makeLabel(drawing, "LabelPerigeeMark");
    LabelApogeeMark = makeLabel(drawing, "LabelApogeeMark");
    ImageOrbit = makeLabel(drawing, "ImageOrbit");
    ImageOrbit->setGeometry(markWidth, 0, drawingWidth, drawingHeight);
    const int markHeight = LabelPerigeeMark->fontMetrics().height();
    LabelPerigeeMark->setGeometry(0, 0, markWidth, markHeight);
    LabelApogeeMark->setGeometry(markWidth + drawingWidth, 0, markWidth, markHeight);
    LabelPerigeeMark->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelPerigeeMark->raise();
    LabelApogeeMark->raise();

    LabelVisible = makeLabel(this, "LabelVisible");
    LabelNotVisible = makeLabel(this, "LabelNotVisible");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelApogee);
    layout->addWidget(LabelPerigee);
    layout->addWidget(LabelSatAltitude);
    layout->addWidget(drawing);
    layout->addWidget(LabelVisible);
    layout->addWidget(LabelNotVisible);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    picture_ = QImage(drawingWidth, drawingHeight, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    ImageOrbit->setPixmap(QPixmap::fromImage(picture_));
    retranslateUi();
}

void OrbitWindow::setOrbit(const OrbitView& view) {
    view_ = view;
    if (isVisible()) FormShow();
}

void OrbitWindow::FormShow() {
    picture_.fill(Qt::white);
    const auto drawing = orbitDrawing(view_.elements, drawingWidth, view_.radiusKm, view_.phase256);
    if (drawing) {
        QPainter painter(&picture_);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(
            QRect(drawing->ellipseLeft, drawing->ellipseTop, drawing->ellipseWidth, drawing->ellipseHeight));

        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 128)); // navy
        painter.drawEllipse(
            QPointF(static_cast<double>(drawing->earthCentreX), static_cast<double>(drawing->earthCentreY)),
            static_cast<double>(drawing->earthRadius), static_cast<double>(drawing->earthRadius));

        const int x = drawing->satelliteX;
        const int y = drawing->satelliteY;
        painter.setBrush(view_.live ? QColor(0, 255, 0) : QColor(128, 0, 128)); // lime, purple
        painter.drawEllipse(QRect(x + 7, y + 7, 6, 6));
        if (drawing->attitudeEndX && drawing->attitudeEndY) {
            painter.setPen(Qt::black);
            painter.drawLine(x + 10, y + 10, *drawing->attitudeEndX, *drawing->attitudeEndY);
        }

        // "P>" and "<A" point at the two ends of the major axis.
        const int markTop = drawing->ellipseHeight / 2 - LabelPerigeeMark->height() / 2 + 10;
        LabelPerigeeMark->move(0, markTop);
        LabelApogeeMark->move(markWidth + drawingWidth, markTop);
    }
    ImageOrbit->setPixmap(QPixmap::fromImage(picture_));
    retranslateUi();
}

void OrbitWindow::retranslateUi() {
    setWindowTitle(tr("ORBIT") + QStringLiteral(" [") + QString::fromStdString(view_.elements.name) +
                   QStringLiteral("]"));
    LabelPerigeeMark->setText(tr("P>"));
    LabelApogeeMark->setText(tr("<A"));
    const auto drawing = orbitDrawing(view_.elements, drawingWidth, view_.radiusKm, view_.phase256);
    if (drawing) {
        LabelApogee->setText(tr("A(apogee)") + QStringLiteral("=") + QString::number(drawing->apogeeKm) +
                             tr(" km"));
        LabelPerigee->setText(tr("P(perigee)") + QStringLiteral("=") + QString::number(drawing->perigeeKm) +
                              tr(" km"));
        LabelSatAltitude->setText(tr("Sat altitude") + QStringLiteral("=") +
                                  QString::number(drawing->satelliteAltitudeKm) + tr(" km"));
    } else {
        LabelApogee->clear();
        LabelPerigee->clear();
        LabelSatAltitude->clear();
    }
    LabelVisible->setText(tr("Satellite is green : visible, actual position"));
    LabelNotVisible->setText(tr("Satellite is purple : not visible, position at beginning of next pass"));
}

void OrbitWindow::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

} // namespace orv::ui
