/*
 * Tests satellite groups and their selections. SatelliteGroups holds numbered groups, one of them
 * active. Each SatelliteGroup holds an element-file path, the catalogue read from that file, and
 * 1-based slot arrays of selected names and catalogue numbers. selectFromCatalogue writes the
 * user's catalogue picks into the slots. reconcileSelection matches stored slots against a freshly
 * read catalogue, by number for version 3 and by name for the lower versions tested, and keeps
 * what the file lacks in missing. storedSelection lists what a save writes, and
 * readGroupElementFile reads a group's file and then reconciles.
 */
#include "engine/satellite_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace orv;

namespace {

// The fixture folder comes from a macro defined at build time.
const std::string fixtures = std::string(ORVANTIS_FIXTURES) + "/elements/";

// A catalogue of n entries "SAT 01".."SAT nn" with numbers 10001.., sorted as read.
Catalogue catalogueOf(int n) {
    Catalogue catalogue;
    for (int i = 1; i <= n; ++i) {
        // Pads i to two digits so the names run SAT 01 to SAT 20 in the order they are read.
        const std::string two = (i < 10 ? "0" : "") + std::to_string(i);
        // Entry index k (counted from 0) is therefore SAT k+1 with number 10001 + k, which the
        // index lists in the tests below rely on.
        catalogue.entries.push_back({"SAT " + two, static_cast<CatalogNumber>(10000 + i), true});
    }
    return catalogue;
}

std::vector<std::string> names(const SatelliteGroup& group) {
    std::vector<std::string> used;
    // Slots run from 1 to slotCount; empty ones are skipped, so the list shows only the used slots
    // in slot order.
    for (int slot = 1; slot <= slotCount; ++slot)
        if (!group.selectedName[slot].empty()) used.push_back(group.selectedName[slot]);
    return used;
}

std::vector<std::string> numbers(const SatelliteGroup& group) {
    std::vector<std::string> used;
    for (int slot = 1; slot <= slotCount; ++slot)
        if (!group.selectedCatalog[slot].empty()) used.push_back(group.selectedCatalog[slot]);
    return used;
}

TEST(SatelliteGroups, CaptionsAndReset) {
    SatelliteGroups groups;
    // Only group 1 starts with a caption suffix; the others are G followed by their index.
    EXPECT_EQ(groups.group(1).caption, "G1 - Amateur");
    EXPECT_EQ(groups.group(2).caption, "G2");
    EXPECT_EQ(groups.group(10).caption, "G10");
    EXPECT_EQ(groups.group(10).index, 10);

    SatelliteGroup& g1 = groups.group(1);
    g1.elementFilePath = "/somewhere/amateur.txt";
    g1.catalogue = catalogueOf(3);
    g1.selectedName[1] = "SAT 01";
    // reset clears the caption suffix, the path and the catalogue but leaves the selected slots as
    // they were.
    g1.reset();
    EXPECT_EQ(g1.caption, "G1");
    EXPECT_TRUE(g1.elementFilePath.empty());
    EXPECT_TRUE(g1.catalogue.entries.empty());
    EXPECT_EQ(g1.selectedName[1], "SAT 01");

    EXPECT_EQ(groups.activeIndex(), 1);
    // Indices 11 and 0 are out of range and ignored, so 7 stays active.
    groups.setActiveIndex(7);
    groups.setActiveIndex(11);
    groups.setActiveIndex(0);
    EXPECT_EQ(groups.activeIndex(), 7);
    EXPECT_EQ(&groups.active(), &groups.group(7));
}

TEST(Selection, FifteenAreCopiedInCatalogueOrder) {
    SatelliteGroup group(3);
    group.catalogue = catalogueOf(20);
    group.selectedName[15] = "STALE";
    // Picks are taken in catalogue order, not click order. The repeated 0 and the out-of-range 99
    // are dropped, leaving 15 distinct indices: 0 to 13 and 19. So slot 14 gets SAT 14, slot 15
    // gets SAT 20, and the stale text is overwritten.
    std::vector<std::size_t> picked = {19, 0, 4, 3, 2, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 99};
    const SelectionOutcome outcome = selectFromCatalogue(group, picked, 19);
    EXPECT_FALSE(outcome.refused);
    EXPECT_FALSE(outcome.deselect.has_value());
    EXPECT_EQ(group.selectedCount(), 15);
    EXPECT_EQ(group.selectedName[1], "SAT 01");
    EXPECT_EQ(group.selectedCatalog[1], "10001");
    EXPECT_EQ(group.selectedName[14], "SAT 14");
    EXPECT_EQ(group.selectedName[15], "SAT 20");
    EXPECT_EQ(group.selectedCatalog[15], "10020");

    // Fewer selections empty the remaining slots.
    selectFromCatalogue(group, {2}, 2);
    EXPECT_EQ(names(group), std::vector<std::string>{"SAT 03"});
    EXPECT_EQ(numbers(group), std::vector<std::string>{"10003"});
    EXPECT_TRUE(group.hasSelection());
    // An empty pick list with no latest index clears every slot.
    selectFromCatalogue(group, {}, std::nullopt);
    EXPECT_FALSE(group.hasSelection());
}

TEST(Selection, SixteenthIsRefusedAndDeselected) {
    SatelliteGroup group(1);
    group.catalogue = catalogueOf(20);
    std::vector<std::size_t> fifteen;
    for (std::size_t i = 0; i < 15; ++i)
        fifteen.push_back(i);
    selectFromCatalogue(group, fifteen, 14);
    const SlotTexts before = group.selectedName;

    std::vector<std::size_t> sixteen = fifteen;
    sixteen.push_back(17);
    // A sixteenth pick is refused as a whole. The slots keep the earlier fifteen, and the index
    // passed last, 17, is handed back for deselection.
    const SelectionOutcome outcome = selectFromCatalogue(group, sixteen, 17);
    EXPECT_TRUE(outcome.refused);
    EXPECT_EQ(outcome.message, "15 satellites maximum please ...");
    EXPECT_EQ(outcome.deselect, std::optional<std::size_t>(17));
    EXPECT_EQ(group.selectedName, before);
}

TEST(Reconciliation, RenamedSatelliteStaysSelectedOnlyWhenMatchedByNumber) {
    // Selected under old names; the file now lists 10002 as "RENAMED" and lost 10003.
    Catalogue renamed = catalogueOf(5);
    // Dropping index 2 loses 10003, and renaming index 1 keeps 10002 under a new name.
    renamed.entries.erase(renamed.entries.begin() + 2);
    renamed.entries[1].name = "RENAMED";
    auto selected = [&] {
        SatelliteGroup group(1);
        group.catalogue = catalogueOf(5);
        selectFromCatalogue(group, {0, 1, 2, 3}, 3);
        group.catalogue = renamed;
        return group;
    };

    SatelliteGroup current = selected();
    // Version 3 matches by number, so 10002 stays as RENAMED and 10003 drops out. shownSelected
    // marks catalogue entries, and of the four entries left the first three are selected.
    reconcileSelection(current, 3);
    EXPECT_EQ(names(current), (std::vector<std::string>{"SAT 01", "RENAMED", "SAT 04"}));
    EXPECT_EQ(numbers(current), (std::vector<std::string>{"10001", "10002", "10004"}));
    EXPECT_EQ(shownSelected(current), (std::vector<bool>{true, true, true, false}));

    SatelliteGroup legacy = selected();
    // Version 2 matches by name, so RENAMED no longer matches and leaves the slots together with
    // the lost 10003.
    reconcileSelection(legacy, 2);
    // Names and numbers close up together, so the next read by number keeps them.
    EXPECT_EQ(names(legacy), (std::vector<std::string>{"SAT 01", "SAT 04"}));
    EXPECT_EQ(numbers(legacy), (std::vector<std::string>{"10001", "10004"}));
    EXPECT_TRUE(legacy.selectedName[3].empty());
    EXPECT_TRUE(legacy.selectedCatalog[3].empty());
    // Reading by number after the slots closed up finds the same two, because their numbers moved
    // with their names.
    reconcileSelection(legacy, 3);
    EXPECT_EQ(names(legacy), (std::vector<std::string>{"SAT 01", "SAT 04"}));
}

TEST(Reconciliation, SelectionReadFromTheConfiguration) {
    // Current layout: numbers only, a repeated number stored as an empty slot.
    SatelliteGroup byNumber(2);
    byNumber.catalogue = catalogueOf(5);
    byNumber.selectedCatalog[1] = "10005";
    byNumber.selectedCatalog[3] = "10002";
    byNumber.selectedCatalog[4] = "99999";
    // Slot 2 is empty and 99999 is not in the catalogue; the two matches are packed into the first
    // slots as SAT 05 and SAT 02.
    reconcileSelection(byNumber, 3);
    EXPECT_EQ(names(byNumber), (std::vector<std::string>{"SAT 05", "SAT 02"}));
    EXPECT_EQ(numbers(byNumber), (std::vector<std::string>{"10005", "10002"}));

    // Legacy layout: names only; the numbers are filled in so a save keeps the selection.
    SatelliteGroup byName(2);
    byName.catalogue = catalogueOf(5);
    byName.selectedName[1] = "SAT 04";
    // Version 0 looks up the stored name and writes the matching number, 10004, into its slot.
    reconcileSelection(byName, 0);
    EXPECT_EQ(numbers(byName), std::vector<std::string>{"10004"});

    // An empty catalogue leaves the selection alone.
    SatelliteGroup empty(2);
    empty.selectedCatalog[1] = "10005";
    // With no catalogue to match against, the stored number is kept rather than dropped.
    reconcileSelection(empty, 3);
    EXPECT_EQ(numbers(empty), std::vector<std::string>{"10005"});
}

// Renames one satellite by name, as the renaming table does.
class RenameOne : public ElementFileObserver {
public:
    // Only ISS (ZARYA) is renamed, to ISS; every other name gets an empty answer.
    std::string renameFor(const std::string& nameAsRead, const std::string&) override {
        return nameAsRead == "ISS (ZARYA)" ? "ISS" : "";
    }
    void satelliteListed(const std::string&, const std::string&, const std::string&) override {}
    void walkFinished() override {}
};

TEST(GroupFile, SelectionSurvivesARenamingOnlyByNumber) {
    // Version 3 keeps 25544 by number under its new name ISS. Version 2 matches the stored name
    // ISS (ZARYA), which the file no longer yields once renamed, so only NOAA 16 stays.
    for (const auto& [version, expected] : {std::pair{3, std::vector<std::string>{"ISS", "NOAA 16"}},
                                            std::pair{2, std::vector<std::string>{"NOAA 16"}}}) {
        SatelliteGroup group(1);
        group.elementFilePath = fixtures + "named_sets.txt";
        group.selectedName[1] = "ISS (ZARYA)";
        group.selectedCatalog[1] = "25544";
        group.selectedName[2] = "NOAA 16";
        group.selectedCatalog[2] = "26536";
        RenameOne renames;
        // An empty optional means the file was read and the selection reconciled; an error value
        // comes back when reading fails.
        ASSERT_FALSE(readGroupElementFile(group, {}, &renames, version).has_value());
        EXPECT_EQ(names(group), expected) << "version " << version;
        const std::vector<bool> shown = shownSelected(group);
        // shownSelected must mark exactly as many catalogue entries as there are selected names.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), true), static_cast<long>(expected.size()));
    }
}

TEST(GroupFile, ReadingTheGroupsFile) {
    SatelliteGroup group(1);
    group.elementFilePath = fixtures + "named_sets.txt";
    group.selectedCatalog[1] = "07530";
    group.selectedCatalog[2] = "25344"; // only listed without checksum control
    // Of the two stored numbers, only 07530 is among the five entries read, so a single name is
    // selected.
    ASSERT_FALSE(readGroupElementFile(group, {}, nullptr, 3).has_value());
    EXPECT_EQ(group.catalogue.entries.size(), 5u);
    EXPECT_EQ(names(group), std::vector<std::string>{"OSCAR 7 (AO-7)"});

    // A missing file leaves catalogue and selection as they were.
    const auto folder = std::filesystem::temp_directory_path() / "orvantis-group-file-test";
    // The folder is removed first so that the path under it cannot be opened.
    std::filesystem::remove_all(folder);
    group.elementFilePath = (folder / "gone.txt").string();
    EXPECT_EQ(readGroupElementFile(group, {}, nullptr, 3), ElementFileError::CannotOpen);
    EXPECT_EQ(group.catalogue.entries.size(), 5u);
    EXPECT_EQ(group.selectedCount(), 1);

    // An empty path is not an error: the catalogue is emptied while the selection stays.
    group.elementFilePath.clear();
    EXPECT_FALSE(readGroupElementFile(group, {}, nullptr, 3).has_value());
    EXPECT_TRUE(group.catalogue.entries.empty());
    EXPECT_EQ(group.selectedCount(), 1);
}

} // namespace

