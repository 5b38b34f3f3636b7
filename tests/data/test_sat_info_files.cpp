/*
 * Tests the section handling shared by the radio and notes files. It covers reading a header's
 * name and number, and tidying a list of lines so each satellite keeps only its last section and
 * every header takes one form. It also covers loading a file, which tidies it, rewrites it when
 * changed, keeps its permissions, and first copies the old file to a backup at most once a day.
 * The SectionIndex filled by the tidying records each section's name, number and first line.
 */
#include "data/sat_info_files.h"
#include "data/text_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

using namespace orv::data;
using orv::test::TempDir;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

TEST(SectionHeader, NameNumberAndCanonicalForm) {
    struct Case {
        std::string line, name, canonical, number;
    };
    // Several rules apply to headers. A [-] marker after the name is dropped and trailing spaces
    // are trimmed. A missing closing bracket is added to the name part, but the number part is
    // kept as written, so [X][12 stays as it is.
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
        // Canonicalising a header twice must give the same line as once.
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
    EXPECT_TRUE(verifInfosat(lines, index));
    // The first A section and its line x are removed, while end stays with the last A section.
    EXPECT_EQ(lines, (Lines{"[B]", "y", "[A]", "z", "end"}));
}

TEST(MaintenancePass, TheLastLineIsNeverAHeader) {
    Lines lines{"[A][1]", "x", "[A][1]"};
    SectionIndex index;
    // A header on the last line is treated as an ordinary line. The second [A][1] is therefore no
    // duplicate, and the index has one entry.
    EXPECT_FALSE(verifInfosat(lines, index));
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(index.size(), 1u);

    Lines unbalanced{"[A [x", "note", "[B"};
    EXPECT_TRUE(verifInfosat(unbalanced, index));
    // Unbalanced headers are completed except on the last line, so [B stays as written.
    EXPECT_EQ(unbalanced, (Lines{"[A]", "note", "[B"}));
}

TEST(MaintenancePass, DuplicatesOnlyModeKeepsHeadersAsTheyStand) {
    Lines lines{"[A [-]]", "x", "[B][2]", "y", "[C][2]", "z"};
    SectionIndex index;
    EXPECT_TRUE(maintainSections(lines, index, MaintenanceMode::DuplicatesOnly));
    // Only the duplicate number 2 is removed: B's section goes, C's stays, and [A [-]] keeps its
    // marker.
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
    // A read-only file with a duplicate section is still rewritten, and its 0444 mode is kept.
    ASSERT_TRUE(loadSatInfoFile(file, dir / radioFileName, dir / radioTempName, true).written);
    EXPECT_TRUE(file.existed);
    EXPECT_EQ(orv::test::readBytes(dir / radioFileName), orv::test::crlf({"[ISS][25544]", "LAST_MODE=B"}));
    EXPECT_EQ(orv::test::permissionsOf(dir / radioFileName), fs::perms(0444));

    SatInfoFile none;
    // A missing file counts as a successful load and is not created.
    EXPECT_TRUE(loadSatInfoFile(none, dir / notesFileName, dir / notesTempName, false).written);
    EXPECT_FALSE(none.existed);
    EXPECT_FALSE(fs::exists(dir / notesFileName));
}

TEST(SatInfoFileLoad, AnOlderFileIsTidiedOnLoad) {
    TempDir dir;
    fs::copy_file(fs::path(ORVANTIS_FIXTURES) / "data" / "radio.dat", dir / radioFileName);
    SatInfoFile file;
    ASSERT_TRUE(loadSatInfoFile(file, dir / radioFileName, dir / radioTempName, true).written);
    EXPECT_EQ(file.index, (SectionIndex{{"AO-07", "07530", 0}, {"ISS", "25544", 3}}));
    EXPECT_EQ(readTextLines(dir / radioFileName).value(), file.lines);
    ASSERT_EQ(file.lines.size(), 5u);
    EXPECT_EQ(file.lines[4], "LAST_MODE=U");
}

