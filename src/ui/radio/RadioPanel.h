#pragma once
// The radio panel: Doppler tuning of the station's radio through Hamlib's rigctld. Off by
// default; the daemon's host and port, the radio's tuning step, "follow" (the
// operator's dial offset is kept) and the "Tune" toggle. Each second the main window
// hands over the satellite's visibility, the Doppler and the active mode; the panel
// only binds its controls to the tuner.

#include "data/configuration.h"
#include "data/radio_info.h"
#include "radio/rigctld_tuner.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace orv::ui {

class RadioPanel : public QWidget {
    Q_OBJECT
public:
    explicit RadioPanel(QWidget* parent = nullptr);

    void loadSettings(const data::RigctldSettings& settings);
    data::RigctldSettings settings() const;

    // The one-second hand-over: tuning runs while the panel is on, "Tune" is down and
    // the satellite is in view; mode is the active radio mode (nullptr: none).
    void second(bool satelliteVisible, long long dopplerNow, const data::RadioMode* mode);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void applySettings();
    void radioEvent(radio::RadioEvent event);
    void showStatus();

    radio::RigctldTuner tuner_;
    QString lastCommand_;
    QString message_;

    QCheckBox* CheckBoxRadio;
    QLabel* LabelRigHost;
    QLineEdit* EditRigHost;
    QLabel* LabelRigPort;
    QSpinBox* SpinEditRigPort;
    QLabel* LabelRigStep;
    QSpinBox* SpinEditRigStep;
    QCheckBox* CheckBoxFollow;
    QToolButton* SpeedButtonTune;
    QLabel* LabelRadioStatus;
};

} // namespace orv::ui
