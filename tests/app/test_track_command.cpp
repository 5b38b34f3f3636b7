// Headless tracking against rotctld's dummy rotator on 127.0.0.1. The command's session
// runs in-process on a clock the test steps second by second: the pass of LO-19 is
// announced, the antenna waits at its AOS point, follows from AOS to LOS and the next pass
// is announced; the end stops the rotator, or parks it. The program itself, started just
// before an AOS, follows it in real time and ends cleanly on SIGTERM. Bad arguments are
// refused with the usage code.

#include "engine/element_file.h"
#include "predict_command.h"
#include "track_command.h"

#include "../rotator/hamlib_daemon.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace orv {
namespace {

using test::HamlibDaemon;
using test::waitUntil;

const std::string elementsFile = ORVANTIS_SOURCE_DIR "/resources/amateur.txt";

DateTime at(int hour, int minute, int second) {
    return DateTime::fromCivil(2018, 1, 21, hour, minute, second);
}

std::vector<std::string> trackArgs(int port, std::vector<std::string> extra) {
    std::vector<std::string> args{"--track",
                                  "--elements",
                                  elementsFile,
                                  "--station",
                                  "jn18cu",
                                  "--altitude",
                                  "35",
                                  "--utc-offset",
                                  "1",
                                  "--satellite",
                                  "LUSAT (LO-19)",
                                  "--rotctld",
                                  "127.0.0.1:" + std::to_string(port)};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

struct Position {
    double azimuth = -999;
    double elevation = -999;
};

// The dummy's position, asked at most four times a second: each question moves its
// simulation on by the milliseconds since the last.
class DummyRotator {
public:
    DummyRotator() {
        if (HamlibDaemon::installed("rotctld")) started_ = daemon_.start();
    }
    bool started() const { return started_; }
    int port() const { return daemon_.port(); }

    Position position() {
        const auto answer = daemon_.ask("p", 2);
        Position p;
        if (answer.size() == 2) {
            std::from_chars(answer[0].data(), answer[0].data() + answer[0].size(), p.azimuth);
            std::from_chars(answer[1].data(), answer[1].data() + answer[1].size(), p.elevation);
        }
        return p;
    }
    bool until(const std::function<bool(const Position&)>& condition, int timeoutMs) {
        QElapsedTimer sinceAsked;
        return waitUntil(
            [&] {
                if (sinceAsked.isValid() && sinceAsked.elapsed() < 250) return false;
                sinceAsked.start();
                return condition(position());
            },
            timeoutMs);
    }
    bool reaches(double azimuth, double elevation) {
        return until(
            [&](const Position& p) {
                return std::fabs(p.azimuth - azimuth) < 0.05 && std::fabs(p.elevation - elevation) < 0.05;
            },
            40000);
    }

private:
    HamlibDaemon daemon_{"rotctld"};
    bool started_ = false;
};

// The last position command of the verbose output ("... rotctld P 155.0 2.0").
std::optional<Position> lastPositionCommand(const std::string& out) {
    std::optional<Position> last;
    for (const std::string& line : splitLines(out)) {
        const std::size_t at = line.find(" rotctld P ");
        if (at == std::string::npos) continue;
        Position p;
        std::istringstream values(line.substr(at + 11));
        values >> p.azimuth >> p.elevation;
        last = p;
    }
    return last;
}

int count(const std::string& out, const std::string& piece) {
    int n = 0;
    for (const std::string& line : splitLines(out))
        n += line.find(piece) != std::string::npos;
    return n;
}

class Track : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HamlibDaemon::installed("rotctld")) GTEST_SKIP() << "rotctld (libhamlib-utils) is not installed";
        ASSERT_TRUE(dummy.started());
    }
    std::unique_ptr<TrackSession> session(std::vector<std::string> extra) {
        auto s = std::make_unique<TrackSession>(trackArguments(trackArgs(dummy.port(), std::move(extra))),
                                                clock, out, err);
        EXPECT_EQ(s->load(), exitOk) << err.str();
        return s;
    }
    // The clock moves on by a second and the cycle runs once, the sockets served.
    void step(TrackSession& s) {
        clock.advanceSeconds(1);
        s.second();
        QCoreApplication::processEvents();
    }

    DummyRotator dummy;
    Clock clock;
    std::ostringstream out, err;
};

