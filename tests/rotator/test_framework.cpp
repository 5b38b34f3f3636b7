// The tracking framework over recording links: what each flow sends, in which order,
// with which pauses, and what it tells the window.

#include "recording_links.h"
#include "rotator/rotator_framework.h"
#include "rotator/rotator_interfaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace orv::rotator {
namespace {

using test::Journal;
using R = RotatorInterface;

// Takes {azimuth, elevation} pairs and stores them in PassPoint's {elevation, azimuth} order; the
// two axes would swap silently if the order were confused.
std::vector<PassPoint> passOf(std::initializer_list<std::pair<int, int>> azimuthElevation) {
    std::vector<PassPoint> points;
    for (const auto& [azimuth, elevation] : azimuthElevation)
        points.push_back(PassPoint{elevation, azimuth});
    return points;
}

class Framework : public ::testing::Test {
protected:
    // Every test gets a fresh journal, fakes and framework. The members below are declared in the
    // order the framework's constructor needs them.
    Framework() {
        // One detected port, so parallel interfaces can choose LPT1 (choice 1), and its device
        // path shows up in the journal.
        rotator.parallelPorts[0] = {"LPT1", 0x378, "/dev/parport0"};
        rotator.parallelAccess = true;
    }

    // Selects an interface on a port and forgets what the selection wrote.
    void select(R r, const std::string& port = "ttyS0") {
        // Serial interfaces get a port name, parallel ones choose LPT1, and others, such as the
        // network interface, need neither.
        if (descriptorOf(r).link == LinkKind::Serial) rotator.settings[r].port = port;
        if (descriptorOf(r).link == LinkKind::Parallel) {
            ASSERT_TRUE(rotator.chooseParallelPort(r, 1, ""));
        }
        ASSERT_TRUE(rotator.selectInterface(r, true).selected);
        // Clearing the journal drops whatever selection itself wrote, for example the TrakBox
        // commands sent on selection.
        journal.clear();
    }
    // Tracking started with the satellite up, so nothing is sent yet.
    void trackLive() {
        // The pass is empty, so there is no first point to pre-position at.
        rotator.startSatelliteTracking({{}, 0.0L, std::nullopt});
        journal.clear();
    }
    // rfind with position 0 is a prefix test. Wait, open and close lines are dropped, so beep,
    // alarm, release, label and connect lines stay alongside the writes.
    std::vector<std::string> writesOnly() const {
        std::vector<std::string> writes;
        for (const auto& line : journal)
            if (line.rfind("wait", 0) != 0 && line.rfind("open", 0) != 0 && line.rfind("close", 0) != 0)
                writes.push_back(line);
        return writes;
    }

