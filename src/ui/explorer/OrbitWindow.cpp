/*
 * Shows one satellite's orbit as an ellipse with the Earth drawn inside, the satellite's place as
 * a coloured dot, apogee, perigee and altitude figures, and a colour legend. setOrbit only stores
 * the view, and redraws just when the window is visible. showEvent redraws, so a hidden window
 * catches up when it appears. Both redraw and retranslateUi ask orbitDrawing for the same
 * geometry. When it gives nothing, the picture stays white and the km labels are cleared.
 */
#include "ui/explorer/OrbitWindow.h"
#include "ui/common/NamedControls.h"
#include "ui/explorer/OrbitWindowNames.h"

#include "engine/orbit_drawing.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace orv::ui {

namespace {

// Each mark gets 24 px on its side of the drawing.
constexpr int markWidth = 24; // room for "P>" and "<A" beside the drawing

} // namespace

OrbitWindow::OrbitWindow(QWidget* parent) : SecondaryWindow(helpTopic, parent) {
    setObjectName(QString::fromLatin1(orbitWindowNames::window));

    apogeeLabel_ = makeLabel(this, orbitWindowNames::apogeeLabel);
    perigeeLabel_ = makeLabel(this, orbitWindowNames::perigeeLabel);
    altitudeLabel_ = makeLabel(this, orbitWindowNames::altitudeLabel);

    auto* drawing = new QWidget(this);
    drawing->setObjectName(QString::fromLatin1(orbitWindowNames::drawingPanel));
    // The panel is 320 + 2×24 = 368 px wide and 320 px high.
    drawing->setFixedSize(drawingWidth + 2 * markWidth, drawingHeight);
    perigeeMark_ = makeLabel(drawing, orbitWindowNames::perigeeMark);
    apogeeMark_ = makeLabel(drawing, orbitWindowNames::apogeeMark);
    pictureLabel_ = makeLabel(drawing, orbitWindowNames::pictureLabel);
    // The picture sits at x = 24, and the apogee mark starts at 24 + 320 = 344.
    pictureLabel_->setGeometry(markWidth, 0, drawingWidth, drawingHeight);
    const int markHeight = perigeeMark_->fontMetrics().height();
    perigeeMark_->setGeometry(0, 0, markWidth, markHeight);
    apogeeMark_->setGeometry(markWidth + drawingWidth, 0, markWidth, markHeight);
    perigeeMark_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The marks were created before the picture label. Raising them puts them above it in stacking
    // order.
    perigeeMark_->raise();
    apogeeMark_->raise();

    visibleLabel_ = makeLabel(this, orbitWindowNames::visibleLabel);
    notVisibleLabel_ = makeLabel(this, orbitWindowNames::notVisibleLabel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(apogeeLabel_);
    layout->addWidget(perigeeLabel_);
    layout->addWidget(altitudeLabel_);
    layout->addWidget(drawing);
    layout->addWidget(visibleLabel_);
    layout->addWidget(notVisibleLabel_);
    // The window size is fixed to what the layout needs.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    picture_ = QImage(drawingWidth, drawingHeight, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    pictureLabel_->setPixmap(QPixmap::fromImage(picture_));
    retranslateUi();
}

void OrbitWindow::setOrbit(const OrbitView& view) {
    view_ = view;
    if (isVisible()) redraw();
}

void OrbitWindow::redraw() {
    picture_.fill(Qt::white);
    // When orbitDrawing returns nothing, the picture stays white and the marks stay where they
    // last were.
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
        // Green for the live line and purple otherwise, matching the two legend lines.
        painter.setBrush(view_.live ? QColor(0, 255, 0) : QColor(128, 0, 128)); // lime, purple
        // The 6×6 dot spans x+7 to x+13, so its centre is (x+10, y+10), where the attitude line
        // starts.
        painter.drawEllipse(QRect(x + 7, y + 7, 6, 6));
        // The attitude line is drawn only when both of its end coordinates are given.
        if (drawing->attitudeEndX && drawing->attitudeEndY) {
            painter.setPen(Qt::black);
            painter.drawLine(x + 10, y + 10, *drawing->attitudeEndX, *drawing->attitudeEndY);
        }

        // "P>" and "<A" point at the two ends of the major axis.
        const int markTop = drawing->ellipseHeight / 2 - perigeeMark_->height() / 2 + 10;
        perigeeMark_->move(0, markTop);
        apogeeMark_->move(markWidth + drawingWidth, markTop);
    }
    pictureLabel_->setPixmap(QPixmap::fromImage(picture_));
    // Brings the title and km labels in line with the view just drawn.
    retranslateUi();
}

void OrbitWindow::retranslateUi() {
    setWindowTitle(tr("ORBIT") + QStringLiteral(" [") + QString::fromStdString(view_.elements.name) +
                   QStringLiteral("]"));
    perigeeMark_->setText(tr("P>"));
    apogeeMark_->setText(tr("<A"));
    // The geometry is computed again here, because this also runs outside redraw, at construction.
    const auto drawing = orbitDrawing(view_.elements, drawingWidth, view_.radiusKm, view_.phase256);
    if (drawing) {
        apogeeLabel_->setText(tr("A(apogee)") + QStringLiteral("=") + QString::number(drawing->apogeeKm) +
                              tr(" km"));
        perigeeLabel_->setText(tr("P(perigee)") + QStringLiteral("=") + QString::number(drawing->perigeeKm) +
                               tr(" km"));
        altitudeLabel_->setText(tr("Sat altitude") + QStringLiteral("=") +
                                QString::number(drawing->satelliteAltitudeKm) + tr(" km"));
    } else {
        apogeeLabel_->clear();
        perigeeLabel_->clear();
        altitudeLabel_->clear();
    }
    visibleLabel_->setText(tr("Satellite is green : visible, actual position"));
    notVisibleLabel_->setText(tr("Satellite is purple : not visible, position at beginning of next pass"));
}

void OrbitWindow::showEvent(QShowEvent* event) {
    // The picture is redrawn before the base handler, so the window appears with the current view.
    redraw();
    QDialog::showEvent(event);
}

} // namespace orv::ui
