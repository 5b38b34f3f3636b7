/*
 * Steps the explorer's satellite through its later passes. Every step sets up the host's pass
 * search, stores the pass it finds through keepPass and then calls showStep to display it. depth_
 * counts the forward steps taken. history_[d] holds the AOS shown before step d, so that previous
 * can search from it again. Steps act only while the cycle runs and a slot is open.
 */
#include "ui/explorer/ExplorerPassSteps.h"

#include "ui/dialogs/UserMessages.h"

namespace orv::ui {

ExplorerPassSteps::ExplorerPassSteps(const ExplorerView& view, const ExplorerView::Host& host,
                                     std::function<void()> showStep)
    : view_(view), host_(host), showStep_(std::move(showStep)) {}

void ExplorerPassSteps::search(std::optional<DateTime> chosenStartUtc) {
    const int slot = view_.slot();
    host_.search->warningMinutes = host_.warningMinutes();
    host_.search->chosenStartMode = chosenStartUtc.has_value();
    if (chosenStartUtc) host_.search->chosenStartUtc = *chosenStartUtc;
    PassInfo pass = host_.search->findNextPass(slot);
    host_.search->chosenStartMode = false;
    host_.keepPass(slot, std::move(pass));
}

void ExplorerPassSteps::next() {
    if (!host_.cycleRunning() || view_.slot() == 0) return;
    const PassInfo& shown = *view_.shownPass();
    // Without a pass there is nothing to step beyond.
    if (depth_ >= static_cast<int>(history_.size()) - 1 || !shown.hasPass()) {
        beep();
        return;
    }
    host_.stopTracking();
    ++depth_;
    history_[static_cast<std::size_t>(depth_)] = shown.aosUtc;
    // The next search starts lineCount + 1 minutes after the shown AOS. For example, a 12-line
    // listing gives a start 13 minutes after AOS, which is beyond the shown pass.
    const auto lineCount = static_cast<long double>(view_.listing().rows.size());
    search(shown.aosUtc.plusDays((lineCount + 1) / 1440));
    showStep_();
}

void ExplorerPassSteps::previous() {
    if (!host_.cycleRunning() || view_.slot() == 0) return;
    if (depth_ <= 0) {
        beep();
        return;
    }
    host_.stopTracking();
    const DateTime start = history_[static_cast<std::size_t>(depth_)];
    --depth_;
    search(start);
    showStep_();
}

void ExplorerPassSteps::first() {
    if (!host_.cycleRunning() || view_.slot() == 0) return;
    host_.stopTracking();
    search(std::nullopt);
    showStep_();
    depth_ = 0;
}

void ExplorerPassSteps::restart() {
    search(std::nullopt);
    depth_ = 0;
    showStep_();
}

} // namespace orv::ui
