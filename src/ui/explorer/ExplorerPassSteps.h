#pragma once
// The steps through the later passes of the explorer's satellite: ">" searches the pass
// after the one shown, "<" goes back one step, "<<" back to the first pass.

#include "engine/pass.h"
#include "ui/explorer/ExplorerView.h"

#include <array>
#include <functional>
#include <optional>

namespace orv::ui {

class ExplorerPassSteps {
public:
    // showStep shows the pass a step found, in the view and the windows that follow it.
    ExplorerPassSteps(const ExplorerView& view, const ExplorerView::Host& host,
                      std::function<void()> showStep);

    // How many passes beyond the first the view shows.
    int depth() const { return depth_; }
    void reset() { depth_ = 0; }

    void next();
    void previous();
    void first();
    // The slot's own pass found again (from a new calculation date) and shown as the first.
    void restart();
    // A new search for the explorer's slot, from chosenStartUtc or as the slot's own start.
    void search(std::optional<DateTime> chosenStartUtc);

private:
    const ExplorerView& view_;
    const ExplorerView::Host& host_;
    std::function<void()> showStep_;
    int depth_ = 0;
    std::array<DateTime, 101> history_{}; // 1..100: AOS (UTC) of the passes left by ">"
};

} // namespace orv::ui
