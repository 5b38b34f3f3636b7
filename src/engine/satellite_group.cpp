/*
 * Keeps each group's selection slots in step with its catalogue: a list click refills them, a
 * fresh read of the element file reconciles them, and storage flattens them into catalogue
 * numbers. Slots run from 1 to slotCount, filled without gaps, with name and number paired by
 * slot; satellites a read no longer finds wait in missing and are tried again at the next
 * reconciliation. SatelliteGroups holds the groups and clamps the indices it is given.
 */
#include "satellite_group.h"

#include <algorithm>
#include <utility>

namespace orv {

SatelliteGroup::SatelliteGroup(int groupIndex)
    : index(groupIndex), caption(groupIndex == 1 ? "G1 - Amateur" : "G" + std::to_string(groupIndex)) {}

void SatelliteGroup::reset() {
    caption = "G" + std::to_string(index);
    elementFilePath.clear();
    catalogue = Catalogue{};
}

int SatelliteGroup::selectedCount() const {
    int count = 0;
    // Counting stops at the first empty name, so the count is right only while slots stay filled
    // without gaps.
    while (count < slotCount && !selectedName[count + 1].empty())
        ++count;
    return count;
}

void SatelliteGroup::clearSelection() {
    selectedName.fill({});
    selectedCatalog.fill({});
}

SelectionOutcome selectFromCatalogue(SatelliteGroup& group, std::vector<std::size_t> selectedIndices,
                                     std::optional<std::size_t> entryUnderCursor) {
    const std::size_t size = group.catalogue.entries.size();
    // Indices past the catalogue are dropped, then sorted and deduplicated: {5, 2, 5, 99} over 10
    // entries becomes {2, 5}, filling slots 1 and 2 in catalogue order.
    std::erase_if(selectedIndices, [size](std::size_t i) { return i >= size; });
    std::sort(selectedIndices.begin(), selectedIndices.end());
    selectedIndices.erase(std::unique(selectedIndices.begin(), selectedIndices.end()), selectedIndices.end());

    SelectionOutcome outcome;
    // A refusal leaves slots and missing untouched; only the entry under the cursor is handed back
    // for deselection.
    if (selectedIndices.size() > static_cast<std::size_t>(slotCount)) {
        outcome.refused = true;
        outcome.message = std::to_string(slotCount) + tooManySatellitesText;
        outcome.deselect = entryUnderCursor;
        return outcome;
    }
    group.clearSelection();
    // A user's new selection gives up the satellites waiting in missing.
    group.missing.clear();
    int slot = 1;
    for (std::size_t i : selectedIndices) {
        const CatalogueEntry& entry = group.catalogue.entries[i];
        group.selectedName[slot] = entry.name;
        group.selectedCatalog[slot] = catalogNumberText(entry.catalogNumber);
        ++slot;
    }
    return outcome;
}

void reconcileSelection(SatelliteGroup& group, int configurationFormatVersion) {
    const std::vector<CatalogueEntry>& entries = group.catalogue.entries;
    if (entries.empty()) return;
    const bool byNumber = configurationFormatVersion >= 3;

    std::vector<SelectedSatellite> wanted;
    for (int slot = 1; slot <= slotCount; ++slot)
        wanted.push_back({group.selectedName[slot], group.selectedCatalog[slot]});
    // Earlier missing satellites are tried after the slots, so any the file holds again come after
    // the others.
    if (byNumber) wanted.insert(wanted.end(), group.missing.begin(), group.missing.end());

    // Stored numbers are compared as numbers: " 7530", "07530" and an Alpha-5 "A0000" of
    // older files find their satellite as well as the plain digits written now.
    const auto sameSatellite = [byNumber](const SelectedSatellite& satellite, const CatalogueEntry& entry) {
        // Before format 3 only names are compared; a stored number is not used for matching.
        if (!byNumber) return entry.name == satellite.name;
        const auto number = parseCatalogNumber(satellite.catalogNumber);
        return number && *number == entry.catalogNumber;
    };
    std::vector<SelectedSatellite> kept, missing;
    for (const SelectedSatellite& satellite : wanted) {
        const std::string& key = byNumber ? satellite.catalogNumber : satellite.name;
        // Empty slots and entries without a key are skipped.
        if (key.empty()) continue;
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const CatalogueEntry& entry) {
            return sameSatellite(satellite, entry);
        });
        // The number comes along even when matching by name, so that a selection read
        // from an older configuration is saved by number before any click.
        if (found != entries.end())
            kept.push_back({found->name, catalogNumberText(found->catalogNumber)});
        else if (byNumber && std::find_if(missing.begin(), missing.end(), [&](const SelectedSatellite& m) {
                                 return m.catalogNumber == key;
                             }) == missing.end())
            missing.push_back(satellite);
    }
    group.clearSelection();
    // Kept satellites beyond slotCount, possible when missing ones return, are dropped.
    for (std::size_t i = 0; i < kept.size() && i < static_cast<std::size_t>(slotCount); ++i) {
        group.selectedName[i + 1] = std::move(kept[i].name);
        group.selectedCatalog[i + 1] = std::move(kept[i].catalogNumber);
    }
    group.missing = std::move(missing);
}

