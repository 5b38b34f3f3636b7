#include "engine/pass_table_tick.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

TableRow row(const std::string& delayAndDuration, bool hasPass = true) {
    return {rowNamePrefix("SAT") + delayAndDuration, true, hasPass};
}

} // namespace

TEST(CountdownTable, NearestRowBeyondTheWarningIsNextToRise) {
    PassTable table;
    table[1] = row("00h10 00h12");
    table[2] = row("00h07 00h05");
    table[3] = row("00h03 00h09"); // inside the warning period
    table[4] = row("00h07 00h05"); // as near as row 2: the first one wins
    table[5] = row("##h## 00h00", false);
    table[7].text = "left alone"; // no satellite
    const TableTick tick = countdownTable(table, false, CountdownSettings{true, 5});
    EXPECT_EQ(tick.nextToRise, 2);
    EXPECT_EQ(tick.steps[3].colour, RowColour::Yellow);
    EXPECT_EQ(tick.steps[5].colour, RowColour::White);
    EXPECT_EQ(tick.steps[7].rowText, "left alone");
    EXPECT_FALSE(tick.steps[7].colour.has_value());
    EXPECT_FALSE(tick.passEnded);
}

TEST(CountdownTable, MinuteChangeCountsDownAndEndsPasses) {
    PassTable table;
    table[1] = row("00h00 00h01");
    table[2] = row("00h01 00h05");
    table[3] = row("00h06 00h05");
    const TableTick tick = countdownTable(table, true, CountdownSettings{true, 5});
    EXPECT_TRUE(tick.passEnded);
    EXPECT_EQ(tick.steps[1].rowText, rowNamePrefix("SAT") + "00h00 00h00");
    EXPECT_TRUE(tick.steps[2].aosAlarm);
    EXPECT_TRUE(tick.steps[3].warningAlarm);
    EXPECT_EQ(tick.nextToRise, 0); // nothing is left beyond the warning period
    EXPECT_TRUE(durationEnded(tick.steps[1].rowText));
    EXPECT_FALSE(durationEnded(tick.steps[2].rowText));
    EXPECT_FALSE(durationEnded("short"));
}