    Journal journal;
    test::RecordingLinks links{journal};
    test::RecordingWaiter waiter{journal};
    test::RecordingEvents events{journal};
    RotatorFramework rotator{links, waiter, events};
};

TEST_F(Framework, StartingBeforeAosPrePositionsAtTheFirstPoint) {
    select(R::Gs232);
    const auto pass = passOf({{45, 0}, {50, 10}});
    rotator.startSatelliteTracking({pass, std::nullopt, std::nullopt});
    EXPECT_TRUE(rotator.state.trackingOn);
    EXPECT_TRUE(events.trackPressed);
    EXPECT_FALSE(rotator.state.flipMode); // 90-degree rotator
    // The other sources are switched off before the port opens. The first pass point, 45/0, goes
    // out as the pre-position, followed by a 25 ms pause.
    EXPECT_EQ(journal, (Journal{"other sources off", "open ttyS0 9600", "W045 000\r", "wait 25"}));
}

TEST_F(Framework, StartingDuringThePassWaitsForTheNextSecond) {
    select(R::Gs232);
    // Starting inside the pass writes nothing to the rotator. The gate compares against the
    // unrounded last sent target 45.3/5.2: 45.6/5.9 moves 0.3 and 0.7, below the step, while 46.3
    // moves exactly 1.0 and is sent as 46/6.
    rotator.startSatelliteTracking({passOf({{45, 0}}), 47.0L, 1});
    EXPECT_EQ(journal, Journal{"other sources off"});
    journal.clear();
    rotator.followSatellite(45.3L, 5.2L);
    rotator.followSatellite(45.6L, 5.9L); // below the 1-degree step
    rotator.followSatellite(46.3L, 5.9L);
    EXPECT_EQ(writesOnly(), (Journal{"W045 005\r", "W046 006\r"}));
}

TEST_F(Framework, NothingMovesWhileTrackingIsOff) {
    select(R::Gs232);
    rotator.followSatellite(45, 5);
    // Without tracking, a position opens nothing and writes nothing.
    EXPECT_TRUE(journal.empty());
}

TEST_F(Framework, HaltSendsTheSelectedInterfacesStopSequenceAndCloses) {
    const struct {
        R rotator;
        Journal stop;
    } cases[] = {
        {R::Gs232, {"S\r", "wait 50"}},
        {R::EasyComm, {"SA SE\r", "wait 50"}},
        {R::TrakBox, {" \r", "wait 50"}},
        {R::ProSisTel, {"\002AG977\r", "wait 50", "\002EG977\r", "wait 50"}},
        {R::M2Orion,
         {"A\r", "wait 50", "S\r", "wait 50", "E\r", "wait 50", "S\r", "wait 50", "N\r", "wait 50"}},
        {R::Egis, {"&* AZ=S\r", "wait 50", "&* EL=S\r", "wait 50"}},
    };
    // Each case reselects on ttyS0, which the previous halt closed, and sends one position first
    // so there is an open port to stop.
    for (const auto& c : cases) {
        select(c.rotator);
        trackLive();
        rotator.followSatellite(45, 5);
        journal.clear();
        rotator.haltRotator();
        Journal expected = c.stop;
        expected.push_back("close ttyS0");
        EXPECT_EQ(journal, expected) << descriptorOf(c.rotator).tabCaption;
        EXPECT_FALSE(rotator.state.trackingOn);
        EXPECT_FALSE(events.trackPressed);
    }
}

// The Moon, the Sun and the HF beam steer through target and driveRotator. Switched off,
// the rotator stops where it is; switched on again at the same position, that position
// must go out again, whichever interface and source.
TEST_F(Framework, ASourceSwitchedOffAndOnSendsItsPositionAgain) {
    const struct {
        R rotator;
        const char* command;
        const char* stop;
    } cases[] = {
        {R::Gs232, "W045 005\r", "S\r"},
        {R::EasyComm, "AZ045.0 EL005.0\r", "SA SE\r"},
        {R::Hamlib, "P 45.0 5.0", "S"},
    };
    // For Hamlib, the connect line survives writesOnly, so it is erased below. The stop must reset
    // the gate, or the repeated 45/5 would be held back.
    for (const auto& c : cases) {
        select(c.rotator);
        rotator.target = {45, 5};
        rotator.driveRotator();
        rotator.stopSteering();
        rotator.target = {45, 5};
        rotator.driveRotator();
        std::vector<std::string> sent = writesOnly();
        std::erase_if(sent,
                      [](const std::string& line) { return line.find("connect") != std::string::npos; });
        EXPECT_EQ(sent, (std::vector<std::string>{c.command, c.stop, c.command}))
            << descriptorOf(c.rotator).tabCaption;
        rotator.stopSteering();
        journal.clear();
    }
}

TEST_F(Framework, HaltClosesAPortOfAnInterfaceNoLongerSelectedWithoutStop) {
    select(R::Gs232, "ttyS0");
    rotator.settings[R::Gs232].testAzDeg = 90;
    // testPosition opens and closes on its own. The later halt closes only the GS232 port, which
    // tracking reopened, and sends no stop to either interface.
    rotator.testPosition(R::Gs232); // opens and closes
    trackLive();
    rotator.followSatellite(45, 5);
    rotator.settings[R::EasyComm].port = "ttyS1";
    rotator.selectInterface(R::EasyComm, true);
    journal.clear();
    rotator.haltRotator();
    EXPECT_EQ(journal, Journal{"close ttyS0"});
}

TEST_F(Framework, SwitchingOffResetsTheLastValuesAndReleasesTheParallelPort) {
    select(R::Gs232);
    trackLive();
    rotator.followSatellite(45, 5);
    // An empty argument switches tracking off. The last values go back to their sentinels, so the
    // next start is not gated or guarded by the old pass.
    rotator.toggleSatelliteTracking({});
    EXPECT_FALSE(rotator.state.trackingOn);
    EXPECT_EQ(rotator.state.lastCommandedAz, noCommand);
    EXPECT_EQ(rotator.state.lastSentAzDeg, noAngle);
    EXPECT_EQ(journal.back(), "close ttyS0");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "release"), journal.end());
}

TEST_F(Framework, PortThatCannotOpenStopsTrackingWithAWarning) {
    select(R::Gs232, "ttyS9");
    links.absentPorts.insert("ttyS9");
    trackLive();
    rotator.followSatellite(45, 5);
    EXPECT_FALSE(rotator.state.trackingOn);
    EXPECT_FALSE(events.trackPressed);
    // The fake's open fails silently. The framework releases the parallel port, beeps, and names
    // the interface and port in its message.
    EXPECT_EQ(journal, (Journal{"release", "beep", "message GS232 ttyS9 error"}));
}

TEST_F(Framework, StepGuardStopsTrackingBeforeTheFullTurn) {
    select(R::Gs232);
    rotator.settings.stop360 = true;
    trackLive();
    rotator.followSatellite(355, 10);
    journal.clear();
    rotator.followSatellite(2, 10);
    EXPECT_FALSE(rotator.state.trackingOn);
    // 355 to 2 is a step beyond the guard: no W command, only the release, the stop and the alarm.
    EXPECT_EQ(writesOnly(), (Journal{"release", "S\r", "alarm"}));
    // The alarm's "Yes" starts again from scratch: the next step is accepted.
    trackLive();
    rotator.followSatellite(2, 10);
    EXPECT_EQ(writesOnly(), Journal{"W002 010\r"});
}

TEST_F(Framework, OverlapClickReissuesTheLastAzimuthNearTheStop) {
    select(R::Gs232);
    trackLive();
    rotator.followSatellite(30.4L, 20);
    journal.clear();
    rotator.overlapClicked(true);
    // 30.4 was commanded as 30; the click resends it as 390 and turns the azimuth box red.
    EXPECT_EQ(writesOnly(), Journal{"W390 020\r"});
    EXPECT_TRUE(events.red);
    journal.clear();
    rotator.followSatellite(100, 20);
    rotator.overlapClicked(false); // 100 degrees is not near the North stop
    // This single line comes from the follow step; unclicking overlap at 100 degrees adds nothing.
    EXPECT_EQ(writesOnly(), Journal{"W100 020\r"});
}

