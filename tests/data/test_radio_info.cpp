/*
 * Tests reading one satellite's radio data from section lines and writing it back. readRadioInfo
 * scans the section whose header names the satellite for F_MODE_ lines and for LAST_MODE, ALAT,
 * ALON and MODE. SaveInfoSat rebuilds that section at the end of the file with a chosen decimal
 * separator and keeps the file's permissions. It updates the SatInfoFile lines only when the write
 * succeeds.
 */
#include "data/radio_info.h"
#include "data/text_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace orv::data;
using orv::test::TempDir;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {
// Within the text after the second slash of an F_MODE line, DEL separates the comment from the two
// frequency notes.
const std::string DEL(1, '\x7f');
}

TEST(ReadRadioInfo, ModeLines) {
    const Lines lines{
        "[OTHER][11111]",
        "F_MODE_Z=1/2/other",
        "[SO-50][27607]",
        "F_MODE_V=436,795/145.85/FM voice" + DEL + "CTCSS 67" + DEL + "PTT",
        "F_MODE_XY=1/2/two-character name",
        "F_MODE_U=abc/435.1/bad downlink",
        "F_MODE_B=145.9/",
        "F_MODE_C=",
        "F_MODE_D=1/2/3/4",
        "LAST_MODE=V",
        "LAST_MODE=",
        "ALAT=-45,5",
        "ALON=120",
        "MODE=0:V/128:U/",
        "[NEXT][22222]",
        "LAST_MODE=Q",
    };
    // Only the SO-50 section is read; the OTHER and NEXT lines are ignored.
    const SatRadioInfo info = readRadioInfo(lines, "SO-50");
    // The first number may use a comma: 436,795 reads as 436.795.
    EXPECT_EQ(info.modes[0], (RadioMode{"V", "FM voice", 436.795L, "CTCSS 67", 145.85L, "PTT"}));
    EXPECT_EQ(info.modes[1], RadioMode{}); // the two-character row is left out, its row stays empty
    // A first number that cannot be read becomes 0, while the rest of the line is still kept.
    EXPECT_EQ(info.modes[2], (RadioMode{"U", "bad downlink", 0, "", 435.1L, ""}));
    // A missing third field gives an empty comment, and an empty second number gives 0.
    EXPECT_EQ(info.modes[3], (RadioMode{"B", "", 145.9L, "", 0, ""}));
    EXPECT_EQ(info.modes[4], (RadioMode{"C", "", 0, "", 0, ""}));
    // Slashes after the second belong to the comment text, so 1/2/3/4 gives the comment 3/4.
    EXPECT_EQ(info.modes[5].comment, "3/4");
    EXPECT_EQ(info.lastMode, "V"); // a LAST_MODE line without a letter changes nothing
    EXPECT_TRUE(info.hasAttitude);
    // ALAT accepts a comma as decimal mark: -45,5 gives -45.5.
    EXPECT_DOUBLE_EQ(static_cast<double>(info.attitudeLatDeg), -45.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(info.attitudeLonDeg), 120);
    EXPECT_EQ(info.modeSchedule, "0:V/128:U/");
}

TEST(ReadRadioInfo, ANinthModeLineOverwritesTheEighth) {
    Lines lines{"[S][1]"};
    for (char m = 'A'; m <= 'I'; ++m)
        lines.push_back(std::string("F_MODE_") + m + "=1/2/");
    const auto info = readRadioInfo(lines, "S");
    EXPECT_EQ(info.modes[6].name, "G");
    EXPECT_EQ(info.modes[7].name, "I");
}

TEST(ReadRadioInfo, UnknownSatelliteOrBadAttitudeGivesNoData) {
    const Lines lines{"[S][1]", "ALAT=north", "ALON=x"};
    // An unreadable ALAT and ALON leave the whole result equal to the default, the same as an
    // unknown satellite.
    EXPECT_EQ(readRadioInfo(lines, "S"), SatRadioInfo{});
    EXPECT_EQ(readRadioInfo(lines, "T"), SatRadioInfo{});
}

