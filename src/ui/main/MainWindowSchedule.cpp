// The main window's side of the 24-hour chart: the pass table's "24" button, what the
// chart reads from the pass table (satellites, predictions, cycle, time display), and
// its settings.

#include "engine/day_schedule.h"
#include "ui/main/MainWindow.h"
#include "ui/schedule/DayScheduleWindow.h"
#include "ui/schedule/ScheduleHost.h"

namespace orv::ui {

namespace {

// The chart's view of the main window, through the main window's own calls.
class MainWindowScheduleHost : public ScheduleHost {
public:
    std::function<ScheduleSlotSource(int)> source;
    std::function<std::optional<PassWindow>(int, DateTime)> prediction;
    std::function<bool()> running;
    std::function<bool()> utc;
    std::function<long double()> offset;
    std::function<DateTime()> now;

    ScheduleSlotSource slotSource(int slot) const override { return source(slot); }
    std::optional<PassWindow> nextPass(int slot, DateTime startUtc) override {
        return prediction(slot, startUtc);
    }
    bool cycleRunning() const override { return running(); }
    bool utcShown() const override { return utc(); }
    long double utcOffsetHours() const override { return offset(); }
    DateTime nowLocal() const override { return now(); }
};

} // namespace

void MainWindow::createScheduleWindow() {
    auto host = std::make_unique<MainWindowScheduleHost>();
    // The pass table's satellites, and whether their search found a pass still to come or in view.
    host->source = [this](int slot) {
        const auto k = static_cast<std::size_t>(slot);
        const std::string& name = groups().active().selectedName[k];
        return ScheduleSlotSource{name, !name.empty() && !passes_[k].row.withoutCountdown()};
    };
    // The chart's own searches leave the pass table's passes as they are.
    host->prediction = [this](int slot, DateTime startUtc) {
        return nextPassWindow(search_.elements[static_cast<std::size_t>(slot)], search_.station, startUtc,
                              search_.model);
    };
    host->running = [this] { return cycle_->running(); };
    host->utc = [this] { return utcShown(); };
    host->offset = [this] { return search_.station.utcOffsetHours; };
    host->now = [this] { return context_.clock->now(); };
    scheduleHost_ = std::move(host);
    scheduleWindow_ = new DayScheduleWindow(*scheduleHost_, scale_, this);
    scheduleWindow_->loadSettings(config_);
}

void MainWindow::SpeedButton24hClick() {
    scheduleWindow_->SpeedButton24hClick();
}

// Another group's table is built: a shown chart closes now and is built again after.
void MainWindow::closeScheduleForRebuild() {
    if (!scheduleWindow_) return;
    reopenSchedule_ = reopenSchedule_ || scheduleWindow_->isVisible();
    scheduleWindow_->hide();
}

void MainWindow::reopenScheduleAfterRebuild() {
    if (!scheduleWindow_ || !reopenSchedule_) return;
    reopenSchedule_ = false;
    scheduleWindow_->SpeedButton24hClick();
}

} // namespace orv::ui
