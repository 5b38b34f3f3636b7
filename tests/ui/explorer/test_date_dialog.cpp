// The starting-date dialog hands over the chosen date in local time, or a zero date for
// the current date.

#include "../ui_test_support.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/explorer/StartDateDialog.h"
#include "ui/explorer/StartDateDialogNames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <cmath>
#include <vector>

using namespace orv;
using namespace orv::ui;

using orv::test::MarkingTranslator;
using orv::test::Recorder;

namespace {

// Members are built in declaration order, so the clock exists before the dialog that is given it.
struct Dialog {
    Clock clock;
    std::vector<DateTime> chosen; // each date the dialog handed over
    Recorder recorder;
    StartDateDialog form{clock};

    Dialog() {
        // Pinning the clock makes the fields shown for "current date" predictable.
        clock.set(DateTime::fromCivil(2024, 1, 5, 9, 7));
        // Every dateChosen emission is appended, so tests check both how many dates came and their
        // value.
        QObject::connect(&form, &StartDateDialog::dateChosen, &form,
                         [this](DateTime date) { chosen.push_back(date); });
    }
    // Looks up a typed child by name; qFatal stops the run if none matches.
    template <class T> T* find(const char* name) const {
        T* child = form.findChild<T*>(QString::fromLatin1(name));
        if (!child) qFatal("no control named %s", name);
        return child;
    }
    // Joins day, month, year, hour and minute texts, each followed by "|"; a day below ten shows
    // space-padded, as " 5".
    QString fields() const {
        QString text;
        for (const char* name : {startDateDialogNames::dayField, startDateDialogNames::monthField,
                                 startDateDialogNames::yearField, startDateDialogNames::hourField,
                                 startDateDialogNames::minuteField})
            text += find<QLineEdit>(name)->text() + QLatin1Char('|');
        return text;
    }
    // QAbstractButton::click emits clicked at once, so the dialog has reacted when it returns.
    void click(const char* name) const { find<QAbstractButton>(name)->click(); }
};

} // namespace

class TestDateDialog : public QObject {
    Q_OBJECT

private slots:
    void showsNowWhenNoDateIsSet() {
        Dialog d;
        // A zero DateTime selects the current date: the fields show the clock with offset 1 as
        // local time, and the day field is read-only.
        d.form.setContext(DateTime{}, false, 1);
        d.form.show();
        QCOMPARE(d.form.windowTitle(), QStringLiteral("STARTING DATE"));
        QCOMPARE(d.find<QLabel>(startDateDialogNames::dateLabel)->text(),
                 QStringLiteral("LOCAL    DD/MMM/YYYY    HH:MN"));
        QCOMPARE(d.fields(), QStringLiteral(" 5|JAN|2024|09|07|"));
        QVERIFY(d.find<QRadioButton>(startDateDialogNames::currentDateButton)->isChecked());
        QVERIFY(!d.find<QRadioButton>(startDateDialogNames::chosenDateButton)->isChecked());
        QVERIFY(d.find<QLineEdit>(startDateDialogNames::dayField)->isReadOnly());

        d.form.hide();
        // With UTC shown and offset 2, the same clock shows 09:07 − 2 h = 07:07.
        d.form.setContext(DateTime{}, true, 2);
        d.form.show();
        QCOMPARE(d.find<QLabel>(startDateDialogNames::dateLabel)->text(),
                 QStringLiteral(" UTC     DD/MMM/YYYY    HH:MN"));
        QCOMPARE(d.fields(), QStringLiteral(" 5|JAN|2024|07|07|"));
    }

    void thisDateHandsOverTheFieldsDate() {
        Dialog d;
        d.form.setContext(DateTime::fromCivil(2024, 3, 9, 14, 30), false, 1);
        d.form.show();
        QVERIFY(d.find<QRadioButton>(startDateDialogNames::chosenDateButton)->isChecked());
        QCOMPARE(d.fields(), QStringLiteral(" 9|MAR|2024|14|30|"));
        d.find<QLineEdit>(startDateDialogNames::minuteField)->setText(QStringLiteral("5"));
        d.click(startDateDialogNames::okButton);
        QVERIFY(!d.form.isVisible());
        // OK pads the minute to two digits, hides the dialog and hands over the edited time.
        QCOMPARE(d.find<QLineEdit>(startDateDialogNames::minuteField)->text(), QStringLiteral("05"));
        QCOMPARE(d.chosen.size(), std::size_t{1});
        QVERIFY(d.chosen.front() == DateTime::fromCivil(2024, 3, 9, 14, 5));
    }

    void currentDateHandsOverAZeroDate() {
        Dialog d;
        d.form.setContext(DateTime::fromCivil(2024, 3, 9, 14, 5), false, 1);
        d.form.show();
        d.click(startDateDialogNames::currentDateButton);
        QVERIFY(!d.find<QRadioButton>(startDateDialogNames::chosenDateButton)->isChecked());
        d.click(startDateDialogNames::okButton);
        QCOMPARE(d.chosen.size(), std::size_t{1});
        // The current-date choice is handed over as zero days.
        QCOMPARE(d.chosen.front().days, 0.0L);
    }

