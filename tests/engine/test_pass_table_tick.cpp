/*
 * Tests for countdownTable, which takes a numbered pass table, a flag telling whether the minute
 * has changed, and countdown settings. It returns a tick with one step per row, the row picked as
 * next to rise, and whether a pass ended.
 */
#include "engine/pass_table_tick.h"

#include <gtest/gtest.h>

using namespace orv;
using std::chrono::minutes;

namespace {

// Builds a row for satellite "SAT" with the given state, delay and duration in minutes; every
// other field keeps its default.
PassTableRow row(PassState state, int delayMinutes, int durationMinutes) {
    PassTableRow r;
    r.satellite = "SAT";
    r.state = state;
    r.delay = minutes(delayMinutes);
    r.duration = minutes(durationMinutes);
    return r;
}

} // namespace

TEST(CountdownTable, NearestRowBeyondTheWarningIsNextToRise) {
    PassTable table;
    table[1] = row(PassState::Waiting, 10, 12);
    table[2] = row(PassState::Waiting, 7, 5);
    table[3] = row(PassState::Warning, 3, 9); // inside the warning period
    table[4] = row(PassState::Waiting, 7, 5); // as near as row 2: the first one wins
    table[5] = row(PassState::NoPass, 0, 0);
    // Row 3 is already Warning, so only the Waiting rows compete. Rows 2 and 4 tie at 7 minutes,
    // and the earlier key, row 2, must be chosen and marked NextToRise.
    const TableTick tick = countdownTable(table, false, CountdownSettings{true, 5});
    EXPECT_EQ(tick.nextToRise, 2);
    EXPECT_EQ(tick.steps[2].row.state, PassState::NextToRise);
    EXPECT_EQ(tick.steps[1].row.state, PassState::Waiting);
    EXPECT_EQ(tick.steps[3].row.state, PassState::Warning);
    EXPECT_EQ(tick.steps[5].row.state, PassState::NoPass);
    EXPECT_FALSE(tick.steps[7].stateSet); // no satellite
    EXPECT_FALSE(tick.passEnded);
}

TEST(CountdownTable, MinuteChangeCountsDownAndEndsPasses) {
    PassTable table;
    table[1] = row(PassState::InView, 0, 1);
    table[2] = row(PassState::Warning, 1, 5);
    table[3] = row(PassState::Waiting, 6, 5);
    // When the minute changes, row 1's last minute runs out and sets passEnded. Row 2 raises the
    // AOS alarm and row 3 the warning alarm, and no row is left next to rise.
    const TableTick tick = countdownTable(table, true, CountdownSettings{true, 5});
    EXPECT_TRUE(tick.passEnded);
    EXPECT_TRUE(tick.steps[1].row.durationEnded());
    EXPECT_TRUE(tick.steps[2].aosAlarm);
    EXPECT_FALSE(tick.steps[2].row.durationEnded());
    EXPECT_TRUE(tick.steps[3].warningAlarm);
    EXPECT_EQ(tick.nextToRise, 0);
}
