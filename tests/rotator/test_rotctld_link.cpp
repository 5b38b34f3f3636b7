// The Hamlib interface against a real rotctld with its dummy rotator on 127.0.0.1: the
// positions of a pass reach the rotator (read back on a second connection), park and
// refusals, and a daemon that is killed or absent stops tracking with its message
// without holding anything up.

#include "hamlib_daemon.h"
#include "recording_links.h"
#include "rotator/hamlib_connection.h"
#include "rotator/rotator_framework.h"
#include "rotator/system_links.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orv::rotator {
namespace {

using R = RotatorInterface;
using orv::test::HamlibDaemon;
using orv::test::waitUntil;

class NoWait final : public Waiter {
public:
    void wait(int) override {}
};

class Events final : public RotatorEvents {
public:
    void message(const Message& m) override { texts.push_back(englishText(m)); }
    void commandText(const std::string& text) override { label = text; }
    std::vector<std::string> texts;
    std::string label;
};

struct Position {
    double azimuth = -999;
    double elevation = -999;
};

class Rotctld : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HamlibDaemon::installed("rotctld")) GTEST_SKIP() << "rotctld (libhamlib-utils) is not installed";
        ASSERT_TRUE(daemon.start());
        rotator.settings[R::Hamlib].tcpPort = daemon.port();
        rotator.settings[R::Hamlib].minStep = 10;
        ASSERT_TRUE(rotator.selectInterface(R::Hamlib, true).selected);
    }
    void trackLive() { rotator.startSatelliteTracking({{}, 0.0L, std::nullopt}); }

    Position position() {
        const auto lines = daemon.ask("p", 2);
        Position p;
        if (lines.size() == 2) {
            std::from_chars(lines[0].data(), lines[0].data() + lines[0].size(), p.azimuth);
            std::from_chars(lines[1].data(), lines[1].data() + lines[1].size(), p.elevation);
        }
        return p;
    }
    // The dummy turns at a few degrees a second; it is asked until it stands there.
    bool reaches(double azimuth, double elevation) {
        // Asked four times a second: each question moves the dummy's simulation on, and
        // asking faster slows it down.
        QElapsedTimer sinceAsked;
        return waitUntil(
            [&] {
                if (sinceAsked.isValid() && sinceAsked.elapsed() < 250) return false;
                sinceAsked.start();
                const Position p = position();
                return std::fabs(p.azimuth - azimuth) < 0.05 && std::fabs(p.elevation - elevation) < 0.05;
            },
            15000);
    }

    HamlibDaemon daemon{"rotctld"};
    SystemLinks links;
    NoWait waiter;
    Events events;
    RotatorFramework rotator{links, waiter, events};
};

TEST_F(Rotctld, APassMovesTheDummyRotatorThroughTheGs232Positions) {
    // The same pass through GS-232 on recording links gives the whole-degree positions.
    test::Journal journal;
    test::RecordingLinks recording{journal};
    test::RecordingWaiter recordingWaiter{journal};
    test::RecordingEvents recordingEvents{journal};
    RotatorFramework gs232{recording, recordingWaiter, recordingEvents};
    gs232.settings[R::Gs232].port = "ttyS0";
    ASSERT_TRUE(gs232.selectInterface(R::Gs232, true).selected);

    const std::pair<long double, long double> pass[] = {
        {3.2L, 0.4L}, {4.9L, 3.3L}, {7.4L, 6.1L}, {10.6L, 8.2L}, {14.3L, 9.6L}, {17.8L, 9.9L}, {20.4L, 9.1L}};
    trackLive();
    gs232.startSatelliteTracking({{}, 0.0L, std::nullopt});
    for (const auto& [azimuth, elevation] : pass) {
        journal.clear();
        gs232.followSatellite(azimuth, elevation);
        const auto sent = std::find_if(journal.begin(), journal.end(),
                                       [](const std::string& line) { return line.rfind('W', 0) == 0; });
        ASSERT_NE(sent, journal.end());
        const std::string command = *sent;
        const int gsAz = std::stoi(command.substr(1, 3));
        const int gsEl = std::stoi(command.substr(5, 3));

        rotator.followSatellite(azimuth, elevation);
        const double tenthAz = std::round(static_cast<double>(azimuth) * 10) / 10;
        const double tenthEl = std::round(static_cast<double>(elevation) * 10) / 10;
        ASSERT_TRUE(reaches(tenthAz, tenthEl)) << "azimuth " << tenthAz;
        EXPECT_LE(std::fabs(tenthAz - gsAz), 0.5);
        EXPECT_LE(std::fabs(tenthEl - gsEl), 0.5);
    }
    EXPECT_TRUE(events.texts.empty());
    EXPECT_TRUE(rotator.state.trackingOn);
}

