/*
 * Checks the day chart that BuildDaySchedule builds against independent expectations. A Fixture
 * holds per-slot element sets and sources and builds requests whose nextPass callback runs
 * nextPassWindow and counts each search, while cycleRunning reports a flag a test can clear.
 * Expected passes come from steppedPasses, which steps the propagator minute by minute. Bars, pass
 * times, hints, printed text, origin, scale and colours are then compared. BuildDaySchedule
 * updates a DaySchedule in place, so later builds start from the earlier result.
 */
#include "engine/day_schedule.h"
#include "engine/element_file.h"
#include "engine/numeric.h"
#include "engine/propagator.h"

#include "engine_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

using namespace orv;
using namespace orv::test;

namespace {

ElementSet elementsOf(const char* name, const char* line1, const char* line2) {
    // std::get throws if the read gave an error instead of an element set, failing the calling
    // test.
    auto read = readElementLines(name, line1, line2);
    return std::get<ElementSet>(read);
}

// Three satellites of the sample element file (January 2018).
ElementSet uo11() {
    return elementsOf("UOSAT 2 (UO-11)",
                      "1 14781U 84021B   18020.70748358  .00000070  00000-0  14796-4 0  9997",
                      "2 14781  97.6694  63.0532 0008022 197.3881 162.7059 14.82974769822584");
}
ElementSet so50() {
    return elementsOf("SAUDISAT 1C (SO-50)",
                      "1 27607U 02058C   18020.85805703 -.00000024  00000-0  17191-4 0  9994",
                      "2 27607  64.5541 180.3486 0047321   5.0119 355.1447 14.75413283811223");
}

long long minutesBetween(DateTime a, DateTime b) {
    // The difference is in days, so times 1440 and rounded gives whole minutes despite floating
    // error.
    return roundToInt((b.days - a.days) * 1440);
}

// Every run of minutes at or above the minimum elevation, stepped minute by minute from
// startUtc over the given number of minutes: the passes as plain stepping sees them.
std::vector<PassWindow> steppedPasses(const ElementSet& e, const Station& s, DateTime startUtc, int minutes) {
    Propagator p;
    // Positions are asked at m minutes past startUtc, the same instant t names below.
    p.setup(e, s, startUtc.civilFields(false), minute);
    std::vector<PassWindow> passes;
    bool inPass = false;
    for (int m = 0; m <= minutes; ++m) {
        // An elevation equal to the minimum counts as visible, since only a value below it is
        // excluded.
        const bool visible = !(p.computePosition(m * minute).elevationDeg < s.minElevationDeg);
        const DateTime t = startUtc.plusDays(m * minute);
        // A visible minute after a hidden one opens a window at t. Each further visible minute
        // moves LOS, so LOS is the last visible minute.
        if (visible && !inPass) passes.push_back({t, t});
        if (visible) passes.back().losUtc = t;
        inPass = visible;
    }
    return passes;
}

struct Fixture {
    Station station = paris();
    // Indexed by slot number from 1 to slotCount, so entry 0 stays unused.
    std::array<ElementSet, slotCount + 1> elements{};
    std::array<ScheduleSlotSource, slotCount + 1> sources{};
    int searches = 0;
    bool running = true;

    // With a one-hour offset, every local pass time lies exactly 60 minutes after its UTC time.
    Fixture() { station.utcOffsetHours = 1; }
    void put(int slot, const ElementSet& e) {
        elements[static_cast<std::size_t>(slot)] = e;
        sources[static_cast<std::size_t>(slot)] = {e.name, true};
    }
    ScheduleRequest request(int step, DateTime nowLocal) {
        ScheduleRequest r;
        r.step = step;
        r.nowLocal = nowLocal;
        r.utcOffsetHours = station.utcOffsetHours;
        r.sources = sources;
        r.nextPass = [this](int slot, DateTime startUtc) {
            // The count lets a test see whether the builder searched at all.
            ++searches;
            return nextPassWindow(elements[static_cast<std::size_t>(slot)], station, startUtc);
        };
        r.cycleRunning = [this] { return running; };
        return r;
    }
};

const DateTime sampleNowLocal = DateTime::fromCivil(2018, 1, 21, 14, 35);

} // namespace