TEST_F(Framework, OverlapClickWithSouthStopUsesTheSouthQuarter) {
    select(R::Gs232);
    rotator.settings[R::Gs232].stopSide = StopSide::South;
    trackLive();
    rotator.followSatellite(190, 20); // commanded 10
    journal.clear();
    rotator.overlapClicked(true);
    // 190 is shifted to 10, so the click resends it as 370.
    EXPECT_EQ(writesOnly(), Journal{"W370 020\r"});
}

TEST_F(Framework, ParkMovesTheParkedInterfaceToItsTestPosition) {
    select(R::Gs232);
    rotator.settings[R::Gs232].testAzDeg = 180;
    rotator.settings[R::Gs232].testElDeg = 5;
    ASSERT_TRUE(rotator.setParking(R::Gs232, true));
    trackLive();
    rotator.followSatellite(45, 5);
    journal.clear();
    rotator.parkAntennas();
    EXPECT_FALSE(rotator.state.trackingOn);
    // Parking stops tracking the way a halt does, then reopens the port to send the test position
    // 180/5 with a 25 ms pause before closing.
    EXPECT_EQ(journal, (Journal{"release", "S\r", "wait 50", "close ttyS0", "open ttyS0 9600", "W180 005\r",
                                "wait 25", "close ttyS0"}));
}

TEST_F(Framework, TestOfAnInterfaceNotSelectedOnlyBeeps) {
    select(R::Gs232);
    rotator.testPosition(R::EasyComm);
    EXPECT_EQ(journal, Journal{"beep"});
    EXPECT_FALSE(rotator.setParking(R::EasyComm, true));
    // A refused parking request leaves the parking flag off.
    EXPECT_FALSE(rotator.settings[R::EasyComm].useForParking);
}

TEST_F(Framework, TestKeepsTheGate) {
    select(R::Gs232);
    rotator.testPosition(R::Gs232);
    rotator.testPosition(R::Gs232); // same position: no command, nothing opened
    // The default test position is 0/0. The identical second request is stopped by the gate before
    // the port is even opened.
    EXPECT_EQ(journal, (Journal{"open ttyS0 9600", "W000 000\r", "wait 25", "close ttyS0"}));
}

TEST_F(Framework, ShutdownStopsUnlessParkedAndEndsTrakBoxHostMode) {
    select(R::Gs232);
    trackLive();
    rotator.followSatellite(45, 5);
    journal.clear();
    rotator.shutdownRotators();
    // Not parked: stop, close, then release the parallel port last.
    EXPECT_EQ(journal, (Journal{"S\r", "wait 50", "close ttyS0", "release"}));

    select(R::TrakBox, "ttyS1");
    rotator.settings[R::TrakBox].hostModeOnExit = false;
    trackLive();
    rotator.followSatellite(45, 5);
    journal.clear();
    rotator.shutdownRotators();
    // With hostModeOnExit off, the stop and close are followed by a reopen that sends Q with a 300
    // ms pause.
    EXPECT_EQ(journal, (Journal{" \r", "wait 50", "close ttyS1", "open ttyS1 9600", "Q\r", "wait 300",
                                "close ttyS1", "release"}));

    rotator.settings[R::TrakBox].hostModeOnExit = true;
    ASSERT_TRUE(rotator.setParking(R::TrakBox, true));
    trackLive();
    rotator.followSatellite(50, 5);
    journal.clear();
    rotator.shutdownRotators();
    // Parked with hostModeOnExit on: the port is closed and reopened, and only the single-space
    // command goes out; there is no stop before the close and no Q.
    EXPECT_EQ(journal,
              (Journal{"close ttyS1", "open ttyS1 9600", " \r", "wait 50", "close ttyS1", "release"}));
}

TEST_F(Framework, SelectingTrakBoxStartsItsHostMode) {
    rotator.settings[R::TrakBox].port = "ttyS1";
    EXPECT_TRUE(rotator.selectInterface(R::TrakBox, true).selected);
    // Selection alone opens the port, sends Q (300 ms pause) and then 7 (50 ms pause), and closes
    // it again.
    EXPECT_EQ(journal, (Journal{"open ttyS1 9600", "Q\r", "wait 300", "7\r", "wait 50", "close ttyS1"}));
}

TEST_F(Framework, ProSisTelSendsOnlyTheAxisThatMoved) {
    select(R::ProSisTel);
    trackLive();
    rotator.followSatellite(100, 29);
    journal.clear();
    rotator.followSatellite(100, 30);
    // The two prefix commands go out every time, but only the elevation, which moved from 29 to
    // 30, is commanded; the azimuth's last sent value stays 100.
    EXPECT_EQ(journal, (Journal{"\002AS\r", "wait 25", "\002ES\r", "wait 25", "\002EG030\r", "wait 25"}));
    EXPECT_EQ(rotator.state.lastSentAzDeg, 100);
    journal.clear();
    rotator.followSatellite(100.5L, 30.5L); // neither axis moved by the step
    // Neither axis moved a full degree, so not even the prefix commands are sent.
    EXPECT_TRUE(journal.empty());
}