TEST_F(Rotctld, ParkReachesTheParkPositionAndARefusalIsShown) {
    RotatorConfig& hamlib = rotator.settings[R::Hamlib];
    hamlib.testAzDeg = 10;
    hamlib.testElDeg = 15;
    ASSERT_TRUE(rotator.setParking(R::Hamlib, true));
    rotator.parkAntennas();
    EXPECT_TRUE(reaches(10, 15));

    // The dummy rotator stops at 90 degrees of elevation: it refuses a flipped position.
    rotator.state.showCommands = true;
    trackLive();
    rotator.followSatellite(10.0L, 170.0L);
    EXPECT_TRUE(waitUntil([&] { return events.label == "P 10.0 170.0 RPRT -1"; })) << events.label;
    EXPECT_TRUE(events.texts.empty());
}

TEST_F(Rotctld, KillingTheDaemonMidPassStopsTrackingAndTheNextStartReconnects) {
    trackLive();
    rotator.followSatellite(4.0L, 2.0L);
    ASSERT_TRUE(reaches(4, 2));
    const int port = daemon.port();
    daemon.kill();
    ASSERT_TRUE(waitUntil([&] { return !events.texts.empty(); }));
    EXPECT_FALSE(rotator.state.trackingOn);
    EXPECT_EQ(events.texts, std::vector<std::string>{
                                "The connection to Hamlib (rotctld) at 127.0.0.1:" + std::to_string(port) +
                                " was lost. Tracking is stopped; the next start "
                                "connects again."});
    // The cycle goes on: nothing is sent while tracking is off.
    rotator.followSatellite(6.0L, 3.0L);

    ASSERT_TRUE(daemon.start(port));
    trackLive();
    rotator.followSatellite(6.0L, 3.0L);
    EXPECT_TRUE(reaches(6, 3));
    EXPECT_EQ(events.texts.size(), 1u);
}

// Each new connection's first command is written while the connection comes up: it must
// reach the daemon and be answered, at the start of tracking as after a stop.
TEST_F(Rotctld, TheFirstCommandOfEachNewConnectionIsAnswered) {
    rotator.state.showCommands = true;
    for (int start = 0; start < 3; ++start) {
        events.label.clear();
        trackLive();
        rotator.followSatellite(10.0L, 170.0L + start); // refused by the dummy: RPRT -1
        const std::string expected = "P 10.0 " + std::to_string(170 + start) + ".0 RPRT -1";
        EXPECT_TRUE(waitUntil([&] { return events.label == expected; })) << events.label;
        rotator.stopSatelliteTracking();
    }
    trackLive();
    rotator.followSatellite(4.0L, 2.0L);
    EXPECT_TRUE(reaches(4, 2));
    EXPECT_TRUE(events.texts.empty());
}

// The stop ends one connection and the park position goes out on the next: the daemon
// serves each connection on its own, so the park must not be overtaken by the stop.
TEST_F(Rotctld, AParkAfterTheStopIsNotOvertakenByIt) {
    RotatorConfig& hamlib = rotator.settings[R::Hamlib];
    ASSERT_TRUE(rotator.setParking(R::Hamlib, true));
    for (int park = 1; park <= 4; ++park) {
        hamlib.testAzDeg = 5 * park;
        hamlib.testElDeg = park;
        trackLive();
        rotator.followSatellite(300.0L, 60.0L);
        rotator.parkAntennas(); // "S" closes the tracking connection, "P" opens the next
        EXPECT_TRUE(reaches(5 * park, park)) << "park " << park;
    }
    EXPECT_TRUE(events.texts.empty());
}

