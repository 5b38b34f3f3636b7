// The serial protocols over real serial ports: socat pseudo-terminal pairs, the
// framework writing to one end, the test reading the exact bytes at the other.

#include "pty_pair.h"
#include "rotator/rotator_framework.h"
#include "rotator/rotator_interfaces.h"
#include "rotator/serial_link.h"
#include "rotator/system_links.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv::rotator {
namespace {

using R = RotatorInterface;

// Pauses cost no time here; their order is checked by the recording tests.
class NoWait final : public Waiter {
public:
    void wait(int) override {}
};

class Messages final : public RotatorEvents {
public:
    void message(const Message& m) override { texts.push_back(englishText(m)); }
    std::vector<std::string> texts;
};

class SerialPorts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pty.ready()) << "socat could not make a pseudo-terminal pair"; }
    void select(R r) {
        rotator.settings[r].port = pty.programEnd();
        ASSERT_TRUE(rotator.selectInterface(r, true).selected);
    }
    void trackLive() { rotator.startSatelliteTracking({{}, 0.0L, std::nullopt}); }

    test::PtyPair pty;
    SystemLinks links;
    NoWait waiter;
    Messages events;
    RotatorFramework rotator{links, waiter, events};
};

TEST_F(SerialPorts, Gs232TracksAndStopsAtHalt) {
    select(R::Gs232);
    const PassPoint aos{0, 45};
    rotator.startSatelliteTracking({std::span(&aos, 1), std::nullopt, std::nullopt});
    EXPECT_EQ(pty.read(9), "W045 000\r");
    rotator.followSatellite(46.2L, 5.4L);
    rotator.followSatellite(46.4L, 5.4L); // inside the step
    rotator.followSatellite(30.4L, 5.4L);
    EXPECT_EQ(pty.read(18), "W046 005\rW030 005\r");
    rotator.toggleSatelliteTracking({});
    EXPECT_EQ(pty.read(2), "S\r");
    EXPECT_TRUE(events.texts.empty());
}

TEST_F(SerialPorts, EveryProtocolsCommandAndStopSequence) {
    const struct {
        R rotator;
        std::string selection, command, stop;
    } cases[] = {
        {R::Gs232, "", "W045 005\r", "S\r"},
        {R::EasyComm, "", "AZ045.0 EL005.0\r", "SA SE\r"},
        {R::TrakBox, "Q\r7\r", "AZ045 EL05\r", " \r"},
        {R::ProSisTel, "", "\002AS\r\002ES\r\002AG045\r\002EG005\r", "\002AG977\r\002EG977\r"},
        {R::M2Orion, "", "A45.0\rE5.0\r", "A\rS\rE\rS\rN\r"},
        {R::Egis, "", "&* AZ=045.00\r&* EL=005.00\r", "&* AZ=S\r&* EL=S\r"},
    };
    for (const auto& c : cases) {
        const char* name = descriptorOf(c.rotator).tabCaption;
        select(c.rotator);
        EXPECT_EQ(pty.read(c.selection.size()), c.selection) << name;
        trackLive();
        rotator.followSatellite(45, 5);
        EXPECT_EQ(pty.read(c.command.size()), c.command) << name;
        rotator.haltRotator();
        EXPECT_EQ(pty.read(c.stop.size()), c.stop) << name;
        rotator.selectInterface(c.rotator, false);
    }
}

TEST_F(SerialPorts, QuitStopsTheSelectedInterfaceUnlessParked) {
    select(R::Egis);
    trackLive();
    rotator.followSatellite(45, 5);
    EXPECT_EQ(pty.read(26), "&* AZ=045.00\r&* EL=005.00\r");
    rotator.shutdownRotators();
    EXPECT_EQ(pty.read(16), "&* AZ=S\r&* EL=S\r");

    // Parked: the park move is sent and left to complete.
    rotator.settings[R::Egis].testAzDeg = 180;
    ASSERT_TRUE(rotator.setParking(R::Egis, true));
    trackLive();
    rotator.followSatellite(50, 5);
    EXPECT_EQ(pty.read(26), "&* AZ=050.00\r&* EL=005.00\r");
    rotator.parkAntennas(); // the stop of tracking, then the park move
    rotator.shutdownRotators();
    EXPECT_EQ(pty.read(42), "&* AZ=S\r&* EL=S\r&* AZ=180.00\r&* EL=000.00\r");
}

TEST_F(SerialPorts, TrakBoxQuitsOrKeepsHostMode) {
    select(R::TrakBox);
    EXPECT_EQ(pty.read(4), "Q\r7\r");
    rotator.shutdownRotators();
    EXPECT_EQ(pty.read(2), "Q\r");
    rotator.settings[R::TrakBox].hostModeOnExit = true;
    trackLive();
    rotator.followSatellite(45, 95);
    rotator.shutdownRotators();
    EXPECT_EQ(pty.read(15), "AZ045 EL90\r \r \r");
}

TEST_F(SerialPorts, PortThatCannotOpen) {
    rotator.settings[R::Gs232].port = pty.programEnd();
    rotator.selectInterface(R::Gs232, true);
    rotator.settings[R::Gs232].port = "/dev/orvantis-no-such-port";
    trackLive();
    rotator.followSatellite(45, 5);
    EXPECT_FALSE(rotator.state.trackingOn);
    EXPECT_EQ(events.texts, std::vector<std::string>{"GS232 /dev/orvantis-no-such-port error"});
    EXPECT_FALSE(rotator.chooseSerialPort(R::Gs232, "../orvantis"));
    EXPECT_TRUE(rotator.chooseSerialPort(R::Gs232, pty.programEnd()));
}

TEST(SerialDevice, SystemNamesAndAbsolutePathsOnly) {
    EXPECT_EQ(serialDevicePath("ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(serialDevicePath("/dev/serial/by-id/usb-FTDI-if00"), "/dev/serial/by-id/usb-FTDI-if00");
    EXPECT_EQ(serialDevicePath("../etc/passwd"), "");
    EXPECT_EQ(serialDevicePath("dev/ttyS0"), "");
    EXPECT_EQ(serialDevicePath(""), "");
    const auto ports = listSerialPorts();
    EXPECT_TRUE(std::is_sorted(ports.begin(), ports.end()));
}

} // namespace
} // namespace orv::rotator
