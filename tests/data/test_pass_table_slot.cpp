/*
 * Tests fillSlot, which looks a satellite up by name in a catalogue read from the named element
 * fixture and stores its element set in the given slot of a PassSearch. It takes the attitude from
 * the satellite's radio file section when one is present. It returns either a FilledSlot carrying
 * the pass and radio data or an ExtractFailure.
 */
#include "data/pass_table_slot.h"
#include "engine/clock.h"
#include "engine/pass_row_text.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orv;
using namespace orv::data;

namespace {

// A failed read is flagged by EXPECT_TRUE but still returns an empty catalogue, so the test
// carries on.
Catalogue namedSets() {
    auto read =
        readElementFile(std::string(ORVANTIS_FIXTURES) + "/elements/named_sets.txt", ReadOptions{}, nullptr);
    EXPECT_TRUE(std::holds_alternative<Catalogue>(read));
    return std::holds_alternative<Catalogue>(read) ? std::get<Catalogue>(read) : Catalogue{};
}

// True when any point of the pass has a nonzero antenna squint angle.
bool anySquint(const PassInfo& pass) {
    return std::any_of(pass.points().begin(), pass.points().end(),
                       [](const PassPoint& p) { return p.squintDeg != 0; });
}

} // namespace

// The same satellite in two slots: with the radio file's attitude the pass carries the
// antenna squint, without it the squint stays 0; the rest of the search is the same.
TEST(PassTableSlot, TheRadioFileGivesTheElementSetItsAttitude) {
    Catalogue catalogue = namedSets();
    Clock clock;
    // The clock and the station are fixed so that both slots search the same pass.
    clock.set(DateTime::fromCivil(2018, 1, 21, 12));
    PassSearch search(clock);
    search.station.latitudeDeg = 48.854L;
    search.station.longitudeWestDeg = -2.208L;
    // ALAT and ALON give the attitude latitude and longitude in degrees, checked below as 10 and
    // 200.
    const std::vector<std::string> radioLines{"[ISS (ZARYA)][25544]", "ALAT=10", "ALON=200", "LAST_MODE=V"};

    auto withAttitude = fillSlot(search, 3, catalogue, radioLines, "ISS (ZARYA)");
    auto without = fillSlot(search, 4, catalogue, {}, "ISS (ZARYA)");
    ASSERT_TRUE(std::holds_alternative<FilledSlot>(withAttitude));
    ASSERT_TRUE(std::holds_alternative<FilledSlot>(without));
    const FilledSlot& a = std::get<FilledSlot>(withAttitude);
    const FilledSlot& b = std::get<FilledSlot>(without);

    EXPECT_EQ(search.elements[3].name, "ISS (ZARYA)");
    EXPECT_EQ(search.elements[3].catalogNumber, 25544u);
    EXPECT_TRUE(search.elements[3].hasAttitude);
    EXPECT_DOUBLE_EQ(static_cast<double>(search.elements[3].attitudeLatDeg), 10);
    EXPECT_DOUBLE_EQ(static_cast<double>(search.elements[3].attitudeLonDeg), 200);
    EXPECT_EQ(a.radio.lastMode, "V");
    EXPECT_FALSE(search.elements[4].hasAttitude);
    EXPECT_EQ(b.radio, SatRadioInfo{});

    ASSERT_TRUE(a.pass.hasPass());
    // The row text and the point count must match, so the attitude changes only the squint, not
    // the pass itself.
    EXPECT_EQ(passRowText(a.pass.row), passRowText(b.pass.row));
    EXPECT_EQ(a.pass.points().size(), b.pass.points().size());
    EXPECT_TRUE(anySquint(a.pass));
    EXPECT_FALSE(anySquint(b.pass));
}

TEST(PassTableSlot, AMissingSatelliteLeavesTheSlotAsItWas) {
    Catalogue catalogue = namedSets();
    PassSearch search;
    // The marker name shows the slot is left untouched when the satellite is not found.
    search.elements[2].name = "KEPT";
    auto filled = fillSlot(search, 2, catalogue, {}, "NOT IN THE FILE");
    ASSERT_TRUE(std::holds_alternative<ExtractFailure>(filled));
    EXPECT_FALSE(std::get<ExtractFailure>(filled).message.empty());
    EXPECT_EQ(search.elements[2].name, "KEPT");
}
