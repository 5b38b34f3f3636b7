#pragma once
// The starting-date dialog: the explorer's satellite is predicted from now, or from a
// date and time the user chooses.

#include "ui/dialogs/SecondaryWindow.h"

#include "engine/calendar.h"
#include "engine/clock.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace orv::ui {

class StartDateDialog : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 1;

    explicit StartDateDialog(const Clock& clock = Clock::instance(), QWidget* parent = nullptr);

    // Set before show(): the explorer slot's calculation date (local; 0 = none), whether
    // the main window shows UTC times, and the station's offset of local time from UTC.
    void setContext(DateTime calculationDate, bool utcShown, long double utcOffsetHours);

    void acceptDate();

signals:
    // OK: the chosen date in local time whatever the dialog shows, or a zero date for
    // "Current date".
    void dateChosen(orv::DateTime date);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillFields();
    void retranslateUi() override;
    void stepDay(int direction);
    void stepMinute(int direction);
    void timeFieldEdited(QLineEdit* field, bool hour);

    const Clock* clock_;
    DateTime calculationDate_;
    bool utcShown_ = false;
    long double utcOffsetHours_ = 0;

    QLabel* dateLabel_;
    QRadioButton* currentDateButton_;
    QRadioButton* chosenDateButton_;
    QLineEdit* dayField_;
    QLineEdit* monthField_;
    QLineEdit* yearField_;
    QToolButton* dayUpButton_;
    QToolButton* dayDownButton_;
    QLineEdit* hourField_;
    QLineEdit* minuteField_;
    QToolButton* minuteUpButton_;
    QToolButton* minuteDownButton_;
    QPushButton* okButton_;
};

} // namespace orv::ui
