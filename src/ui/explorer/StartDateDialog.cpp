/*
 * Lets the user start the prediction from now or from a chosen date and time. setContext must come
 * before show, because showEvent fills the fields from the calculation date, or the clock's now
 * when there is none, converted to UTC when the main window shows UTC. The arrows step the day and
 * the minute through engine helpers, and the time fields are checked as they are typed. OK pads
 * and parses the fields, converts back to local time and emits dateChosen, with a zero date for
 * "Current date".
 */
#include "ui/explorer/StartDateDialog.h"
#include "ui/explorer/StartDateDialogNames.h"

#include "engine/date_steppers.h"
#include "engine/print_span.h"
#include "ui/common/NamedControls.h"
#include "ui/dialogs/StepperFields.h"
#include "ui/dialogs/UserMessages.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace orv::ui {

StartDateDialog::StartDateDialog(const Clock& clock, QWidget* parent)
    : SecondaryWindow(helpTopic, parent), clock_(&clock) {
    setObjectName(QString::fromLatin1(startDateDialogNames::window));

    dateLabel_ = new QLabel(this);
    dateLabel_->setObjectName(QString::fromLatin1(startDateDialogNames::dateLabel));
    currentDateButton_ = new QRadioButton(this);
    currentDateButton_->setObjectName(QString::fromLatin1(startDateDialogNames::currentDateButton));
    chosenDateButton_ = new QRadioButton(this);
    chosenDateButton_->setObjectName(QString::fromLatin1(startDateDialogNames::chosenDateButton));
    dayField_ = makeShortField(this, startDateDialogNames::dayField, 2, true);
    monthField_ = makeShortField(this, startDateDialogNames::monthField, 3, true);
    yearField_ = makeShortField(this, startDateDialogNames::yearField, 4, true);
    dayUpButton_ = makeArrow(this, startDateDialogNames::dayUpButton, Qt::UpArrow);
    dayDownButton_ = makeArrow(this, startDateDialogNames::dayDownButton, Qt::DownArrow);
    hourField_ = makeShortField(this, startDateDialogNames::hourField, 2, false);
    minuteField_ = makeShortField(this, startDateDialogNames::minuteField, 2, false);
    minuteUpButton_ = makeArrow(this, startDateDialogNames::minuteUpButton, Qt::UpArrow);
    minuteDownButton_ = makeArrow(this, startDateDialogNames::minuteDownButton, Qt::DownArrow);
    okButton_ = new QPushButton(this);
    okButton_->setObjectName(QString::fromLatin1(startDateDialogNames::okButton));

    auto* grid = new QGridLayout(this);
    grid->addWidget(currentDateButton_, 0, 0, 1, 8);
    grid->addWidget(chosenDateButton_, 1, 0, 1, 8);
    grid->addWidget(dateLabel_, 2, 0, 1, 8);
    grid->addWidget(dayField_, 3, 0);
    grid->addWidget(monthField_, 3, 1);
    grid->addWidget(yearField_, 3, 2);
    grid->addLayout(arrowPair(dayUpButton_, dayDownButton_), 3, 3);
    grid->addWidget(hourField_, 3, 4);
    grid->addWidget(minuteField_, 3, 5);
    grid->addLayout(arrowPair(minuteUpButton_, minuteDownButton_), 3, 6);
    grid->addWidget(okButton_, 4, 0, 1, 8, Qt::AlignRight);

    connect(dayUpButton_, &QToolButton::clicked, this, [this] { stepDay(+1); });
    connect(dayDownButton_, &QToolButton::clicked, this, [this] { stepDay(-1); });
    connect(minuteUpButton_, &QToolButton::clicked, this, [this] { stepMinute(+1); });
    connect(minuteDownButton_, &QToolButton::clicked, this, [this] { stepMinute(-1); });
    connect(hourField_, &QLineEdit::textEdited, this, [this] { timeFieldEdited(hourField_, true); });
    connect(minuteField_, &QLineEdit::textEdited, this, [this] { timeFieldEdited(minuteField_, false); });
    connect(okButton_, &QPushButton::clicked, this, &StartDateDialog::acceptDate);
    // The filter selects a time field's whole text on a click, so the next typing replaces it.
    hourField_->installEventFilter(this);
    minuteField_->installEventFilter(this);

    retranslateUi();
}

void StartDateDialog::setContext(DateTime calculationDate, bool utcShown, long double utcOffsetHours) {
    calculationDate_ = calculationDate;
    utcShown_ = utcShown;
    utcOffsetHours_ = utcOffsetHours;
}

