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

Listing twoMinutes() {
    Listing listing;
    listing.localLines = {"21 JAN 2018  13:10  local 1", "21 JAN 2018  13:11  local 2"};
    listing.utcLines = {"21 JAN 2018  12:10  utc 1", "21 JAN 2018  12:11  utc 2"};
    return listing;
}

} // namespace

TEST(ListingFile, TheHeaderThenTheLinesOfTheTimeShown) {
    const Listing listing = twoMinutes();
    EXPECT_EQ(listingTextLines(listing, false, "H"),
              (std::vector<std::string>{"H", listing.localLines[0], listing.localLines[1]}));
    EXPECT_EQ(listingTextLines(listing, true, "H"),
              (std::vector<std::string>{"H", listing.utcLines[0], listing.utcLines[1]}));
    EXPECT_EQ(listingTextLines(Listing{}, true, "H"), std::vector<std::string>{"H"});
}

TEST(ListingFile, SavedWithTheNameFirstAndCrLfLineEnds) {
    TempDir dir;
    const Listing listing = twoMinutes();
    const auto path = dir / "Ephs.txt";
    writeBytes(path, "an older listing, replaced whole\r\n");
    const std::string header = listingHeader(true, HeaderStyle::File);
    ASSERT_TRUE(saveListingFile(path, "LUSAT (LO-19)", listing, true, header));
    EXPECT_EQ(readBytes(path), crlf({"LUSAT (LO-19)", header, listing.utcLines[0], listing.utcLines[1]}));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".~tm"));
}

TEST(ListingFile, AFailedSaveLeavesTheOldFileWhole) {
    TempDir dir;
    const auto path = dir / "Ephs.txt";
    writeBytes(path, "kept\r\n");
    // The temporary file's place is taken: nothing can be written.
    std::filesystem::create_directory(path.string() + ".~tm");
    EXPECT_FALSE(saveListingFile(path, "S", twoMinutes(), false, "H"));
    EXPECT_EQ(readBytes(path), "kept\r\n");
    EXPECT_FALSE(saveListingFile(dir / "missing" / "Ephs.txt", "S", twoMinutes(), false, "H"));
}
