// The print dialog of the pass listing: the span, the steppers, the refusals, and the
// printed document read back from a PDF file.

#include "../pdf_text.h"
#include "../ui_test_support.h"
#include "engine/listing_text.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/explorer/ListingPrintDialog.h"
#include "ui/explorer/ListingPrintDialogNames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

using namespace orv;
using namespace orv::ui;

using orv::test::MarkingTranslator;
using orv::test::Recorder;

namespace {

// The listing of a pass of the given minutes from AOS (UTC, station on UTC), as the
// explorer view shows it.
PrintListing listing(DateTime aos, int minutes) {
    // Builds a pass with one point per minute from AOS. Elevation and azimuth rise by one each
    // minute so every listing row differs, while range and altitude stay fixed.
    PassInfo pass;
    pass.aosUtc = aos;
    // LOS is the last point's minute, not one past it. For 15 minutes from 09:00 this adds (15 -
    // 1) / 1440 day, so LOS is 09:14, the end time the dialog shows by default.
    pass.losUtc = aos.plusDays((minutes - 1) / 1440.0L);
    std::vector<PassPoint> points;
    for (int i = 0; i < minutes; ++i) {
        PassPoint point;
        point.elevationDeg = i;
        point.azimuthDeg = 100 + i;
        point.rangeKm = 2000;
        point.altitudeKmTimes10 = 8000;
        points.push_back(point);
    }
    pass.setPoints(std::move(points));
    // The rows are the listing the explorer view would show for this pass. Each text line is
    // paired with the pass minute shownMinuteOf reports for it, and printsEveryNthMinute expects
    // row k to be minute k.
    const Listing shown = buildListing(pass, 0, ListingModes{});
    std::vector<PrintRow> rows;
    const std::vector<std::string> lines = listingLines(shown, false);
    for (std::size_t k = 0; k < lines.size(); ++k)
        rows.push_back({shown.shownMinuteOf(k, false), lines[k]});
    // Printed output starts with the name, then the header in its file style, then the chosen
    // rows.
    return {"AO-7", listingHeader(false, HeaderStyle::File), rows};
}

// shown is declared before form, whose provider lambda returns a copy of shown each time it is
// called. Tests that change shown before showing the dialog (noListingNothingToPrint,
// dayStepperStaysInThePass) see the dialog use the new listing.
struct Dialog {
    QTemporaryDir dir;
    PrintListing shown = listing(DateTime::fromCivil(2024, 1, 5, 9, 0), 15);
    Recorder recorder;
    ListingPrintDialog form{[this] { return shown; }};
    QString pdf = dir.filePath(QStringLiteral("liste.pdf"));

    // Sends printing to a PDF file in the temporary directory instead of a printer. printedLines
    // can then read the output back, and refusals can check that no file was made.
    Dialog() {
        form.printer().setOutputFormat(QPrinter::PdfFormat);
        form.printer().setOutputFileName(pdf);
    }
    // Stops the whole test run with qFatal when no child has that name, rather than failing later
    // on a null pointer.
    template <class T> T* find(const char* name) const {
        T* child = form.findChild<T*>(QString::fromLatin1(name));
        if (!child) qFatal("no control named %s", name);
        return child;
    }
    QString text(const char* name) const { return find<QLineEdit>(name)->text(); }
    // set writes the text directly. type selects the old text and sends key presses, so only type
    // goes through the field's key handling and can trigger its corrections and beeps.
    void set(const char* name, const QString& value) const { find<QLineEdit>(name)->setText(value); }
    void type(const char* name, const QString& keys) const {
        QLineEdit* field = find<QLineEdit>(name);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, keys);
    }
    void click(const char* name) const { find<QAbstractButton>(name)->click(); }
    QString count() const { return find<QLabel>(listingPrintDialogNames::lineCountLabel)->text(); }
    // Returns the day, month and year fields of the start or end date, in that order; the day is
    // space-padded, as " 5".
    QStringList dateFields(bool start) const {
        return start ? QStringList{text(listingPrintDialogNames::startDayField),
                                   text(listingPrintDialogNames::startMonthField),
                                   text(listingPrintDialogNames::startYearField)}
                     : QStringList{text(listingPrintDialogNames::endDayField),
                                   text(listingPrintDialogNames::endMonthField),
                                   text(listingPrintDialogNames::endYearField)};
    }
    QStringList printedLines() const { return orv::test::pdfLines(pdf); }
    QString pdfTitle() const { return orv::test::pdfTitle(pdf); }
};

} // namespace