namespace {
SatRadioInfo sampleInfo() {
    SatRadioInfo info;
    info.modes[0] = {"V", "FM", 436.795L, "tone", 145.85L, "PTT"};
    info.modes[1] = {"L", "", 0, "", 1269.5L, ""};
    info.lastMode = "L";
    info.hasAttitude = true;
    info.attitudeLatDeg = -12.5L;
    info.attitudeLonDeg = 200;
    info.modeSchedule = "0:V/100:L/";
    return info;
}
} // namespace

TEST(SaveInfoSat, WritesTheSectionAtTheEndAndReadsItBack) {
    TempDir dir;
    orv::test::writeBytes(dir / radioFileName, orv::test::crlf({"[SO-50][27607]", "LAST_MODE=A",
                                                                "[AO-07][07530]", "LAST_MODE=B"}));
    fs::permissions(dir / radioFileName, fs::perms(0444));
    SatInfoFile file;
    // The ',' argument writes numbers with a comma decimal, as the expected lines show. The
    // read-only mode set above is expected to survive the rewrite.
    const auto outcome = SaveInfoSat(file, dir.path(), "SO-50", "27607", sampleInfo(), ',');
    ASSERT_TRUE(outcome.written);
    const auto lines = readTextLines(dir / radioFileName);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (Lines{"[AO-07][07530]", "LAST_MODE=B", "[SO-50][27607]",
                             "F_MODE_V=436,795/145,85/FM" + DEL + "tone" + DEL + "PTT",
                             "F_MODE_L=0/1269,5/" + DEL + DEL, "LAST_MODE=L", "ALAT=-12,5", "ALON=200",
                             "MODE=0:V/100:L/"}));
    // The in-memory lines must match the file just written.
    EXPECT_EQ(file.lines, *lines);
    EXPECT_EQ(orv::test::permissionsOf(dir / radioFileName), fs::perms(0444));
    EXPECT_EQ(readRadioInfo(*lines, "SO-50"), sampleInfo());
}

TEST(SaveInfoSat, AnEmptyLineInsideASectionDoesNotHandItsDataToTheSectionBefore) {
    TempDir dir;
    orv::test::writeBytes(dir / radioFileName, orv::test::crlf({"[AO-07][07530]", "LAST_MODE=B",
                                                                "[SO-50][27607]", "", "LAST_MODE=Z"}));
    SatInfoFile file;
    // When SO-50 is rewritten, its empty line must stay within its own section. AO-07's LAST_MODE
    // therefore stays B rather than taking Z.
    ASSERT_TRUE(SaveInfoSat(file, dir.path(), "SO-50", "27607", SatRadioInfo{}, '.').written);
    EXPECT_EQ(readRadioInfo(file.lines, "AO-07").lastMode, "B");
}

TEST(SaveInfoSat, NoFileYetOrAFailedWrite) {
    TempDir dir;
    SatInfoFile file;
    // With no file in the folder yet, the save creates one.
    ASSERT_TRUE(SaveInfoSat(file, dir.path(), "ISS", "25544", sampleInfo(), '.').written);
    const std::string before = orv::test::readBytes(dir / radioFileName);

    // A folder at the temporary name blocks the second write.
    fs::create_directories(dir / radioTempName / "held");
    const auto outcome = SaveInfoSat(file, dir.path(), "ISS", "25544", SatRadioInfo{}, '.');
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.message, "Can't create Orvantis.dat");
    EXPECT_EQ(orv::test::readBytes(dir / radioFileName), before);
    EXPECT_EQ(readRadioInfo(file.lines, "ISS"), sampleInfo()); // memory unchanged too
}

TEST(SaveInfoSat, TextsCannotBreakTheLineLayout) {
    SatRadioInfo info;
    info.modes[0] = {"A", "two\r\nlines" + DEL + "x", 1, "", 2, ""};
    const auto lines = radioSectionLines("S", "1", info, '.');
    // The CR, LF and DEL in the comment each become a space on writing, so the section still reads
    // back with the comment on one line.
    EXPECT_EQ(readRadioInfo(lines, "S").modes[0].comment, "two  lines x");
}
