#pragma once
// The Sun window, always on top: the Sun's azimuth and elevation for the station once a
// second from the window's own short Sun formula, and the rotator on the Sun (Sun noise).

#include "engine/sun_track.h"
#include "ui/dialogs/SecondaryWindow.h"

class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;

namespace orv::ui {

class MoonSunHost;

class SunWindow : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 3;

    explicit SunWindow(MoonSunHost& host, QWidget* parent = nullptr);

    bool trackingOn() const { return trackingOn_; }
    const SunTrackPosition& position() const { return position_; }

    void TimerSoleilTimer();
    void SpeedButtonTrackSoleilClick();

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void switchTrackingOff();
    void showTrackHint(); // the tracking button's hint for its state

    MoonSunHost& host_;
    SunTrackPosition position_;
    long double minElevationDeg_ = 0;
    bool trackingOn_ = false;

    QLabel* LabelAzimut = nullptr;
    QLineEdit* EditAzimutSoleil = nullptr;
    QLabel* LabelElevation = nullptr;
    QLineEdit* EditElevationSoleil = nullptr;
    QToolButton* SpeedButtonTrackSoleil = nullptr;
    QTimer* TimerSoleil = nullptr;
};

} // namespace orv::ui
