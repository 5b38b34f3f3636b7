/*
 * Shows the Sun's azimuth and elevation for the host's station once a second and lets the rotator
 * follow it. showEvent places the window from the saved configuration, reads the minimum elevation
 * and runs the first update. updateEverySecond computes the position, colours the two boxes
 * against that minimum and restarts the one-second timer only while the window is shown. Whether
 * the Sun holds the rotator is kept by the host's steering object under the Sun source: the button
 * takes or releases it, and the bound callback mirrors the result into the button. hideEvent saves
 * the position, stops the timer and releases the rotator.
 */
#include "SunWindow.h"

#include "MoonSunHost.h"

#include "data/configuration.h"
#include "rotator/steering.h"
#include "ui/common/NamedControls.h"
#include "ui/common/WindowPlacement.h"

#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

namespace orv::ui {

SunWindow::SunWindow(MoonSunHost& host, QWidget* parent) : SecondaryWindow(helpTopic, parent), host_(host) {
    setObjectName(QStringLiteral("TFormSoleil"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    LabelAzimut = makeLabel(this, "LabelAzimut");
    LabelElevation = makeLabel(this, "LabelElevation");
    EditAzimutSoleil = makeValueBox(this, "EditAzimutSoleil");
    EditElevationSoleil = makeValueBox(this, "EditElevationSoleil");
    SpeedButtonTrackSoleil = makeToolButton(this, "SpeedButtonTrackSoleil", {}, true);
    // The button stays disabled until showEvent or a visible update finds steering available.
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

    connect(TimerSoleil, &QTimer::timeout, this, &SunWindow::updateEverySecond);
    connect(SpeedButtonTrackSoleil, &QToolButton::clicked, this, &SunWindow::toggleTracking);
    // The callback holds a QPointer, so a steering change that arrives after this window is
    // destroyed returns early instead of touching deleted widgets.
    host_.steering().bind(rotator::SteeringSource::Sun, [window = QPointer(this)](bool steering) {
        if (!window) return;
        window->SpeedButtonTrackSoleil->setChecked(steering);
        window->showTrackHint();
    });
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
    // A spontaneous show comes from the window system, such as restoring a minimised window; only
    // the application's own show places the window and restarts the cycle, and likewise only its
    // own hide releases the rotator.
    if (event->spontaneous()) return;
    const auto& place = host_.configuration().displaySun;
    move(fitToScreens(QPoint(place[0], place[1]), size(), availableScreenAreas()).topLeft());
    minElevationDeg_ = host_.station().minElevationDeg;
    SpeedButtonTrackSoleil->setEnabled(host_.steering().available());
    updateEverySecond();
}

void SunWindow::hideEvent(QHideEvent* event) {
    SecondaryWindow::hideEvent(event);
    if (event->spontaneous()) return;
    host_.configuration().displaySun = {pos().x(), pos().y()};
    TimerSoleil->stop();
    host_.steering().release(rotator::SteeringSource::Sun);
    host_.sunWindowClosed();
}

void SunWindow::updateEverySecond() {
    // The timer is stopped here and started again at the end, so calling this from showEvent never
    // stacks a second cycle, and a hidden window's timer stays stopped.
    TimerSoleil->stop();
    const SkyStation station = host_.station();
    // Local time becomes UTC by subtracting the offset as a fraction of a day, e.g. an offset of
    // +2 hours moves the time by -2/24 ≈ -0.0833 day.
    const DateTime utc = host_.nowLocal().plusDays(-station.utcOffsetHours / 24.0L);
    position_ = sunTrackPosition(sunTrackDays(utc), station.latitudeDeg, -station.longitudeEastDeg);
    EditAzimutSoleil->setText(QLocale().toString(static_cast<double>(position_.azimuthDeg), 'f', 2));
    EditElevationSoleil->setText(QLocale().toString(static_cast<double>(position_.elevationDeg), 'f', 2));

    // An elevation equal to the minimum counts as visible.
    const bool visible = position_.elevationDeg >= minElevationDeg_;
    const QString style = visible ? QStringLiteral("background:#00c000;color:black")
                                  : QStringLiteral("background:#e00000;color:white");
    EditAzimutSoleil->setStyleSheet(style);
    EditElevationSoleil->setStyleSheet(style);
    if (visible) {
        SpeedButtonTrackSoleil->setEnabled(host_.steering().available());
    } else {
        // Below the minimum, Sun tracking is released and the button disabled, so tracking ends on
        // its own when the Sun drops and cannot be restarted until it rises again.
        host_.steering().release(rotator::SteeringSource::Sun);
        SpeedButtonTrackSoleil->setEnabled(false);
    }
    // The position goes to the steering object every second whether or not tracking is on; only
    // toggleTracking takes the Sun source, and only the release calls in this file give it up.
    host_.steering().steer(rotator::SteeringSource::Sun, position_.azimuthDeg, position_.elevationDeg);
    showTrackHint();
    if (isVisible()) TimerSoleil->start();
}

void SunWindow::showTrackHint() {
    // The hint is chosen in this order: disabled button, tracking running, then the host's general
    // hint.
    if (!SpeedButtonTrackSoleil->isEnabled())
        SpeedButtonTrackSoleil->setToolTip(
            tr("Tracking not available because no antenna chosen or Sun not visible"));
    else if (host_.steering().steers(rotator::SteeringSource::Sun))
        SpeedButtonTrackSoleil->setToolTip(tr("Tracking is running"));
    else
        SpeedButtonTrackSoleil->setToolTip(host_.trackHint());
}

void SunWindow::toggleTracking() {
    rotator::Steering& steering = host_.steering();
    if (steering.steers(rotator::SteeringSource::Sun)) {
        steering.release(rotator::SteeringSource::Sun);
        return;
    }
    // After taking the rotator, the last computed position is sent at once, so the rotator does
    // not wait for the next tick.
    steering.take(rotator::SteeringSource::Sun);
    steering.steer(rotator::SteeringSource::Sun, position_.azimuthDeg, position_.elevationDeg);
}

} // namespace orv::ui
