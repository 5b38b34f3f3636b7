// Who steers the rotator: the hand-over between satellite tracking, the Sun, the Moon and
// the HF heading, over recording links with a GS-232 on ttyS0.

#include "recording_links.h"
#include "rotator/steering.h"

#include <gtest/gtest.h>

namespace orv::rotator {
namespace {

using test::Journal;
using S = SteeringSource;

class SteeringTest : public ::testing::Test {
protected:
    SteeringTest() {
        events.steering = &steering;
        rotator.settings[RotatorInterface::Gs232].port = "ttyS0";
        rotator.settings[RotatorInterface::Gs232].testAzDeg = 180;
        rotator.settings[RotatorInterface::Gs232].testElDeg = 45;
        for (S source : {S::Satellite, S::Sun, S::Moon, S::Hf})
            steering.bind(source, [this, source](bool on) { told.push_back({source, on}); });
    }
    void select() {
        ASSERT_TRUE(rotator.selectInterface(RotatorInterface::Gs232, true).selected);
        journal.clear();
    }
    // What went out on the wire, without opens, closes, pauses and port releases.
    Journal sent() const {
        Journal writes;
        for (const std::string& line : journal)
            if (line.rfind("wait", 0) != 0 && line.rfind("open", 0) != 0 && line.rfind("close", 0) != 0 &&
                line != "release")
                writes.push_back(line);
        return writes;
    }
    void forget() {
        journal.clear();
        told.clear();
    }

    Journal journal;
    test::RecordingLinks links{journal};
    test::RecordingWaiter waiter{journal};
    test::HandOverEvents events;
    RotatorFramework rotator{links, waiter, events};
    Steering steering{rotator};
    std::vector<std::pair<S, bool>> told;
};

TEST_F(SteeringTest, AvailableOnlyWithAnInterfaceSelected) {
    EXPECT_FALSE(steering.available());
    select();
    EXPECT_TRUE(steering.available());
    EXPECT_EQ(steering.owner(), std::nullopt);
}

TEST_F(SteeringTest, ASourceThatTakesTheRotatorSwitchesTheOtherOff) {
    select();
    steering.take(S::Sun);
    steering.steer(S::Sun, 170, 20);
    forget();

    steering.take(S::Moon);
    EXPECT_EQ(steering.owner(), S::Moon);
    EXPECT_EQ(told, (std::vector<std::pair<S, bool>>{{S::Sun, false}, {S::Moon, true}}));
    EXPECT_EQ(sent(), Journal{"S\r"}); // the Sun's stop
    journal.clear();
    steering.steer(S::Sun, 171, 20); // no longer steers: nothing goes out
    steering.steer(S::Moon, 90, 30);
    EXPECT_EQ(sent(), Journal{"W090 030\r"});
}

TEST_F(SteeringTest, SatelliteTrackingAndTheOtherSourcesHandOverBothWays) {
    select();
    steering.take(S::Hf);
    steering.steer(S::Hf, 200, 0);
    forget();

    // Satellite tracking starts in the framework: the HF heading lets go.
    const PassPoint aos{0, 20};
    rotator.startSatelliteTracking({std::span(&aos, 1), std::nullopt, std::nullopt});
    EXPECT_EQ(steering.owner(), S::Satellite);
    EXPECT_TRUE(events.trackPressed);
    EXPECT_EQ(told, (std::vector<std::pair<S, bool>>{{S::Hf, false}, {S::Satellite, true}}));
    EXPECT_EQ(sent(), (Journal{"S\r", "W020 000\r"}));
    forget();

    // The Moon takes over: tracking stops as its button would stop it.
    steering.take(S::Moon);
    EXPECT_FALSE(rotator.state.trackingOn);
    EXPECT_FALSE(events.trackPressed);
    EXPECT_EQ(told, (std::vector<std::pair<S, bool>>{{S::Satellite, false}, {S::Moon, true}}));
    EXPECT_EQ(sent(), Journal{"S\r"});
}

// Taking the rotator forgets the last position: the first one goes out even where the
// antenna already points, whichever way the previous source stopped.
TEST_F(SteeringTest, TheFirstPositionAfterATakeAlwaysGoesOut) {
    select();
    const struct {
        const char* how;
        void (Steering::*letGo)(SteeringSource);
        Journal stop;
    } cases[] = {
        {"release", &Steering::release, {"S\r"}},
        {"stop", &Steering::stop, {"S\r"}},
        {"leave", &Steering::leave, {}},
    };
    for (const auto& c : cases) {
        steering.take(S::Hf);
        steering.steer(S::Hf, 200, 0);
        forget();
        (steering.*c.letGo)(S::Hf);
        EXPECT_EQ(steering.owner(), std::nullopt) << c.how;
        EXPECT_EQ(told, (std::vector<std::pair<S, bool>>{{S::Hf, false}})) << c.how;
        EXPECT_EQ(sent(), c.stop) << c.how;
        journal.clear();
        steering.take(S::Hf);
        steering.steer(S::Hf, 200, 0);
        EXPECT_EQ(sent(), Journal{"W200 000\r"}) << c.how;
        steering.release(S::Hf);
        forget();
    }
}

TEST_F(SteeringTest, StopLeavesAnotherSourceAloneAndStopsAnIdleRotator) {
    select();
    steering.take(S::Sun);
    steering.steer(S::Sun, 170, 20);
    forget();
    steering.stop(S::Hf); // the Sun steers: the HF window's STOP is not its business
    EXPECT_EQ(steering.owner(), S::Sun);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(told.empty());

    steering.leave(S::Sun); // its window closed: the antenna keeps turning to 170
    steering.stop(S::Hf);   // now nobody steers: the stop goes out
    EXPECT_EQ(sent(), Journal{"S\r"});
    steering.release(S::Moon); // not steering: nothing
    EXPECT_EQ(sent(), Journal{"S\r"});
}

TEST_F(SteeringTest, ParkSwitchesEverySourceOffBeforeTheParkingPosition) {
    select();
    rotator.settings[RotatorInterface::Gs232].useForParking = true;
    steering.take(S::Moon);
    steering.steer(S::Moon, 90, 30);
    forget();
    steering.park();
    EXPECT_EQ(steering.owner(), std::nullopt);
    EXPECT_EQ(told, (std::vector<std::pair<S, bool>>{{S::Moon, false}}));
    EXPECT_EQ(sent(), (Journal{"S\r", "W180 045\r"}));
    journal.clear();
    steering.steer(S::Moon, 91, 30);
    EXPECT_TRUE(sent().empty());
}

} // namespace
} // namespace orv::rotator
