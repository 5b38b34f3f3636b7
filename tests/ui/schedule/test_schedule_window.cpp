// The 24-hour chart window, its print dialog and preview, driven through their object
// names on the offscreen platform, with the engine's real predictions.

#include "../pdf_text.h"
#include "../ui_test_support.h"
#include "engine/day_schedule.h"
#include "engine/element_file.h"
#include "ui/schedule/DayScheduleWindow.h"
#include "ui/schedule/DayScheduleWindowNames.h"
#include "ui/schedule/ScheduleHost.h"
#include "ui/schedule/SchedulePrintDialog.h"
#include "ui/schedule/SchedulePrintDialogNames.h"
#include "ui/schedule/SchedulePrintPreview.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <variant>

using namespace orv;
using namespace orv::ui;

namespace {

// std::get throws std::bad_variant_access when readElementLines yields anything but an ElementSet,
// so a mistyped element line stops the test at once rather than leaving a slot with an empty set.
ElementSet elementsOf(const char* name, const char* line1, const char* line2) {
    return std::get<ElementSet>(readElementLines(name, line1, line2));
}

// The pass table of the main window: three satellites of January 2018 over Paris.
struct Host : ScheduleHost {
    // Every element and source array is indexed by slot number directly, so index 0 is never
    // filled and slots run from 1 to slotCount.
    Station station;
    std::array<ElementSet, slotCount + 1> elements{};
    std::array<ScheduleSlotSource, slotCount + 1> sources{};
    bool running = true;
    bool utc = false;
    // Local time of the chart's "now": with utcOffsetHours at 2 this is 12:35 UTC, and the first
    // test expects the chart to begin at 12:00 UTC, shown as hour 14 local.
    DateTime now = DateTime::fromCivil(2018, 1, 21, 14, 35);

    Host() {
        station.latitudeDeg = 48.854L;
        // The field counts longitude westward, so the negative value places the station 2.208
        // degrees east.
        station.longitudeWestDeg = -2.208L;
        // Both nowLocal and utcOffsetHours rest on this offset; the hour labels and the
        // sameMinute-style checks in the tests assume two hours.
        station.utcOffsetHours = 2;
        // Only slots 1 to 3 get element sets; slot 4 stays empty, which is why its label is
        // expected hidden.
        put(1,
            elementsOf("ISS (ZARYA)", "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992",
                       "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614"));
        put(2, elementsOf("UOSAT 2 (UO-11)",
                          "1 14781U 84021B   18020.70748358  .00000070  00000-0  14796-4 0  9997",
                          "2 14781  97.6694  63.0532 0008022 197.3881 162.7059 14.82974769822584"));
        put(3, elementsOf("SAUDISAT 1C (SO-50)",
                          "1 27607U 02058C   18020.85805703 -.00000024  00000-0  17191-4 0  9994",
                          "2 27607  64.5541 180.3486 0047321   5.0119 355.1447 14.75413283811223"));
    }
    // The source gets the satellite's name and a true second member; aStoppedCycleShowsNothing
    // later clears predicted on every source to get a table with no predicted pass.
    void put(int slot, const ElementSet& e) {
        elements[static_cast<std::size_t>(slot)] = e;
        sources[static_cast<std::size_t>(slot)] = {e.name, true};
    }

    // No bounds check: the chart must ask only for slots 0 to slotCount.
    ScheduleSlotSource slotSource(int slot) const override { return sources[static_cast<std::size_t>(slot)]; }
    // The chart's passes come from the engine's own nextPassWindow on the slot's elements, so the
    // tests compare against real predictions, not canned ones.
    std::optional<PassWindow> nextPass(int slot, DateTime startUtc) override {
        return nextPassWindow(elements[static_cast<std::size_t>(slot)], station, startUtc);
    }
    // With this false and predicted sources present, SpeedButton24hClick leaves the chart hidden.
    bool cycleRunning() const override { return running; }
    bool utcShown() const override { return utc; }
    long double utcOffsetHours() const override { return station.utcOffsetHours; }
    DateTime nowLocal() const override { return now; }
};

// Members are built in declaration order: dir exists before pdf asks it for a path, and host
// before form takes a reference to it, so reordering these fields would break the fixture.
struct Chart {
    QTemporaryDir dir;
    Host host;
    DayScheduleWindow form{host, 1.0};
    QString pdf = dir.filePath(QStringLiteral("liste.pdf"));

