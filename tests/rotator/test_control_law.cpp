// The shared control law: gate, stop side, offsets, overlap, the 360-degree guard,
// clamping and units; the flip decision and transform.

#include "rotator/control_law.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv::rotator {
namespace {

// Default parameters with only the elevation ceiling set, in commanded units: the tests pass 179
// for degrees, 1799 for tenths and 17999 for hundredths.
LawParams degrees(int maxElevation = 179) {
    LawParams params;
    params.maxElevationUnits = maxElevation;
    return params;
}

TEST(Gate, SendsWhenEitherAxisMovedByTheStep) {
    struct Case {
        const char* what;
        int minStep, units;
        RotatorTarget last, target;
        bool due;
    };
    // The step is measured in commanded units. With units 10, moving 0.2 degrees is 2 tenths,
    // which reaches a step of 1, but 0.05 degrees is half a tenth, so it does not. With units 100,
    // 0.4 degrees is 40 hundredths, short of a step of 50. A last-sent value of noAngle always
    // makes the command due, and a step of 0 is due even for the same target.
    const Case cases[] = {
        {"first command after reset", 1, 1, {noAngle, noAngle}, {0, 0}, true},
        {"both below the step", 1, 1, {30, 10}, {30.5L, 10.5L}, false},
        {"azimuth at the step", 1, 1, {30, 10}, {31, 10}, true},
        {"elevation at the step", 2, 1, {30, 10}, {30, 8}, true},
        {"step 0 sends the same target again", 0, 1, {30, 10}, {30, 10}, true},
        {"tenths: 0.2 degrees is two steps", 1, 10, {30, 10}, {30.2L, 10}, true},
        {"tenths: 0.05 degrees is not a step", 1, 10, {30, 10}, {30.05L, 10}, false},
        {"hundredths: 0.5 of 50 steps", 50, 100, {30, 10}, {30.4L, 10}, false},
    };
    for (const Case& c : cases) {
        LawParams params = degrees();
        params.minStep = c.minStep;
        params.units = c.units;
        RotatorState state;
        state.lastSentAzDeg = c.last.azimuthDeg;
        state.lastSentElDeg = c.last.elevationDeg;
        // Only whether a value comes back is checked here, not which value.
        const auto azimuth = passGate(c.target, params, state);
        EXPECT_EQ(azimuth.has_value(), c.due) << c.what;
        // The last target is updated whether or not the gate lets the command through.
        EXPECT_EQ(state.lastTargetAzDeg, c.target.azimuthDeg) << c.what;
        // The "last sent" values move only with a command, and hold the unshifted target.
        EXPECT_EQ(state.lastSentAzDeg, c.due ? c.target.azimuthDeg : c.last.azimuthDeg) << c.what;
    }
}

TEST(ControlLaw, TurnsSkyPositionsIntoCommandedUnits) {
    struct Case {
        const char* what;
        LawParams params;
        RotatorTarget target;
        long long azimuth, elevation;
        bool red;
    };
    // Copies the base parameters and applies one change, so each case below can build its own
    // variant inline.
    auto with = [](LawParams p, auto change) {
        change(p);
        return p;
    };
    const LawParams deg = degrees();
    // Traces: 179.6 rounds to 180, then is clamped to the ceiling of 179. Elevation 3 with offset
    // 5 gives -2, raised to 0. Azimuth 2 with offset 5 gives -3, wrapped to 357. Azimuth 358 with
    // offset -5 gives 363, which wraps to 3 unless overlap is on. With overlap, 30.4 rounds to 30
    // and is raised by 360 to 390, while 90 is left alone. The South stop adds 180 modulo 360, so
    // 170 becomes 350 and 190 becomes 10, or 370 with overlap.
    const Case cases[] = {
        {"elevation 179.6 rounds to 180, clamped to 179", deg, {10, 179.6L}, 10, 179, false},
        {"elevation below 0 after the offset is 0",
         with(deg, [](auto& p) { p.elOffsetDeg = 5; }),
         {100, 3},
         100,
         0,
         false},
        {"azimuth offset subtracted", with(deg, [](auto& p) { p.azOffsetDeg = 5; }), {45, 10}, 40, 10, false},
        {"negative result wraps to 357",
         with(deg, [](auto& p) { p.azOffsetDeg = 5; }),
         {2, 10},
         357,
         10,
         false},
        {"above 359 without overlap wraps",
         with(deg, [](auto& p) { p.azOffsetDeg = -5; }),
         {358, 10},
         3,
         10,
         false},
        {"above 359 stays with overlap",
         with(deg,
              [](auto& p) {
                  p.azOffsetDeg = -5;
                  p.overlap = true;
              }),
         {358, 10},
         363,
         10,
         true},
        {"North overlap: 30.4 goes out as 390",
         with(deg, [](auto& p) { p.overlap = true; }),
         {30.4L, 20},
         390,
         20,
         true},
        {"overlap leaves 90 alone", with(deg, [](auto& p) { p.overlap = true; }), {90, 20}, 90, 20, false},
        {"South stop: 170 becomes 350",
         with(deg, [](auto& p) { p.southShift = true; }),
         {170, 20},
         350,
         20,
         false},
        {"South stop: 190 becomes 10",
         with(deg, [](auto& p) { p.southShift = true; }),
         {190, 20},
         10,
         20,
         false},
        {"South stop with overlap: 190 becomes 370",
         with(deg,
              [](auto& p) {
                  p.southShift = true;
                  p.overlap = true;
              }),
         {190, 20},
         370,
         20,
         true},
        {"360.0 is 0 without overlap", deg, {360, 5}, 0, 5, false},
        {"ties round to even: 44.5", deg, {44.5L, 5.5L}, 44, 6, false},
        {"ties round to even: 45.5", deg, {45.5L, 4.5L}, 46, 4, false},
        {"TrakBox elevation at most 90", degrees(90), {45, 95}, 45, 90, false},
        {"KCT elevation up to 180", degrees(180), {45, 180}, 45, 180, false},
        {"tenths: 0.04 is 0", with(degrees(1799), [](auto& p) { p.units = 10; }), {0.04L, 5}, 0, 50, false},
        {"tenths: overlap 40.04 goes out as 4000",
         with(degrees(1799),
              [](auto& p) {
                  p.units = 10;
                  p.overlap = true;
              }),
         {40.04L, 179.96L},
         4000,
         1799,
         true},
        {"hundredths: -0.3 elevation is 0",
         with(degrees(17999), [](auto& p) { p.units = 100; }),
         {359.99L, -0.3L},
         35999,
         0,
         false},
    };
    for (const Case& c : cases) {
        RotatorState state;
        const auto command = applyControlLaw(c.target, c.params, state);
        ASSERT_TRUE(command) << c.what;
        EXPECT_FALSE(command->refused) << c.what;
        EXPECT_EQ(command->azimuth, c.azimuth) << c.what;
        EXPECT_EQ(command->elevation, c.elevation) << c.what;
        EXPECT_EQ(command->azimuthRed, c.red) << c.what;
        // southShiftApplied mirrors the parameter after each call, with or without overlap.
        EXPECT_EQ(state.southShiftApplied, c.params.southShift) << c.what;
    }
}

TEST(ControlLaw, StepGuardRefusesANearlyFullTurn) {
    struct Case {
        const char* what;
        int units;
        bool stop360, overlap;
        int lastCommanded;
        long double azimuthDeg;
        bool refused;
    };
    // The guard compares whole degrees: 355 to 2 is a step of -353 and is refused, but 355 to 5
    // (-350) passes, so only steps beyond 350 are refused. With overlap, 6 becomes 366, a step of
    // only +11. noCommand or a disabled guard never refuses. In tenths, 2 degrees is still
    // compared against 355.
    const Case cases[] = {
        {"355 to 2 is -353", 1, true, false, 355, 2, true},
        {"355 to 6 with overlap is 366", 1, true, true, 355, 6, false},
        {"guard off", 1, false, false, 355, 2, false},
        {"no command yet", 1, true, false, noCommand, 2, false},
        {"exactly 350 passes", 1, true, false, 355, 5, false},
        {"2 to 355 is +353", 1, true, false, 2, 355, true},
        {"tenths compare against whole degrees", 10, true, false, 355, 2, true},
        {"tenths within the limit", 10, true, false, 355, 5.5L, false},
    };
    for (const Case& c : cases) {
        // The elevation ceiling follows the units so that elevation 10 is never clamped.
        LawParams params = degrees(c.units == 1 ? 179 : 1799);
        params.units = c.units;
        params.stop360 = c.stop360;
        params.overlap = c.overlap;
        RotatorState state;
        state.lastCommandedAz = c.lastCommanded;
        const auto command = applyControlLaw({c.azimuthDeg, 10}, params, state);
        ASSERT_TRUE(command) << c.what;
        EXPECT_EQ(command->refused, c.refused) << c.what;
        // A refused command leaves the last commanded azimuth as it was.
        if (c.refused) {
            EXPECT_EQ(state.lastCommandedAz, c.lastCommanded) << c.what;
        }
    }
}

TEST(ControlLaw, RemembersTheCommandedAzimuthInWholeDegrees) {
    LawParams params = degrees(1799);
    params.units = 10;
    RotatorState state;
    // Even with units 10, the remembered azimuth is in whole degrees, because the step guard
    // compares in degrees.
    applyControlLaw({123.46L, 10}, params, state);
    EXPECT_EQ(state.lastCommandedAz, 124); // 1235 tenths: 123.5 rounds to the even 124
}

// Every point gets elevation 20; only the azimuth path matters to the flip decision. PassPoint
// takes elevation first.
std::vector<PassPoint> track(std::initializer_list<int> azimuths) {
    std::vector<PassPoint> points;
    for (int azimuth : azimuths)
        points.push_back(PassPoint{20, azimuth});
    return points;
}

TEST(Flip, CrossingTheStopSetsFlipMode) {
    struct Case {
        const char* what;
        std::vector<PassPoint> pass;
        StopSide side;
        std::optional<long double> live;
        std::optional<int> minutes;
        bool flip;
    };
    // North stop: a path that goes down through 0 flips, and one through south does not. South
    // stop: crossing 180 in either direction flips, and a path through north does not. A live
    // azimuth with a listing minute judges only the rest of the pass: at 300.4 in minute 2 the
    // crossing is already behind, while 29.6 in minute 0 still has it ahead. An empty pass never
    // flips.
    const Case cases[] = {
        {"80 to 280 through north, North stop",
         track({80, 60, 30, 10, 350, 320, 280}),
         StopSide::North,
         {},
         {},
         true},
        {"east to west through south, North stop",
         track({100, 150, 200, 250}),
         StopSide::North,
         {},
         {},
         false},
        {"crossing south going west, South stop",
         track({120, 150, 170, 200, 230}),
         StopSide::South,
         {},
         {},
         true},
        {"crossing south going east, South stop", track({250, 220, 190, 170}), StopSide::South, {}, {}, true},
        {"through north, South stop", track({80, 30, 350, 300}), StopSide::South, {}, {}, false},
        {"a live position past the crossing", track({10, 350, 300, 250, 200}), StopSide::North, 300.4L, 2,
         false},
        {"a live position before the crossing", track({30, 10, 350, 300}), StopSide::North, 29.6L, 0, true},
        {"live without a listing minute scans from point 2",
         track({10, 350, 300}),
         StopSide::North,
         10.2L,
         {},
         true},
        {"no pass", {}, StopSide::North, {}, {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decideFlip(c.pass, c.side, c.live, c.minutes), c.flip) << c.what;
}

TEST(Flip, TransformsTurnTheAzimuthAndMirrorTheElevation) {
    const struct {
        RotatorTarget sky, rotator;
    } cases[] = {
        {{80, 30}, {260, 150}}, {{200, 10}, {20, 170}}, {{180, 0}, {360, 180}}, {{359.9L, 90}, {179.9L, 90}}};
    for (const auto& c : cases) {
        const RotatorTarget flipped = flipTransform(c.sky);
        // The azimuth is compared with a tolerance because 359.9 plus 180 minus 360 is not exact
        // in long double.
        EXPECT_NEAR(static_cast<double>(flipped.azimuthDeg), static_cast<double>(c.rotator.azimuthDeg), 1e-9);
        EXPECT_EQ(flipped.elevationDeg, c.rotator.elevationDeg);
    }
    // The AOS pre-position wraps modulo 360.
    const RotatorTarget aos = aosTarget(PassPoint{5, 180}, true);
    EXPECT_EQ(aos.azimuthDeg, 0);
    EXPECT_EQ(aos.elevationDeg, 175);
    EXPECT_EQ(aosTarget(PassPoint{5, 180}, false).azimuthDeg, 180);
}

TEST(Flip, MinutesIntoTheListing) {
    // Times are in days, so 1/1440 is one minute. 2.5 minutes after AOS gives minute 2; before
    // AOS, or 11 minutes into a 10-minute listing, gives no minute.
    const long double aos = 45000.5L;
    EXPECT_EQ(minutesIntoListing(aos + 2.5L / 1440, aos, 10), 2);
    EXPECT_EQ(minutesIntoListing(aos, aos, 10), 0);
    EXPECT_EQ(minutesIntoListing(aos - 1.0L / 1440, aos, 10), std::nullopt);
    EXPECT_EQ(minutesIntoListing(aos + 11.0L / 1440, aos, 10), std::nullopt);
}

} // namespace
} // namespace orv::rotator