TEST_F(Rotctld, ADaemonThatIsNotThereIsReported) {
    daemon.kill();
    trackLive();
    rotator.followSatellite(4.0L, 2.0L); // returns at once; the failure comes later
    EXPECT_TRUE(rotator.state.trackingOn);
    ASSERT_TRUE(waitUntil([&] { return !events.texts.empty(); }));
    EXPECT_FALSE(rotator.state.trackingOn);
    EXPECT_NE(events.texts[0].find("cannot be reached"), std::string::npos) << events.texts[0];
}

TEST(HamlibConnection, APeerThatDoesNotAnswerEndsTheConnection) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    HamlibConnection connection(2000, 300);
    std::vector<NetworkFailure> failures;
    connection.onFailure = [&](NetworkFailure failure) { failures.push_back(failure); };
    connection.open("127.0.0.1", silent.serverPort());
    connection.send("P 1.0 2.0");
    ASSERT_TRUE(waitUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures, std::vector<NetworkFailure>{NetworkFailure::NoAnswer});
    EXPECT_FALSE(connection.isOpen());
}

// A line longer than any daemon's is not cut in two: its tail ("RPRT 0" after 4095 other
// bytes) is never taken for a report, and the link fails.
TEST(HamlibConnection, AnOverlongLineFailsTheLinkInsteadOfEndingAnAnswer) {
    QTcpServer peer;
    ASSERT_TRUE(peer.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&peer, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = peer.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write(QByteArray(4095, 'A') + "RPRT 0\n");
        });
    });
    HamlibConnection connection(2000, 2000);
    std::vector<NetworkFailure> failures;
    connection.onFailure = [&](NetworkFailure failure) { failures.push_back(failure); };
    int answers = 0;
    connection.open("127.0.0.1", peer.serverPort());
    connection.send("p", [&](const HamlibConnection::Answer&) { ++answers; });
    ASSERT_TRUE(waitUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures, std::vector<NetworkFailure>{NetworkFailure::Lost});
    EXPECT_EQ(answers, 0);
}

// A peer that streams lines without "RPRT" must not fill the memory: the link fails with
// its own message long before the answer's time-out, and tracking stops.
TEST(HamlibConnection, APeerThatNeverEndsItsAnswerFailsTheLinkAtOnce) {
    orv::test::StreamingDaemon streaming;
    ASSERT_TRUE(streaming.start());
    SystemLinks links;
    NoWait waiter;
    Events events;
    RotatorFramework rotator{links, waiter, events};
    rotator.settings[R::Hamlib].tcpPort = streaming.port();
    ASSERT_TRUE(rotator.selectInterface(R::Hamlib, true).selected);
    rotator.startSatelliteTracking({{}, 0.0L, std::nullopt});
    QElapsedTimer elapsed;
    elapsed.start();
    rotator.followSatellite(40.0L, 20.0L);
    ASSERT_TRUE(waitUntil([&] { return !events.texts.empty(); }, 4000));
    EXPECT_LT(elapsed.elapsed(), 4000);
    EXPECT_NE(events.texts[0].find("answer without end"), std::string::npos) << events.texts[0];
    EXPECT_FALSE(rotator.state.trackingOn);
    EXPECT_LT(streaming.bytesSent(), 64 * 1024 * 1024);
}

TEST(HamlibConnection, AnswersComeBackInOrderWithTheirLines) {
    if (!HamlibDaemon::installed("rotctld")) GTEST_SKIP() << "rotctld (libhamlib-utils) is not installed";
    HamlibDaemon daemon{"rotctld"};
    ASSERT_TRUE(daemon.start());
    HamlibConnection connection;
    std::vector<HamlibConnection::Answer> answers;
    const auto keep = [&](const HamlibConnection::Answer& a) { answers.push_back(a); };
    connection.open("127.0.0.1", daemon.port());
    connection.send("+P 1.5 2.5", keep); // sent while connecting: waits for the connection
    connection.send("+P 999 2", keep);
    ASSERT_TRUE(waitUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[0].code, 0);
    EXPECT_EQ(answers[0].lines, std::vector<std::string>{"set_pos: 1.5 2.5"});
    EXPECT_NE(answers[1].code, 0);
}

} // namespace
} // namespace orv::rotator
