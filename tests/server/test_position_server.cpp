// The TCP position server with real clients on 127.0.0.1: greeting, requests, the
// publishing rule, the ten slots, hostile clients, start and stop.

#include "line_client.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace orv::server::test {
namespace {

// This is the first line a client receives on connecting, and only while the host reports the
// explorer as shown.
const QByteArray greetingLine = "Connected to ORVANTIS V3.8.5";

class PositionServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        port = freePort();
        ASSERT_EQ(server.start(loopbackSettings(port)), StartOutcome::Started)
            << server.startFailureMessage().toStdString();
    }
    // The client is only returned once the server has counted it. Lines published later therefore
    // reach it, and the next connectClient measures its own increase from this count.
    std::unique_ptr<LineClient> connectClient() {
        auto client = std::make_unique<LineClient>(port);
        EXPECT_TRUE(client->connected);
        const int before = server.state().clientCount();
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.state().clientCount() > before; }, waitMs));
        return client;
    }
    // Each call stands for one second of tracking. host.inView is set to match the flag passed to
    // publishLine, and processEvents lets the server write the lines before the next one.
    void publishSeconds(int seconds, bool inView) {
        for (int second = 0; second < seconds; ++second) {
            host.inView = inView;
            server.publishLine(inView ? QStringLiteral("AO-7 AZ:123.4 EL:5.0 RR:-0.37 AH:Y")
                                      : QStringLiteral("AO-7 AZ:213.0 EL:0.0 RR:-0.75 AH:N"),
                               Body::Satellite, inView);
            QCoreApplication::processEvents();
        }
    }

    FakeHost host;
    PositionServer server{host};
    quint16 port = 0;
};

// Whether a client is greeted is decided when it connects. The silent client still has no line
// after the explorer is shown, yet both count as connected.
TEST_F(PositionServerTest, GreetsOnlyWhileTheExplorerIsShown) {
    host.explorer = false;
    auto silent = connectClient();
    host.explorer = true;
    auto greeted = connectClient();
    ASSERT_TRUE(greeted->waitForLines(1));
    EXPECT_EQ(greeted->lines.front(), greetingLine);
    LineClient::settle();
    EXPECT_TRUE(silent->lines.empty());
    EXPECT_EQ(server.status(), ServerStatus::RunningConnected);
}

// This client connected with the explorer hidden, so lines[0] is the answer and not the greeting.
// With every slot empty the answer is a bare "LIST".
TEST_F(PositionServerTest, ListNamesTheFilledSlotsInOrder) {
    host.explorer = false;
    auto client = connectClient();
    client->sendText("LIST\r\n");
    ASSERT_TRUE(client->waitForLines(1));
    EXPECT_EQ(client->lines[0], "LIST");

    host.names[0] = "AO-7";
    host.names[2] = "FO-29";
    host.names[11] = "ISS";
    // A bare LF ends a request just as CRLF does. Empty slots are skipped and the names keep slot
    // order, so index 11 comes after index 2.
    client->sendText("LIST\n");
    ASSERT_TRUE(client->waitForLines(2));
    EXPECT_EQ(client->lines[1], "LIST \"AO-7\" \"FO-29\" \"ISS\"");
}