namespace {

// Sets a file's modification time to a local date and time.
void setWrittenAt(const fs::path& path, int year, int month, int day, int hour) {
    // tm_isdst of -1 lets mktime decide whether daylight saving applies, so the stored time is the
    // given local hour.
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_isdst = -1;
    const auto instant = std::chrono::system_clock::from_time_t(std::mktime(&local));
    fs::last_write_time(path, std::chrono::file_clock::from_sys(instant));
}

} // namespace

// The tidying removes whole sections; the file as it was is kept first, once a day.
TEST(SatInfoFileLoad, TidyingKeepsTheFileAsItWasOnceADay) {
    TempDir dir;
    const fs::path notes = dir / notesFileName;
    // Two sections of ISS (the first one's notes would be lost) and a note line taken for a header.
    const std::string original = "[ISS][25544]\nfirst notes of ISS\n[AO-07][07530]\n[not a header\n"
                                 "[ISS][25544]\nlater notes\n";
    // The notes file has LF ends. After tidying it is written with CRLF, the line starting with [
    // is closed into a header, and the first ISS section with its notes is gone.
    orv::test::writeBytes(notes, original);
    orv::Clock clock;
    // The clock sets the day that the backup's modification time is compared against.
    clock.set(orv::DateTime::fromCivil(2026, 12, 12, 20, 0));
    SatInfoFile file;
    const SatInfoLoad load = loadSatInfoFile(file, notes, dir / notesTempName, false, clock);
    EXPECT_TRUE(load.written);
    // merged lists ISS as the satellite whose duplicate sections were removed.
    EXPECT_EQ(load.merged, (Lines{"ISS"}));
    EXPECT_EQ(orv::test::readBytes(backupPath(notes)), original);
    EXPECT_EQ(backupPath(notes), dir / "Orvantis.nfo.bak");
    EXPECT_EQ(orv::test::readBytes(notes),
              orv::test::crlf({"[AO-07][07530]", "[not a header]", "[ISS][25544]", "later notes"}));

    // A second tidying the same day keeps the first copy, the one closest to the user's file.
    setWrittenAt(backupPath(notes), 2026, 12, 12, 8);
    const std::string second = "[X][1]\na\n[X][1]\nb\n";
    orv::test::writeBytes(notes, second);
    // The backup is dated the same day as the clock, so it is kept and still holds the first
    // original.
    EXPECT_EQ(loadSatInfoFile(file, notes, dir / notesTempName, false, clock).merged, (Lines{"X"}));
    EXPECT_EQ(orv::test::readBytes(backupPath(notes)), original);
    // On another day the copy is made again.
    setWrittenAt(backupPath(notes), 2026, 12, 11, 23);
    // A backup dated the day before is replaced by the file as it stood before this load.
    orv::test::writeBytes(notes, second);
    loadSatInfoFile(file, notes, dir / notesTempName, false, clock);
    EXPECT_EQ(orv::test::readBytes(backupPath(notes)), second);

    // Nothing to tidy: no copy, no message.
    fs::remove(backupPath(notes));
    // With no duplicates to remove, no backup is made and merged stays empty.
    const SatInfoLoad clean = loadSatInfoFile(file, notes, dir / notesTempName, false, clock);
    EXPECT_TRUE(clean.merged.empty());
    EXPECT_FALSE(fs::exists(backupPath(notes)));
}

TEST(SatInfoFileLoad, NothingIsRemovedWhenTheBackupCannotBeWritten) {
    TempDir dir;
    const fs::path radio = dir / radioFileName;
    const std::string original = "[ISS][25544]\r\nLAST_MODE=A\r\n[ISS][25544]\r\nLAST_MODE=B\r\n";
    orv::test::writeBytes(radio, original);
    // A folder at the backup path makes the copy fail. The load then reports failure and leaves
    // the file unchanged, duplicate included.
    fs::create_directory(backupPath(radio)); // a folder where the copy should go
    SatInfoFile file;
    EXPECT_FALSE(loadSatInfoFile(file, radio, dir / radioTempName, true).written);
    EXPECT_EQ(orv::test::readBytes(radio), original);
}
