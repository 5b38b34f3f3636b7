/*
 * Checks how a pass listing becomes text and how it is saved. listingTextLines puts the header
 * first and shows each row's minute in local time or in UTC. saveListingFile writes the satellite
 * name, the header and the rows with CRLF ends, going through a temporary file beside the target.
 */
#include "data/listing_file.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::data;
using orv::test::crlf;
using orv::test::readBytes;
using orv::test::TempDir;
using orv::test::writeBytes;

namespace {

// Two minutes of a pass seen from a station one hour ahead of UTC.
Listing twoMinutes() {
    // With utcOffsetHours 1, a row at 12:10 UTC is shown as 13:10 when local time is asked for.
    Listing listing;
    listing.utcOffsetHours = 1;
    for (int k = 0; k < 2; ++k) {
        ListingRow row;
        row.minuteUtc = DateTime::fromCivil(2018, 1, 21, 12, 10 + k);
        row.elevationDeg = 10 + k;
        listing.rows.push_back(row);
    }
    return listing;
}

// The local lines are the UTC lines shifted by the one-hour offset; only the hour column differs.
const std::string local1 = "21 JAN 2018  13:10  10    0       0       0   0N    0W    0     0       0";
const std::string local2 = "21 JAN 2018  13:11  11    0       0       0   0N    0W    0     0       0";
const std::string utc1 = "21 JAN 2018  12:10  10    0       0       0   0N    0W    0     0       0";
const std::string utc2 = "21 JAN 2018  12:11  11    0       0       0   0N    0W    0     0       0";

} // namespace

TEST(ListingFile, TheHeaderThenTheLinesOfTheTimeShown) {
    const Listing listing = twoMinutes();
    EXPECT_EQ(listingTextLines(listing, false, "H"), (std::vector<std::string>{"H", local1, local2}));
    EXPECT_EQ(listingTextLines(listing, true, "H"), (std::vector<std::string>{"H", utc1, utc2}));
    // An empty listing still yields its header line.
    EXPECT_EQ(listingTextLines(Listing{}, true, "H"), std::vector<std::string>{"H"});
}

TEST(ListingFile, SavedWithTheNameFirstAndCrLfLineEnds) {
    TempDir dir;
    const Listing listing = twoMinutes();
    const auto path = dir / "Ephs.txt";
    // The old content is expected to vanish entirely rather than be appended to.
    writeBytes(path, "an older listing, replaced whole\r\n");
    const std::string header = listingHeader(true, HeaderStyle::File);
    ASSERT_TRUE(saveListingFile(path, "LUSAT (LO-19)", listing, true, header));
    EXPECT_EQ(readBytes(path), crlf({"LUSAT (LO-19)", header, utc1, utc2}));
    // The temporary file, named as the target path plus .~tm, must be gone after a successful
    // save.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".~tm"));
}

TEST(ListingFile, AFailedSaveLeavesTheOldFileWhole) {
    TempDir dir;
    const auto path = dir / "Ephs.txt";
    writeBytes(path, "kept\r\n");
    // The temporary file's place is taken: nothing can be written.
    std::filesystem::create_directory(path.string() + ".~tm");
    // The save fails when a folder occupies the temporary name, and the target keeps its old
    // bytes. It also fails when the target's folder does not exist.
    EXPECT_FALSE(saveListingFile(path, "S", twoMinutes(), false, "H"));
    EXPECT_EQ(readBytes(path), "kept\r\n");
    EXPECT_FALSE(saveListingFile(dir / "missing" / "Ephs.txt", "S", twoMinutes(), false, "H"));
}