TEST_F(Framework, ProSisTelSouthStopAndGuard) {
    select(R::ProSisTel);
    rotator.settings[R::ProSisTel].stopSide = StopSide::South;
    rotator.settings.stop360 = true;
    trackLive();
    rotator.followSatellite(170, 10);
    // 170 is shifted to 350.
    EXPECT_EQ(writesOnly(), (Journal{"\002AS\r", "\002ES\r", "\002AG350\r", "\002EG010\r"}));
    journal.clear();
    rotator.followSatellite(185, 10); // 5 after the shift: a 345-degree step is allowed
    rotator.followSatellite(179, 10); // 359: back by 354 degrees
    // 185 is shifted to 5, a step of -345, which is within the guard. 179 becomes 359, a step of
    // +354, which is refused. The prefix pair has already gone out when the refusal happens, and
    // then come the release, both axes' stop commands and the alarm.
    EXPECT_EQ(writesOnly(), (Journal{"\002AS\r", "\002ES\r", "\002AG005\r", "\002AS\r", "\002ES\r", "release",
                                     "\002AG977\r", "\002EG977\r", "alarm"}));
}

TEST_F(Framework, CommandDisplayShowsWhatIsSent) {
    select(R::M2Orion);
    EXPECT_TRUE(rotator.toggleShowCommands());
    trackLive();
    rotator.followSatellite(45, 5);
    // Index 0 is the open line, so the label appears after the port opens and before the write.
    // toggleShowCommands returns the new setting.
    EXPECT_EQ(journal.at(1), "label A45.0 E5.0"); // shown before it is sent
    EXPECT_FALSE(rotator.toggleShowCommands());
}

TEST_F(Framework, PourSatWritesItsRegistersAtTheChosenPort) {
    select(R::PourSat);
    trackLive();
    rotator.followSatellite(100, 45);
    // The writes go to the device path of LPT1, not to its base address. Register values are
    // compared exactly.
    EXPECT_EQ(journal,
              (Journal{"control 0 @/dev/parport0", "control 8 @/dev/parport0", "data 51 @/dev/parport0",
                       "control 10 @/dev/parport0", "control 1 @/dev/parport0", "data 46 @/dev/parport0",
                       "control 3 @/dev/parport0", "control 0 @/dev/parport0"}));
}

TEST_F(Framework, FodTrackPausesBetweenWritesAndTheSouthStopShifts) {
    select(R::FodTrack);
    rotator.settings[R::FodTrack].stopSide = StopSide::South;
    trackLive();
    // Every write is followed by a 10 ms or 5 ms pause, except the last. The shifted azimuth of 10
    // is what produces the data byte 7.
    rotator.followSatellite(190, 10); // 10 degrees after the shift: round(7.11) = 7
    EXPECT_EQ(journal, (Journal{"control 2 @/dev/parport0", "wait 10", "data 7 @/dev/parport0", "wait 10",
                                "control 2 @/dev/parport0", "wait 5", "control 3 @/dev/parport0", "wait 10",
                                "control 2 @/dev/parport0", "wait 10", "control 0 @/dev/parport0", "wait 10",
                                "data 14 @/dev/parport0", "wait 10", "control 0 @/dev/parport0", "wait 5",
                                "control 1 @/dev/parport0", "wait 10", "control 0 @/dev/parport0"}));
}

TEST_F(Framework, ParallelPortErrorStopsTracking) {
    select(R::PourSat);
    trackLive();
    links.parallelPort.failWrites = true;
    rotator.followSatellite(100, 45);
    EXPECT_FALSE(rotator.state.trackingOn);
    // A failed register write stops tracking, with the beep just before the release.
    EXPECT_EQ(journal.at(journal.size() - 2), "beep");
    EXPECT_EQ(journal.back(), "release");
}

