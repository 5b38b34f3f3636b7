/*
 * Tests countdownRow, which advances one pass-table row per tick. On a new minute it takes a
 * minute off the delay until AOS, then off the in-view duration, moving the state from waiting to
 * warning to in view. It reports the warning and AOS alarms and the pass's end. countdownTable
 * applies it to a whole table, and a day-long run on the injected Clock checks the counted row
 * against one freshly built by passTableRow.
 */
#include "engine/countdown.h"
#include "engine/pass.h"
#include "engine/pass_row_text.h"
#include "engine/pass_table_tick.h"

#include "engine_fixtures.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;
using std::chrono::minutes;

namespace {

// Builds a row for a fixed satellite name with the given delay and duration in minutes; other
// fields keep their defaults.
PassTableRow row(PassState state, int delayMinutes, int durationMinutes) {
    PassTableRow r;
    r.satellite = "AO-07";
    r.state = state;
    r.delay = minutes(delayMinutes);
    r.duration = minutes(durationMinutes);
    return r;
}

} // namespace

TEST(Countdown, EachMinuteTakesOneMinuteOffTheDelayThenTheDuration) {
    // Warning alarms on, five minutes before AOS.
    const CountdownSettings warn5{true, 5};
    using S = PassState;
    struct Case {
        const char* what;
        PassTableRow before;
        bool minuteChanged;
        int delay, duration;
        std::optional<PassState> state; // nullopt: the row keeps its state
        bool aos, warning, ended;
        // The remaining delay while the row is still outside the warning period, as 60 minutes
        // becoming 59; nullopt once inside it or in view.
        std::optional<int> beyond;
    } cases[] = {
        {"an hour rolls over", row(S::Waiting, 60, 12), true, 59, 12, std::nullopt, false, false, false, 59},
        {"reaching the warning minutes", row(S::Waiting, 6, 12), true, 5, 12, S::Warning, false, true, false,
         std::nullopt},
        {"inside the warning period", row(S::Warning, 4, 12), true, 3, 12, std::nullopt, false, false, false,
         std::nullopt},
        {"one minute left: AOS", row(S::Warning, 1, 12), true, 0, 12, S::InView, true, false, false,
         std::nullopt},
        {"in view: the duration counts down", row(S::InView, 0, 60), true, 0, 59, S::InView, false, false,
         false, std::nullopt},
        {"last minute in view ends the pass", row(S::InView, 0, 1), true, 0, 0, S::InView, false, false, true,
         std::nullopt},
        {"no change within a minute, far", row(S::NextToRise, 20, 12), false, 20, 12, S::Waiting, false,
         false, false, 20},
        {"no change within a minute, near", row(S::Waiting, 5, 12), false, 5, 12, S::Warning, false, false,
         false, std::nullopt},
        {"no change, in view", row(S::InView, 0, 12), false, 0, 12, S::InView, false, false, false,
         std::nullopt},
        {"all the horizon long is not counted", row(S::InView, 0, 48 * 60), true, 0, 48 * 60, S::InView,
         false, false, false, std::nullopt},
    };
    // A row with no state set must keep its state, hence value_or. A delay of 6 becomes 5 and sets
    // Warning with its alarm, and a delay of 1 becomes 0 and sets InView with the AOS alarm. A
    // duration of 1 reaching 0 ends the pass, and a 48-hour duration is not counted. Without a
    // minute change nothing is counted, yet the state is still set, NextToRise going back to
    // Waiting.
    for (const Case& c : cases) {
        const CountdownStep step = countdownRow(c.before, c.minuteChanged, warn5);
        EXPECT_EQ(step.row.delay, minutes(c.delay)) << c.what;
        EXPECT_EQ(step.row.duration, minutes(c.duration)) << c.what;
        EXPECT_EQ(step.stateSet, c.state.has_value()) << c.what;
        EXPECT_EQ(step.row.state, c.state.value_or(c.before.state)) << c.what;
        EXPECT_EQ(step.aosAlarm, c.aos) << c.what;
        EXPECT_EQ(step.warningAlarm, c.warning) << c.what;
        EXPECT_EQ(step.passEnded, c.ended) << c.what;
        EXPECT_EQ(step.minutesBeyondWarning, c.beyond) << c.what;
    }
}

TEST(Countdown, RowsWithoutAPassWithoutWarningOrWithoutAModel) {
    for (PassState state : {PassState::NoPass, PassState::Ended}) {
        // Empty settings leave warnings off; NoPass and Ended rows are set to their own state and
        // count as ended without reporting a pass end.
        const CountdownStep step = countdownRow(row(state, 0, 0), true, {});
        EXPECT_EQ(step.row.state, state);
        EXPECT_TRUE(step.stateSet);
        EXPECT_TRUE(step.row.durationEnded());
        EXPECT_FALSE(step.passEnded);
    }
    // With warnings off, reaching five minutes neither rings nor leaves Waiting.
    const CountdownStep quiet = countdownRow(row(PassState::Waiting, 6, 12), true, {false, 5});
    EXPECT_FALSE(quiet.warningAlarm);
    EXPECT_EQ(quiet.row.state, PassState::Waiting);
    // A satellite the orbit model cannot place is left as it is, and searched no more.
    PassTableRow decayed = row(PassState::NoPass, 0, 0);
    decayed.modelError = Sgp4Error::Decayed;
    // A row with a model error gets no state, and durationEnded stays false.
    EXPECT_FALSE(countdownRow(decayed, true, {}).stateSet);
    EXPECT_FALSE(decayed.durationEnded());
}

