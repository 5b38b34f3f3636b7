/*
 * Builds an always-on-top dialog shown after tracking stops on a 360° azimuth step: a red,
 * word-wrapped question with Yes and No buttons laid out by layOutQuestion. Yes presses the main
 * window's tracking button if it is not already down, then hides the dialog; No only hides it. The
 * texts are set at construction, on each language change and again every time the dialog is shown.
 */
#include "ui/antenna/FullTurnAlarm.h"
#include "ui/antenna/FullTurnAlarmNames.h"
#include "ui/dialogs/QuestionDialog.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace orv::ui {

FullTurnAlarm::FullTurnAlarm(QAbstractButton* trackButton, QWidget* parent)
    : QWidget(parent,
              Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      trackButton_(trackButton) {
    setObjectName(QString::fromLatin1(fullTurnAlarmNames::window));
    alarmLabel_ = new QLabel(this);
    alarmLabel_->setObjectName(QString::fromLatin1(fullTurnAlarmNames::alarmLabel));
    alarmLabel_->setWordWrap(true);
    alarmLabel_->setStyleSheet(QStringLiteral("color:red"));
    yesButton_ = new QPushButton(this);
    yesButton_->setObjectName(QString::fromLatin1(fullTurnAlarmNames::yesButton));
    noButton_ = new QPushButton(this);
    noButton_->setObjectName(QString::fromLatin1(fullTurnAlarmNames::noButton));
    layOutQuestion(this, alarmLabel_, yesButton_, noButton_);

    connect(yesButton_, &QPushButton::clicked, this, &FullTurnAlarm::startTracking);
    connect(noButton_, &QPushButton::clicked, this, &FullTurnAlarm::dismiss);
    retranslateUi();
}

void FullTurnAlarm::startTracking() {
    // The button is held by a QPointer, so once it is destroyed Yes only hides the dialog. click()
    // is used rather than setChecked so the button toggles and emits its signals as a user press
    // would, and an already pressed button is left alone.
    if (trackButton_ && !trackButton_->isChecked()) trackButton_->click();
    hide();
}

void FullTurnAlarm::dismiss() {
    hide();
}

void FullTurnAlarm::changeEvent(QEvent* event) {
    // Retranslating before the base handler keeps the texts current even while the dialog is
    // visible.
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

// The text follows the language chosen since the dialog was last shown.
void FullTurnAlarm::showEvent(QShowEvent* event) {
    retranslateUi();
    QWidget::showEvent(event);
}

void FullTurnAlarm::retranslateUi() {
    setWindowTitle(QStringLiteral("ORVANTIS"));
    alarmLabel_->setText(
        tr("Tracking has been stopped on a 360\u00b0 azimuth step. Nevertheless, do you want "
           "to resume tracking ?"));
    yesButton_->setText(tr("Yes"));
    noButton_->setText(tr("No"));
}

} // namespace orv::ui