class TestPrint : public QObject {
    Q_OBJECT

private slots:
    // A fresh dialog covers the whole pass: 09:00 to 09:14 on 5 January, 15 lines. The day field
    // is read-only, so days change only through the day steppers.
    void showTakesTheWholePass() {
        Dialog d;
        d.form.show();
        QCOMPARE(d.form.windowTitle(), QStringLiteral("PRINT"));
        QCOMPARE(d.dateFields(true), (QStringList{" 5", "JAN", "2024"}));
        QCOMPARE(d.text(listingPrintDialogNames::startHourField), QStringLiteral("09"));
        QCOMPARE(d.text(listingPrintDialogNames::startMinuteField), QStringLiteral("00"));
        QCOMPARE(d.text(listingPrintDialogNames::endHourField), QStringLiteral("09"));
        QCOMPARE(d.text(listingPrintDialogNames::endMinuteField), QStringLiteral("14"));
        QCOMPARE(d.count(), QStringLiteral("15"));
        QVERIFY(d.find<QLineEdit>(listingPrintDialogNames::startDayField)->isReadOnly());
    }

    // Ten minutes every three: the rows of minutes 0, 3, 6 and 9 under the name and header.
    void printsEveryNthMinute() {
        Dialog d;
        d.form.show();
        // 09:02 to 09:11 inclusive is a 10-minute span. Stepping by 3 takes minutes 2, 5, 8 and
        // 11, so four lines.
        d.type(listingPrintDialogNames::startMinuteField, QStringLiteral("02"));
        d.type(listingPrintDialogNames::endMinuteField, QStringLiteral("11"));
        d.find<QSpinBox>(listingPrintDialogNames::stepMinutes)->setValue(3);
        QCOMPARE(d.form.spanMinutes(), 10);
        QCOMPARE(d.count(), QStringLiteral("4"));
        d.click(listingPrintDialogNames::printButton);
        QVERIFY(d.recorder.messages.isEmpty());

        const QStringList printed = d.printedLines();
        // Lines are compared after simplified(), so only the words of each printed line and their
        // order must match the listing, not its spacing.
        const auto words = [](const std::string& line) { return QString::fromStdString(line).simplified(); };
        const auto& rows = d.shown.rows;
        QCOMPARE(printed, (QStringList{"AO-7", words(d.shown.header), words(rows[2].text),
                                       words(rows[5].text), words(rows[8].text), words(rows[11].text)}));
        // The printed document's title is "liste", the base name of the output file.
        QCOMPARE(d.pdfTitle(), QStringLiteral("liste"));
    }

