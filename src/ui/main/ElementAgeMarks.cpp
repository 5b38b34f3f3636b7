#include "ui/main/ElementAgeMarks.h"

#include "data/configuration.h"
#include "data/element_age.h"
#include "engine/clock.h"
#include "ui/common/TextBridge.h"
#include "ui/main/PassTableView.h"

#include <QCoreApplication>

namespace orv::ui {

ElementAgeMarks::ElementAgeMarks(const Clock& clock, const data::Configuration& configuration,
                                 std::function<long double()> utcOffsetHours, PassTableView& passTable)
    : clock_(clock), configuration_(configuration), utcOffsetHours_(std::move(utcOffsetHours)),
      passTable_(passTable) {}

DateTime ElementAgeMarks::nowUtc() const {
    return clock_.now().plusDays(-utcOffsetHours_() / 24);
}

std::optional<int> ElementAgeMarks::staleDays(const ElementSet& elements) const {
    if (elements.name.empty() || elements.name == "MOON") return std::nullopt;
    const long double days = data::elementAgeDays(elements, nowUtc());
    if (!data::elementsTooOld(days, configuration_.delayTle)) return std::nullopt;
    return data::wholeDaysOld(days);
}

QString ElementAgeMarks::staleHint(const ElementSet& elements, int days) const {
    return QCoreApplication::translate(
               "orv::ui::ElementAgeMarks",
               "The elements of %1 are %2 days old (more than %3): its times and positions may be "
               "wrong by minutes or more. Update the elements (File menu).")
        .arg(latin1Text(elements.name))
        .arg(days)
        .arg(configuration_.delayTle);
}

QString ElementAgeMarks::ageText(const ElementSet& elements) const {
    return QCoreApplication::translate("orv::ui::ElementAgeMarks", "(%1 days old)")
        .arg(data::wholeDaysOld(data::elementAgeDays(elements, nowUtc())));
}

void ElementAgeMarks::markRow(int slot, const ElementSet* elements) const {
    const std::optional<int> days = elements ? staleDays(*elements) : std::nullopt;
    passTable_.setStaleMark(slot, days ? staleHint(*elements, *days) : QString());
}

} // namespace orv::ui