    // Sending the print dialog's printer to a PDF file in the temporary directory lets the print
    // test read the output back with pdftotext; QTemporaryDir removes the file when Chart is
    // destroyed.
    Chart() {
        form.printWindow()->printer().setOutputFormat(QPrinter::PdfFormat);
        form.printWindow()->printer().setOutputFileName(pdf);
    }
    // qFatal ends the run instead of failing one check, since QVERIFY returns void and cannot be
    // used in a function that returns a pointer.
    template <class T> T* find(const QString& name) const {
        T* child = form.findChild<T*>(name);
        if (!child) qFatal("no control named %s", qPrintable(name));
        return child;
    }
    QString label(const QString& name) const { return find<QLabel>(name)->text(); }
    QToolButton* button(const char* name) const { return find<QToolButton>(QString::fromLatin1(name)); }
    QPushButton* printButton(const char* name) const {
        QPushButton* b = form.printWindow()->findChild<QPushButton*>(QString::fromLatin1(name));
        if (!b) qFatal("no print button %s", name);
        return b;
    }
    QWidget* canvas() const { return find<QWidget>(QString::fromLatin1(dayScheduleWindowNames::chart)); }
    // grab renders the canvas into a pixmap even on the offscreen platform, so pixel colours can
    // be read without a visible screen.
    QImage picture() const { return canvas()->grab().toImage(); }

    QStringList printedLines() const { return orv::test::pdfLines(pdf); }
    QString pdfTitle() const { return orv::test::pdfTitle(pdf); }
};

} // namespace

class TestScheduleWindow : public QObject {
    Q_OBJECT

private slots:
    void buildShowsTheUsedRowsAndTheBars() {
        Chart c;
        c.form.SpeedButton24hClick();
        QVERIFY(c.form.isVisible());
        QCOMPARE(c.form.windowTitle(), QStringLiteral("ORVANTIS - 24 HOUR TIMETABLE"));
        QCOMPARE(c.label(dayScheduleWindowNames::slotLabel(1)), QStringLiteral("ISS (ZARYA)"));
        QCOMPARE(c.label(dayScheduleWindowNames::slotLabel(3)), QStringLiteral("SAUDISAT 1C (SO-50)"));
        QVERIFY(c.find<QLabel>(dayScheduleWindowNames::slotLabel(3))->isVisible());
        QVERIFY(!c.find<QLabel>(dayScheduleWindowNames::slotLabel(4))->isVisible());
        // Three rows of fifteen: the chart and the window lose twelve rows of 25 pixels.
        QCOMPARE(c.canvas()->height(), 395 - 12 * 25);
        QCOMPARE(c.canvas()->width(), 720);
        QCOMPARE(c.form.height(), 452 - 12 * 25);
        // 14:35 local, two hours east of UTC: the chart starts at 12:00 UTC, 14 h local.
        QCOMPARE(c.label(dayScheduleWindowNames::hourLabel(0)), QStringLiteral("14"));
        QCOMPARE(c.label(dayScheduleWindowNames::hourLabel(10)), QStringLiteral("00"));
        QVERIFY(c.label(dayScheduleWindowNames::dateLabel).endsWith(QStringLiteral(" LOCAL")));
        QVERIFY(!c.button(dayScheduleWindowNames::dayBackButton)->isEnabled());
        QVERIFY(c.button(dayScheduleWindowNames::dayForwardButton)->isEnabled());

        // Every kept pass is a bar of its slot's colour; the row line runs across.
        const QImage picture = c.picture();
        // Slot colours in order: red for slot 1, blue for slot 2, dark green for slot 3.
        const QColor colours[] = {QColor(0xFF, 0, 0), QColor(0, 0, 0xFF), QColor(0, 0x80, 0)};
        for (int slot = 1; slot <= 3; ++slot) {
            const ScheduleSlot& row = c.form.schedule().rows[static_cast<std::size_t>(slot)];
            QVERIFY(!row.passes.empty());
            // x = 700 lies near the right edge of the 720-pixel canvas, so the row line must run
            // in the slot's colour almost to the end.
            QCOMPARE(picture.pixelColor(700, row.rowY), colours[slot - 1]);
            for (const SchedulePass& pass : row.passes) {
                // Empty bars and bars starting at or past the canvas's 720-pixel width draw
                // nothing to sample, so they are skipped.
                if (pass.bar.right <= pass.bar.left || pass.bar.left >= 720) continue;
                QCOMPARE(picture.pixelColor(pass.bar.left, pass.bar.top + 2), colours[slot - 1]);
            }
        }
        QCOMPARE(picture.pixelColor(45, 2), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(30, 2), QColor(Qt::black));

        // Changing the host's option alone does not redraw; showSchedule must be called, after
        // which hour 0 reads 12 instead of 14.
        c.host.utc = true;
        c.form.showSchedule();
        QCOMPARE(c.label(dayScheduleWindowNames::hourLabel(0)), QStringLiteral("12"));
        QVERIFY(c.label(dayScheduleWindowNames::dateLabel).endsWith(QStringLiteral("   UTC")));

        // "24" again while the chart shows leaves it as it is.
        const DateTime start = c.form.schedule().chartStart;
        c.host.now = c.host.now.plusDays(0.5L);
        c.form.SpeedButton24hClick();
        QCOMPARE(c.form.schedule().chartStart, start);
    }

