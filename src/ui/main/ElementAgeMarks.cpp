// The age of the elements where the user looks: a mark and a hint on each pass-table row
// whose set is older than the age alarm's limit, the same in the explorer's title, and the
// age beside the epoch in the satellite summary.

#include "data/element_age.h"
#include "ui/common/TextBridge.h"
#include "ui/main/MainWindow.h"

namespace orv::ui {

DateTime MainWindow::nowUtc() const {
    return context_.clock->now().plusDays(-settings_->utcOffsetHours() / 24);
}

std::optional<int> MainWindow::staleElementDays(const ElementSet& elements) const {
    if (elements.name.empty() || elements.name == "MOON") return std::nullopt;
    const long double days = data::elementAgeDays(elements, nowUtc());
    if (!data::elementsTooOld(days, config_.delayTle)) return std::nullopt;
    return data::wholeDaysOld(days);
}

QString MainWindow::staleElementsHint(const ElementSet& elements, int days) const {
    return tr("The elements of %1 are %2 days old (more than %3): its times and positions may be "
              "wrong by minutes or more. Update the elements (File menu).")
        .arg(latin1Text(elements.name))
        .arg(days)
        .arg(config_.delayTle);
}

QString MainWindow::elementAgeText(const ElementSet& elements) const {
    return tr("(%1 days old)").arg(data::wholeDaysOld(data::elementAgeDays(elements, nowUtc())));
}

void MainWindow::markElementAge(int slot, const ElementSet* elements) {
    const std::optional<int> days = elements ? staleElementDays(*elements) : std::nullopt;
    passTable_->setStaleMark(slot, days ? staleElementsHint(*elements, *days) : QString());
}

} // namespace orv::ui
