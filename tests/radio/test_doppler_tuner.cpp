// The Doppler tuner's decisions: corrected and rounded frequencies, a command only when a
// frequency moves by a step, split once, and the operator's dial kept or left alone.

#include "radio/doppler_tuner.h"

#include <gtest/gtest.h>

namespace orv::radio {
namespace {

TEST(DopplerTuner, CorrectionAndRounding) {
    // As the satellite panel shows: 145.9 MHz at -3000 Hz per GHz is -438 Hz on receive,
    // 435.2 MHz gets +1306 Hz on transmit.
    EXPECT_EQ(correctedHz(145.9L, -3000, false), 145899562);
    EXPECT_EQ(correctedHz(435.2L, -3000, true), 435201306);
    const struct {
        long long hz;
        int step;
        long long rounded;
    } cases[] = {{145899562, 10, 145899560},  {145899565, 10, 145899570},  {145899562, 1, 145899562},
                 {435201306, 100, 435201300}, {435201350, 100, 435201400}, {435201306, 0, 435201306}};
    for (const auto& c : cases)
        EXPECT_EQ(roundToStep(c.hz, c.step), c.rounded) << c.hz << " step " << c.step;
}

TEST(DopplerTuner, SendsOnlyWhenAFrequencyMovesByAStep) {
    DopplerTuner tuner({10, false});
    TuneInput input{true, -3000, 145.9L, 435.2L};
    TuneCommand first = tuner.next(input, std::nullopt);
    EXPECT_EQ(first.receiveHz, 145899560);
    EXPECT_EQ(first.transmitHz, 435201310);
    EXPECT_TRUE(first.enableSplit);

    // -3003 Hz per GHz: receive moves 0.4 Hz (nothing), transmit 1.3 Hz (nothing).
    input.dopplerNow = -3003;
    TuneCommand same = tuner.next(input, 145899560);
    EXPECT_FALSE(same.receiveHz);
    EXPECT_FALSE(same.transmitHz);
    // -3100: receive 145899548 -> 145899550, transmit 435201349 -> 435201350.
    input.dopplerNow = -3100;
    TuneCommand moved = tuner.next(input, 145899560);
    EXPECT_EQ(moved.receiveHz, 145899550);
    EXPECT_EQ(moved.transmitHz, 435201350);
    EXPECT_FALSE(moved.enableSplit); // split is switched on once

    // Not tuning: nothing; after a reset both go out again.
    EXPECT_FALSE(tuner.next({false, -3100, 145.9L, 435.2L}, std::nullopt).receiveHz);
    tuner.reset();
    EXPECT_TRUE(tuner.next(input, std::nullopt).enableSplit);
}

TEST(DopplerTuner, AModeWithoutUplinkNeverSplits) {
    DopplerTuner tuner({10, false});
    const TuneCommand command = tuner.next({true, 2000, 137.1L, 0}, std::nullopt);
    EXPECT_EQ(command.receiveHz, 137100270);
    EXPECT_FALSE(command.transmitHz);
    EXPECT_FALSE(command.enableSplit);
    EXPECT_FALSE(DopplerTuner({10, false}).next({true, 2000, 0, 0}, std::nullopt).receiveHz);
}

TEST(DopplerTuner, TheOperatorsDialIsKeptWithFollowAndLeftAloneWithout) {
    const TuneInput start{true, -3000, 145.9L, 435.2L};
    TuneInput later = start;
    later.dopplerNow = -2000; // receive 145899708 -> 145899710

    DopplerTuner follow({10, true});
    follow.next(start, std::nullopt);
    // The operator moved 1.5 kHz up: the offset is kept under the Doppler.
    const TuneCommand kept = follow.next(later, 145901060);
    EXPECT_EQ(follow.offsetHz(), 1500);
    EXPECT_EQ(kept.receiveHz, 145901210);
    EXPECT_EQ(kept.transmitHz, 435200870);
    // A dial left where the tuner put it changes nothing.
    EXPECT_FALSE(follow.next(later, 145901210).receiveHz);

    DopplerTuner hold({10, false});
    hold.next(start, std::nullopt);
    const TuneCommand held = hold.next(later, 145901060);
    EXPECT_TRUE(held.held);
    EXPECT_FALSE(held.receiveHz);
    EXPECT_FALSE(hold.next(later, 145901060).receiveHz);
    hold.reset();
    EXPECT_EQ(hold.next(later, 145901060).receiveHz, 145899710);
}

} // namespace
} // namespace orv::radio
