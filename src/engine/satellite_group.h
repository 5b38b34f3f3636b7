#pragma once
// The ten satellite groups: each bound to one element file, with its catalogue and
// its selection of at most 15 satellites. The selection rule of the catalogue list
// and the reconciliation of a selection with a freshly read file live here, so the
// main window only binds list boxes and captions to them.

#include "element_file.h"
#include "slot_count.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orv {

inline constexpr int satelliteGroupCount = 10;

// The text that follows the slot count in the refusal of a 16th selection.
inline constexpr const char* tooManySatellitesText = " satellites maximum please ...";

// Per-slot texts indexed by slot number 1..15; index 0 is never used.
using SlotTexts = std::array<std::string, slotCount + 1>;

// A selected satellite: its name (when known) and its catalogue number.
struct SelectedSatellite {
    std::string name;
    std::string catalogNumber;
    friend bool operator==(const SelectedSatellite&, const SelectedSatellite&) = default;
};

struct SatelliteGroup {
    SatelliteGroup() = default;
    // A group with its design defaults: "G1 - Amateur" for group 1, "G" + index otherwise.
    explicit SatelliteGroup(int groupIndex);

    int index = 1; // 1..10
    std::string caption;
    std::string elementFilePath; // full path, or empty
    Catalogue catalogue;
    SlotTexts selectedName;    // packed from slot 1; an empty name ends the used slots
    SlotTexts selectedCatalog; // catalogue number of each slot, as stored (catalogNumberText)
    // Selected satellites the element file lacked when it was last read (a partial
    // download, a damaged set): they stay stored, in order, until the user changes the
    // selection, and come back into the slots when the file holds them again.
    std::vector<SelectedSatellite> missing;

    // The reset button: caption "G" + index, no element file, so an empty list. The
    // selection is kept.
    void reset();
    // Number of used slots (names packed from slot 1).
    int selectedCount() const;
    // The group's menu item is enabled and ticked only with a selection.
    bool hasSelection() const { return !selectedName[1].empty(); }
    // Empties slots 1..15.
    void clearSelection();
};

// Outcome of a click (or the space key) in a catalogue list.
struct SelectionOutcome {
    bool refused = false;
    std::string message;                 // 15 + " satellites maximum please ..." when refused
    std::optional<std::size_t> deselect; // entry the list must deselect again
};

// The list's selection after a click: up to 15 selected entries are copied in
// catalogue order into the slots (the rest emptied) and the satellites missing from the
// file are given up, the user having changed the selection; more are refused, the slots
// kept and the entry under the cursor deselected. Indices outside the catalogue are ignored.
SelectionOutcome selectFromCatalogue(SatelliteGroup& group, std::vector<std::size_t> selectedIndices,
                                     std::optional<std::size_t> entryUnderCursor);

// Keeps each slot whose satellite is still in the catalogue (after a read), matching by
// catalogue number when the configuration's format version is 3 or later (the slot then
// takes the catalogue's current name), by name before. Emptied slots are closed up with
// name and number moving together. Matching by number, the satellites the catalogue lacks
// (and earlier missing ones it lacks still) become the group's missing ones, and earlier
// missing ones it holds again take the slots after the others. Nothing changes while the
// catalogue is empty.
void reconcileSelection(SatelliteGroup& group, int configurationFormatVersion);

// The selection as the configuration stores it: the slots' catalogue numbers, then the
// missing satellites' numbers, then empty entries up to 15.
std::array<std::string, slotCount> storedSelection(const SatelliteGroup& group);

// For each catalogue entry, whether the list shows it selected (its name is selected).
std::vector<bool> shownSelected(const SatelliteGroup& group);

// Reads the group's element file into its catalogue and reconciles its selection. An
// empty path empties the catalogue. On an error the catalogue and selection are left
// as they were.
std::optional<ElementFileError> readGroupElementFile(SatelliteGroup& group, const ReadOptions& options,
                                                     ElementFileObserver* observer,
                                                     int configurationFormatVersion);

// The ten groups and the active one.
class SatelliteGroups {
public:
    SatelliteGroups();

    // Group 1..10; an index outside that range gives group 1.
    SatelliteGroup& group(int index);
    const SatelliteGroup& group(int index) const;

    int activeIndex() const { return active_; }
    // Indices outside 1..10 are ignored.
    void setActiveIndex(int index);
    SatelliteGroup& active() { return group(active_); }
    const SatelliteGroup& active() const { return group(active_); }

private:
    std::array<SatelliteGroup, satelliteGroupCount> groups_;
    int active_ = 1;
};

} // namespace orv