    void stepForwardAndBackGivesTheSameChart() {
        Chart c;
        c.form.SpeedButton24hClick();
        const QImage today = c.picture();
        const QStringList todayText = c.form.scheduleText();
        const QString todayDate = c.label(dayScheduleWindowNames::dateLabel);

        QTest::mouseClick(c.button(dayScheduleWindowNames::dayForwardButton), Qt::LeftButton);
        // The back button is enabled only after stepping forward; on the starting day it stays
        // disabled, as checked before and after.
        QVERIFY(c.button(dayScheduleWindowNames::dayBackButton)->isEnabled());
        QVERIFY(c.label(dayScheduleWindowNames::dateLabel) != todayDate);
        QVERIFY(c.picture() != today);

        QTest::mouseClick(c.button(dayScheduleWindowNames::dayBackButton), Qt::LeftButton);
        QVERIFY(!c.button(dayScheduleWindowNames::dayBackButton)->isEnabled());
        QCOMPARE(c.label(dayScheduleWindowNames::dateLabel), todayDate);
        QCOMPARE(c.form.scheduleText(), todayText);
        // QImage equality compares every pixel, so stepping forward and back must redraw the same
        // chart exactly.
        QCOMPARE(c.picture(), today);

        // While the explorer shows, the step buttons are off, and come back as they were.
        QTest::mouseClick(c.button(dayScheduleWindowNames::dayForwardButton), Qt::LeftButton);
        // Holding disables both step buttons; releasing restores the state they had before, here
        // both enabled after one step forward.
        c.form.holdStepButtons(true);
        QVERIFY(!c.button(dayScheduleWindowNames::dayForwardButton)->isEnabled());
        QVERIFY(!c.button(dayScheduleWindowNames::dayBackButton)->isEnabled());
        c.form.holdStepButtons(false);
        QVERIFY(c.button(dayScheduleWindowNames::dayForwardButton)->isEnabled());
        QVERIFY(c.button(dayScheduleWindowNames::dayBackButton)->isEnabled());
    }

    void hintShowsThePassUnderThePointer() {
        Chart c;
        c.form.SpeedButton24hClick();
        // The window must be exposed before mouse moves reach the canvas and raise a tooltip.
        QVERIFY(QTest::qWaitForWindowExposed(&c.form));
        // at throws if slot 2 has fewer than two passes, which fails the test instead of reading
        // past the end.
        const SchedulePass& pass = c.form.schedule().rows[2].passes.at(1);
        const QString expected =
            QString::fromStdString(hourMinuteText(pass.aosLocal) + " => " + hourMinuteText(pass.losLocal));
        // One pixel inside the top edge of the bar raises the hint; one pixel above it must not,
        // and QTRY_ waits for the tooltip's delay.
        QTest::mouseMove(c.canvas(), QPoint(pass.bar.left, pass.bar.top + 1));
        QTRY_COMPARE(QToolTip::text(), expected);
        QTest::mouseMove(c.canvas(), QPoint(pass.bar.left, pass.bar.top - 1));
        QTRY_VERIFY(QToolTip::text().isEmpty() || !QToolTip::isVisible());
    }

