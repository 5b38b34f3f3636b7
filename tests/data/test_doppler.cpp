/*
 * Checks the Doppler helpers: interpolation of per-minute samples counted from acquisition, the
 * conversion between range rate and integer samples, the receive and transmit corrections for a
 * radio mode, and how that mode is chosen and labelled. The interpolation cases run through
 * afterAos, which puts every offset on the same civil clock as aosLocal.
 */
#include "data/doppler.h"
#include "engine/numeric.h"
#include "engine/pass.h"

#include <gtest/gtest.h>

using namespace orv::data;
using orv::DateTime;
using orv::dopplerSample;
using orv::roundToInt;

namespace {
// A pass acquired on 5 Jan 2024 at 09:07 local time.
const DateTime aosLocal = DateTime::fromCivil(2024, 1, 5, 9, 7);
// The offset is added as a fraction of a day, so 30 s becomes 30 / 86400 days and a negative
// offset lands before acquisition.
DateTime afterAos(long double seconds) {
    return DateTime::fromCivil(2024, 1, 5, 9, 7).plusDays(seconds / 86400.0L);
}
} // namespace

TEST(EstimeDoppler, InterpolationCases) {
    const std::vector<long long> parabola{100, 400, 900, 1600, 2500, 3600}; // 100 (i+1)^2
    struct Case {
        const char* what;
        std::vector<long long> samples;
        long double seconds;
        long long expected;
    };
    // Sample k belongs to minute k after acquisition. With three samples, 30 s lies halfway
    // between -3000 and -2000, giving -2500. With two samples, 90 s runs the line on past the
    // second sample: 1000 + 1.5 × 1000 = 2500. The parabola cases expect the curve 100 (t/60 + 1)²
    // exactly, rounded, since three of its points give it back.
    const Case cases[] = {
        {"three-minute pass, 30 s in", {-3000, -2000, -1000}, 30, -2500},
        {"one sample all minute long", {-1234}, 59, -1234},
        {"one sample after the minute", {-1234}, 600, -1234},
        {"two samples: the line", {1000, 2000}, 90, 2500},
        {"sample minutes exactly: start", parabola, 0, 100},
        {"sample minutes exactly: middle", parabola, 180, 1600},
        {"sample minutes exactly: last", parabola, 300, 3600},
        {"first half, centred on the sample", parabola, 150 + 20,
         roundToInt(100 * (170.0L / 60 + 1) * (170.0L / 60 + 1))},
        {"second half, starting at the sample", parabola, 120 + 45,
         roundToInt(100 * (165.0L / 60 + 1) * (165.0L / 60 + 1))},
        {"last minute, second half", parabola, 300 + 40,
         roundToInt(100 * (340.0L / 60 + 1) * (340.0L / 60 + 1))},
        {"after the last minute", parabola, 360, 0},
        {"before acquisition", parabola, -30, 0},
        {"no samples", {}, 10, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(interpolatedDoppler(afterAos(c.seconds), aosLocal, c.samples), c.expected) << c.what;
    }
    // Halves go to even: Q(0, 1, 2; 1.5) = 0.5 and Q(0, 4, 4; 1.5) = 2.5.
    EXPECT_EQ(interpolatedDoppler(afterAos(30), aosLocal, {0, 1, 2}), 0);
    EXPECT_EQ(interpolatedDoppler(afterAos(30), aosLocal, {0, 4, 4}), 2);
}

TEST(Doppler, SamplesCorrectionsAndRangeRate) {
    EXPECT_EQ(dopplerSample(1.0L), -3336); // receding: negative
    EXPECT_EQ(dopplerSample(-2.5L), 8339);
    EXPECT_NEAR(static_cast<double>(rangeRateFromDoppler(-3336)), 1.000107639888, 1e-12);

    const RadioMode mode{"V", "", 145.9L, "", 435.2L, ""};
    // The expected values match -3000 × 145.9 / 1000 = -437.7, rounded to -438, on receive, and
    // the opposite sign on 435.2 MHz, 1305.6 rounded to 1306, on transmit.
    const auto corrections = dopplerCorrections(-3000, &mode);
    EXPECT_EQ(corrections.receiveHz, -438);
    EXPECT_EQ(corrections.transmitHz, 1306);
    const RadioMode none{"X", "", 0, "", 0, ""};
    // A zero frequency or a null mode gives no correction.
    EXPECT_EQ(dopplerCorrections(-3000, &none).receiveHz, 0);
    EXPECT_EQ(dopplerCorrections(-3000, nullptr).transmitHz, 0);
}

TEST(Doppler, ActiveModeAndTexts) {
    SatRadioInfo info;
    info.modes[0] = {"B", "Linear", 145.9L, "CW", 435.2L, "SSB"};
    info.modes[1] = {"J", "", 29.4L, "", 145.9L, ""};
    info.lastMode = "J";
    EXPECT_EQ(activeMode(info, ' ')->name, "J"); // blank: the last mode
    EXPECT_EQ(activeMode(info, 'B')->name, "B");
    EXPECT_EQ(activeMode(info, 'Q'), nullptr);
    info.lastMode.clear();
    EXPECT_EQ(activeMode(info, ' '), nullptr);

    EXPECT_EQ(receiveLabel(&info.modes[0], ','), "F.RX=145,9 MHz CW");
    EXPECT_EQ(transmitLabel(&info.modes[0], '.'), "F.TX=435.2 MHz SSB");
    // A null mode still yields a label, with frequency 0 and nothing after the space.
    EXPECT_EQ(receiveLabel(nullptr, '.'), "F.RX=0 MHz ");
    EXPECT_EQ(modeListItem(info.modes[0]), "B : Linear");
    EXPECT_EQ(modeListItem(info.modes[1]), "J");
}