void StartDateDialog::retranslateUi() {
    setWindowTitle(tr("STARTING DATE"));
    currentDateButton_->setText(tr("Current date"));
    chosenDateButton_->setText(tr("This date :"));
    dateLabel_->setText(utcShown_ ? tr(" UTC     DD/MMM/YYYY    HH:MN")
                                  : tr("LOCAL    DD/MMM/YYYY    HH:MN"));
    okButton_->setText(tr("OK"));
}

// The fields show the chosen date when there is one, else now, in the time scale the
// main window shows: OK reads them back in that scale.
void StartDateDialog::fillFields() {
    retranslateUi();
    // A calculation date with zero days means no chosen date.
    const bool chosen = calculationDate_.days != 0;
    DateTime shown = chosen ? calculationDate_ : clock_->now();
    // Local time minus the offset gives UTC. Example: with an offset of +2 hours, plusDays(-2/24)
    // shows 14:00 local as 12:00.
    if (utcShown_) shown = shown.plusDays(-utcOffsetHours_ / 24);
    int year, month, day, hour, minute, second;
    shown.civil(year, month, day, hour, minute, second);
    dayField_->setText(QString::fromStdString(dayFieldText(day)));
    monthField_->setText(QString::fromStdString(monthAbbreviation(month)));
    yearField_->setText(QString::number(year));
    hourField_->setText(QString::fromStdString(twoDigits(hour)));
    minuteField_->setText(QString::fromStdString(twoDigits(minute)));
    (chosen ? chosenDateButton_ : currentDateButton_)->setChecked(true);
}

void StartDateDialog::stepDay(int direction) {
    const auto date = dayDateFromFields(fieldText(dayField_), fieldText(monthField_), fieldText(yearField_));
    // When the fields do not form a valid date, the arrows do nothing.
    if (!date) return;
    const DayDate next = orv::stepDay(*date, direction);
    dayField_->setText(QString::fromStdString(dayFieldText(next.day)));
    monthField_->setText(QString::fromStdString(monthAbbreviation(next.month)));
    yearField_->setText(QString::number(next.year));
}

void StartDateDialog::stepMinute(int direction) {
    // The helper works on the field texts directly and returns the new hour and minute texts.
    const ClockFields next = orv::stepMinute({fieldText(hourField_), fieldText(minuteField_)}, direction);
    hourField_->setText(QString::fromStdString(next.hour));
    minuteField_->setText(QString::fromStdString(next.minute));
}

void StartDateDialog::timeFieldEdited(QLineEdit* field, bool hour) {
    const TimeFieldCheck check = timeFieldTyped(fieldText(field), hour);
    if (check.changed) field->setText(QString::fromStdString(check.text));
    if (check.beep) beep();
}

void StartDateDialog::acceptDate() {
    // An empty hour or minute stops OK, and that field's text is selected for retyping.
    for (QLineEdit* field : {hourField_, minuteField_}) {
        if (field->text().isEmpty()) {
            beep();
            field->setFocus();
            field->selectAll();
            return;
        }
    }
    for (QLineEdit* field : {hourField_, minuteField_})
        if (field->text().size() == 1) field->setText(QStringLiteral("0") + field->text());
    // Left default when "Current date" is checked, which gives the zero date the signal uses for
    // now.
    DateTime chosen;
    if (chosenDateButton_->isChecked()) {
        const auto shown = spanInstant({fieldText(dayField_), fieldText(monthField_), fieldText(yearField_),
                                        fieldText(hourField_), fieldText(minuteField_)});
        // An unparseable date beeps and keeps the dialog open.
        if (!shown) {
            beep();
            return;
        }
        // This undoes the conversion in fillFields. Example: with +2 hours, 12:00 UTC becomes
        // 14:00 local.
        chosen = utcShown_ ? shown->plusDays(utcOffsetHours_ / 24) : *shown;
    }
    // Hidden before the signal, so the receiver sees the dialog closed.
    hide();
    emit dateChosen(chosen);
}

bool StartDateDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only the two time fields are handled. The event is not consumed, so the field still gets the
    // mouse release.
    if (event->type() == QEvent::MouseButtonRelease && (watched == hourField_ || watched == minuteField_))
        static_cast<QLineEdit*>(watched)->selectAll();
    return QDialog::eventFilter(watched, event);
}

void StartDateDialog::showEvent(QShowEvent* event) {
    // Only a show made by the program refills the fields, so a window-system reshow keeps the
    // user's values.
    if (!event->spontaneous()) fillFields();
    QDialog::showEvent(event);
}

} // namespace orv::ui