TEST(Countdown, CalculationDateField) {
    // The field is day, three-letter month, year, hours and minutes, a day below 10 padded with a
    // space. Short text, February 31, an unknown month, hour 25 and letters in the day are
    // rejected, and formatted minutes parse back to the same day count.
    EXPECT_EQ(parseCalculationDate("05JAN20240907")->days, DateTime::fromCivil(2024, 1, 5, 9, 7).days);
    for (const char* bad :
         {"", "05JAN2024090", "31FEB20240907", "05XYZ20240907", "05JAN20242507", "ab JAN2024"})
        EXPECT_FALSE(parseCalculationDate(bad).has_value()) << bad;
    for (const DateTime minute :
         {DateTime::fromCivil(2024, 3, 9, 14, 5), DateTime::fromCivil(2031, 12, 31, 23, 59)})
        EXPECT_EQ(parseCalculationDate(calculationDateText(minute))->days, minute.days);
    EXPECT_EQ(calculationDateText(DateTime::fromCivil(2024, 3, 9, 14, 5)), " 9MAR20241405");
}

// A day of the ISS over Paris, second by second on the injected clock: the counted-down row
// always says what a fresh computation says, the alarms fire at their minutes, and each
// ended pass gives way to the next one.
TEST(Countdown, ADayOfPassesOnTheClock) {
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0, 0); // UTC station
    Clock clock;
    clock.set(start);
    PassSearch search(clock);
    search.station = paris();
    search.elements[1] = iss2018();
    PassInfo pass = search.findNextPass(1);
    ASSERT_TRUE(pass.hasPass());
    PassTable table;
    table[1] = pass.row;
    const CountdownSettings settings{true, 5};

    int aosAlarms = 0, warningAlarms = 0, endedPasses = 0;
    long long previousMinute = 0;
    // Each second moves the shared clock; minuteChanged is true only when second / 60 advances, so
    // the countdown sees one minute change every 60 seconds.
    for (long long second = 1; second <= 86400; ++second) {
        const DateTime now = start.plusDays(static_cast<long double>(second) / 86400);
        clock.set(now);
        const long long minute = second / 60;
        const TableTick tick = countdownTable(table, minute != previousMinute, settings);
        previousMinute = minute;
        const CountdownStep& step = tick.steps[1];
        const long double minuteDays = static_cast<long double>(minute) / 1440;
        // The AOS alarm must fall on a whole minute equal to the pass's AOS, and the warning alarm
        // five minutes before it.
        if (step.aosAlarm) {
            ++aosAlarms;
            EXPECT_EQ(second % 60, 0);
            EXPECT_NEAR(static_cast<double>(start.days + minuteDays), static_cast<double>(pass.aosUtc.days),
                        1e-9);
        }
        if (step.warningAlarm) {
            ++warningAlarms;
            EXPECT_NEAR(static_cast<double>(start.days + minuteDays + 5.0L / 1440),
                        static_cast<double>(pass.aosUtc.days), 1e-9);
        }
        // The pass ends one minute after its LOS.
        if (tick.passEnded) {
            ++endedPasses;
            EXPECT_NEAR(static_cast<double>(start.days + minuteDays - 1.0L / 1440),
                        static_cast<double>(pass.losUtc.days), 1e-9);
            // After an end the table gets the next pass found from the clock's current time, and
            // this second's comparison is skipped.
            pass = search.findNextPass(1);
            table[1] = pass.row;
            continue;
        }
        table[1] = step.row;
        // Otherwise the counted row replaces the table's and must print exactly as a row
        // recomputed at this instant.
        const PassTableRow fresh = passTableRow(pass.row.satellite, pass, now, settings.warningMinutes);
        ASSERT_EQ(passRowText(step.row), passRowText(fresh)) << second;
        // Alone in the table, a row beyond its warning time is the next to rise.
        const PassState expected = fresh.state == PassState::Waiting ? PassState::NextToRise : fresh.state;
        ASSERT_EQ(step.row.state, expected) << second;
    }
    // The ranges allow one pass at an edge of the day whose warning or end falls outside it.
    EXPECT_GE(aosAlarms, 4);
    EXPECT_GE(warningAlarms, aosAlarms - 1);
    EXPECT_GE(endedPasses, aosAlarms - 1);
    EXPECT_LE(endedPasses, aosAlarms);
}