// A partial file (a broken download, a damaged set) must not cost the user a selection.
TEST(Reconciliation, SatellitesTheFileLacksStayStoredUntilTheUserChangesTheSelection) {
    SatelliteGroup group(1);
    group.catalogue = catalogueOf(5);
    // Selects entries 0 to 3, numbers 10001 to 10004.
    selectFromCatalogue(group, {0, 1, 2, 3}, 3);

    Catalogue partial = catalogueOf(5);
    partial.entries.erase(partial.entries.begin() + 1, partial.entries.begin() + 3); // 10002, 10003 lost
    group.catalogue = partial;
    reconcileSelection(group, 3);
    EXPECT_EQ(numbers(group), (std::vector<std::string>{"10001", "10004"}));
    // missing keeps the name and number of each lost satellite, in their former slot order.
    EXPECT_EQ(group.missing, (std::vector<SelectedSatellite>{{"SAT 02", "10002"}, {"SAT 03", "10003"}}));
    // The stored list puts the found numbers first, then the missing ones, then empty slots:
    // 10001, 10004, 10002, 10003, blank.
    const auto stored = storedSelection(group);
    EXPECT_EQ(std::vector<std::string>(stored.begin(), stored.begin() + 5),
              (std::vector<std::string>{"10001", "10004", "10002", "10003", ""}));

    // Read again while still partial: nothing more is lost, nothing is told twice over.
    reconcileSelection(group, 3);
    // A second reconcile against the same partial catalogue must not add the two lost satellites
    // to missing again.
    EXPECT_EQ(group.missing.size(), 2u);

    // The file is whole again: the satellites come back.
    group.catalogue = catalogueOf(5);
    reconcileSelection(group, 3);
    // The returning satellites are placed after those already in slots, not back in their old
    // places.
    EXPECT_EQ(numbers(group), (std::vector<std::string>{"10001", "10004", "10002", "10003"}));
    EXPECT_TRUE(group.missing.empty());

    // Only the user gives them up, by changing the selection.
    group.catalogue = partial;
    reconcileSelection(group, 3);
    ASSERT_EQ(group.missing.size(), 2u);
    // reset empties the catalogue but not missing, so only the selection change below gives the
    // two up.
    group.reset();
    EXPECT_EQ(group.missing.size(), 2u);
    group.catalogue = partial;
    // Selecting SAT 01 alone clears missing, and the second stored slot is then blank.
    selectFromCatalogue(group, {0}, 0);
    EXPECT_TRUE(group.missing.empty());
    EXPECT_EQ(storedSelection(group)[1], "");
}

