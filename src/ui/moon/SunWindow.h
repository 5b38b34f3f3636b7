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

    const SunTrackPosition& position() const { return position_; }

    void updateEverySecond();
    // The Track button: the rotator follows the Sun, or lets it go.
    void toggleTracking();

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showTrackHint(); // the tracking button's hint for its state

    MoonSunHost& host_;
    SunTrackPosition position_;
    long double minElevationDeg_ = 0;

    QLabel* LabelAzimut = nullptr;
    QLineEdit* EditAzimutSoleil = nullptr;
    QLabel* LabelElevation = nullptr;
    QLineEdit* EditElevationSoleil = nullptr;
    QToolButton* SpeedButtonTrackSoleil = nullptr;
    QTimer* TimerSoleil = nullptr;
};

} // namespace orv::ui
