#include "data/radio_info.h"
#include "data/sat_info_keeper.h"
#include "data/text_file.h"
#include "engine/element_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace orv::data;
using orv::test::TempDir;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

struct Fixture {
    TempDir dir;
    RenameTable renames;
    SatInfoFile radio, notes;
    SatInfoKeeper keeper{renames, radio, notes, dir.path()};

    void files(const Lines& radioLines, const Lines& notesLines) {
        if (!radioLines.empty()) orv::test::writeBytes(dir / radioFileName, crlf(radioLines));
        if (!notesLines.empty()) orv::test::writeBytes(dir / notesFileName, crlf(notesLines));
        keeper.loadFiles();
    }
    static std::string crlf(const Lines& lines) {
        std::string bytes;
        for (const auto& l : lines)
            bytes += l + "\r\n";
        return bytes;
    }
    Lines onDisk(const char* name) { return readTextLines(dir / name).value_or(Lines{}); }
};

} // namespace

TEST(SatInfoKeeper, HeadersFollowTheNamesAndNumbersOfTheElementFile) {
    Fixture f;
    f.files({"[ISS][25544]", "LAST_MODE=A", "[AO-07]", "LAST_MODE=B", "[SO-50][27607]", "LAST_MODE=C"},
            {"[OLD NAME][07530]", "note"});
    f.keeper.satelliteListed("ISS (ZARYA)", "25544", "ISS (ZARYA)"); // renamed in the element file
    f.keeper.satelliteListed("AO-07", "07530", "AO-07");             // gains its number
    f.keeper.satelliteListed("SO-50", "27607", "SO-50");             // already in step
    f.keeper.walkFinished();
    EXPECT_EQ(f.onDisk(radioFileName), (Lines{"[ISS (ZARYA)][25544]", "LAST_MODE=A", "[AO-07][07530]",
                                              "LAST_MODE=B", "[SO-50][27607]", "LAST_MODE=C"}));
    EXPECT_EQ(orv::test::permissionsOf(f.dir / radioFileName), fs::perms(0444));
    EXPECT_EQ(f.onDisk(notesFileName), (Lines{"[AO-07][07530]", "note"}));
    EXPECT_EQ(orv::test::permissionsOf(f.dir / notesFileName), fs::perms(0644));
    EXPECT_TRUE(f.keeper.messages().empty());
}

TEST(SatInfoKeeper, NothingChangedWritesNothing) {
    Fixture f;
    f.files({}, {"[SO-50][27607]", "note"});
    fs::last_write_time(f.dir / notesFileName, fs::file_time_type{});
    f.keeper.satelliteListed("SO-50", "27607", "SO-50");
    f.keeper.walkFinished();
    EXPECT_FALSE(fs::exists(f.dir / radioFileName));
    EXPECT_EQ(fs::last_write_time(f.dir / notesFileName), fs::file_time_type{});
}

TEST(SatInfoKeeper, HeadersNamedByARenameKeyTakeTheNewName) {
    Fixture f;
    f.renames.addFromFile("FALCONSAT-3", "FS-3");
    f.files({"[FALCONSAT-3][30776]", "LAST_MODE=A", "[B][1]", "x"}, {});
    f.keeper.walkFinished();
    EXPECT_EQ(f.onDisk(radioFileName), (Lines{"[FS-3][30776]", "LAST_MODE=A", "[B][1]", "x"}));
}

TEST(SatInfoKeeper, AFailedRewriteIsReportedAndKeepsTheFile) {
    Fixture f;
    f.files({"[ISS][25544]", "LAST_MODE=A"}, {});
    const std::string before = orv::test::readBytes(f.dir / radioFileName);
    fs::create_directories(f.dir / radioTempName / "held");
    f.keeper.satelliteListed("ISS (ZARYA)", "25544", "ISS (ZARYA)");
    f.keeper.walkFinished();
    EXPECT_EQ(f.keeper.messages(), (Lines{"Can't create Orvantis.dat"}));
    EXPECT_EQ(orv::test::readBytes(f.dir / radioFileName), before);
}

TEST(SatInfoKeeper, ThroughTheElementReaderRenamesAreRekeyedAndHeadersKept) {
    Fixture f;
    f.renames.addFromFile("LUSAT (LO-19)", "LO-19");
    f.files({"[LUSAT (LO-19)]", "LAST_MODE=A", "[UO-11][14781]", "LAST_MODE=B"}, {"[LO-19][20442]", "note"});
    const Lines elements{
        "UOSAT 2 (UO-11)",
        "1 14781U 84021B   18020.70748358  .00000070  00000-0  14796-4 0  9997",
        "2 14781  97.6694  63.0532 0008022 197.3881 162.7059 14.82974769822584",
        "LUSAT (LO-19)",
        "1 20442U 90005G   18020.87351552 -.00000001  00000-0  15797-4 0  9998",
        "2 20442  98.5975 320.3811 0010952 221.3317 138.7039 14.32884567462732",
    };
    const auto result = orv::readTleCatalogue(elements, orv::ReadOptions{}, &f.keeper);
    ASSERT_TRUE(std::holds_alternative<orv::Catalogue>(result));
    const auto& catalogue = std::get<orv::Catalogue>(result);
    ASSERT_EQ(catalogue.entries.size(), 2u);
    EXPECT_EQ(catalogue.entries[0].name, "LO-19");

    EXPECT_EQ(f.renames.entries[0], (RenameEntry{"20442", "LO-19"}));
    EXPECT_EQ(f.onDisk(radioFileName),
              (Lines{"[LO-19][20442]", "LAST_MODE=A", "[UOSAT 2 (UO-11)][14781]", "LAST_MODE=B"}));
    EXPECT_EQ(readRadioInfo(f.radio.lines, "LO-19").lastMode, "A");
    EXPECT_EQ(f.onDisk(notesFileName), (Lines{"[LO-19][20442]", "note"}));
}
