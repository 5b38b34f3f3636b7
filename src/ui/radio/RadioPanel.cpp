/*
 * A tool window holding the rigctld settings and the Tune button, which turns the main window's
 * per-second figures into input for a radio tuner. Every edited field pushes the whole settings to
 * the tuner, and settings() reads them back from the widgets. Each second, second() builds the
 * tuner's input; tuning is on only when the radio is enabled, Tune is pressed, the satellite is
 * visible and a mode is known. The tuner reports each command it sends and each failure through
 * two callbacks. A failure or a turned dial unticks Tune and leaves a message in the status line
 * until Tune is pressed again.
 */
#include "ui/radio/RadioPanel.h"
#include "ui/common/KeyRange.h"
#include "ui/common/TextBridge.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace orv::ui {

RadioPanel::RadioPanel(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("PanelRadio"));
    CheckBoxRadio = new QCheckBox(this);
    CheckBoxRadio->setObjectName(QStringLiteral("CheckBoxRadio"));
    LabelRigHost = new QLabel(this);
    EditRigHost = new QLineEdit(this);
    EditRigHost->setObjectName(QStringLiteral("EditRigHost"));
    LabelRigPort = new QLabel(this);
    SpinEditRigPort = new QSpinBox(this);
    SpinEditRigPort->setObjectName(QStringLiteral("SpinEditRigPort"));
    setKeyRange(SpinEditRigPort, "PORT_RIGCTLD");
    LabelRigStep = new QLabel(this);
    SpinEditRigStep = new QSpinBox(this);
    SpinEditRigStep->setObjectName(QStringLiteral("SpinEditRigStep"));
    setKeyRange(SpinEditRigStep, "STEP_RIG");
    CheckBoxFollow = new QCheckBox(this);
    CheckBoxFollow->setObjectName(QStringLiteral("CheckBoxFollow"));
    SpeedButtonTune = new QToolButton(this);
    SpeedButtonTune->setObjectName(QStringLiteral("SpeedButtonTune"));
    SpeedButtonTune->setCheckable(true);
    LabelRadioStatus = new QLabel(this);
    // Plain text keeps the host name inside messages from being read as rich text.
    LabelRadioStatus->setTextFormat(Qt::PlainText);
    LabelRadioStatus->setObjectName(QStringLiteral("LabelRadioStatus"));
    LabelRadioStatus->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(CheckBoxRadio, 0, 0, 1, 2);
    grid->addWidget(LabelRigHost, 1, 0);
    grid->addWidget(EditRigHost, 1, 1);
    grid->addWidget(LabelRigPort, 2, 0);
    grid->addWidget(SpinEditRigPort, 2, 1);
    grid->addWidget(LabelRigStep, 3, 0);
    grid->addWidget(SpinEditRigStep, 3, 1);
    grid->addWidget(CheckBoxFollow, 4, 0, 1, 2);
    grid->addWidget(SpeedButtonTune, 5, 0);
    grid->addWidget(LabelRadioStatus, 6, 0, 1, 2);

    // Both callbacks capture this; tuner_ is a member, so it cannot outlive the panel that its
    // callbacks point to.
    tuner_.onEvent = [this](radio::RadioEvent event) { radioEvent(event); };
    tuner_.onCommand = [this](const std::string& line) {
        lastCommand_ = QString::fromStdString(line);
        showStatus();
    };
    // Unticking Radio also unticks and disables Tune, so tuning stops at the next second.
    connect(CheckBoxRadio, &QCheckBox::toggled, this, [this](bool on) {
        SpeedButtonTune->setEnabled(on);
        if (!on) SpeedButtonTune->setChecked(false);
    });
    connect(EditRigHost, &QLineEdit::editingFinished, this, &RadioPanel::applySettings);
    connect(SpinEditRigPort, &QSpinBox::valueChanged, this, &RadioPanel::applySettings);
    connect(SpinEditRigStep, &QSpinBox::valueChanged, this, &RadioPanel::applySettings);
    connect(CheckBoxFollow, &QCheckBox::toggled, this, &RadioPanel::applySettings);
    connect(SpeedButtonTune, &QToolButton::toggled, this, [this](bool on) {
        // Pressing Tune clears a failure message so that the status shows the last command again;
        // unticking keeps the message.
        if (on) message_.clear();
        showStatus();
    });
    // A default-constructed settings fills the widgets and is applied to the tuner before any
    // configuration is loaded.
    loadSettings({});
    retranslateUi();
}