// The bars of three satellites hold exactly the passes that stepping the orbit minute by
// minute finds from the chart's left edge, those rising within a day of the first.
TEST(DaySchedule, BarsAreThePassesOfTheDay) {
    Fixture f;
    f.put(1, iss2018());
    f.put(2, uo11());
    f.put(3, so50());
    DaySchedule schedule;
    ASSERT_TRUE(BuildDaySchedule(schedule, f.request(0, sampleNowLocal)));
    // Local 14:35 at UTC+1 is 13:35 UTC, and the origin is that whole UTC hour, 13:00.
    EXPECT_EQ(schedule.originUtc, DateTime::fromCivil(2018, 1, 21, 13, 0));

    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        const ScheduleSlot& row = schedule.rows[static_cast<std::size_t>(slot)];
        std::vector<PassWindow> expected =
            steppedPasses(f.elements[static_cast<std::size_t>(slot)], f.station, schedule.originUtc, 27 * 60);
        ASSERT_FALSE(expected.empty());
        const DateTime firstAos = expected.front().aosUtc;
        std::erase_if(expected,
                      [&](const PassWindow& p) { return minutesBetween(firstAos, p.aosUtc) > 1440; });
        ASSERT_GE(expected.size(), 4u);
        ASSERT_EQ(row.passes.size(), expected.size());
        ASSERT_EQ(row.bars.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const SchedulePass& pass = row.passes[i];
            EXPECT_EQ(minutesBetween(expected[i].aosUtc, pass.aosLocal), 60) << i;
            EXPECT_EQ(minutesBetween(expected[i].losUtc, pass.losLocal), 60) << i;
            // Two minutes a pixel; the bar takes in the LOS minute.
            const long long aosMinute = minutesBetween(schedule.originUtc, expected[i].aosUtc);
            const long long losMinute = minutesBetween(schedule.originUtc, expected[i].losUtc);
            // Row lines sit at 25 × slot with bars from 8 above to 9 below. For AOS minute 100 and
            // LOS minute 109, left is 50 and right is round(110 / 2) = 55.
            EXPECT_EQ(pass.bar,
                      (ScheduleBar{static_cast<int>(roundToInt(aosMinute / 2.0L)), 25 * slot - 8,
                                   static_cast<int>(roundToInt((losMinute + 1) / 2.0L)), 25 * slot + 9}))
                << i;
            EXPECT_EQ(row.bars[i], pass.bar);
        }
    }
}

TEST(DaySchedule, StepForwardThenBackGivesTheSameChart) {
    Fixture f;
    f.put(1, iss2018());
    f.put(4, so50());
    DaySchedule today;
    ASSERT_TRUE(BuildDaySchedule(today, f.request(0, sampleNowLocal)));
    // backEnabled is off for the chart of the present day and on only for a later one.
    EXPECT_FALSE(today.backEnabled);

    // Building over a copy with step +1 moves the origin a day, to 13:00 on the 22nd. Step -1 then
    // rebuilds that same object.
    DaySchedule stepped = today;
    ASSERT_TRUE(BuildDaySchedule(stepped, f.request(+1, sampleNowLocal)));
    EXPECT_TRUE(stepped.backEnabled);
    EXPECT_EQ(stepped.originUtc, DateTime::fromCivil(2018, 1, 22, 13, 0));
    EXPECT_NE(stepped.rows[1].passes.front().aosLocal, today.rows[1].passes.front().aosLocal);

    ASSERT_TRUE(BuildDaySchedule(stepped, f.request(-1, sampleNowLocal)));
    EXPECT_FALSE(stepped.backEnabled);
    EXPECT_EQ(stepped.originUtc, today.originUtc);
    for (int slot = 1; slot <= slotCount; ++slot) {
        SCOPED_TRACE(slot);
        const ScheduleSlot& a = today.rows[static_cast<std::size_t>(slot)];
        const ScheduleSlot& b = stepped.rows[static_cast<std::size_t>(slot)];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.rowY, b.rowY);
        EXPECT_EQ(a.bars, b.bars);
        ASSERT_EQ(a.passes.size(), b.passes.size());
        for (std::size_t i = 0; i < a.passes.size(); ++i) {
            EXPECT_EQ(a.passes[i].aosLocal, b.passes[i].aosLocal) << i;
            EXPECT_EQ(a.passes[i].losLocal, b.passes[i].losLocal) << i;
        }
    }
}