TEST_F(Track, APassIsAnnouncedFollowedFromAosToLosAndTheNextOneAnnounced) {
    clock.set(at(13, 9, 0));
    auto s = session({"--verbose"});
    s->second();
    // The antenna goes to the AOS point while it waits.
    EXPECT_EQ(splitLines(out.str()),
              (std::vector<std::string>{
                  "2018-01-21 13:09:00 NEXT LUSAT (LO-19) AOS 2018-01-21 13:10 LOS 2018-01-21 13:24",
                  "2018-01-21 13:09:00 rotctld P 155.0 2.0"}));
    ASSERT_TRUE(dummy.reaches(155.0, 2.0));

    for (int second = 0; second < 60 && count(out.str(), " AOS LUSAT") == 0; ++second)
        step(*s);
    EXPECT_EQ(count(out.str(), "2018-01-21 13:10:00 AOS LUSAT (LO-19) azimuth 155.2 elevation 2.3"), 1)
        << out.str();
    // Two minutes of the pass: a command each time an axis moved by a degree; the dummy
    // stands at the last one.
    for (int second = 0; second < 120; ++second)
        step(*s);
    const int commands = count(out.str(), " rotctld P ");
    EXPECT_GE(commands, 8);
    const auto last = lastPositionCommand(out.str());
    ASSERT_TRUE(last);
    EXPECT_TRUE(dummy.reaches(last->azimuth, last->elevation));

    // On to LOS: the pass crosses the north; then the next pass of LO-19 is announced.
    for (int second = 0; second < 16 * 60 && count(out.str(), " LOS LUSAT") == 0; ++second)
        step(*s);
    EXPECT_EQ(count(out.str(), " LOS LUSAT (LO-19)"), 1) << out.str();
    step(*s);
    EXPECT_EQ(count(out.str(), " NEXT LUSAT (LO-19)"), 2) << out.str();
    EXPECT_TRUE(err.str().empty()) << err.str();
}

// A radio daemon that is not there is told once in the pass, as its line says, not at
// every second of it.
TEST_F(Track, ARadioThatCannotBeReachedIsToldOncePerPass) {
    const std::filesystem::path radioData = std::filesystem::temp_directory_path() /
                                            ("orvantis-track-radio-" + std::to_string(::getpid()) + ".dat");
    {
        std::ofstream file(radioData, std::ios::binary);
        file << "[LUSAT (LO-19)][20442]\r\nF_MODE_V=437,125/145,9/\r\nLAST_MODE=V\r\n";
    }
    clock.set(at(13, 9, 50));
    auto s = session({"--radio-data", radioData.string(), "--rigctld",
                      "127.0.0.1:" + std::to_string(test::freeLoopbackPort())});
    for (int second = 0; second < 90; ++second)
        step(*s);
    ASSERT_EQ(count(out.str(), " AOS LUSAT"), 1) << out.str();
    // Each refused connection is reported at once; wait a moment for a second one.
    waitUntil([&] { return count(err.str(), "tuning stops") > 1; }, 1000);
    EXPECT_EQ(count(err.str(), "cannot be reached; tuning stops for this pass"), 1) << err.str();
    std::filesystem::remove(radioData);
}

TEST_F(Track, TheEndStopsTheTurningRotator) {
    clock.set(at(13, 9, 0));
    auto s = session({});
    s->second();
    // On its way to the AOS point (155 degrees) the rotator is stopped.
    ASSERT_TRUE(dummy.until([](const Position& p) { return p.azimuth > 5; }, 10000));
    s->finish();
    EXPECT_NE(out.str().find("END rotator stopped"), std::string::npos) << out.str();
    const Position stopped = dummy.position();
    EXPECT_LT(stopped.azimuth, 100);
    // It stays where the stop caught it.
    EXPECT_FALSE(
        dummy.until([&](const Position& p) { return std::fabs(p.azimuth - stopped.azimuth) > 0.5; }, 1500));
}