    void printsAndPreviewsTheTimetable() {
        Chart c;
        c.form.SpeedButton24hClick();
        QTest::mouseClick(c.button(dayScheduleWindowNames::printButton), Qt::LeftButton);
        SchedulePrintDialog* print = c.form.printWindow();
        QVERIFY(print->isVisible());
        QCOMPARE(print->windowTitle(), QStringLiteral("PRINT 24H"));

        QTest::mouseClick(c.printButton(schedulePrintDialogNames::printButton), Qt::LeftButton);
        // pdfinfo reports the title "liste", the base name of the output file.
        QCOMPARE(c.pdfTitle(), QStringLiteral("liste"));
        const QStringList printed = c.printedLines();
        const QStringList text = c.form.scheduleText();
        // The header carries the date label and the chart's 14:00 local start.
        QCOMPARE(printed.value(0), QStringLiteral("ORVANTIS ") +
                                       c.label(dayScheduleWindowNames::dateLabel).simplified() +
                                       QStringLiteral(" H=14:00"));
        QCOMPARE(printed.value(1), QStringLiteral("ISS (ZARYA)"));
        // pdfLines collapses spacing, so only the first 14 characters of the fourth schedule line
        // are compared.
        QVERIFY(printed.value(2).startsWith(text.value(3).left(14)));
        QVERIFY(printed.contains(QStringLiteral("SAUDISAT 1C (SO-50)")));
        // Every kept pass appears as [HH:MM=>HH:MM], in order.
        const QString all = printed.join(QLatin1Char(' '));
        for (int slot = 1; slot <= 3; ++slot)
            for (const SchedulePass& pass : c.form.schedule().rows[static_cast<std::size_t>(slot)].passes)
                QVERIFY(all.contains(QString::fromStdString("[" + hourMinuteText(pass.aosLocal) + "=>" +
                                                            hourMinuteText(pass.losLocal) + "]")));

        QTest::mouseClick(c.printButton(schedulePrintDialogNames::previewButton), Qt::LeftButton);
        SchedulePrintPreview* preview = print->previewWindow();
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->windowTitle(), QStringLiteral("PRINT 24H - PREVIEW"));
        QCOMPARE(preview->text(), text.join(QLatin1Char('\n')));
        // A day on: the shown preview follows.
        QTest::mouseClick(c.button(dayScheduleWindowNames::dayForwardButton), Qt::LeftButton);
        QCOMPARE(preview->text(), c.form.scheduleText().join(QLatin1Char('\n')));
        QVERIFY(preview->text() != text.join(QLatin1Char('\n')));

        // Cancel hides the preview as well as the print dialog.
        QTest::mouseClick(c.printButton(schedulePrintDialogNames::cancelButton), Qt::LeftButton);
        QVERIFY(!print->isVisible());
        QVERIFY(!preview->isVisible());
    }

    void aStoppedCycleShowsNothing() {
        Chart c;
        c.host.running = false;
        c.form.SpeedButton24hClick();
        QVERIFY(!c.form.isVisible());
        // A table without any predicted pass needs no prediction: the rows show.
        for (ScheduleSlotSource& source : c.host.sources)
            source.predicted = false;
        c.form.SpeedButton24hClick();
        QVERIFY(c.form.isVisible());
        QVERIFY(c.form.schedule().rows[1].bars.empty());
        QCOMPARE(c.label(dayScheduleWindowNames::slotLabel(1)), QStringLiteral("ISS (ZARYA)"));
    }

    void settingsComeBackAsRead() {
        Chart c;
        data::Configuration config;
        // A stored configuration is loaded and written back; the two fields must come out equal to
        // what went in.
        config.display24h = {40, 60};
        config.printFont24 = {"DejaVu Sans Mono", 9, true, false, false, false};
        c.form.loadSettings(config);
        QCOMPARE(c.form.printWindow()->printFont().pointSize(), 9);
        QVERIFY(c.form.printWindow()->printFont().bold());
        data::Configuration stored;
        c.form.storeSettings(stored);
        QCOMPARE(stored.display24h, config.display24h);
        QCOMPARE(stored.printFont24, config.printFont24);
    }

    void relabelsOnALanguageChange() {
        Chart c;
        c.form.SpeedButton24hClick();
        orv::test::MarkingTranslator marking;
        // installTranslator posts a LanguageChange event, delivered by processEvents; the marking
        // translator adds '#' to each text it translates, so every checked string proves it was
        // retranslated, including those of the print dialog and its preview.
        QCoreApplication::installTranslator(&marking);
        QCoreApplication::processEvents();
        QCOMPARE(c.form.windowTitle(), QStringLiteral("#ORVANTIS - 24 HOUR TIMETABLE"));
        // Only the translated piece of the date label carries the mark, not the date before it.
        QVERIFY(c.label(dayScheduleWindowNames::dateLabel).endsWith(QStringLiteral("# LOCAL")));
        QCOMPARE(c.button(dayScheduleWindowNames::printButton)->toolTip(),
                 QStringLiteral("#To print the 24H timetable"));
        QCOMPARE(c.form.printWindow()->windowTitle(), QStringLiteral("#PRINT 24H"));
        QCOMPARE(c.printButton(schedulePrintDialogNames::previewButton)->text(), QStringLiteral("#Preview"));
        QCOMPARE(c.form.printWindow()->previewWindow()->windowTitle(),
                 QStringLiteral("#PRINT 24H - PREVIEW"));
        // Removing the translator sends another language change, and the plain texts must return.
        QCoreApplication::removeTranslator(&marking);
        QCoreApplication::processEvents();
        QCOMPARE(c.form.windowTitle(), QStringLiteral("ORVANTIS - 24 HOUR TIMETABLE"));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot in the
// order declared.
QTEST_MAIN(TestScheduleWindow)
#include "test_schedule_window.moc"
