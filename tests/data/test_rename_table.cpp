/*
 * Tests the fixed-size RenameTable. sortRenames orders and compacts the entries, and addFromFile
 * appends entries read from a file. match looks up a display name by satellite name or catalogue
 * number and rewrites matched name keys to the number.
 */
#include "data/rename_table.h"

#include <gtest/gtest.h>

using namespace orv::data;

namespace {
// Fills entries from index 0 in the order given; the remaining slots keep their default.
RenameTable table(std::initializer_list<RenameEntry> entries) {
    RenameTable t;
    std::size_t i = 0;
    for (const auto& e : entries)
        t.entries[i++] = e;
    return t;
}
} // namespace

TEST(TrierRename, SortsCompactsAndKeepsTheFirstOfDuplicates) {
    RenameTable t = table({{"iss", "first"},
                           {"", "unused"},
                           {"AO-07", "Oscar"},
                           {"ISS", "upper"},
                           {"iss", "second"},
                           {"25544", "Station"},
                           {"iss", "third"}});
    // Keys sort by byte order, digits before upper case before lower case, so 25544 < AO-07 < ISS
    // < iss. The empty key is dropped, and of the three iss entries only the first stays.
    sortRenames(t);
    const RenameTable expected =
        table({{"25544", "Station"}, {"AO-07", "Oscar"}, {"ISS", "upper"}, {"iss", "first"}});
    EXPECT_EQ(t, expected);
}

TEST(RenameMatching, LaterEntriesOverrideAndNamesAreRekeyedToNumbers) {
    struct Case {
        const char* what;
        RenameTable before;
        std::string display;
        RenameTable after;
    };
    // A name-keyed entry is rekeyed to the number only when it gives a non-empty name, as the
    // cancel case shows.
    const Case cases[] = {
        {"by name, rekeyed", table({{"ISS (ZARYA)", "ISS"}}), "ISS", table({{"25544", "ISS"}})},
        {"by number", table({{"25544", "ISS"}}), "ISS", table({{"25544", "ISS"}})},
        {"a later entry wins", table({{"25544", "A"}, {"ISS (ZARYA)", "B"}}), "B",
         table({{"25544", "A"}, {"25544", "B"}})},
        {"an empty new name cancels", table({{"25544", "A"}, {"ISS (ZARYA)", ""}}), "",
         table({{"25544", "A"}, {"ISS (ZARYA)", ""}})},
        {"no entry applies", table({{"AO-07", "X"}}), "", table({{"AO-07", "X"}})},
    };
    // Each case is copied because match changes the table it is called on.
    for (auto c : cases) {
        EXPECT_EQ(c.before.match("ISS (ZARYA)", "25544"), c.display) << c.what;
        EXPECT_EQ(c.before, c.after) << c.what;
    }
}

TEST(RenameTable, FileEntriesSkipRepeatsAndStopAtFifty) {
    RenameTable t;
    EXPECT_TRUE(t.addFromFile("A", "1"));
    // A key already present is refused, as is an empty key, and the first value 1 stays.
    EXPECT_FALSE(t.addFromFile("A", "2"));
    EXPECT_FALSE(t.addFromFile("", "3"));
    for (int i = 0; i < 49; ++i)
        EXPECT_TRUE(t.addFromFile("K" + std::to_string(i), "n"));
    // After A and 49 more keys the table holds fifty entries and refuses the next.
    EXPECT_FALSE(t.addFromFile("LAST", "n"));
    EXPECT_EQ(t.entries[0].newName, "1");
}
