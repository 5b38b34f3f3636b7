#pragma once
// The 24-hour chart: the day's passes of the pass table's satellites as coloured bars
// on an hour grid, stepped a day forward or back, with the pass times as hints and a
// printed timetable.

#include "data/configuration.h"
#include "engine/day_schedule.h"
#include "ui/dialogs/SecondaryWindow.h"

#include <QPoint>
#include <QStringList>

#include <array>

class QLabel;
class QToolButton;

namespace orv::ui {

class ScheduleHost;
class SchedulePrintDialog;

// The chart's canvas: the white hour grid with the rows and bars of the schedule.
class ScheduleChart : public QWidget {
    Q_OBJECT
public:
    ScheduleChart(const DaySchedule& schedule, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const DaySchedule& schedule_;
};

class DayScheduleWindow : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 5;

    // displayScale is the main window's layout scale (1 at the design size).
    DayScheduleWindow(ScheduleHost& host, double displayScale, QWidget* parent = nullptr);

    // The window's place (DISPLAY_24H) and the print font (PRINTFONT24).
    void loadSettings(const data::Configuration& config);
    void storeSettings(data::Configuration& config) const;

    // Builds the chart from now (step 0, the main window's "24"; nothing when the chart
    // shows already) or a day after or before the shown one, and shows the window.
    void buildSchedule(int step);
    void SpeedButton24hClick() { buildSchedule(0); }
    // The labels and the height for the used slots.
    void showSchedule();
    // The printed timetable of the chart shown.
    QStringList scheduleText() const;
    // While the explorer shows, the step buttons are off; their state comes back after.
    void holdStepButtons(bool held);

    const DaySchedule& schedule() const { return schedule_; }
    SchedulePrintDialog* printWindow() const { return printWindow_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void retranslateUi() override;
    void placeControls(int shrink);
    void showLabels();
    void applyStepButtons();
    QString dateLabelText() const;
    void showPrintDialog();

    ScheduleHost& host_;
    double scale_;
    DaySchedule schedule_;
    bool built_ = false;
    bool held_ = false;
    bool forwardWanted_ = true;
    bool backWanted_ = false;
    QPoint position_; // the window's place at the reference scale
    data::PrintFont printFont_;
    SchedulePrintDialog* printWindow_;

    ScheduleChart* chart_;
    std::array<QLabel*, slotCount + 1> slotLabels_{};
    std::array<QLabel*, 24> hourLabels_{};
    QLabel* dateLabel_;
    QToolButton* dayBackButton_;
    QToolButton* dayForwardButton_;
    QToolButton* printButton_;
};

} // namespace orv::ui
