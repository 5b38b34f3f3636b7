// The 24-hour chart opened from the main window's pass table: its satellites, its passes
// beside the table's, the step buttons while the explorer shows, and the settings panel.

#include "../window_fixture.h"
#include "ui/schedule/DayScheduleWindow.h"
#include "ui/schedule/DayScheduleWindowNames.h"

#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace dayScheduleWindowNames = orv::ui::dayScheduleWindowNames;

using namespace orv;
using orv::test::WindowHarness;

class TestScheduleLink : public QObject {
    Q_OBJECT

private slots:
    void theButtonChartsThePassTable() {
        WindowHarness h;
        ui::MainWindow& w = h.explore({"ISS (ZARYA)", "LUSAT (LO-19)", "SAUDISAT 1C (SO-50)"});
        QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.join('|')));
        auto* button = h.find<QToolButton>(QStringLiteral("SpeedButton24h"));
        QVERIFY(button->isEnabled());
        QStringList rows;
        for (int slot = 1; slot <= 3; ++slot)
            rows << h.edit(QStringLiteral("Edit%1").arg(slot))->text();

        QTest::mouseClick(button, Qt::LeftButton);
        ui::DayScheduleWindow* chart = w.scheduleWindow();
        QVERIFY(chart->isVisible());
        const auto label = [chart](const QString& name) { return chart->findChild<QLabel*>(name); };
        for (int slot = 1; slot <= 3; ++slot) {
            QCOMPARE(label(dayScheduleWindowNames::slotLabel(slot))->text(),
                     QString::fromLatin1(w.elementSet(slot).name.c_str()));
            // The table's pass is one of the chart's, and the table shows it still.
            const PassInfo& pass = w.passInfo(slot);
            QVERIFY(pass.hasPass());
            const auto& kept = chart->schedule().rows[static_cast<std::size_t>(slot)].passes;
            const auto sameMinute = [](DateTime local, DateTime utc) {
                return std::llround((local.days - 1.0L / 24 - utc.days) * 1440) ==
                       0; // the station is on UTC+1
            };
            QVERIFY(std::any_of(kept.begin(), kept.end(), [&](const SchedulePass& p) {
                return sameMinute(p.aosLocal, pass.aosUtc) && sameMinute(p.losLocal, pass.losUtc);
            }));
            QCOMPARE(h.edit(QStringLiteral("Edit%1").arg(slot))->text(), rows[slot - 1]);
        }
        QVERIFY(label(dayScheduleWindowNames::slotLabel(4))->isHidden());

        // The explorer view holds the step buttons; closing it gives them back.
        auto* forward =
            chart->findChild<QToolButton*>(QString::fromLatin1(dayScheduleWindowNames::dayForwardButton));
        QVERIFY(forward->isEnabled());
        h.clickRow(2);
        QVERIFY(w.explorer().shown());
        QVERIFY(!forward->isEnabled());
        QTest::mouseClick(h.find<QToolButton>(QStringLiteral("BitBtnClosePanelExplorer")), Qt::LeftButton);
        QVERIFY(forward->isEnabled());

        // The settings panel closes the chart.
        w.showSettings();
        QVERIFY(!chart->isVisible());
    }
};

QTEST_MAIN(TestScheduleLink)
#include "test_schedule_link.moc"