std::array<std::string, slotCount> storedSelection(const SatelliteGroup& group) {
    std::array<std::string, slotCount> stored;
    std::size_t next = 0;
    // Used slots' numbers first, then missing ones, cut off at slotCount entries; the rest stay
    // empty.
    for (int slot = 1; slot <= slotCount; ++slot)
        if (!group.selectedCatalog[slot].empty()) stored[next++] = group.selectedCatalog[slot];
    for (const SelectedSatellite& satellite : group.missing)
        if (next < stored.size()) stored[next++] = satellite.catalogNumber;
    return stored;
}

std::vector<bool> shownSelected(const SatelliteGroup& group) {
    std::vector<bool> shown;
    shown.reserve(group.catalogue.entries.size());
    const int count = group.selectedCount();
    for (const CatalogueEntry& entry : group.catalogue.entries) {
        bool selected = false;
        for (int slot = 1; slot <= count && !selected; ++slot)
            selected = group.selectedName[slot] == entry.name;
        shown.push_back(selected);
    }
    return shown;
}

std::optional<ElementFileError> readGroupElementFile(SatelliteGroup& group, const ReadOptions& options,
                                                     ElementFileObserver* observer,
                                                     int configurationFormatVersion) {
    if (group.elementFilePath.empty()) {
        group.catalogue = Catalogue{};
        return std::nullopt;
    }
    auto read = readElementFile(group.elementFilePath, options, observer);
    // On an error the function returns before the catalogue or selection is touched.
    if (const auto* error = std::get_if<ElementFileError>(&read)) return *error;
    group.catalogue = std::move(std::get<Catalogue>(read));
    // Reconciliation needs the new catalogue in place, so it follows the move.
    reconcileSelection(group, configurationFormatVersion);
    return std::nullopt;
}

SatelliteGroups::SatelliteGroups() {
    for (int i = 0; i < satelliteGroupCount; ++i)
        groups_[static_cast<std::size_t>(i)] = SatelliteGroup(i + 1);
}

SatelliteGroup& SatelliteGroups::group(int index) {
    // An index outside 1..satelliteGroupCount falls back to group 1 instead of reading outside the
    // array.
    if (index < 1 || index > satelliteGroupCount) index = 1;
    return groups_[static_cast<std::size_t>(index - 1)];
}

const SatelliteGroup& SatelliteGroups::group(int index) const {
    if (index < 1 || index > satelliteGroupCount) index = 1;
    return groups_[static_cast<std::size_t>(index - 1)];
}

void SatelliteGroups::setActiveIndex(int index) {
    // Out-of-range indices leave the active group unchanged.
    if (index >= 1 && index <= satelliteGroupCount) active_ = index;
}

} // namespace orv