TEST_F(Track, TheEndParksTheRotator) {
    clock.set(at(13, 9, 0));
    auto s = session({"--park-at", "10,5"});
    s->second();
    s->finish();
    EXPECT_NE(out.str().find("END rotator parked"), std::string::npos) << out.str();
    EXPECT_TRUE(dummy.reaches(10, 5));
}

TEST(TrackArguments, BadArgumentsAreRefusedWithTheUsageCode) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--track", "--elements", elementsFile, "--station", "JN18CU", "--satellite", "LUSAT (LO-19)"},
         "--rotctld HOST:PORT is required"},
        {trackArgs(4533, {"--rotctld", "127.0.0.1"}), "is not HOST:PORT"},
        {trackArgs(4533, {"--rotctld", ":4533"}), "is not HOST:PORT"},
        {trackArgs(4533, {"--rotctld", "bad host:4533"}), "is not HOST:PORT"},
        {trackArgs(4533, {"--rotctld", "rotator/../x:4533"}), "is not HOST:PORT"},
        {trackArgs(4533, {"--rotctld", "127.0.0.1:70000"}), "out of range"},
        {trackArgs(4533, {"--rigctld", "127.0.0.1:45.5"}), "whole number"},
        {trackArgs(4533, {"--park-at", "10"}), "is not AZ,EL"},
        {trackArgs(4533, {"--step", "9"}), "out of range"},
        {trackArgs(4533, {"--at", "2018-01-21 13:09:75"}), "YYYY-MM-DD HH:MM[:SS]"},
        {trackArgs(4533, {"--station", "JN18C"}), "8-character locator"},
        {trackArgs(4533, {"--model", "sgp8"}), "neither builtin nor sgp4"},
        {trackArgs(4533, {"--bogus"}), "unknown option"},
        {trackArgs(4533, {"--satellite", "NO SUCH SAT"}), "missing"},
        {trackArgs(4533, {"--radio-data", "/nonexistent/Orvantis.dat"}), "cannot be read"},
    };
    for (const auto& [args, message] : cases) {
        std::ostringstream out, err;
        Clock clock;
        EXPECT_EQ(runTrack(args, out, err, clock), exitBadArguments) << message;
        EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
        EXPECT_TRUE(out.str().empty()) << out.str();
    }
}

// The program itself, started three seconds before AOS: the AOS comes in real time, a
// SIGTERM ends it with status 0 and the rotator parked.
TEST(TrackProcess, ASignalEndsTrackingCleanlyWithTheRotatorParked) {
    if (!HamlibDaemon::installed("rotctld")) GTEST_SKIP() << "rotctld (libhamlib-utils) is not installed";
    DummyRotator dummy;
    ASSERT_TRUE(dummy.started());
    std::vector<std::string> args =
        trackArgs(dummy.port(), {"--at", "2018-01-21 13:09:57", "--park-at", "10,5"});
    QStringList arguments;
    for (const std::string& a : args)
        arguments << QString::fromStdString(a);
    QProcess program;
    program.start(QStringLiteral(ORVANTIS_PROGRAM), arguments);
    ASSERT_TRUE(program.waitForStarted(5000));
    QByteArray output;
    const bool aos = waitUntil(
        [&] {
            output += program.readAllStandardOutput();
            return output.contains(" AOS LUSAT (LO-19)");
        },
        15000);
    EXPECT_TRUE(aos) << output.toStdString();
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(10000));
    output += program.readAllStandardOutput();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const std::vector<std::string> printed = splitLines(output.toStdString());
    ASSERT_EQ(printed.size(), 3u) << output.toStdString();
    EXPECT_EQ(printed[0], "2018-01-21 13:09:57 NEXT LUSAT (LO-19) AOS 2018-01-21 13:10 LOS 2018-01-21 13:24");
    EXPECT_EQ(printed[1].substr(0, 19), "2018-01-21 13:10:00");
    EXPECT_EQ(printed[1].substr(19, 31), " AOS LUSAT (LO-19) azimuth 155.");
    EXPECT_EQ(printed[2].substr(19), " END rotator parked");
    EXPECT_TRUE(dummy.reaches(10, 5));
}

} // namespace
} // namespace orv
