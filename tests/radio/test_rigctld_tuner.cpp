// Doppler tuning against a real rigctld with its dummy radio on 127.0.0.1: through a
// pass's Doppler curve the radio's frequencies, read back with "f" and "i" on a second
// connection, stay within a step of the corrected ones; the operator's dial is kept
// with "follow" and left alone without; a daemon that goes away stops tuning.

#include "../rotator/hamlib_daemon.h"
#include "radio/rigctld_tuner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace orv::radio {
namespace {

using orv::test::HamlibDaemon;
using orv::test::waitUntil;

long long number(const std::vector<std::string>& lines) {
    long long value = -1;
    if (lines.size() == 1) std::from_chars(lines[0].data(), lines[0].data() + lines[0].size(), value);
    return value;
}

class Rigctld : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HamlibDaemon::installed("rigctld")) GTEST_SKIP() << "rigctld (libhamlib-utils) is not installed";
        ASSERT_TRUE(daemon.start());
        tuner.setEndpoint("127.0.0.1", daemon.port());
        tuner.onEvent = [this](RadioEvent event) { events.push_back(event); };
        tuner.onCommand = [this](const std::string& line) { sent.push_back(line); };
    }
    long long receiveHz() { return number(daemon.ask("f", 1)); }
    long long transmitHz() { return number(daemon.ask("i", 1)); }
    HamlibDaemon daemon{"rigctld"};
    RigctldTuner tuner{2000, 2000};
    std::vector<RadioEvent> events;
    std::vector<std::string> sent;
};

TEST_F(Rigctld, TheRadioFollowsTheDopplerCurveOfAPass) {
    tuner.setSettings({10, false});
    // A pass of a 145.9 / 435.2 MHz transponder: from approaching to receding.
    const long long curve[] = {2300, 2250, 2100, 1800, 1200, 400, -400, -1200, -1800, -2100, -2250, -2300};
    for (long long doppler : curve) {
        const TuneInput input{true, doppler, 145.9L, 435.2L};
        const long long wantRx = roundToStep(correctedHz(input.downlinkMHz, doppler, false), 10);
        const long long wantTx = roundToStep(correctedHz(input.uplinkMHz, doppler, true), 10);
        tuner.second(input);
        ASSERT_TRUE(waitUntil([&] {
            return std::llabs(receiveHz() - wantRx) <= 10 && std::llabs(transmitHz() - wantTx) <= 10;
        })) << "Doppler "
            << doppler << ": " << receiveHz() << " " << transmitHz();
    }
    EXPECT_EQ(daemon.ask("s", 2), (std::vector<std::string>{"1", "VFOB"}));
    EXPECT_TRUE(events.empty());
    // Split is switched on once, before the first transmit frequency.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "+S 1 VFOB"), 1);
    EXPECT_EQ(sent[1], "+S 1 VFOB");
}

TEST_F(Rigctld, FollowKeepsTheOperatorsOffset) {
    tuner.setSettings({10, true});
    tuner.second({true, 1000, 145.9L, 0});
    ASSERT_TRUE(waitUntil([&] { return receiveHz() == 145900150; }));
    // The operator tunes 2 kHz up; the next seconds keep that offset under the Doppler.
    daemon.ask("F 145902150", 1);
    tuner.second({true, 500, 145.9L, 0});
    ASSERT_TRUE(waitUntil([&] { return tuner.tuner().offsetHz() == 2000; }));
    tuner.second({true, 0, 145.9L, 0});
    EXPECT_TRUE(waitUntil([&] { return receiveHz() == 145902000; })) << receiveHz();
    EXPECT_TRUE(events.empty());
}

TEST_F(Rigctld, WithoutFollowTheDialIsLeftToTheOperator) {
    tuner.setSettings({10, false});
    tuner.second({true, 1000, 145.9L, 0});
    ASSERT_TRUE(waitUntil([&] { return receiveHz() == 145900150; }));
    daemon.ask("F 145910000", 1);
    tuner.second({true, 0, 145.9L, 0});
    ASSERT_TRUE(waitUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<RadioEvent>{RadioEvent::DialTaken});
    tuner.second({true, -1000, 145.9L, 0});
    EXPECT_EQ(receiveHz(), 145910000);
}

TEST_F(Rigctld, NotTuningSendsNothingAndAVanishedDaemonIsReported) {
    tuner.setSettings({10, false});
    tuner.second({false, 1000, 145.9L, 435.2L});
    EXPECT_TRUE(sent.empty());
    tuner.second({true, 1000, 145.9L, 435.2L});
    ASSERT_TRUE(waitUntil([&] { return receiveHz() == 145900150; }));
    daemon.kill();
    ASSERT_TRUE(waitUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events.front(), RadioEvent::Lost);
    // The next second tries again, and finds nobody.
    tuner.second({true, 1000, 145.9L, 435.2L});
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events.back(), RadioEvent::Unreachable);
}

// A peer that streams lines without "RPRT" fails the link with its own event, long before
// the answer's time-out, instead of filling the memory.
TEST(RigctldStreaming, APeerThatNeverEndsItsAnswerStopsTuning) {
    orv::test::StreamingDaemon streaming;
    ASSERT_TRUE(streaming.start());
    RigctldTuner tuner{2000, 30000};
    std::vector<RadioEvent> events;
    tuner.onEvent = [&](RadioEvent event) { events.push_back(event); };
    tuner.setEndpoint("127.0.0.1", streaming.port());
    tuner.setSettings({10, false});
    tuner.second({true, 1000, 145.9L, 435.2L});
    ASSERT_TRUE(waitUntil([&] { return !events.empty(); }, 10000));
    EXPECT_EQ(events, std::vector<RadioEvent>{RadioEvent::EndlessAnswer});
}

} // namespace
} // namespace orv::radio