TEST_F(PositionServerTest, ShowSwitchesOnlyToAKnownNameWhileTheExplorerIsShown) {
    host.names[0] = "AO-7";
    host.names[11] = "ISS";
    auto client = connectClient();
    // A name is closed by its quote: "SHOW \"ISSX" does not name ISS.
    const std::vector<QByteArray> ignored{"SHOW \"NOAA 19\"\r\n", "SHOW \"\"\n",    "SHOW \"\n",
                                          "SHOW ISS\n",           "show \"ISS\"\n", "SHOW \"ISS\"trailing\n",
                                          "SHOW \"ISSX\n"};
    // Every malformed or unknown request, plus a valid one sent while the explorer is hidden, must
    // leave host.shown empty after settle().
    for (const QByteArray& request : ignored)
        client->sendText(request);
    host.explorer = false;
    client->sendText("SHOW \"ISS\"\n");
    LineClient::settle();
    EXPECT_TRUE(host.shown.empty());

    host.explorer = true;
    client->sendText("SHOW \"ISS\"\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.shown.empty(); }, waitMs));
    // Slots are reported to the host counting from 1, so the name at index 11 shows slot 12.
    EXPECT_EQ(host.shown, std::vector<int>{12});
    LineClient::settle();
    EXPECT_EQ(client->lines, std::vector<QByteArray>{greetingLine}); // no answer to SHOW
}

// Each "SHOW" rebuilds the explorer in the window: a flood of them must cost the window a
// few rebuilds a second, the last request winning, and the one already shown none.
TEST_F(PositionServerTest, AFloodOfShowRequestsIsMergedAndTheLastOneWins) {
    host.names[0] = "AO-7";
    host.names[1] = "FO-29";
    host.names[2] = "ISS";
    auto client = connectClient();
    // 10000 alternating requests followed by ISS. If the server ran each one, the host would see
    // 10001 rebuilds.
    QByteArray flood;
    for (int k = 0; k < 10000; ++k)
        flood += k % 2 ? "SHOW \"AO-7\"\r\n" : "SHOW \"FO-29\"\r\n";
    QElapsedTimer elapsed;
    elapsed.start();
    client->sendText(flood + "SHOW \"ISS\"\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.shown.empty() && host.shown.back() == 3; }, waitMs));
    LineClient::settle();
    // One rebuild per interval is allowed, plus two for the first and last. With 1200 ms elapsed
    // and a 400 ms interval, for example, at most 5 entries pass.
    const auto allowed = 2 + elapsed.elapsed() / PositionServer::showIntervalMs;
    EXPECT_LE(static_cast<qint64>(host.shown.size()), allowed);
    EXPECT_EQ(host.shown.back(), 3);

    // ISS is now the shown slot (current is 3). A repeat of it, and a burst whose last request is
    // ISS again, must cause no rebuild even after a full interval.
    host.shown.clear();
    client->sendText("SHOW \"ISS\"\r\n");
    client->sendText("SHOW \"AO-7\"\r\nSHOW \"ISS\"\r\n");
    LineClient::settle();
    QTest::qWait(PositionServer::showIntervalMs + 50);
    EXPECT_TRUE(host.shown.empty()) << host.shown.front();
}

// A name travels between double quotes, so a double quote inside it goes as an apostrophe,
// and "SHOW" takes the name as "LIST" sent it.
TEST_F(PositionServerTest, ANameNeverCarriesADoubleQuoteOnTheWire) {
    host.names[0] = "Q\"UOTE SAT";
    auto client = connectClient();
    ASSERT_TRUE(client->waitForLines(1));
    // The raw quote closes the name after "Q", so the rest counts as trailing text and this SHOW
    // is ignored, while LIST reports the quote as an apostrophe.
    client->sendText("LIST\r\nSHOW \"Q\"UOTE SAT\"\r\n");
    ASSERT_TRUE(client->waitForLines(2));
    EXPECT_EQ(client->lines[1], "LIST \"Q'UOTE SAT\"");
    LineClient::settle();
    EXPECT_TRUE(host.shown.empty());
    // Sending the name back exactly as LIST wrote it selects slot 1.
    client->sendText("SHOW \"Q'UOTE SAT\"\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.shown.empty(); }, waitMs));
    EXPECT_EQ(host.shown, std::vector<int>{1});
}

// A crashed logger must not hold a slot for ever; a client that talks, or is sent lines, stays.
TEST_F(PositionServerTest, AClientIdleBothWaysForTenMinutesIsDropped) {
    host.explorer = false; // no greeting: nothing goes to anyone unasked
    auto silent = connectClient();
    auto client = connectClient();
    // sweeps is the number of sweep calls that add up to the idle limit, for example 10 if the
    // limit were ten sweep periods. The test calls sweepIdleClients directly instead of waiting on
    // a timer.
    const int sweeps = PositionServer::idleLimitSeconds / PositionServer::idleSweepSeconds;
    const auto sweep = [&](int count) {
        for (int k = 0; k < count; ++k)
            server.sweepIdleClients();
    };
    sweep(sweeps - 1);
    EXPECT_EQ(server.state().clientCount(), 2);
    // A request resets this client's idle count, so the next sweep drops only the silent client,
    // which has reached the full count.
    client->sendText("LIST\r\n");
    ASSERT_TRUE(client->waitForLines(1));
    sweep(1);
    EXPECT_TRUE(silent->waitClosed());
    EXPECT_EQ(server.state().clientCount(), 1);

    // The client now stands one sweep short of the limit. A line sent to it also counts as
    // activity, so it lasts another sweeps-1 sweeps before the last one drops it.
    sweep(sweeps - 2);
    server.publishLine(QStringLiteral("MOON AZ:1.0 EL:2.0 RR:0.1 RS:0.2 AH:Y"), Body::Moon, true);
    ASSERT_TRUE(client->waitForLines(2));
    sweep(sweeps - 1);
    EXPECT_EQ(server.state().clientCount(), 1);
    sweep(1);
    EXPECT_TRUE(client->waitClosed());
    EXPECT_EQ(server.status(), ServerStatus::RunningNotConnected);
}

// A client that connects while the satellite is down gets nothing until it rises. After that, only
// the first not-in-view line of each set goes out: greeting, 3 up, 1 down, 2 up, 1 down makes 8.
TEST_F(PositionServerTest, AClientConnectedBelowTheHorizonWaitsForTheRise) {
    host.inView = false;
    auto client = connectClient();
    ASSERT_TRUE(client->waitForLines(1)); // the greeting
    publishSeconds(5, false);
    LineClient::settle();
    EXPECT_EQ(client->lines.size(), 1u);

    publishSeconds(3, true);
    publishSeconds(4, false);
    publishSeconds(2, true);
    publishSeconds(3, false);
    ASSERT_TRUE(client->waitForLines(8));
    LineClient::settle();
    const std::vector<QByteArray> expected{greetingLine,
                                           "AO-7 AZ:123.4 EL:5.0 RR:-0.37 AH:Y",
                                           "AO-7 AZ:123.4 EL:5.0 RR:-0.37 AH:Y",
                                           "AO-7 AZ:123.4 EL:5.0 RR:-0.37 AH:Y",
                                           "AO-7 AZ:213.0 EL:0.0 RR:-0.75 AH:N",
                                           "AO-7 AZ:123.4 EL:5.0 RR:-0.37 AH:Y",
                                           "AO-7 AZ:123.4 EL:5.0 RR:-0.37 AH:Y",
                                           "AO-7 AZ:213.0 EL:0.0 RR:-0.75 AH:N"};
    EXPECT_EQ(client->lines, expected);
}

// Unlike satellites, the first down moon line reaches a newly connected client. Of the repeated
// down lines only the first goes out, so the count is 1 down + 2 up + 1 down = 4.
TEST_F(PositionServerTest, MoonLinesGoOnceWhileDown) {
    host.explorer = false;
    auto client = connectClient();
    for (int second = 0; second < 3; ++second)
        server.publishLine("MOON AZ:1.00 EL:-2.00 RR:0.00000000 RS:0.1 AH:N", Body::Moon, false);
    for (int second = 0; second < 2; ++second)
        server.publishLine("MOON AZ:1.00 EL:2.00 RR:0.1 RS:0.1 AH:Y", Body::Moon, true);
    server.publishLine("MOON AZ:1.00 EL:-2.00 RR:0.00000000 RS:0.1 AH:N", Body::Moon, false);
    server.publishLine("MOON AZ:1.00 EL:-2.00 RR:0.00000000 RS:0.1 AH:N", Body::Moon, false);
    ASSERT_TRUE(client->waitForLines(4));
    LineClient::settle();
    EXPECT_EQ(client->lines.size(), 4u);
    EXPECT_TRUE(client->lines.front().endsWith("AH:N"));
    EXPECT_TRUE(client->lines.back().endsWith("AH:N"));
}

TEST_F(PositionServerTest, TenClientsAreServedTheEleventhIsClosedAtOnce) {
    std::vector<std::unique_ptr<LineClient>> clients;
    for (int k = 0; k < 10; ++k)
        clients.push_back(connectClient());
    EXPECT_EQ(server.state().clientCount(), 10);
    // The eleventh connection is accepted by TCP and then closed at once, without a greeting, and
    // the count stays at 10.
    LineClient eleventh(port);
    EXPECT_TRUE(eleventh.waitClosed());
    EXPECT_TRUE(eleventh.lines.empty());
    EXPECT_EQ(server.state().clientCount(), 10);

    publishSeconds(3, true);
    for (auto& client : clients) {
        // Every served client gets the greeting plus the three in-view lines, so each one has
        // exactly 4 lines.
        ASSERT_TRUE(client->waitForLines(4));
        EXPECT_EQ(client->lines.back(), "AO-7 AZ:123.4 EL:5.0 RR:-0.37 AH:Y");
    }
    // A freed slot serves the next newcomer.
    clients.front().reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.state().clientCount() == 9; }, waitMs));
    auto newcomer = connectClient();
    EXPECT_EQ(server.state().clientCount(), 10);
    EXPECT_TRUE(newcomer->waitForLines(1));
}

