#include "engine/countdown.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(Countdown, EachMinuteTakesOneMinuteOffTheDelay) {
    const CountdownSettings warn5{true, 5};
    struct Case {
        const char* what;
        const char* before;
        bool minuteChanged;
        const char* after;
        std::optional<RowColour> colour;
        bool aos, warning, ended;
        std::optional<int> beyond;
    } cases[] = {
        {"an hour rolls over", "AO-07      :01h00 00h12", true, "AO-07      :00h59 00h12", std::nullopt,
         false, false, false, 59},
        {"reaching the warning minutes", "AO-07      :00h06 00h12", true, "AO-07      :00h05 00h12",
         RowColour::Yellow, false, true, false, std::nullopt},
        {"inside the warning period", "AO-07      :00h04 00h12", true, "AO-07      :00h03 00h12",
         std::nullopt, false, false, false, std::nullopt},
        {"one minute left: AOS", "AO-07      :00h01 00h12", true, "AO-07      :00h00 00h12", RowColour::Lime,
         true, false, false, std::nullopt},
        {"visible: the duration counts down", "AO-07      :00h00 01h00", true, "AO-07      :00h00 00h59",
         RowColour::Lime, false, false, false, std::nullopt},
        {"last visible minute ends the pass", "AO-07      :00h00 00h01", true, "AO-07      :00h00 00h00",
         RowColour::Lime, false, false, true, std::nullopt},
        {"no change within a minute, far", "AO-07      :00h20 00h12", false, "AO-07      :00h20 00h12",
         RowColour::White, false, false, false, 20},
        {"no change within a minute, near", "AO-07      :00h05 00h12", false, "AO-07      :00h05 00h12",
         RowColour::Yellow, false, false, false, std::nullopt},
        {"no change, visible", "AO-07      :00h00 00h12", false, "AO-07      :00h00 00h12", RowColour::Lime,
         false, false, false, std::nullopt},
        {"all day long is not counted", "GEO        :00h00 ##h##", true, "GEO        :00h00 ##h##",
         RowColour::Lime, false, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const CountdownStep step = countdownRow(c.before, c.minuteChanged, true, warn5);
        EXPECT_EQ(step.rowText, c.after) << c.what;
        EXPECT_EQ(step.colour, c.colour) << c.what;
        EXPECT_EQ(step.aosAlarm, c.aos) << c.what;
        EXPECT_EQ(step.warningAlarm, c.warning) << c.what;
        EXPECT_EQ(step.passEnded, c.ended) << c.what;
        EXPECT_EQ(step.minutesBeyondWarning, c.beyond) << c.what;
    }
}

TEST(Countdown, RowsWithoutAPassAndWithoutWarning) {
    EXPECT_EQ(countdownRow("AO-07      :##h## 00h00", true, false, {}).colour, RowColour::White);
    EXPECT_EQ(countdownRow("AO-07      :##h## 00h00", true, true, {}).colour, RowColour::Silver);
    const CountdownStep quiet = countdownRow("AO-07      :00h06 00h12", true, true, {false, 5});
    EXPECT_FALSE(quiet.warningAlarm);
    EXPECT_EQ(quiet.colour, RowColour::White);
    // A damaged row is left as it is.
    EXPECT_EQ(countdownRow("AO-07", true, true, {}).rowText, "AO-07");
    EXPECT_EQ(countdownRow("AO-07      :0xh1y 00h12", true, true, {}).rowText, "AO-07      :0xh1y 00h12");
}

TEST(Countdown, LiveLineFollowsTheClock) {
    const std::string first = " 5 JAN 2024  09:07   5  123    2345     812  49N    2E   17     0       0";
    EXPECT_EQ(listingLineTime(first)->days, DateTime::fromCivil(2024, 1, 5, 9, 7).days);
    struct Case {
        int hour, minute, second;
        int index;
        bool inside;
    } cases[] = {{9, 6, 30, -1, false}, {9, 7, 0, 0, true},   {9, 9, 59, 2, true},
                 {9, 18, 30, 11, true}, {9, 19, 0, 11, true}, {9, 19, 1, -1, false}};
    for (const Case& c : cases) {
        const LiveLine live =
            liveListingLine(first, 12, DateTime::fromCivil(2024, 1, 5, c.hour, c.minute, c.second));
        EXPECT_EQ(live.index, c.index) << c.minute << ":" << c.second;
        EXPECT_EQ(live.nowInside, c.inside) << c.minute << ":" << c.second;
    }
}

TEST(Countdown, CalculationDateField) {
    EXPECT_EQ(parseCalculationDate("05JAN20240907")->days, DateTime::fromCivil(2024, 1, 5, 9, 7).days);
    for (const char* bad :
         {"", "05JAN2024090", "31FEB20240907", "05XYZ20240907", "05JAN20242507", "ab JAN2024"})
        EXPECT_FALSE(parseCalculationDate(bad).has_value()) << bad;
}
