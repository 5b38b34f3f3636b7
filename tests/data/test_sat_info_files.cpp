#include "data/sat_info_files.h"
#include "data/text_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace orv::data;
using orv::test::TempDir;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

TEST(SectionHeader, NameNumberAndCanonicalForm) {
    struct Case {
        std::string line, name, canonical, number;
    };
    const Case cases[] = {
        {"[ISS][25544]", "ISS", "[ISS][25544]", "25544"},
        {"[AO-07 [-]][07530]", "AO-07", "[AO-07][07530]", "07530"},
        {"[AO-07 [-]]", "AO-07", "[AO-07]", ""},
        {"[NOAA 19  ]", "NOAA 19", "[NOAA 19]", ""},
        {"[OLD FORMAT]", "OLD FORMAT", "[OLD FORMAT]", ""},
        {"[UNBALANCED", "UNBALANCED", "[UNBALANCED]", ""},
        {"[A [B", "A", "[A]", ""},
        {"[X][12", "X", "[X][12", "12"},
        {"[", "", "[]", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(canonicalHeaderName(c.line), c.name) << c.line;
        EXPECT_EQ(canonicalHeader(c.line), c.canonical) << c.line;
        EXPECT_EQ(headerNumber(c.line), c.number) << c.line;
        EXPECT_EQ(canonicalHeader(canonicalHeader(c.line)), canonicalHeader(c.line)) << c.line;
    }
}

TEST(MaintenancePass, TheLastSectionOfASatelliteSurvives) {
    Lines lines{"[ISS][25544]", "LAST_MODE=A", "[AO-07][07530]", "LAST_MODE=B",    "[ISS (ZARYA)][25544]",
                "LAST_MODE=C",  "[AO-07 [-]]", "LAST_MODE=D",    "[SO-50][27607]", "LAST_MODE=E"};
    SectionIndex index;
    EXPECT_TRUE(verifInfosat(lines, index));
    EXPECT_EQ(lines, (Lines{"[ISS (ZARYA)][25544]", "LAST_MODE=C", "[AO-07]", "LAST_MODE=D", "[SO-50][27607]",
                            "LAST_MODE=E"}));
    EXPECT_EQ(index, (SectionIndex{{"ISS (ZARYA)", "25544", 0}, {"AO-07", "", 2}, {"SO-50", "27607", 4}}));

    // A tidy file is left alone.
    EXPECT_FALSE(verifInfosat(lines, index));
}

TEST(MaintenancePass, SectionsWithoutNumbersAreToldApartByName) {
    Lines lines{"[A]", "x", "[B]", "y", "[A]", "z", "end"};
    SectionIndex index;
    EXPECT_TRUE(verifInfoPlusSat(lines, index));
    EXPECT_EQ(lines, (Lines{"[B]", "y", "[A]", "z", "end"}));
}

TEST(MaintenancePass, TheLastLineIsNeverAHeader) {
    Lines lines{"[A][1]", "x", "[A][1]"};
    SectionIndex index;
    EXPECT_FALSE(verifInfosat(lines, index));
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(index.size(), 1u);

    Lines unbalanced{"[A [x", "note", "[B"};
    EXPECT_TRUE(verifInfosat(unbalanced, index));
    EXPECT_EQ(unbalanced, (Lines{"[A]", "note", "[B"}));
}

TEST(MaintenancePass, DuplicatesOnlyModeKeepsHeadersAsTheyStand) {
    Lines lines{"[A [-]]", "x", "[B][2]", "y", "[C][2]", "z"};
    SectionIndex index;
    EXPECT_TRUE(maintainSections(lines, index, MaintenanceMode::DuplicatesOnly));
    EXPECT_EQ(lines, (Lines{"[A [-]]", "x", "[C][2]", "z"}));
}

TEST(MaintenancePass, TheIndexHoldsThreeHundredEntries) {
    Lines lines;
    for (int i = 0; i < 350; ++i) {
        lines.push_back("[SAT" + std::to_string(i) + "][" + std::to_string(10000 + i) + "]");
        lines.push_back("LAST_MODE=A");
    }
    SectionIndex index;
    verifInfosat(lines, index);
    ASSERT_EQ(index.size(), sectionIndexCapacity);
    EXPECT_EQ(index.back().line, 598u);
    EXPECT_EQ(index.back().name, "SAT299");
}

TEST(SatInfoFileLoad, AChangedFileIsWrittenAgainAndStaysReadOnly) {
    TempDir dir;
    orv::test::writeBytes(dir / radioFileName,
                          orv::test::crlf({"[ISS][25544]", "LAST_MODE=A", "[ISS][25544]", "LAST_MODE=B"}));
    fs::permissions(dir / radioFileName, fs::perms(0444));
    SatInfoFile file;
    ASSERT_TRUE(loadSatInfoFile(file, dir / radioFileName, dir / radioTempName, true));
    EXPECT_TRUE(file.existed);
    EXPECT_EQ(orv::test::readBytes(dir / radioFileName), orv::test::crlf({"[ISS][25544]", "LAST_MODE=B"}));
    EXPECT_EQ(orv::test::permissionsOf(dir / radioFileName), fs::perms(0444));

    SatInfoFile none;
    EXPECT_TRUE(loadSatInfoFile(none, dir / notesFileName, dir / notesTempName, false));
    EXPECT_FALSE(none.existed);
    EXPECT_FALSE(fs::exists(dir / notesFileName));
}

TEST(SatInfoFileLoad, AnOlderFileIsTidiedOnLoad) {
    TempDir dir;
    fs::copy_file(fs::path(ORVANTIS_FIXTURES) / "data" / "radio.dat", dir / radioFileName);
    SatInfoFile file;
    ASSERT_TRUE(loadSatInfoFile(file, dir / radioFileName, dir / radioTempName, true));
    EXPECT_EQ(file.index, (SectionIndex{{"AO-07", "07530", 0}, {"ISS", "25544", 3}}));
    EXPECT_EQ(readTextLines(dir / radioFileName).value(), file.lines);
    ASSERT_EQ(file.lines.size(), 5u);
    EXPECT_EQ(file.lines[4], "LAST_MODE=U");
}
