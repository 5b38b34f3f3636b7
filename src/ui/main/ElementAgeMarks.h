#pragma once
// The age of the elements where the user looks: a mark and a hint on each pass-table row
// whose set is older than the age alarm's limit, the same in the explorer's title, and the
// age beside the epoch in the satellite summary.

#include "engine/calendar.h"
#include "engine/element_set.h"

#include <QString>

#include <functional>
#include <optional>

namespace orv {
class Clock;
}

namespace orv::data {
struct Configuration;
}

namespace orv::ui {

class PassTableView;

class ElementAgeMarks {
public:
    // The age limit is read from the configuration at each call, the offset of local time
    // from UTC from utcOffsetHours.
    ElementAgeMarks(const Clock& clock, const data::Configuration& configuration,
                    std::function<long double()> utcOffsetHours, PassTableView& passTable);

    // Whole days of a set older than the age alarm's limit; nothing for younger ones.
    std::optional<int> staleDays(const ElementSet& elements) const;
    QString staleHint(const ElementSet& elements, int days) const;
    QString ageText(const ElementSet& elements) const;
    // The row's mark and hint for elements (null: an empty row, no mark).
    void markRow(int slot, const ElementSet* elements) const;

private:
    DateTime nowUtc() const;

    const Clock& clock_;
    const data::Configuration& configuration_;
    std::function<long double()> utcOffsetHours_;
    PassTableView& passTable_;
};

} // namespace orv::ui