TEST(Reconciliation, AStoredSelectionOfNumbersKeepsWhatTheFileLacks) {
    // As read from the configuration: numbers only, the second one absent from the file.
    SatelliteGroup group(3);
    group.catalogue = catalogueOf(3);
    group.selectedCatalog[1] = "10003";
    group.selectedCatalog[2] = "25544";
    group.selectedCatalog[3] = "10001";
    // 25544 is absent from the three-entry catalogue; it goes into missing with an empty name,
    // since only its number was stored.
    reconcileSelection(group, 3);
    EXPECT_EQ(names(group), (std::vector<std::string>{"SAT 03", "SAT 01"}));
    EXPECT_EQ(group.missing, (std::vector<SelectedSatellite>{{"", "25544"}}));
    EXPECT_EQ(storedSelection(group)[2], "25544");
}

TEST(Reconciliation, NumbersOfAnySizeAndOlderFormsFindTheirSatellites) {
    // Stored as older files wrote them (blank-padded, Alpha-5) and as written now.
    SatelliteGroup group(1);
    // The catalogue holds 7530, 123456 and 339999. The slots store 7530 padded with a blank, a
    // six-digit number, the Alpha-5 form Z9999 (Z standing for 33, so 339999) and a ten-digit
    // number that matches nothing.
    group.catalogue.entries = {{"OSCAR 7", 7530, true}, {"NEW ONE", 123456, true}, {"LAST A5", 339999, true}};
    group.selectedCatalog[1] = " 7530";
    group.selectedCatalog[2] = "123456";
    group.selectedCatalog[3] = "Z9999";
    group.selectedCatalog[4] = "1234567890";
    reconcileSelection(group, 3);
    EXPECT_EQ(names(group), (std::vector<std::string>{"OSCAR 7", "NEW ONE", "LAST A5"}));
    // Written back: five digits below 100000, plain digits above; the unknown one kept.
    EXPECT_EQ(numbers(group), (std::vector<std::string>{"07530", "123456", "339999"}));
    // The unmatched ten-digit text is stored back exactly as it was read.
    EXPECT_EQ(storedSelection(group)[3], "1234567890");

    // A click stores the same texts.
    selectFromCatalogue(group, {0, 1}, std::nullopt);
    // A click writes the same normalised texts as reconciliation: five digits below 100000, plain
    // digits above.
    EXPECT_EQ(numbers(group), (std::vector<std::string>{"07530", "123456"}));
}