TEST_F(PositionServerTest, OverlongAndBinaryLinesAreIgnored) {
    host.names[0] = "AO-7";
    auto client = connectClient();
    ASSERT_TRUE(client->waitForLines(1));
    // An overlong line ending in what looks like a request, sent in pieces.
    for (int piece = 0; piece < 10; ++piece) {
        client->sendText(QByteArray(1000, 'x'));
        QTest::qWait(1);
    }
    client->sendText("LIST\n");
    QByteArray binary;
    // Every byte value except LF (replaced by NUL) forms one line. That line, and a LIST preceded
    // by a NUL, are ignored. Only the final plain LIST is answered, and the client stays
    // connected.
    for (int byte = 0; byte < 256; ++byte)
        binary.append(static_cast<char>(byte == '\n' ? 0 : byte));
    client->sendText(binary + "\r\n" + QByteArray("\0LIST\n", 6) + "LIST\n");
    ASSERT_TRUE(client->waitForLines(2));
    LineClient::settle();
    EXPECT_EQ(client->lines, (std::vector<QByteArray>{greetingLine, "LIST \"AO-7\""}));
    EXPECT_EQ(server.state().clientCount(), 1);
}

TEST_F(PositionServerTest, AClientThatNeverReadsIsDroppedAndTheOthersKeepTheirLines) {
    auto reader = connectClient();
    auto stalled = connectClient();
    // With its Qt buffer capped, the client stops reading, so the socket buffers fill and the
    // server's writes to it back up.
    stalled->socket.setReadBufferSize(1024); // takes no more than this from the system
    const QString big = QString(4000, QLatin1Char('A'));
    int published = 0;
    // 4000-byte lines are published until the server drops one client, with 20000 as a bound in
    // case it never does. processEvents lets the writes and the drop happen inside the loop.
    while (server.state().clientCount() == 2 && published < 20000) {
        server.publishLine(big, Body::Satellite, true);
        ++published;
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(server.state().clientCount(), 1);
    // In Qt, a read buffer size of 0 means no limit.
    stalled->socket.setReadBufferSize(0); // reads again, and so finds the connection gone
    EXPECT_TRUE(stalled->waitClosed());
    // The reader must have the greeting plus every published line, so dropping the stalled client
    // cost the reader nothing.
    ASSERT_TRUE(reader->waitForLines(static_cast<std::size_t>(published) + 1));
    EXPECT_EQ(reader->lines.back(), big.toLatin1());
    EXPECT_EQ(server.status(), ServerStatus::RunningConnected);
}

TEST_F(PositionServerTest, AThousandConnectionsInARowLeaveEverySlotFree) {
    // Half of the connections send a request before aborting. Events are processed every 50
    // connections, so the server handles the disconnects along the way instead of all at the end.
    for (int k = 0; k < 1000; ++k) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(socket.waitForConnected(waitMs)) << k;
        if (k % 2) socket.write("LIST\n");
        socket.abort();
        if (k % 50 == 0) QCoreApplication::processEvents();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.state().clientCount() == 0; }, waitMs));
    EXPECT_EQ(server.status(), ServerStatus::RunningNotConnected);
    // After all the aborts, both the count and the anyConnected flag must be back to empty, and a
    // new client still gets the greeting plus one published line.
    EXPECT_FALSE(server.state().anyConnected);
    auto client = connectClient();
    publishSeconds(1, true);
    ASSERT_TRUE(client->waitForLines(2));
}

