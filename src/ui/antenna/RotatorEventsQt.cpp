/*
 * Bridges the rotator framework to the Qt main window: the RotatorEvents overrides turn framework
 * callbacks into beeps, message boxes, tracking-button and palette changes, the command label and
 * the full-turn alarm. The message text comes from rotatorMessageText, which translates fixed
 * English texts in the "Rotator" context and adds or inserts the message's detail. The controls
 * are held by QPointer, and the overrides that touch a control check it first, doing nothing once
 * that widget is gone.
 */
#include "ui/antenna/RotatorEventsQt.h"
#include "ui/common/TextBridge.h"

#include "ui/antenna/FullTurnAlarm.h"
#include "ui/dialogs/UserMessages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace orv::ui {

namespace {

// The rotator's fixed texts, listed so that the translation tools collect them.
[[maybe_unused]] constexpr const char* rotatorTexts[] = {
    QT_TRANSLATE_NOOP("Rotator", " error"),
    QT_TRANSLATE_NOOP("Rotator", "Can't find Movenow.com in the relevant directory. Please check the path."),
    QT_TRANSLATE_NOOP("Rotator", "movenow.com error #"),
    QT_TRANSLATE_NOOP("Rotator", "Enter a VALID address as a 4 hexadecimal character string.\r\n"
                                 "This address must be associated to an existing LPT port.\r\n"
                                 "A non-valid address may generate a system error!\r\n"),
    QT_TRANSLATE_NOOP("Rotator", "Detected LPT ports:\r\n"),
    QT_TRANSLATE_NOOP("Rotator", "NONE"),
    QT_TRANSLATE_NOOP("Rotator",
                      "The parallel port cannot be driven: no access to a parallel port device "
                      "(/dev/parport*) and no permission for direct port access.\r\nThis access is "
                      "required to control an LPT port. Load the ppdev module and give your user "
                      "access to the parallel port devices (group lp), then restart the program."),
    QT_TRANSLATE_NOOP("Rotator", "Overlap 360-450\u00b0"),
    QT_TRANSLATE_NOOP("Rotator", "Overlap 180-270\u00b0"),
    QT_TRANSLATE_NOOP("Rotator", "Overlap 360 - 450\u00b0"),
    QT_TRANSLATE_NOOP("Rotator", "Overlap 180 - 270\u00b0"),
    QT_TRANSLATE_NOOP("Rotator", "Hamlib (rotctld) at %1 cannot be reached. Is rotctld running? Tracking is "
                                 "stopped; the next start connects again."),
    QT_TRANSLATE_NOOP("Rotator",
                      "The connection to Hamlib (rotctld) at %1 was lost. Tracking is stopped; the "
                      "next start connects again."),
    QT_TRANSLATE_NOOP("Rotator",
                      "Hamlib (rotctld) at %1 does not answer. Tracking is stopped; the next start "
                      "connects again."),
    QT_TRANSLATE_NOOP("Rotator",
                      "Hamlib (rotctld) at %1 sends an answer without end (no \"RPRT\" line). Tracking is "
                      "stopped; the next start connects again."),
    QT_TRANSLATE_NOOP("Rotator", "If using ARSVCOM, please choose GS232 and the virtual COM port created by "
                                 "ARSVCOM"),
};

} // namespace

// The context must be "Rotator", the one the QT_TRANSLATE_NOOP list uses, so the texts listed
// there match the translation catalogue; a text with no translation comes back in English.
QString rotatorText(const char* english) {
    return QCoreApplication::translate("Rotator", english);
}

QString rotatorMessageText(const rotator::Message& message) {
    namespace text = rotator::text;
    switch (message.id) {
    case rotator::MessageId::PortError:
        // The untranslated detail comes first, followed by the translated suffix.
        return utf8Text(message.detail) + rotatorText(text::portErrorSuffix);
    case rotator::MessageId::MovenowMissing:
        return rotatorText(text::movenowMissing);
    case rotator::MessageId::MovenowStartError:
        return rotatorText(text::movenowStartError) + utf8Text(message.detail);
    case rotator::MessageId::InvalidLptAddress: {
        // Only when the detail is exactly the noLptPort text is it translated; any other detail is
        // shown as sent, after the translated warning and its heading.
        const QString detail =
            message.detail == text::noLptPort ? rotatorText(text::noLptPort) : utf8Text(message.detail);
        return rotatorText(text::invalidLptAddress) + rotatorText(text::detectedLptPorts) + detail;
    }
    case rotator::MessageId::ParallelAccessMissing:
        return rotatorText(text::parallelAccessMissing);
    case rotator::MessageId::NetworkUnreachable:
    case rotator::MessageId::NetworkLost:
    case rotator::MessageId::NetworkNoAnswer:
    case rotator::MessageId::NetworkEndlessAnswer:
        // These four texts each carry a %1, which arg fills with the detail.
        return rotatorText(rotator::fixedText(message.id)).arg(utf8Text(message.detail));
    }
    // An id not handled above falls back to the framework's English text, untranslated.
    return utf8Text(rotator::englishText(message));
}

RotatorEventsQt::RotatorEventsQt(const Controls& controls)
    : window_(controls.window), trackButton_(controls.trackButton), azimuthBox_(controls.azimuthBox),
      trackLabel_(controls.trackLabel), alarm_(controls.alarm), stopOtherSources_(controls.stopOtherSources) {
}

void RotatorEventsQt::stopOtherSources() {
    if (stopOtherSources_) stopOtherSources_();
}

void RotatorEventsQt::beep() {
    ui::beep();
}

void RotatorEventsQt::message(const rotator::Message& message) {
    // Only Error severity gets an error box; any other severity is shown as a warning.
    const MessageKind kind =
        message.severity() == rotator::Severity::Error ? MessageKind::Error : MessageKind::Warning;
    showMessage(window_, kind, rotatorMessageText(message));
}

void RotatorEventsQt::stepAlarm() {
    ui::beep();
    // The beep sounds and a minimized main window is restored even when no alarm dialog was given.
    if (window_ && window_->isMinimized()) window_->showNormal();
    if (!alarm_) return;
    alarm_->show();
    // raise brings the dialog above windows that were shown after it.
    alarm_->raise();
}

void RotatorEventsQt::trackButton(bool pressed) {
    if (trackButton_) trackButton_->setChecked(pressed);
}

void RotatorEventsQt::azimuthRed(bool red) {
    if (!azimuthBox_) return;
    // The box's own palette is copied, so only the text colour changes and the other roles stay as
    // they were.
    QPalette palette = azimuthBox_->palette();
    palette.setColor(QPalette::Text, red ? Qt::red : Qt::black);
    azimuthBox_->setPalette(palette);
}

void RotatorEventsQt::commandText(const std::string& text) {
    // Commands are 8-bit ASCII; STX shows as it is.
    if (trackLabel_) trackLabel_->setText(QString::fromLatin1(text.c_str()));
}

} // namespace orv::ui
