/*
 * Measures how old a group's orbital elements are from the epochs of their sets. When satellites
 * are chosen, the age is that of the oldest readable chosen set. Otherwise it is that of the
 * newest readable set in the catalogue. Sets that cannot be extracted are passed over.
 */
#include "element_age.h"

#include "engine/element_file.h"
#include "engine/numeric.h"
#include "satellite_panel.h"

#include <variant>

namespace orv::data {

long double elementAgeDays(const ElementSet& elements, DateTime nowUtc) {
    // The two values are day counts, so the difference keeps fractions of a day.
    return nowUtc.days - epochDate(elements, nowUtc).days;
}

int wholeDaysOld(long double ageDays) {
    // Ages of zero or less, including epochs still to come, show as 0.
    return ageDays <= 0 ? 0 : static_cast<int>(Int(ageDays));
}

namespace {

std::optional<ElementAge> chosenSetsAge(const SatelliteGroup& group, DateTime nowUtc) {
    std::optional<ElementAge> oldest;
    // Slots run from 1 to slotCount, and index 0 is not read. The first empty name ends the scan,
    // so a slot after a gap is never counted.
    for (int slot = 1; slot <= slotCount; ++slot) {
        const std::string& name = group.selectedName[static_cast<std::size_t>(slot)];
        if (name.empty()) break;
        const auto extracted = extractElementSet(group.catalogue, name);
        const auto* elements = std::get_if<ElementSet>(&extracted);
        // A chosen name missing from the catalogue, or whose set fails to extract, is skipped
        // without ending the scan.
        if (!elements) continue;
        const long double days = elementAgeDays(*elements, nowUtc);
        // The strict comparison keeps the earliest slot on a tie.
        if (!oldest || days > oldest->days) oldest = ElementAge{days, name};
    }
    return oldest;
}

std::optional<ElementAge> newestSetAge(const SatelliteGroup& group, DateTime nowUtc) {
    std::optional<ElementAge> newest;
    for (const CatalogueRecord& record : group.catalogue.records) {
        if (const auto* elements = std::get_if<ElementSet>(&record.elements)) {
            const long double days = elementAgeDays(*elements, nowUtc);
            // Here too the strict comparison keeps the first record on a tie.
            if (!newest || days < newest->days) newest = ElementAge{days, elements->name};
        }
    }
    return newest;
}

} // namespace

std::optional<ElementAge> groupElementAge(const SatelliteGroup& group, DateTime nowUtc) {
    // The fallback applies only when no chosen set could be read, not merely when none is chosen.
    if (auto chosen = chosenSetsAge(group, nowUtc)) return chosen;
    return newestSetAge(group, nowUtc);
}

} // namespace orv::data