    // Each row changes one field of the whole-pass default (09:00 to 09:14) and gives the single
    // message expected.
    void refusals_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty hour") << listingPrintDialogNames::endHourField << ""
                                    << "Starting or ending time is not set !";
        QTest::newRow("empty minute") << listingPrintDialogNames::startMinuteField << ""
                                      << "Starting or ending time is not set !";
        // A start of 09:15 against an end of 09:14; refusals pins the end explicitly for this row.
        QTest::newRow("end before start") << listingPrintDialogNames::startMinuteField << "15"
                                          << "Nothing to print ! Verify starting or ending date and time.";
        // 08:00 is an hour before AOS at 09:00.
        QTest::newRow("start before AOS") << listingPrintDialogNames::startHourField << "08"
                                          << "Starting time is out of pass !";
        // 10:14 is past LOS at 09:14.
        QTest::newRow("end after LOS") << listingPrintDialogNames::endHourField << "10"
                                       << "Ending time is out of pass !";
    }
    void refusals() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        Dialog d;
        d.form.show();
        if (field == QString::fromLatin1(listingPrintDialogNames::startMinuteField) &&
            value == QStringLiteral("15")) {
            d.set(listingPrintDialogNames::endMinuteField,
                  QStringLiteral("14")); // one minute before the start
        }
        // qPrintable gives back the char pointer that find expects. The value is set directly,
        // without key handling.
        d.set(qPrintable(field), value);
        d.click(listingPrintDialogNames::printButton);
        QCOMPARE(d.recorder.messages, QStringList{message});
        // A refusal writes no PDF. An emptied field blanks the line count, while an end before the
        // start counts 0.
        QVERIFY(!QFile::exists(d.pdf));
        if (value.isEmpty()) QCOMPARE(d.count(), QString());
        if (message.startsWith(QStringLiteral("Nothing"))) QCOMPARE(d.count(), QStringLiteral("0"));
    }

    // With no rows the time fields start blank and the count is empty. Printing then gives the
    // "not set" message, and a day stepper beeps instead of moving.
    void noListingNothingToPrint() {
        Dialog d;
        d.shown.rows.clear();
        d.form.show();
        QCOMPARE(d.text(listingPrintDialogNames::startHourField), QString());
        QCOMPARE(d.count(), QString());
        d.click(listingPrintDialogNames::printButton);
        QCOMPARE(d.recorder.messages, QStringList{QStringLiteral("Starting or ending time is not set !")});
        d.click(listingPrintDialogNames::startDayUpButton);
        QCOMPARE(d.recorder.beeps, 1);
    }

    // The days step only within the days of the pass.
    void dayStepperStaysInThePass() {
        Dialog d;
        d.form.show();
        // On a pass within one day, each of the four day buttons beeps and no date changes.
        for (const char* button :
             {listingPrintDialogNames::startDayUpButton, listingPrintDialogNames::startDayDownButton,
              listingPrintDialogNames::endDayUpButton, listingPrintDialogNames::endDayDownButton})
            d.click(button);
        QCOMPARE(d.recorder.beeps, 4);
        QCOMPARE(d.dateFields(true), (QStringList{" 5", "JAN", "2024"}));
        QCOMPARE(d.dateFields(false), (QStringList{" 5", "JAN", "2024"}));

        d.form.hide();
        d.shown = listing(DateTime::fromCivil(2024, 1, 31, 23, 55), 12); // until 00:06 on 1 February
        d.form.show();
        // The end date starts on the LOS day, 1 February, while the start stays on 31 January.
        QCOMPARE(d.dateFields(false), (QStringList{" 1", "FEB", "2024"}));
        // The first press moves the end back to 31 JAN. A second press would leave the days of the
        // pass, so it only beeps.
        d.click(listingPrintDialogNames::endDayDownButton);
        QCOMPARE(d.dateFields(false), (QStringList{"31", "JAN", "2024"}));
        QCOMPARE(d.count(), QStringLiteral("0")); // 00:06 on the 31st is before 23:55
        d.click(listingPrintDialogNames::endDayDownButton);
        QCOMPARE(d.recorder.beeps, 5);
        // The end returns to 1 February. Moving the start up to 1 February 23:55 puts it after the
        // 00:06 end, so the count is 0 again; moving it back down restores all 12 lines.
        d.click(listingPrintDialogNames::endDayUpButton);
        d.click(listingPrintDialogNames::startDayUpButton);
        QCOMPARE(d.dateFields(true), (QStringList{" 1", "FEB", "2024"}));
        QCOMPARE(d.count(), QStringLiteral("0"));
        d.click(listingPrintDialogNames::startDayDownButton);
        QCOMPARE(d.count(), QStringLiteral("12"));
        d.set(listingPrintDialogNames::startMinuteField, QStringLiteral("59"));
        d.set(listingPrintDialogNames::endMinuteField, QStringLiteral("01"));
        d.click(listingPrintDialogNames::printButton);
        const QStringList printed = d.printedLines();
        QCOMPARE(printed.size(), 5);
        QVERIFY(printed[2].contains(QStringLiteral("31 JAN 2024 23:59")));
        QVERIFY(printed[4].contains(QStringLiteral("1 FEB 2024 00:01")));
    }

    void minuteStepperAndTypedTimes() {
        Dialog d;
        d.form.show();
        // Stepping the end minute from 14 to 13 shortens the span to 09:00 to 09:13, 14 lines.
        d.click(listingPrintDialogNames::endMinuteDownButton);
        QCOMPARE(d.text(listingPrintDialogNames::endMinuteField), QStringLiteral("13"));
        QCOMPARE(d.count(), QStringLiteral("14"));
        // The minute steppers carry into the hour both ways without a beep, even when 08:59 lies
        // before AOS.
        d.click(listingPrintDialogNames::startMinuteDownButton);
        QCOMPARE(d.text(listingPrintDialogNames::startHourField), QStringLiteral("08"));
        QCOMPARE(d.text(listingPrintDialogNames::startMinuteField), QStringLiteral("59"));
        d.click(listingPrintDialogNames::startMinuteUpButton);
        QCOMPARE(d.text(listingPrintDialogNames::startHourField), QStringLiteral("09"));
        QCOMPARE(d.text(listingPrintDialogNames::startMinuteField), QStringLiteral("00"));
        QCOMPARE(d.recorder.beeps, 0);

        // Typing 2 then 4 into the end hour leaves "00" with one beep.
        d.type(listingPrintDialogNames::endHourField, QStringLiteral("24"));
        QCOMPARE(d.text(listingPrintDialogNames::endHourField), QStringLiteral("00"));
        QCOMPARE(d.recorder.beeps, 1);
        // A typed '-' leaves the minute empty with a beep, and an empty time blanks the count. A
        // single typed digit is accepted unpadded and silently.
        d.type(listingPrintDialogNames::endMinuteField, QStringLiteral("-"));
        QCOMPARE(d.text(listingPrintDialogNames::endMinuteField), QString());
        QCOMPARE(d.count(), QString());
        QCOMPARE(d.recorder.beeps, 2);
        d.type(listingPrintDialogNames::endMinuteField, QStringLiteral("7"));
        QCOMPARE(d.text(listingPrintDialogNames::endMinuteField), QStringLiteral("7"));
        QCOMPARE(d.recorder.beeps, 2);
    }

    void visibilityFollowsShowAndEscape() {
        Dialog d;
        // Showing and Escape each emit visibilityChanged once, true then false, and Escape hides
        // the dialog.
        QSignalSpy visible(&d.form, &ListingPrintDialog::visibilityChanged);
        d.form.show();
        QTest::keyClick(&d.form, Qt::Key_Escape);
        QVERIFY(!d.form.isVisible());
        QCOMPARE(visible.count(), 2);
        QCOMPARE(visible.at(0).at(0).toBool(), true);
        QCOMPARE(visible.at(1).at(0).toBool(), false);
    }

    void relabelsOnLanguageChange() {
        Dialog d;
        d.form.show();
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Flushing the LanguageChange event after installing and again after removing the
        // translator relabels the title and labels both ways.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(d.form.windowTitle(), QStringLiteral("#PRINT"));
        QCOMPARE(d.find<QLabel>(listingPrintDialogNames::fromLabel)->text(), QStringLiteral("#Print from"));
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(d.find<QLabel>(listingPrintDialogNames::fromLabel)->text(), QStringLiteral("Print from"));
    }
};

QTEST_MAIN(TestPrint)
#include "test_print.moc"
