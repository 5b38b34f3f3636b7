#include "ui/explorer/StartDateDialog.h"

#include "engine/date_steppers.h"
#include "engine/print_span.h"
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
    setObjectName(QStringLiteral("FormDate"));

    LabelDate = new QLabel(this);
    LabelDate->setObjectName(QStringLiteral("LabelDate"));
    RadioButtonCurrent = new QRadioButton(this);
    RadioButtonCurrent->setObjectName(QStringLiteral("RadioButtonCurrent"));
    RadioButtonThisDate = new QRadioButton(this);
    RadioButtonThisDate->setObjectName(QStringLiteral("RadioButtonThisDate"));
    EditDay = makeField(this, "EditDay", 2, true);
    EditMonth = makeField(this, "EditMonth", 3, true);
    EditYear = makeField(this, "EditYear", 4, true);
    ButtonDayUp = makeArrow(this, "ButtonDayUp", Qt::UpArrow);
    ButtonDayDown = makeArrow(this, "ButtonDayDown", Qt::DownArrow);
    EditHour = makeField(this, "EditHour", 2, false);
    EditMinute = makeField(this, "EditMinute", 2, false);
    ButtonMinuteUp = makeArrow(this, "ButtonMinuteUp", Qt::UpArrow);
    ButtonMinuteDown = makeArrow(this, "ButtonMinuteDown", Qt::DownArrow);
    BitBtnOKDate = new QPushButton(this);
    BitBtnOKDate->setObjectName(QStringLiteral("BitBtnOKDate"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(RadioButtonCurrent, 0, 0, 1, 8);
    grid->addWidget(RadioButtonThisDate, 1, 0, 1, 8);
    grid->addWidget(LabelDate, 2, 0, 1, 8);
    grid->addWidget(EditDay, 3, 0);
    grid->addWidget(EditMonth, 3, 1);
    grid->addWidget(EditYear, 3, 2);
    grid->addLayout(arrowPair(ButtonDayUp, ButtonDayDown), 3, 3);
    grid->addWidget(EditHour, 3, 4);
    grid->addWidget(EditMinute, 3, 5);
    grid->addLayout(arrowPair(ButtonMinuteUp, ButtonMinuteDown), 3, 6);
    grid->addWidget(BitBtnOKDate, 4, 0, 1, 8, Qt::AlignRight);

    connect(ButtonDayUp, &QToolButton::clicked, this, [this] { stepDay(+1); });
    connect(ButtonDayDown, &QToolButton::clicked, this, [this] { stepDay(-1); });
    connect(ButtonMinuteUp, &QToolButton::clicked, this, [this] { stepMinute(+1); });
    connect(ButtonMinuteDown, &QToolButton::clicked, this, [this] { stepMinute(-1); });
    connect(EditHour, &QLineEdit::textEdited, this, [this] { timeFieldEdited(EditHour, true); });
    connect(EditMinute, &QLineEdit::textEdited, this, [this] { timeFieldEdited(EditMinute, false); });
    connect(BitBtnOKDate, &QPushButton::clicked, this, &StartDateDialog::BitBtnOKDateClick);
    EditHour->installEventFilter(this);
    EditMinute->installEventFilter(this);

    retranslateUi();
}

void StartDateDialog::setContext(DateTime calculationDate, bool utcShown, long double utcOffsetHours) {
    calculationDate_ = calculationDate;
    utcShown_ = utcShown;
    utcOffsetHours_ = utcOffsetHours;
}

void StartDateDialog::retranslateUi() {
    setWindowTitle(tr("STARTING DATE"));
    RadioButtonCurrent->setText(tr("Current date"));
    RadioButtonThisDate->setText(tr("This date :"));
    LabelDate->setText(utcShown_ ? tr(" UTC     DD/MMM/YYYY    HH:MN") : tr("LOCAL    DD/MMM/YYYY    HH:MN"));
    BitBtnOKDate->setText(tr("OK"));
}

// The fields show the chosen date when there is one, else now, in the time scale the
// main window shows: OK reads them back in that scale.
void StartDateDialog::FormShow() {
    retranslateUi();
    const bool chosen = calculationDate_.days != 0;
    DateTime shown = chosen ? calculationDate_ : clock_->now();
    if (utcShown_) shown = shown.plusDays(-utcOffsetHours_ / 24);
    int year, month, day, hour, minute, second;
    shown.civil(year, month, day, hour, minute, second);
    EditDay->setText(QString::fromStdString(dayFieldText(day)));
    EditMonth->setText(QString::fromStdString(monthAbbreviation(month)));
    EditYear->setText(QString::number(year));
    EditHour->setText(QString::fromStdString(twoDigits(hour)));
    EditMinute->setText(QString::fromStdString(twoDigits(minute)));
    (chosen ? RadioButtonThisDate : RadioButtonCurrent)->setChecked(true);
}

void StartDateDialog::stepDay(int direction) {
    const auto date = dayDateFromFields(fieldText(EditDay), fieldText(EditMonth), fieldText(EditYear));
    if (!date) return;
    const DayDate next = orv::stepDay(*date, direction);
    EditDay->setText(QString::fromStdString(dayFieldText(next.day)));
    EditMonth->setText(QString::fromStdString(monthAbbreviation(next.month)));
    EditYear->setText(QString::number(next.year));
}

void StartDateDialog::stepMinute(int direction) {
    const ClockFields next = orv::stepMinute({fieldText(EditHour), fieldText(EditMinute)}, direction);
    EditHour->setText(QString::fromStdString(next.hour));
    EditMinute->setText(QString::fromStdString(next.minute));
}

void StartDateDialog::timeFieldEdited(QLineEdit* field, bool hour) {
    const TimeFieldCheck check = timeFieldTyped(fieldText(field), hour);
    if (check.changed) field->setText(QString::fromStdString(check.text));
    if (check.beep) beep();
}

void StartDateDialog::BitBtnOKDateClick() {
    for (QLineEdit* field : {EditHour, EditMinute}) {
        if (field->text().isEmpty()) {
            beep();
            field->setFocus();
            field->selectAll();
            return;
        }
    }
    for (QLineEdit* field : {EditHour, EditMinute})
        if (field->text().size() == 1) field->setText(QStringLiteral("0") + field->text());
    DateTime chosen;
    if (RadioButtonThisDate->isChecked()) {
        const auto shown = spanInstant({fieldText(EditDay), fieldText(EditMonth), fieldText(EditYear),
                                        fieldText(EditHour), fieldText(EditMinute)});
        if (!shown) {
            beep();
            return;
        }
        chosen = utcShown_ ? shown->plusDays(utcOffsetHours_ / 24) : *shown;
    }
    hide();
    emit dateChosen(chosen);
}

bool StartDateDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && (watched == EditHour || watched == EditMinute))
        static_cast<QLineEdit*>(watched)->selectAll();
    return QDialog::eventFilter(watched, event);
}

void StartDateDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

} // namespace orv::ui
