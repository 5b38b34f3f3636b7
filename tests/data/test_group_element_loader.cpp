/*
 * Drives GroupElementLoader::load through a Fixture that wires one loader to four things: a rename
 * table, the radio and notes data files, and a temporary folder. The tests then check what load
 * reports and what it leaves in the group. Each test copies the named element fixture into the
 * temporary folder, so the source fixture is never modified. Outcomes are read back through the
 * group's catalogue and through the Result's read, fileMissing, problem and merges fields.
 */
#include "data/configuration.h"
#include "data/group_element_loader.h"
#include "data/text_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orv;
using namespace orv::data;
using orv::test::TempDir;
namespace fs = std::filesystem;

namespace {

// Members are initialised in declaration order, so dir, renames, radio and notes exist before
// loader's brace initialiser uses them. Moving loader above them would initialise it from members
// not yet constructed.
struct Fixture {
    TempDir dir;
    RenameTable renames;
    SatInfoFile radio, notes;
    GroupElementLoader loader{renames, radio, notes, dir.path()};
    SatelliteGroup group{1};

    // Copies the fixture element file into the temporary folder and returns its path.
    // fs::copy_file throws if sets.txt already exists, so this is called at most once per Fixture.
    std::string sampleFile() {
        const fs::path copy = dir / "sets.txt";
        fs::copy_file(fs::path(ORVANTIS_FIXTURES) / "elements" / "named_sets.txt", copy);
        return copy.string();
    }
    // True when any catalogue entry carries exactly this name; the whole name is compared, so a
    // renamed satellite no longer matches its old name.
    bool lists(const std::string& name) const {
        const auto& entries = group.catalogue.entries;
        return std::any_of(entries.begin(), entries.end(),
                           [&](const CatalogueEntry& e) { return e.name == name; });
    }
};

} // namespace

// What the panel is told for each kind of path, and what the group keeps.
TEST(GroupElementLoader, TellsWhatBecameOfTheFile) {
    // Each row gives a path builder run against a fresh Fixture. It also gives the expected read
    // and missing flags, the problem text, and whether the seeded KEPT entry survives.
    struct Case {
        const char* what;
        std::string (*path)(Fixture&);
        bool read;
        bool missing;
        const char* problem;
        bool keepsOldCatalogue;
    };
    // The empty path is expected to count as read with no problem and to replace the catalogue,
    // just as a real element file does.
    const Case cases[] = {
        {"an element file", [](Fixture& f) { return f.sampleFile(); }, true, false, "", false},
        {"no file there", [](Fixture& f) { return (f.dir / "gone.txt").string(); }, false, true,
         "Can't open the satellite data file", true},
        {"a folder", [](Fixture& f) { return f.dir.path().string(); }, false, false,
         "The satellite data file is not a regular file (a folder or a device cannot be read)", true},
        {"no path", [](Fixture&) { return std::string(); }, true, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        // Seeds a marker entry so each case shows whether load replaced the catalogue or left it
        // standing when the file could not be read.
        f.group.catalogue.entries.push_back({"KEPT", 1, true});
        const std::string path = c.path(f);
        const GroupElementLoader::Result result = f.loader.load(f.group, path, ReadOptions{}, 2);
        EXPECT_EQ(result.read, c.read);
        EXPECT_EQ(result.fileMissing, c.missing);
        EXPECT_EQ(result.problem, c.problem);
        // The group records the path it was given even when the file is missing or is a folder.
        EXPECT_EQ(f.group.elementFilePath, path);
        EXPECT_EQ(f.lists("KEPT"), c.keepsOldCatalogue);
        EXPECT_TRUE(result.messages.empty());
    }
    // A separate fixture checks that a successful load fills the catalogue from the file's
    // contents rather than only dropping the old entries.
    Fixture f;
    f.loader.load(f.group, f.sampleFile(), ReadOptions{}, 2);
    EXPECT_TRUE(f.lists("ISS (ZARYA)"));
}

// The renaming table names the satellites as they are read, and a data file with two
// sections for one satellite is tidied and reported.
TEST(GroupElementLoader, RenamesAndTidiesTheSatelliteDataFiles) {
    Fixture f;
    // Maps the name as written in the element file to ISS, so the catalogue is expected to hold
    // only the new name.
    f.renames.addFromFile("ISS (ZARYA)", "ISS");
    // Two sections with the same header in the radio file make one duplicate to merge, which the
    // loader is expected to report under the displayed name ISS.
    orv::test::writeBytes(f.dir / radioFileName,
                          "[ISS][25544]\r\nLAST_MODE=A\r\n[ISS][25544]\r\nLAST_MODE=B\r\n");
    const GroupElementLoader::Result result = f.loader.load(f.group, f.sampleFile(), ReadOptions{}, 2);
    ASSERT_TRUE(result.read);
    EXPECT_TRUE(f.lists("ISS"));
    EXPECT_FALSE(f.lists("ISS (ZARYA)"));
    ASSERT_EQ(result.merges.size(), 1U);
    EXPECT_EQ(result.merges.front().fileName, radioFileName);
    EXPECT_EQ(result.merges.front().satellites, std::vector<std::string>{"ISS"});
}

// A missing file leaves the satellite data files alone: nothing is read or written.
TEST(GroupElementLoader, AMissingFileTouchesNoDataFile) {
    Fixture f;
    orv::test::writeBytes(f.dir / radioFileName,
                          "[ISS][25544]\r\nLAST_MODE=A\r\n[ISS][25544]\r\nLAST_MODE=B\r\n");
    // The modification time is taken before load. An unchanged value afterwards shows the radio
    // file was not rewritten, and empty radio.lines shows it was not read either.
    const auto before = fs::last_write_time(f.dir / radioFileName);
    const GroupElementLoader::Result result =
        f.loader.load(f.group, (f.dir / "gone.txt").string(), ReadOptions{}, 2);
    EXPECT_TRUE(result.merges.empty());
    EXPECT_EQ(fs::last_write_time(f.dir / radioFileName), before);
    EXPECT_TRUE(f.radio.lines.empty());
}
