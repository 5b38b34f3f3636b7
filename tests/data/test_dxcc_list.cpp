/*
 * Checks the DXCC entity list. The bundled resource file must be read whole and sorted. Parsing,
 * display with a chosen field separator, lookup by displayed text, and extraction of latitude and
 * longitude with their hemispheres are tried on small inputs.
 */
#include "data/dxcc_list.h"

#include <gtest/gtest.h>

using namespace orv::data;

TEST(DxccList, TheBuiltInListHoldsEveryEntityInPrefixOrder) {
    const auto entries = readDxccList(ORVANTIS_SOURCE_DIR "/resources/dxcc.txt");
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->size(), 346u);
    for (std::size_t k = 1; k < entries->size(); ++k)
        EXPECT_LT((*entries)[k - 1].prefix, (*entries)[k].prefix);
    for (const DxccEntry& entry : *entries)
        EXPECT_TRUE(dxccPlace(entry, ',')) << entry.prefix;

    // cty.dat counts longitudes west-positive and the UTC offset with its sign turned round.
    const int malta = findDxccEntry(*entries, "9H\tMalta (Eu)\t35,88N\t14,42E\tUTC+1");
    // The three lookups use tab, underscore and slash between fields and still find their entries.
    // A prefix and name alone, or an empty text, give -1.
    ASSERT_GE(malta, 0);
    const int usa = findDxccEntry(*entries, "K_United States of America (Na)_37,60N_91,87W_UTC-5");
    ASSERT_GE(usa, 0);
    const int nepal = findDxccEntry(*entries, "9N/Nepal (As)/27,70N/85,33E/UTC+5:45");
    ASSERT_GE(nepal, 0);
    EXPECT_EQ(findDxccEntry(*entries, "9H\tMalta (Eu)"), -1);
    EXPECT_EQ(findDxccEntry(*entries, ""), -1);
}

TEST(DxccList, SeparatorsAndPlaces) {
    const std::vector<DxccEntry> entries =
        parseDxccList("3D2/c\tConway Reef (Oc)\t22,00S\t175,00W\tUTC+12\r\nbroken line\n"
                      "9H\tMalta (Eu)\t35,88N\t14,42E\tUTC+1\n");
    // The CRLF ending is accepted, and the line without fields is dropped, which leaves two
    // entries.
    ASSERT_EQ(entries.size(), 2u);

    // A "/" inside the prefix does not disturb the fields, whatever separator is shown.
    const std::string shown = dxccEntryText(entries[0], "/");
    EXPECT_EQ(shown, "3D2/c/Conway Reef (Oc)/22,00S/175,00W/UTC+12");
    EXPECT_EQ(findDxccEntry(entries, shown), 0);

    // The hemisphere letter goes into the flags, and the decimal separator becomes the one asked
    // for.
    const auto reef = dxccPlace(entries[0], '.');
    ASSERT_TRUE(reef);
    EXPECT_EQ(reef->latitudeText, "22.00");
    EXPECT_FALSE(reef->north);
    EXPECT_EQ(reef->longitudeText, "175.00");
    EXPECT_FALSE(reef->east);

    const DxccEntry dotted = withDecimalSeparator(entries[1], '.');
    EXPECT_EQ(dotted.latitude, "35.88N");
    EXPECT_EQ(dotted.longitude, "14.42E");
    const auto malta = dxccPlace(dotted, ',');
    ASSERT_TRUE(malta);
    EXPECT_EQ(malta->latitudeText, "35,88");
    EXPECT_TRUE(malta->north && malta->east);

    // A latitude without its hemisphere letter, or with a non-digit in it, yields no place.
    DxccEntry bad = entries[1];
    bad.latitude = "35,88";
    EXPECT_FALSE(dxccPlace(bad, ','));
    bad.latitude = "3x,88N";
    EXPECT_FALSE(dxccPlace(bad, ','));
}