// A low polar orbit seen from near the pole passes on every revolution; a satellite seen
// more often than 20 times a day keeps all its bars but only its first 20 passes.
TEST(DaySchedule, PassesBeyondTwentyAreDrawnButNotKept) {
    Fixture polar;
    polar.station.latitudeDeg = 89.5L;
    // A minimum of -5 degrees also admits the satellite slightly below the horizon.
    polar.station.minElevationDeg = -5;
    polar.put(1, uo11());
    DaySchedule fromPole;
    ASSERT_TRUE(BuildDaySchedule(fromPole, polar.request(0, sampleNowLocal)));
    EXPECT_GE(fromPole.rows[1].bars.size(), 14u);
    EXPECT_EQ(fromPole.rows[1].passes.size(), fromPole.rows[1].bars.size());

    // A pass of 10 minutes every hour: 25 rise within a day of the first.
    ScheduleRequest hourly = polar.request(0, sampleNowLocal);
    hourly.nextPass = [](int, DateTime startUtc) {
        // Each search returns the first whole hour at or after startUtc. The 1e-9 keeps a start
        // lying on the hour from being pushed to the next one by rounding.
        const long long hour = static_cast<long long>(std::ceil(startUtc.days * 24 - 1e-9L));
        const DateTime aos{static_cast<long double>(hour) / 24};
        return std::optional<PassWindow>(PassWindow{aos, aos.plusDays(9 * minute)});
    };
    DaySchedule often;
    ASSERT_TRUE(BuildDaySchedule(often, hourly));
    const ScheduleSlot& row = often.rows[1];
    // Hours 13:00 through 13:00 next day give 25 bars, but only maxSchedulePasses (20) are kept as
    // passes.
    ASSERT_EQ(row.bars.size(), 25u);
    ASSERT_EQ(row.passes.size(), maxSchedulePasses);
    EXPECT_EQ(row.passes.back().bar, row.bars[19]);
    // The 25th pass rises 1440 minutes after the origin, which at two minutes a pixel is left edge
    // 720.
    EXPECT_EQ(row.bars.back().left, 720);
    // The bars beyond the 20th have no hint, and the printout stops at the 20th.
    const ScheduleBar& last = row.bars[22];
    EXPECT_EQ(ScheduleHint(often, last.left, last.top), "");
    // The 20th pass rises at 08:00 UTC, 19 hours after 13:00, shown as local 09:00 with LOS nine
    // minutes later.
    EXPECT_EQ(ScheduleHint(often, row.bars[19].left, row.bars[19].top), "09:00 => 09:09");
    const std::vector<std::string> text = ScheduleText(often, "21/01/2018 LOCAL", "14");
    ASSERT_EQ(text.size(), 4u);
    // One slot prints a header, a blank line, the name and one pass line, each pass a 15-character
    // bracketed pair.
    EXPECT_EQ(text[3].size(), 20 * std::string("[14:00=>14:09] ").size());
}

TEST(DaySchedule, HintNamesThePassUnderThePointer) {
    Fixture f;
    f.put(2, iss2018());
    DaySchedule s;
    ASSERT_TRUE(BuildDaySchedule(s, f.request(0, sampleNowLocal)));
    const SchedulePass& pass = s.rows[2].passes.at(1);
    const std::string expected = hourMinuteText(pass.aosLocal) + " => " + hourMinuteText(pass.losLocal);
    struct Case {
        int x, y;
        std::string hint;
    } cases[] = {
        {pass.bar.left, pass.bar.top, expected},
        {pass.bar.right - 1, pass.bar.bottom - 1, expected},
        {pass.bar.right, (pass.bar.top + pass.bar.bottom) / 2, ""},
        {pass.bar.left, pass.bar.top - 1, ""},
        {pass.bar.left, 25 + 3, ""}, // the band of an empty slot
    };
    // Bars take in their left and top edges but not their right and bottom ones. Slot 1's band is
    // empty, so it gives no hint.
    for (const Case& c : cases)
        EXPECT_EQ(ScheduleHint(s, c.x, c.y), c.hint) << c.x << "," << c.y;
    // Two HH:MM times joined by a spaced arrow make 5 + 4 + 5 characters.
    EXPECT_EQ(expected.size(), 14u);
}