TEST_F(PositionServerTest, StopClosesEveryClientAndStartServesAgain) {
    auto client = connectClient();
    // stop() closes every client and the listener, so a new connection to the same port is
    // refused.
    server.stop();
    EXPECT_EQ(server.status(), ServerStatus::Stopped);
    EXPECT_FALSE(server.state().running);
    EXPECT_EQ(server.state().clientCount(), 0);
    EXPECT_TRUE(client->waitClosed());
    LineClient refused(port);
    EXPECT_FALSE(refused.connected);

    // The same port is bound again after stop, and the new client is greeted.
    ASSERT_EQ(server.start(loopbackSettings(port)), StartOutcome::Started);
    EXPECT_EQ(server.status(), ServerStatus::RunningNotConnected);
    auto again = connectClient();
    EXPECT_TRUE(again->waitForLines(1));
}

TEST(PositionServerStart, FailuresLeaveTheServerStopped) {
    FakeHost host;
    PositionServer server(host);
    QSignalSpy statuses(&server, &PositionServer::statusChanged);
    EXPECT_EQ(PositionServer::statusText(server.status()), "Server stopped");

    ServerSettings none;
    // With no bound address, start() refuses before trying to listen and emits no statusChanged.
    EXPECT_EQ(server.start(none), StartOutcome::NoAddress);
    EXPECT_EQ(PositionServer::noAddressMessage(), "Cannot proceed until you select at least one IP to bind!");
    EXPECT_EQ(statuses.count(), 0);

    QTcpServer occupant;
    ASSERT_TRUE(occupant.listen(QHostAddress::LocalHost, 0));
    const quint16 port = occupant.serverPort();
    EXPECT_EQ(server.start(loopbackSettings(port)), StartOutcome::Failed);
    EXPECT_FALSE(server.state().running);
    EXPECT_EQ(server.status(), ServerStatus::Stopped);
    EXPECT_TRUE(server.startFailureMessage().startsWith("Error starting server\n\n127.0.0.1 ("));
    EXPECT_EQ(server.state().errors.size(), 1);

    ServerSettings badPort = loopbackSettings(port);
    badPort.port = "port";
    // A port text that is not a number is quoted in the error message.
    EXPECT_EQ(server.start(badPort), StartOutcome::Failed);
    EXPECT_TRUE(server.state().errors.front().contains("\"port\""));

    ServerSettings badAddress = loopbackSettings(port);
    badAddress.boundAddresses.append("no.such.address");
    // Each address fails on its own, so the occupied port and the unknown address add up to two
    // errors.
    EXPECT_EQ(server.start(badAddress), StartOutcome::Failed);
    EXPECT_EQ(server.state().errors.size(), 2); // the occupied port and the bad address

    // The port set free, the same settings start.
    occupant.close();
    // Once the port is free, the same settings start. With loopback as the only bound address, no
    // address is exposed.
    EXPECT_EQ(server.start(loopbackSettings(port)), StartOutcome::Started);
    EXPECT_EQ(PositionServer::statusText(server.status()), "Server is running not connected");
    EXPECT_EQ(server.boundAddresses(), QStringList{"127.0.0.1"});
    EXPECT_TRUE(exposedAddresses(server.boundAddresses()).isEmpty());
}

} // namespace
} // namespace orv::server::test
