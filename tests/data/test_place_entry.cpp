/*
 * Tests readPlaceEntry and convertSeparator. readPlaceEntry splits a place line on a separator
 * into prefix, name, latitude, longitude and offset fields, then reads the hemisphere letters and
 * the numbers. convertSeparator swaps one separator for another across a list of entries. The last
 * test runs every line of the bundled place lists through the reader.
 */
#include "data/place_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

using namespace orv;
using namespace orv::data;

namespace {

// One expected reading. An empty north or east means no hemisphere letter was taken, and a null
// text means that coordinate was not read.
struct EntryCase {
    const char* entry;
    const char* separator;
    char decimalSeparator;
    std::optional<bool> north;
    const char* latitudeText; // nullptr: the latitude was not read
    std::optional<bool> east;
    const char* longitudeText; // nullptr: the longitude was not read
};

// Reads a file in binary mode and strips a trailing CR, so lists with CRLF or LF ends give the
// same lines.
std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(PlaceEntry, FieldReading) {
    // The decimal separator passed in is the one written into the coordinate texts. The Malta line
    // with commas and '.' gives 35.83, and the Washington line with dots and ',' gives 47,5.
    const EntryCase cases[] = {
        {"1A\tMalta (Eu)\t35,83N\t14,58E\tUTC+1*", "\t", '.', true, "35.83", true, "14.58"},
        {"WA\tWashington\t47.5N\t120.5W\tUTC-8*", "\t", ',', true, "47,5", false, "120,5"},
        {"ZT-ZU\tSouth Africa (Af)\t30S\t26E\tUTC+2", "\t", '.', false, "30", true, "26"},
        // The last field may end the line.
        {"29\tFinistère\t48.25N\t4.00W", "\t", '.', true, "48.25", false, "4.00"},
        {"29_Finistère_48.25N_4.00W", "_", '.', true, "48.25", false, "4.00"},
        // A missing separator stops before any box is ticked.
        {"29\tFinistère", "\t", '.', std::nullopt, nullptr, std::nullopt, nullptr},
        {"29\tFinistère\t48.25N", "\t", '.', std::nullopt, nullptr, std::nullopt, nullptr},
        {"", "\t", '.', std::nullopt, nullptr, std::nullopt, nullptr},
        // The hemisphere box is ticked even when the number then cannot be read.
        {"X\tBoth marks\t4,8.25S\t4W", "\t", '.', false, nullptr, std::nullopt, nullptr},
        {"X\tNo letter\t48.25\t4W", "\t", '.', std::nullopt, nullptr, std::nullopt, nullptr},
        {"X\tNot a number\tabcN\t4W", "\t", '.', true, nullptr, std::nullopt, nullptr},
        {"X\tBad longitude\t10N\t4,0.5E", "\t", '.', true, "10", true, nullptr},
        {"X\tNo longitude letter\t10N\t4", "\t", '.', true, "10", std::nullopt, nullptr},
        // A "/" inside the prefix is taken for the separator: only the S box changes.
        {"E5/s/South Cook Islands (Oc)/21,90S/157,93W/UTC-10", "/", '.', false, nullptr, std::nullopt,
         nullptr},
    };
    for (const EntryCase& c : cases) {
        const PlaceEntryReading reading = readPlaceEntry(c.entry, c.separator, c.decimalSeparator);
        EXPECT_EQ(reading.north, c.north) << c.entry;
        EXPECT_EQ(reading.latitude.has_value(), c.latitudeText != nullptr) << c.entry;
        if (c.latitudeText) {
            EXPECT_EQ(reading.latitudeText, c.latitudeText) << c.entry;
        }
        EXPECT_EQ(reading.east, c.east) << c.entry;
        // The longitude text is checked only for rows where complete() is expected to be true.
        EXPECT_EQ(reading.complete(), c.longitudeText != nullptr) << c.entry;
        if (c.longitudeText) {
            EXPECT_EQ(reading.longitudeText, c.longitudeText) << c.entry;
        }
    }
    // The numeric values are read whatever decimal mark the entry used: 35,83N gives 35.83.
    const PlaceEntryReading malta = readPlaceEntry(cases[0].entry, "\t", '.');
    EXPECT_DOUBLE_EQ(static_cast<double>(*malta.latitude), 35.83);
    EXPECT_DOUBLE_EQ(static_cast<double>(*malta.longitude), 14.58);
}

TEST(PlaceEntry, SeparatorConversion) {
    const std::vector<std::string> original{"1A\tMalta (Eu)\t35,83N\t14,58E\tUTC+1*",
                                            "WA\tWashington\t47.5N\t120.5W\tUTC-8*"};
    std::vector<std::string> entries = original;
    // Converting to the same separator reports no change and leaves the entries as they were.
    EXPECT_FALSE(convertSeparator(entries, "\t", "\t"));
    EXPECT_EQ(entries, original);

    // Each round trip back to tab restores the entries, because none of these separators occurs
    // inside the fields.
    for (const char* other : {"_", "/", "="}) {
        ASSERT_TRUE(convertSeparator(entries, "\t", other));
        EXPECT_EQ(readPlaceEntry(entries[1], other, '.').longitudeText, "120.5");
        ASSERT_TRUE(convertSeparator(entries, other, "\t"));
        EXPECT_EQ(entries, original) << other;
    }

    // Separators inside fields are converted too, so a round trip does not restore them.
    std::vector<std::string> arizona{"AZ\tArizona\t34.05N\t111.09W\tUTC-7/-8*"};
    // The slash in UTC-7/-8* becomes a tab on the way back, giving an extra field.
    convertSeparator(arizona, "\t", "/");
    convertSeparator(arizona, "/", "\t");
    EXPECT_EQ(arizona.front(), "AZ\tArizona\t34.05N\t111.09W\tUTC-7\t-8*");
}

TEST(PlaceEntry, EveryBuiltInEntryGivesAPlace) {
    struct BuiltIn {
        const char* file;
        std::size_t size;
    };
    // A size of 0 skips the line count check for that list. Every line must still give a complete
    // place.
    for (const BuiltIn& list : {BuiltIn{"us_states.txt", 51}, BuiltIn{"fr_departements.txt", 96},
                                BuiltIn{"cb_countries.txt", 0}, BuiltIn{"dxcc.txt", 346}}) {
        const std::vector<std::string> lines =
            linesOf(std::string(ORVANTIS_SOURCE_DIR "/resources/") + list.file);
        if (list.size) {
            EXPECT_EQ(lines.size(), list.size) << list.file;
        }
        EXPECT_FALSE(lines.empty()) << list.file;
        for (const std::string& line : lines)
            EXPECT_TRUE(readPlaceEntry(line, "\t", '.').complete()) << list.file << ": " << line;
    }
    const std::vector<std::string> departements =
        linesOf(ORVANTIS_SOURCE_DIR "/resources/fr_departements.txt");
    // Exactly two lines start with 2A or 2B followed by a tab.
    EXPECT_EQ(std::count_if(departements.begin(), departements.end(),
                            [](const std::string& line) {
                                return line.starts_with("2A\t") || line.starts_with("2B\t");
                            }),
              2);
}
