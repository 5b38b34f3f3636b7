#include "SunWindow.h"

#include "MoonSunHost.h"

#include "data/configuration.h"
#include "rotator/rotator_framework.h"
#include "ui/common/WindowPlacement.h"

#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

namespace orv::ui {

SunWindow::SunWindow(MoonSunHost& host, QWidget* parent) : SecondaryWindow(helpTopic, parent), host_(host) {
    setObjectName(QStringLiteral("TFormSoleil"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    LabelAzimut = new QLabel(this);
    LabelAzimut->setObjectName(QStringLiteral("LabelAzimut"));
    LabelElevation = new QLabel(this);
    LabelElevation->setObjectName(QStringLiteral("LabelElevation"));
    EditAzimutSoleil = new QLineEdit(this);
    EditAzimutSoleil->setObjectName(QStringLiteral("EditAzimutSoleil"));
    EditElevationSoleil = new QLineEdit(this);
    EditElevationSoleil->setObjectName(QStringLiteral("EditElevationSoleil"));
    for (QLineEdit* box : {EditAzimutSoleil, EditElevationSoleil}) {
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignCenter);
    }
    SpeedButtonTrackSoleil = new QToolButton(this);
    SpeedButtonTrackSoleil->setObjectName(QStringLiteral("SpeedButtonTrackSoleil"));
    SpeedButtonTrackSoleil->setCheckable(true);
    SpeedButtonTrackSoleil->setEnabled(false);
    TimerSoleil = new QTimer(this);
    TimerSoleil->setObjectName(QStringLiteral("TimerSoleil"));
    TimerSoleil->setInterval(1000);

    auto* grid = new QGridLayout(this);
    grid->addWidget(LabelAzimut, 0, 0);
    grid->addWidget(EditAzimutSoleil, 1, 0);
    grid->addWidget(LabelElevation, 0, 1);
    grid->addWidget(EditElevationSoleil, 1, 1);
    grid->addWidget(SpeedButtonTrackSoleil, 0, 2, 2, 1);

    connect(TimerSoleil, &QTimer::timeout, this, &SunWindow::TimerSoleilTimer);
    connect(SpeedButtonTrackSoleil, &QToolButton::clicked, this, &SunWindow::SpeedButtonTrackSoleilClick);
    retranslateUi();
}

void SunWindow::retranslateUi() {
    setWindowTitle(tr("SUN TRACKING"));
    LabelAzimut->setText(tr("Azimuth"));
    LabelElevation->setText(tr("Elevation"));
    SpeedButtonTrackSoleil->setText(tr("Track"));
    showTrackHint();
}

void SunWindow::showEvent(QShowEvent* event) {
    SecondaryWindow::showEvent(event);
    if (event->spontaneous()) return;
    const auto& place = host_.configuration().displaySun;
    move(fitToScreens(QPoint(place[0], place[1]), size(), availableScreenAreas()).topLeft());
    minElevationDeg_ = host_.station().minElevationDeg;
    SpeedButtonTrackSoleil->setEnabled(host_.trackEnabled());
    TimerSoleilTimer();
}

void SunWindow::hideEvent(QHideEvent* event) {
    SecondaryWindow::hideEvent(event);
    if (event->spontaneous()) return;
    host_.configuration().displaySun = {pos().x(), pos().y()};
    TimerSoleil->stop();
    if (trackingOn_) switchTrackingOff();
    host_.sunWindowClosed();
}

void SunWindow::TimerSoleilTimer() {
    TimerSoleil->stop();
    const SkyStation station = host_.station();
    const DateTime utc = host_.nowLocal().plusDays(-station.utcOffsetHours / 24.0L);
    position_ = sunTrackPosition(sunTrackDays(utc), station.latitudeDeg, -station.longitudeEastDeg);
    EditAzimutSoleil->setText(QLocale().toString(static_cast<double>(position_.azimuthDeg), 'f', 2));
    EditElevationSoleil->setText(QLocale().toString(static_cast<double>(position_.elevationDeg), 'f', 2));

    const bool visible = position_.elevationDeg >= minElevationDeg_;
    const QString style = visible ? QStringLiteral("background:#00c000;color:black")
                                  : QStringLiteral("background:#e00000;color:white");
    EditAzimutSoleil->setStyleSheet(style);
    EditElevationSoleil->setStyleSheet(style);
    if (visible) {
        SpeedButtonTrackSoleil->setEnabled(host_.trackEnabled());
    } else {
        if (trackingOn_) switchTrackingOff();
        SpeedButtonTrackSoleil->setEnabled(false);
    }

    if (trackingOn_) {
        rotator::RotatorFramework& rotator = host_.rotator();
        rotator.target = {position_.azimuthDeg, position_.elevationDeg};
        rotator.driveRotator();
    }
    showTrackHint();
    if (isVisible()) TimerSoleil->start();
}

void SunWindow::showTrackHint() {
    if (!SpeedButtonTrackSoleil->isEnabled())
        SpeedButtonTrackSoleil->setToolTip(
            tr("Tracking not available because no antenna chosen or Sun not visible"));
    else if (trackingOn_)
        SpeedButtonTrackSoleil->setToolTip(tr("Tracking is running"));
    else
        SpeedButtonTrackSoleil->setToolTip(host_.trackHint());
}

void SunWindow::SpeedButtonTrackSoleilClick() {
    if (trackingOn_) {
        switchTrackingOff();
        return;
    }
    host_.takeRotator(SteeringSource::Sun);
    SpeedButtonTrackSoleil->setChecked(true);
    trackingOn_ = true;
    SpeedButtonTrackSoleil->setToolTip(tr("Tracking is running"));
    rotator::RotatorFramework& rotator = host_.rotator();
    rotator.target = {position_.azimuthDeg, position_.elevationDeg};
    rotator.driveRotator();
}

void SunWindow::switchTrackingOff() {
    SpeedButtonTrackSoleil->setChecked(false);
    host_.rotator().stopSteering();
    trackingOn_ = false;
}

} // namespace orv::ui