TEST_F(Framework, ParallelPortChoice) {
    rotator.parallelAccess = false;
    EXPECT_FALSE(rotator.chooseParallelPort(R::PourSat, 1, ""));
    EXPECT_EQ(journal.back(), std::string("message ") + text::parallelAccessMissing);

    rotator.parallelAccess = true;
    journal.clear();
    rotator.settings[R::PourSat].selected = true;
    // Choice 4 with text that is not hex is refused, and the interface is deselected. The message
    // carries the detected port's description, and the beep follows it.
    EXPECT_FALSE(rotator.chooseParallelPort(R::PourSat, 4, "XYZ"));
    EXPECT_FALSE(rotator.settings[R::PourSat].selected);
    EXPECT_EQ(journal,
              (Journal{"message " + englishText({MessageId::InvalidLptAddress, "LPT1 : 0378 / "}), "beep"}));

    journal.clear();
    EXPECT_TRUE(rotator.chooseParallelPort(R::PourSat, 4, "3bc"));
    // "3bc" is read as hex and granted as "03BC"; the resulting card address has no device path.
    EXPECT_EQ(journal, Journal{"grant 03BC"});
    EXPECT_EQ(rotator.cardAddress(R::PourSat), (ParallelAddress{"", 0x3BC}));

    journal.clear(); // the typed address of a detected port goes through its device
    // A typed address that matches the detected LPT1 reuses its device, so no grant is requested.
    EXPECT_TRUE(rotator.chooseParallelPort(R::FodTrack, 4, "378"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(rotator.cardAddress(R::FodTrack), (ParallelAddress{"/dev/parport0", 0x378}));

    links.parallelPort.grantAllowed = false;
    EXPECT_FALSE(rotator.chooseParallelPort(R::FodTrack, 4, "2F8"));
    EXPECT_FALSE(rotator.chooseParallelPort(R::FodTrack, 2, "")); // LPT2 not detected
    // Both failures leave the choice at 0.
    EXPECT_EQ(rotator.settings[R::FodTrack].parallelChoice, 0);
}

TEST_F(Framework, CardTabOffersTheDetectedPorts) {
    EXPECT_EQ(rotator.cardTabShown(R::FodTrack),
              (std::array<std::string, 4>{"LPT1 [0378h]", " [0000h]", " [0000h]", "LPTx"}));
    EXPECT_EQ(rotator.settings[R::FodTrack].parallelChoice, 1);
    rotator.parallelAccess = false;
    rotator.cardTabShown(R::FodTrack);
    EXPECT_EQ(rotator.settings[R::FodTrack].parallelChoice, 0);
}

class KctFramework : public Framework {
protected:
    void SetUp() override {
        // The directory name includes the process id, so concurrent test runs do not share it.
        directory_ = std::filesystem::temp_directory_path() / ("orvantis-kct-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory_);
        // The file is empty; only its presence matters for selection.
        std::ofstream(directory_ / "Movenow.com") << "";
        // The directory is given with a trailing slash, and the start line shows the joined path.
        rotator.settings[R::Kct].movenowDirectory = directory_.string() + "/";
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }
    std::filesystem::path directory_;
};

TEST_F(KctFramework, StartsTheProgramWithTheFourArguments) {
    select(R::Kct);
    rotator.settings[R::Kct].azOffsetDeg = 3;
    rotator.toggleShowCommands();
    trackLive();
    rotator.followSatellite(10, 2);
    // Azimuth 10 with offset 3 is sent as "007" and elevation as "002"; the label comes after the
    // start line.
    EXPECT_EQ(journal, (Journal{"start " + (directory_ / "Movenow.com").string() + " [PA] [007] [PB] [002]",
                                "label PA 007 PB 002"}));
    journal.clear();
    links.starter.error = 13;
    rotator.followSatellite(20, 2);
    // A start error from the program starter only produces a message at index 1; tracking
    // continues.
    EXPECT_TRUE(rotator.state.trackingOn); // a failed start does not stop tracking
    EXPECT_EQ(journal.at(1), "message movenow.com error #13");
    journal.clear();
    rotator.haltRotator(); // the stop step only shows the last target
    // The halt starts no program; it only relabels with the last target.
    EXPECT_EQ(journal, Journal{"label 2     20"});
}

TEST_F(KctFramework, SelectionAndConfirmNeedTheProgram) {
    rotator.settings[R::Kct].movenowDirectory = "/nonexistent/kct/";
    const SelectionResult refused = rotator.selectInterface(R::Kct, true);
    EXPECT_FALSE(refused.selected);
    EXPECT_EQ(refused.overlapEnabled, false);
    // A missing program refuses the selection with the message alone and leaves overlap disabled.
    EXPECT_EQ(journal, Journal{std::string("message ") + text::movenowMissing});

    // Given without a trailing slash, the directory is still accepted.
    rotator.settings[R::Kct].movenowDirectory = directory_.string();
    const SelectionResult accepted = rotator.selectInterface(R::Kct, true);
    EXPECT_TRUE(accepted.selected);
    EXPECT_EQ(accepted.overlapCaption, "Overlap 360 - 450°");
    EXPECT_EQ(rotator.confirm(R::Kct, 0).status, " [Ant=KCT/Stop:N/El max:90/El min:0]");
    rotator.settings[R::Kct].movenowDirectory = "/nonexistent/kct/";
    // If the program disappears later, confirm keeps the panel open.
    EXPECT_FALSE(rotator.confirm(R::Kct, 0).closePanel);
}

TEST_F(Framework, SelectionRules) {
    const SelectionResult noPort = rotator.selectInterface(R::Gs232, true);
    EXPECT_FALSE(noPort.selected);
    // A serial interface without a port is not selected.
    EXPECT_EQ(noPort.status, " [NO Ant]");

    select(R::Gs232);
    ASSERT_TRUE(rotator.setParking(R::Gs232, true));
    rotator.settings[R::EasyComm].port = "ttyS1";
    rotator.settings[R::EasyComm].stopSide = StopSide::South;
    const SelectionResult easy = rotator.selectInterface(R::EasyComm, true);
    EXPECT_TRUE(easy.selected && easy.trackEnabled);
    EXPECT_EQ(easy.overlapCaption, "Overlap 180 - 270°");
    EXPECT_FALSE(rotator.settings[R::Gs232].selected);
    // Selecting EasyComm deselects GS232 and clears its parking flag, so at most one interface is
    // selected.
    EXPECT_FALSE(rotator.settings[R::Gs232].useForParking);
    EXPECT_EQ(rotator.settings.selected(), R::EasyComm);

    rotator.state.lastCommandedAz = 100;
    const SelectionResult off = rotator.selectInterface(R::EasyComm, false);
    EXPECT_FALSE(off.trackEnabled);
    EXPECT_EQ(off.status, " [NO Ant]");
    // Deselecting resets the last commanded azimuth, and selected() then returns nothing.
    EXPECT_EQ(rotator.state.lastCommandedAz, noCommand);
    EXPECT_FALSE(rotator.settings.selected());
}

TEST_F(Framework, SerialPortChoice) {
    select(R::EasyComm);
    trackLive();
    rotator.followSatellite(45, 5);
    journal.clear();
    EXPECT_TRUE(rotator.chooseSerialPort(R::EasyComm, "ttyUSB0"));
    // A new port first stops and closes the old one, then opens the new one once as a check and
    // closes it.
    EXPECT_EQ(journal, (Journal{"SA SE\r", "wait 50", "close ttyS0", "open ttyUSB0 9600", "close ttyUSB0"}));

    links.absentPorts.insert("ttyUSB7");
    journal.clear();
    EXPECT_FALSE(rotator.chooseSerialPort(R::EasyComm, "ttyUSB7"));
    EXPECT_EQ(journal, (Journal{"beep", "message EasyComm ttyUSB7 error"}));
    EXPECT_FALSE(rotator.settings[R::EasyComm].selected);
    // A port that fails the check deselects the interface and clears the port name.
    EXPECT_TRUE(rotator.settings[R::EasyComm].port.empty());
}

TEST_F(Framework, BaudRateAppliesAtOnce) {
    select(R::Gs232);
    rotator.chooseBaudRate(R::Gs232, 4800);
    trackLive();
    rotator.followSatellite(45, 5);
    rotator.chooseBaudRate(R::Gs232, 1200);
    rotator.chooseBaudRate(R::Gs232, 1234); // not in the list
    rotator.chooseBaudRate(R::Egis, 1200);  // EGIS runs at 9600
    EXPECT_EQ(journal.front(), "open ttyS0 4800");
    // The baud chosen before tracking appears in the open line, and a change while the port is
    // open goes out at once. 1234 is not a listed rate and is ignored.
    EXPECT_EQ(journal.back(), "baud 1200");
    EXPECT_EQ(rotator.settings[R::Gs232].baudRate, 1200);
    EXPECT_EQ(rotator.settings[R::Egis].baudRate, 9600);
}

TEST_F(Framework, AntennaStatusAndOverlapCaption) {
    EXPECT_EQ(rotator.antennaStatus(0), " [NO Ant]");
    const struct {
        R rotator;
        std::string port;
        StopSide side;
        int maxElevation;
        int minElevation;
        std::string status;
        std::string caption;
    } cases[] = {
        {R::Gs232, "COM3", StopSide::South, 180, 0, " [Ant=GS232/COM3/4800/Stop:S/El max:180/El min:0]",
         "Overlap 180-270°"},
        {R::EasyComm, "ttyUSB0", StopSide::North, 90, -5,
         " [Ant=EASYCOMM/ttyUSB0/4800/Stop:N/El max:90/El min:-5]", "Overlap 360-450°"},
        {R::TrakBox, "ttyS1", StopSide::South, 180, 3, " [Ant=TRAKBOX/ttyS1/9600/El max:90/El min:3]",
         "Overlap 360-450°"},
        {R::M2Orion, "ttyS2", StopSide::North, 90, 0, " [Ant=M2-ORION/ttyS2/9600/Stop:N/El max:90/El min:0]",
         "Overlap 360-450°"},
        {R::PourSat, "", StopSide::North, 180, 0, " [Ant=POURSAT/LPT1/Stop:N/El max:180/El min:0]",
         "Overlap 360-450°"},
    };
    for (const auto& c : cases) {
        // The baud is set before selection so the status strings can show 4800 where the interface
        // accepts it.
        rotator.settings[c.rotator].baudRate = 4800;
        select(c.rotator, c.port);
        rotator.settings[c.rotator].stopSide = c.side;
        rotator.settings[c.rotator].maxElevation = c.maxElevation;
        const ConfirmResult confirmed = rotator.confirm(c.rotator, c.minElevation);
        EXPECT_TRUE(confirmed.closePanel);
        EXPECT_TRUE(confirmed.trackEnabled);
        // TrakBox and M2Orion report 9600 whatever was set. TrakBox shows no stop side and an
        // elevation ceiling of 90 even when 180 was set. PourSat shows its LPT port instead of a
        // serial port.
        EXPECT_EQ(confirmed.status, c.status);
        EXPECT_EQ(confirmed.overlapCaption, c.caption);
    }
    rotator.settings[R::PourSat].azimuthRange = 450;
    // A 450-degree azimuth range enables overlap on confirm.
    EXPECT_EQ(rotator.confirm(R::PourSat, 0).overlapEnabled, true);
}

TEST_F(Framework, HamlibDaemonGetsPositionsInTenthsAndTheStop) {
    rotator.settings[R::Hamlib].stopSide = StopSide::South;
    select(R::Hamlib);
    // With no port set, the status shows the default daemon endpoint.
    EXPECT_EQ(rotator.antennaStatus(3), " [Ant=HAMLIB/127.0.0.1:4533/Stop:S/El max:90/El min:3]");
    rotator.startSatelliteTracking({passOf({{190, 0}, {200, 10}}), std::nullopt, std::nullopt});
    rotator.state.showCommands = true;
    rotator.followSatellite(190.95L, 0.9L); // below the one-degree step: nothing
    rotator.followSatellite(201.26L, 12.0L);
    rotator.haltRotator();
    // The start connects and pre-positions the shifted AOS point, 10/0. 190.95 is only 0.95 from
    // the last sent 190. 201.26 is shifted to 21.26 and sent in tenths as 21.3, with the label
    // first. The halt sends S and disconnects.
    EXPECT_EQ(journal, (Journal{"other sources off", "connect 127.0.0.1:4533", "P 10.0 0.0",
                                "label P 21.3 12.0", "P 21.3 12.0", "S", "disconnect"}));
}

TEST_F(Framework, HamlibAnswersAndFailures) {
    select(R::Hamlib);
    rotator.state.showCommands = true;
    trackLive();
    // Over the zenith: the daemon's rotator model decides whether it can.
    rotator.followSatellite(10.0L, 170.0L);
    links.daemon.answer(0);
    links.daemon.answer(-1);
    // Answer 0 adds nothing; answer -1 relabels the last command with the reply code appended.
    EXPECT_EQ(journal, (Journal{"connect 127.0.0.1:4533", "label P 10.0 170.0", "P 10.0 170.0",
                                "label P 10.0 170.0 RPRT -1"}));

    const std::pair<NetworkFailure, const char*> failures[] = {
        {NetworkFailure::Unreachable, "Hamlib (rotctld) at 127.0.0.1:4533 cannot be reached."},
        {NetworkFailure::Lost, "The connection to Hamlib (rotctld) at 127.0.0.1:4533 was lost."},
        {NetworkFailure::NoAnswer, "Hamlib (rotctld) at 127.0.0.1:4533 does not answer."},
    };
    for (const auto& [failure, text] : failures) {
        trackLive();
        rotator.followSatellite(30.0L, 5.0L);
        journal.clear();
        links.daemon.fail(failure);
        EXPECT_FALSE(rotator.state.trackingOn);
        EXPECT_FALSE(events.trackPressed);
        // Each failure releases, beeps and sends a message that starts with the text below; the
        // check is on the prefix only.
        ASSERT_EQ(journal.size(), 3u);
        EXPECT_EQ(journal[0], "release");
        EXPECT_EQ(journal[1], "beep");
        EXPECT_EQ(journal[2].rfind(std::string("message ") + text, 0), 0u) << journal[2];
        // The next start connects again.
        trackLive();
        rotator.followSatellite(31.0L, 5.0L);
        EXPECT_EQ(journal.front(), "connect 127.0.0.1:4533");
        // Stopping between rounds disconnects, so the next round's trackLive starts from a closed
        // link.
        rotator.stopSatelliteTracking();
    }
}

TEST_F(Framework, HamlibParkAndShutdown) {
    RotatorConfig& hamlib = rotator.settings[R::Hamlib];
    hamlib.testAzDeg = 180;
    hamlib.testElDeg = 90;
    select(R::Hamlib);
    ASSERT_TRUE(rotator.setParking(R::Hamlib, true));
    rotator.parkAntennas();
    // Parking connects only for the test position and disconnects.
    EXPECT_EQ(journal, (Journal{"connect 127.0.0.1:4533", "P 180.0 90.0", "disconnect"}));
    journal.clear();
    rotator.setNetworkEndpoint("rotor.local", 14533);
    trackLive();
    rotator.followSatellite(30.0L, 5.0L);
    rotator.shutdownRotators(); // parked: no stop, so that the park move completes
    // The new endpoint applies at the next connect. Because the interface is parked, the shutdown
    // sends no S.
    EXPECT_EQ(journal, (Journal{"connect rotor.local:14533", "P 30.0 5.0", "disconnect", "release"}));
    hamlib.host.clear();
    // An empty host refuses the selection.
    EXPECT_FALSE(rotator.selectInterface(R::Hamlib, true).selected);
}

TEST_F(Framework, ResumeAfterThePassTracksTheNextPassOfTheSameSatellite) {
    select(R::Gs232);
    rotator.settings.resumeAfterPass = true;
    trackLive();
    rotator.followSatellite(300, 2);
    rotator.listingRecomputed();
    // Recomputing the listing ends the current tracking.
    EXPECT_FALSE(rotator.state.trackingOn);
    journal.clear();
    const auto next = passOf({{20, 0}, {30, 5}});
    EXPECT_TRUE(rotator.resumeAfterListing(true, {next, std::nullopt, std::nullopt}));
    EXPECT_TRUE(rotator.state.trackingOn);
    // A resume restarts tracking and pre-positions at the new pass's first point; the open line is
    // hidden by writesOnly.
    EXPECT_EQ(writesOnly(), (Journal{"other sources off", "W020 000\r"}));
    // Another satellite, or no resume setting: tracking stays off.
    rotator.listingRecomputed();
    EXPECT_FALSE(rotator.resumeAfterListing(false, {next, std::nullopt, std::nullopt}));
    rotator.settings.resumeAfterPass = false;
    trackLive();
    rotator.listingRecomputed();
    // A different satellite (false) or the resume setting switched off both leave tracking off.
    EXPECT_FALSE(rotator.resumeAfterListing(true, {next, std::nullopt, std::nullopt}));
    EXPECT_FALSE(rotator.state.trackingOn);
}

// The sky position each second between the pass's minute points, to the tenth of a
// degree, as the one-second cycle hands it over.
std::vector<RotatorTarget> secondsOf(const std::vector<PassPoint>& pass) {
    std::vector<RotatorTarget> seconds;
    for (std::size_t i = 0; i + 1 < pass.size(); ++i) {
        long double turn = pass[i + 1].azimuthDeg - pass[i].azimuthDeg;
        // The turn between minute points is folded into -180..180, so 350 to 10 moves +20, not
        // -340. The final point itself is never emitted.
        if (turn > 180) turn -= 360;
        if (turn < -180) turn += 360;
        for (int s = 0; s < 60; ++s) {
            long double azimuth = pass[i].azimuthDeg + turn * s / 60;
            azimuth = std::fmod(azimuth + 360, 360);
            const long double elevation =
                pass[i].elevationDeg + (pass[i + 1].elevationDeg - pass[i].elevationDeg) * s / 60.0L;
            // Rounding to tenths matches what the one-second cycle hands over.
            seconds.push_back({std::round(azimuth * 10) / 10, std::round(elevation * 10) / 10});
        }
    }
    return seconds;
}

// The azimuth and elevation of every GS-232 command in the journal.
std::vector<std::pair<int, int>> gs232Commands(const Journal& journal) {
    std::vector<std::pair<int, int>> commands;
    // Only 9-character lines of the form W, three digits, space, three digits, carriage return
    // count; the digits at 1-3 and 5-7 are read with atoi.
    for (const auto& line : journal)
        if (line.size() == 9 && line[0] == 'W' && line[8] == '\r')
            commands.emplace_back(std::atoi(line.substr(1, 3).c_str()), std::atoi(line.substr(5, 3).c_str()));
    return commands;
}

TEST_F(Framework, WholePassOverTheZenith) {
    select(R::Gs232);
    rotator.settings[R::Gs232].maxElevation = 180;
    rotator.settings.stop360 = true;
    // Through north: a North-stop rotator would have to turn round between 10 and 350.
    const auto pass = passOf({{80, 0},
                              {60, 20},
                              {40, 45},
                              {20, 70},
                              {10, 85},
                              {350, 80},
                              {330, 60},
                              {310, 40},
                              {290, 20},
                              {280, 5},
                              {275, 0}});
    rotator.startSatelliteTracking({pass, std::nullopt, std::nullopt});
    // The pass crosses north near the zenith, and the rotator's 180-degree ceiling allows the
    // flip.
    ASSERT_TRUE(rotator.state.flipMode);
    // The pre-position is AOS 80/0 flipped to 260/180, with the elevation clamped to 179.
    EXPECT_EQ(gs232Commands(journal), (std::vector<std::pair<int, int>>{{260, 179}}));

    journal.clear();
    for (const RotatorTarget& sky : secondsOf(pass))
        rotator.followSatellite(sky.azimuthDeg, sky.elevationDeg);
    EXPECT_TRUE(rotator.state.trackingOn);
    const auto commands = gs232Commands(journal);
    ASSERT_GT(commands.size(), 150u);
    // The rotator sweeps 260 -> 95 over the zenith, one degree at a time, tipped over.
    EXPECT_EQ(commands.front(), (std::pair<int, int>{259, 179})); // AOS itself was the pre-position
    for (std::size_t i = 1; i < commands.size(); ++i) {
        EXPECT_LE(std::abs(commands[i].first - commands[i - 1].first), 1) << i;
        // Mirrored, the peak elevation of 85 becomes 95, the lowest the flipped rotator ever sees.
        EXPECT_GE(commands[i].second, 95) << i;
    }
    EXPECT_EQ(commands.back().first, 96); // 276 + 180 - 360
    // The flipped azimuths run from 260 down to 96 through south and never cross 0, so the guard
    // never fires.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "alarm"), 0);

    journal.clear();
    rotator.toggleSatelliteTracking({});
    // Switching off releases and stops; the close is hidden by writesOnly.
    EXPECT_EQ(writesOnly(), (Journal{"release", "S\r"}));
}

TEST_F(Framework, WholePassThroughNorthWithAndWithoutOverlap) {
    const auto pass = passOf({{300, 0}, {320, 20}, {340, 40}, {0, 60}, {20, 40}, {40, 20}, {60, 0}});
    // Each round reselects GS232 on the same fixture; the halt at the end of each round clears the
    // tracking state.
    for (const bool overlap : {true, false}) {
        journal.clear();
        select(R::Gs232);
        rotator.settings.stop360 = true;
        rotator.settings.overlapEnabled = overlap;
        rotator.startSatelliteTracking({pass, std::nullopt, std::nullopt});
        for (const RotatorTarget& sky : secondsOf(pass))
            rotator.followSatellite(sky.azimuthDeg, sky.elevationDeg);
        const auto commands = gs232Commands(journal);
        if (overlap) {
            // 300 up to 420 without a turn; the box is red past north.
            EXPECT_TRUE(rotator.state.trackingOn);
            EXPECT_TRUE(std::is_sorted(commands.begin(), commands.end()));
            // With overlap, azimuths past north go out plus 360, so the commands climb steadily to
            // 419 without a full turn.
            EXPECT_EQ(commands.back().first, 419);
            EXPECT_TRUE(events.red);
        } else {
            // The step from 359 to 0 is refused and tracking stops there.
            EXPECT_FALSE(rotator.state.trackingOn);
            EXPECT_EQ(commands.back().first, 359);
            EXPECT_EQ(std::count(journal.begin(), journal.end(), "alarm"), 1);
            // Without overlap, the alarm is the very last journal entry.
            EXPECT_EQ(journal.back(), "alarm");
        }
        rotator.haltRotator();
    }
}

} // namespace
} // namespace orv::rotator
