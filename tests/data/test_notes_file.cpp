/*
 * Tests reading a satellite's notes from section lines and saving them back into the notes file.
 * saveNotes updates the SatInfoFile's lines in memory and writes the file through a temporary
 * name. It moves the satellite's section to the end, drops empty note lines, and removes the
 * section when nothing is left.
 */
#include "data/notes_file.h"
#include "data/text_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace orv::data;
using orv::test::TempDir;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

TEST(Notes, ReadByNameOrNumberWithoutEmptyLines) {
    const Lines lines{"[ZARYA][25544]", "first", "", "second", "[AO-07][07530]", "old bird"};
    // The lookup finds ZARYA's section by its number 25544 even though the names differ, and the
    // empty line between the notes is skipped.
    EXPECT_EQ(readNotes(lines, "ISS", "25544"), (Lines{"first", "second"}));
    EXPECT_EQ(readNotes(lines, "AO-07", ""), (Lines{"old bird"}));
    EXPECT_EQ(readNotes(lines, "NONE", ""), Lines{});
}

TEST(Notes, SaveReplacesTheSectionAndEmptyNotesRemoveIt) {
    TempDir dir;
    orv::test::writeBytes(dir / notesFileName,
                          orv::test::crlf({"[ZARYA][25544]", "old", "[AO-07][07530]", "keep"}));
    SatInfoFile file;
    // A note line starting with [ would read as a header, so it is saved with a leading space. The
    // old ZARYA section is replaced by one under the given name.
    ASSERT_TRUE(saveNotes(file, dir.path(), "ISS", "25544", {"new", "", "[see AO-07]"}).written);
    EXPECT_EQ(readTextLines(dir / notesFileName),
              (Lines{"[AO-07][07530]", "keep", "[ISS][25544]", "new", " [see AO-07]"}));
    // The rewritten file is expected to carry 0644 permissions.
    EXPECT_EQ(orv::test::permissionsOf(dir / notesFileName), fs::perms(0644));
    EXPECT_EQ(readNotes(file.lines, "AO-07", "07530"), (Lines{"keep"}));

    // Notes made only of empty lines count as no notes, so the whole section is removed.
    ASSERT_TRUE(saveNotes(file, dir.path(), "ISS", "25544", {"", ""}).written);
    EXPECT_EQ(readTextLines(dir / notesFileName), (Lines{"[AO-07][07530]", "keep"}));
}

TEST(Notes, AFailedSaveKeepsTheOldFile) {
    TempDir dir;
    const std::string old = orv::test::crlf({"[ISS][25544]", "mine"});
    orv::test::writeBytes(dir / notesFileName, old);
    // A folder inside the temporary file's path blocks the write, and the old file must stay byte
    // for byte.
    fs::create_directories(dir / notesTempName / "held");
    SatInfoFile file;
    const auto outcome = saveNotes(file, dir.path(), "ISS", "25544", {"replacement"});
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.message, "Erreur/Error Orvantis.nfo");
    EXPECT_EQ(orv::test::readBytes(dir / notesFileName), old);
}
