#pragma once
// What the rotator framework tells the user, on the main window: beeps and translated
// message boxes, the tracking button, the azimuth box's colour, the command display
// and the 360-degree step alarm.

#include "rotator/links.h"

#include <QPointer>
#include <QString>

#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

namespace orv::ui {

class FullTurnAlarm;

// A fixed English text of the rotator in the current language.
QString rotatorText(const char* english);
// A framework message as the user reads it.
QString rotatorMessageText(const rotator::Message& message);

class RotatorEventsQt final : public rotator::RotatorEvents {
public:
    struct Controls {
        QWidget* window = nullptr;              // the main window, parent of the boxes
        QAbstractButton* trackButton = nullptr; // SpeedButtonTrack
        QLineEdit* azimuthBox = nullptr;        // EditAzimut
        QLabel* trackLabel = nullptr;           // LabelTrack
        FullTurnAlarm* alarm = nullptr;         // the 360-degree step dialog
        std::function<void()> stopOtherSources; // the Sun, Moon and HF sources off
    };
    explicit RotatorEventsQt(const Controls& controls);

    void beep() override;
    void message(const rotator::Message& message) override;
    void stepAlarm() override;
    void trackButton(bool pressed) override;
    void azimuthRed(bool red) override;
    void commandText(const std::string& text) override;
    void stopOtherSources() override;

private:
    QPointer<QWidget> window_;
    QPointer<QAbstractButton> trackButton_;
    QPointer<QLineEdit> azimuthBox_;
    QPointer<QLabel> trackLabel_;
    QPointer<FullTurnAlarm> alarm_;
    std::function<void()> stopOtherSources_;
};

} // namespace orv::ui
