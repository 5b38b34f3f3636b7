#include "data/satellite_panel.h"

#include <gtest/gtest.h>

using namespace orv::data;

namespace {

orv::ElementSet sampleElements() {
    orv::ElementSet e;
    e.name = "AO-7";
    e.catalogNumber = 7530;
    e.epochText = "18020.50000000 ";
    e.setTleEpochYear(18);
    e.epochDayOfYear = 20.5L;
    e.inclinationDeg = 101.7L;
    e.raanDeg = 12.25L;
    e.eccentricity = 0.0012L;
    e.argPerigeeDeg = 200;
    e.meanAnomalyDeg = 160;
    e.meanMotionRevPerDay = 12.53L;
    e.decayRevPerDay2 = -0.00000027L;
    e.orbitNumberAtEpoch = 99;
    return e;
}

} // namespace

TEST(EpochDate, CenturyFromThePresentYear) {
    orv::ElementSet e = sampleElements();
    int y, mo, d, h, mi, s;
    epochDate(e, orv::DateTime::fromCivil(2018, 3, 1)).civil(y, mo, d, h, mi, s);
    EXPECT_EQ(y, 2018);
    EXPECT_EQ(mo, 1);
    EXPECT_EQ(d, 20);
    EXPECT_EQ(h, 12);
    // A December set read in the next century's first year keeps its own century.
    e.setTleEpochYear(99);
    e.epochDayOfYear = 365;
    epochDate(e, orv::DateTime::fromCivil(2000, 1, 2)).civil(y, mo, d, h, mi, s);
    EXPECT_EQ(y, 1999);
    EXPECT_EQ(mo, 12);
    EXPECT_EQ(d, 31);
    // Elements issued on 31 December for the coming 1 January belong to the next year.
    e.setTleEpochYear(27);
    e.epochDayOfYear = 1.5L;
    epochDate(e, orv::DateTime::fromCivil(2026, 12, 31, 20, 0)).civil(y, mo, d, h, mi, s);
    EXPECT_EQ(y, 2027);
    EXPECT_EQ(mo, 1);
    EXPECT_EQ(d, 1);
}

TEST(SatelliteSummary, LinesInOrderWithOptionalAttitudeAndSchedule) {
    orv::ElementSet e = sampleElements();
    SatRadioInfo radio;
    auto lines = satelliteSummary(e, "20/01/2018", radio, ',');
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "AO-7");
    EXPECT_EQ(lines[1], "NORAD ID : 07530");
    EXPECT_EQ(lines[2], "Epoch (DD/MM/YY): 20/01/2018");
    EXPECT_EQ(lines[3], "Epoch (NASA): 18020.50000000 ");
    EXPECT_EQ(lines[4], "Inclination : 101,7");
    EXPECT_EQ(lines[6], "Eccentricity : 0,0012");
    EXPECT_EQ(lines[10], "Mean motion drift : -2,7e-07");
    EXPECT_EQ(lines[11], "Reference orbit number : 99");

    e.hasAttitude = true;
    e.attitudeLatDeg = -12.5L;
    e.attitudeLonDeg = 180;
    radio.modeSchedule = "0:B/128:J/";
    lines = satelliteSummary(e, "20/01/2018", radio, '.');
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[12], "ALAT=-12.5 / ALON=180");
    EXPECT_EQ(lines[13], "MA:Mode=0:B/128:J/");

    // The window gives the captions in the user's language.
    lines = satelliteSummary(e, "20/01/2018", radio, ',', [](const char* caption) {
        return std::string(caption) == "Inclination : " ? std::string("Inclinaison : ")
                                                        : std::string(caption);
    });
    EXPECT_EQ(lines[4], "Inclinaison : 101,7");
    EXPECT_EQ(lines[1], "NORAD ID : 07530");
}

TEST(ListingModesOf, SchedulePairsAndModes) {
    struct Case {
        const char* schedule;
        std::vector<std::pair<int, char>> pairs;
    };
    const Case cases[] = {
        {"0:B/128:J/", {{0, 'B'}, {128, 'J'}}},
        {"x:B/64:U/", {{-1, 'B'}, {64, 'U'}}},   // a threshold that is no integer is unset
        {"10:/", {{10, ' '}}},                   // no letter
        {"5:A/6:B", {{5, 'A'}}},                 // an unterminated pair is not a pair
        {"1:A/2:B/3:C/4:D/5:E/6:F/7:G/8:H/9:I/", // at most eight
         {{1, 'A'}, {2, 'B'}, {3, 'C'}, {4, 'D'}, {5, 'E'}, {6, 'F'}, {7, 'G'}, {8, 'H'}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SatRadioInfo radio;
        radio.modeSchedule = c.schedule;
        const orv::ListingModes modes = listingModesOf(radio);
        ASSERT_EQ(modes.schedule.size(), c.pairs.size()) << c.schedule;
        for (std::size_t k = 0; k < c.pairs.size(); ++k) {
            EXPECT_EQ(modes.schedule[k].thresholdPhase, c.pairs[k].first) << c.schedule;
            EXPECT_EQ(modes.schedule[k].letter, c.pairs[k].second) << c.schedule;
        }
    }

    SatRadioInfo radio;
    radio.modes[0] = {"B", "Linear", 145.9L, "", 435.2L, ""};
    radio.modes[2] = {"J", "", 29.4L, "", 0, ""};
    radio.lastMode = "J";
    radio.modeSchedule = "0:B/128:J/";
    const orv::ListingModes modes = listingModesOf(radio);
    EXPECT_EQ(modes.lastModeName, "J");
    EXPECT_EQ(modes.modeLetter(127), 'B');
    EXPECT_EQ(modes.modeLetter(200), 'J');
    SatRadioInfo late;
    late.modeSchedule = "10:B/";
    EXPECT_EQ(listingModesOf(late).modeLetter(5), ' '); // before the first threshold
    EXPECT_EQ(modes.receiveDoppler('B', -3000).value(), -438);
    EXPECT_EQ(modes.receiveDoppler(' ', 1000).value(), 29);
}

TEST(ModeListItems, OnePerNamedModeInFileOrder) {
    SatRadioInfo radio;
    radio.modes[1] = {"B", "Linear", 0, "", 0, ""};
    radio.modes[4] = {"U", "", 0, "", 0, ""};
    EXPECT_EQ(modeListItems(radio), (std::vector<ModeListItem>{{"B", "B : Linear"}, {"U", "U"}}));
    EXPECT_TRUE(modeListItems(SatRadioInfo{}).empty());
}