void RadioPanel::loadSettings(const data::RigctldSettings& settings) {
    CheckBoxRadio->setChecked(settings.enabled);
    SpeedButtonTune->setEnabled(settings.enabled);
    EditRigHost->setText(utf8Text(settings.host));
    SpinEditRigPort->setValue(settings.port);
    SpinEditRigStep->setValue(settings.stepHz);
    CheckBoxFollow->setChecked(settings.follow);
    // The setters call applySettings through their signals only when a value changes; this call
    // makes sure the tuner gets the settings even when nothing changed.
    applySettings();
}

data::RigctldSettings RadioPanel::settings() const {
    data::RigctldSettings settings;
    settings.enabled = CheckBoxRadio->isChecked();
    const std::string host = utf8Bytes(EditRigHost->text().trimmed());
    // A host that is blank after trimming, e.g. "   ", leaves the default host of RigctldSettings
    // in place.
    if (!host.empty()) settings.host = host;
    settings.port = SpinEditRigPort->value();
    settings.stepHz = SpinEditRigStep->value();
    settings.follow = CheckBoxFollow->isChecked();
    return settings;
}

void RadioPanel::applySettings() {
    const data::RigctldSettings current = settings();
    tuner_.setEndpoint(current.host, current.port);
    tuner_.setSettings({current.stepHz, current.follow});
}

void RadioPanel::second(bool satelliteVisible, long long dopplerNow, const data::RadioMode* mode) {
    radio::TuneInput input;
    input.tuning = CheckBoxRadio->isChecked() && SpeedButtonTune->isChecked() && satelliteVisible && mode;
    input.dopplerNow = dopplerNow;
    // Without a mode, the frequencies keep TuneInput's defaults, and tuning is already off.
    if (mode) {
        input.downlinkMHz = mode->downlinkMHz;
        input.uplinkMHz = mode->uplinkMHz;
    }
    tuner_.second(input);
}

void RadioPanel::radioEvent(radio::RadioEvent event) {
    // The place shown in messages is read from the widgets at the time of the event, e.g. host
    // "localhost" and port 4532 give "localhost:4532".
    const QString place =
        EditRigHost->text().trimmed() + QLatin1Char(':') + QString::number(SpinEditRigPort->value());
    switch (event) {
    case radio::RadioEvent::Unreachable:
        message_ = tr("The radio (rigctld) at %1 cannot be reached. Is rigctld running? Tuning is stopped.")
                       .arg(place);
        break;
    case radio::RadioEvent::Lost:
        message_ = tr("The connection to the radio (rigctld) at %1 was lost. Tuning is stopped.").arg(place);
        break;
    case radio::RadioEvent::NoAnswer:
        message_ = tr("The radio (rigctld) at %1 does not answer. Tuning is stopped.").arg(place);
        break;
    case radio::RadioEvent::EndlessAnswer:
        message_ =
            tr("The radio (rigctld) at %1 sends an answer without end (no \"RPRT\" line). Tuning is stopped.")
                .arg(place);
        break;
    case radio::RadioEvent::DialTaken:
        message_ =
            tr("The radio's dial was turned: tuning holds. Press Tune again to tune, or tick Follow to keep "
               "the offset.");
        break;
    }
    // Every event unticks Tune, so tuning stays off until the user presses it again; the message
    // set above is kept because only ticking clears it.
    SpeedButtonTune->setChecked(false);
    showStatus();
}

void RadioPanel::showStatus() {
    // A failure message takes precedence over the last command sent.
    if (!message_.isEmpty()) {
        LabelRadioStatus->setText(message_);
        return;
    }
    LabelRadioStatus->setText(lastCommand_);
}

void RadioPanel::changeEvent(QEvent* event) {
    // The texts are translated again before the base handler sees the event.
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

void RadioPanel::retranslateUi() {
    setWindowTitle(tr("Radio"));
    CheckBoxRadio->setText(tr("Tune the radio through Hamlib (rigctld)"));
    LabelRigHost->setText(tr("rigctld host"));
    LabelRigPort->setText(tr("rigctld port"));
    LabelRigStep->setText(tr("Step (Hz)"));
    CheckBoxFollow->setText(tr("Follow: keep my dial offset"));
    SpeedButtonTune->setText(tr("Tune"));
    SpeedButtonTune->setToolTip(tr("Tune the radio for Doppler while the satellite is in view"));
}

} // namespace orv::ui