    // With UTC times shown, a stored (local) date is shown in UTC, so that OK gives it back.
    void storedDateRoundTripsInUtc() {
        Dialog d;
        const DateTime stored = DateTime::fromCivil(2024, 1, 1, 0, 30);
        // Stored 00:30 local with offset 2 appears as 22:30 UTC on the previous day, crossing into
        // the previous year.
        d.form.setContext(stored, true, 2);
        d.form.show();
        QCOMPARE(d.fields(), QStringLiteral("31|DEC|2023|22|30|"));
        d.click(startDateDialogNames::okButton);
        QCOMPARE(d.chosen.size(), std::size_t{1});
        // A tolerance of 1e-9 day (about 86 µs) absorbs rounding in the UTC round trip of long
        // double days.
        QVERIFY(std::fabs(static_cast<double>(d.chosen.front().days - stored.days)) < 1e-9);
    }

    void emptyTimeRefusesOk() {
        Dialog d;
        d.form.setContext(DateTime::fromCivil(2024, 3, 9, 14, 30), false, 1);
        d.form.show();
        // Each time field is emptied in turn; OK must stay open and emit nothing, then the text is
        // restored before the other field is tried.
        for (const char* name : {startDateDialogNames::hourField, startDateDialogNames::minuteField}) {
            const QString before = d.find<QLineEdit>(name)->text();
            d.find<QLineEdit>(name)->clear();
            d.click(startDateDialogNames::okButton);
            QVERIFY(d.form.isVisible());
            QVERIFY(d.chosen.empty());
            d.find<QLineEdit>(name)->setText(before);
        }
        // One beep per refused OK.
        QCOMPARE(d.recorder.beeps, 2);
    }

    void dayStepperKnowsLeapYears_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("next");
        // 2100 is divisible by 100 but not 400, so it is no leap year and stepping up from 28 Feb
        // reaches 1 Mar; 2000 (divisible by 400) and 2024 (by 4) reach 29 Feb.
        QTest::newRow("2100") << 2100 << " 1|MAR|2100|";
        QTest::newRow("2000") << 2000 << "29|FEB|2000|";
        QTest::newRow("2024") << 2024 << "29|FEB|2024|";
    }
    void dayStepperKnowsLeapYears() {
        QFETCH(int, year);
        QFETCH(QString, next);
        Dialog d;
        d.form.setContext(DateTime::fromCivil(year, 2, 28, 10, 0), false, 1);
        d.form.show();
        d.click(startDateDialogNames::dayUpButton);
        QVERIFY(d.fields().startsWith(next));
        d.click(startDateDialogNames::dayDownButton);
        // Stepping down returns to 28 Feb in every row.
        QVERIFY(d.fields().startsWith(QStringLiteral("28|FEB|%1|").arg(year)));
    }

    void timeFieldsAndMinuteStepper() {
        Dialog d;
        d.form.setContext(DateTime::fromCivil(2024, 12, 31, 23, 59), false, 1);
        d.form.show();
        // Minute up from 23:59 wraps the time to 00:00 while the date fields stay; minute down
        // wraps back.
        d.click(startDateDialogNames::minuteUpButton);
        QCOMPARE(d.fields(), QStringLiteral("31|DEC|2024|00|00|")); // the date does not move
        d.click(startDateDialogNames::minuteDownButton);
        QCOMPARE(d.fields(), QStringLiteral("31|DEC|2024|23|59|"));
        QLineEdit* hour = d.find<QLineEdit>(startDateDialogNames::hourField);
        hour->setFocus();
        hour->selectAll();
        QTest::keyClicks(hour, QStringLiteral("25"));
        // "25" over the selected hour ends as "00" with one beep.
        QCOMPARE(hour->text(), QStringLiteral("00"));
        QCOMPARE(d.recorder.beeps, 1);
        hour->selectAll();
        // A lone "-" empties the field and beeps a second time.
        QTest::keyClicks(hour, QStringLiteral("-"));
        QCOMPARE(hour->text(), QString());
        QCOMPARE(d.recorder.beeps, 2);
        // A click on the minute field selects its whole text.
        QTest::mouseClick(d.find<QLineEdit>(startDateDialogNames::minuteField), Qt::LeftButton);
        QCOMPARE(d.find<QLineEdit>(startDateDialogNames::minuteField)->selectedText(), QStringLiteral("59"));
    }

    void relabelsOnLanguageChange() {
        Dialog d;
        d.form.setContext(DateTime{}, false, 1);
        d.form.show();
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Installing the translator posts LanguageChange events; delivering them now relabels the
        // dialog with the translator's "#" mark.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(d.form.windowTitle(), QStringLiteral("#STARTING DATE"));
        QCOMPARE(d.find<QRadioButton>(startDateDialogNames::chosenDateButton)->text(),
                 QStringLiteral("#This date :"));
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(d.form.windowTitle(), QStringLiteral("STARTING DATE"));
    }
};

QTEST_MAIN(TestDateDialog)
#include "test_date_dialog.moc"