TEST(DaySchedule, OriginLabelsAndScale) {
    Fixture f;
    f.station.utcOffsetHours = 2;
    f.put(3, iss2018());
    ScheduleRequest r = f.request(0, sampleNowLocal);
    r.chartWidth = 1080;
    r.chartHeight = 790;
    DaySchedule s;
    ASSERT_TRUE(BuildDaySchedule(s, r));
    // At UTC+2, local 14:35 is 12:35 UTC, so the origin is 12:00. scheduleFirstHour labels it 14
    // locally and 12 in UTC.
    EXPECT_EQ(s.originUtc, DateTime::fromCivil(2018, 1, 21, 12, 0));
    EXPECT_EQ(scheduleFirstHour(s, false, 2), 14);
    EXPECT_EQ(scheduleFirstHour(s, true, 2), 12);
    EXPECT_EQ(s.scaleX, 1.5L);
    EXPECT_EQ(s.scaleY, 2.0L);
    EXPECT_EQ(s.rowRight, 1080);
    // With scaleY 2, slot 3's row line moves from 75 to 150 and its bar edges from -8/+9 to
    // -16/+18, giving 134 and 168.
    EXPECT_EQ(s.rows[3].rowY, 150);
    EXPECT_EQ(s.rows[3].passes.front().bar.top, 134);
    EXPECT_EQ(s.rows[3].passes.front().bar.bottom, 168);
    // The scale is measured once: a later build keeps it whatever size it is given.
    r.chartWidth = 720;
    r.step = 1;
    ASSERT_TRUE(BuildDaySchedule(s, r));
    EXPECT_EQ(s.scaleX, 1.5L);
}

TEST(DaySchedule, UnpredictedAndUnusedSlotsAndAStoppedCycle) {
    Fixture f;
    f.put(1, iss2018());
    f.put(2, so50());
    f.sources[2].predicted = false;
    DaySchedule s;
    ASSERT_TRUE(BuildDaySchedule(s, f.request(0, sampleNowLocal)));
    EXPECT_EQ(s.rows[2].name, "SAUDISAT 1C (SO-50)");
    // An unpredicted slot keeps its name and row position but gets no bars.
    EXPECT_EQ(s.rows[2].rowY, 50);
    EXPECT_TRUE(s.rows[2].bars.empty());
    EXPECT_TRUE(s.rows[5].name.empty());

    const std::vector<std::string> text = ScheduleText(s, "21/01/2018 LOCAL", "14");
    // Two used slots give seven lines, and the unpredicted slot ends the text with an empty pass
    // line.
    ASSERT_EQ(text.size(), 7u);
    EXPECT_EQ(text[0], "ORVANTIS  21/01/2018 LOCAL  H=14:00");
    EXPECT_EQ(text[1], "");
    EXPECT_EQ(text[2], "ISS (ZARYA)");
    EXPECT_EQ(text[3].substr(0, 1), "[");
    EXPECT_EQ(text[5], "SAUDISAT 1C (SO-50)");
    EXPECT_EQ(text[6], "");

    f.running = false;
    f.searches = 0;
    // With the cycle stopped, the build fails before any pass search is made.
    EXPECT_FALSE(BuildDaySchedule(s, f.request(0, sampleNowLocal)));
    EXPECT_EQ(f.searches, 0);
    f.sources[1].predicted = false;
    // With no slot predicted there is nothing to search, so the build succeeds despite the stopped
    // cycle.
    EXPECT_TRUE(BuildDaySchedule(s, f.request(0, sampleNowLocal)));
}

TEST(DaySchedule, SlotColoursRepeatEveryFiveSlots) {
    const std::uint32_t expected[] = {0xFF0000, 0x0000FF, 0x008000, 0x800080, 0x000080};
    for (int slot = 1; slot <= slotCount; ++slot)
        EXPECT_EQ(scheduleSlotRgb(slot), expected[(slot - 1) % 5]) << slot;
}
