// KCT through a real program: a script that records the arguments it was given.

#include "rotator/program_starter.h"
#include "rotator/rotator_framework.h"
#include "rotator/system_links.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace orv::rotator {
namespace {

const std::string fixtureDirectory = ORVANTIS_FIXTURES "/rotator/";

class KctProgram : public ::testing::Test {
protected:
    void SetUp() override {
        record_ =
            std::filesystem::temp_directory_path() / ("orvantis-kct-" + std::to_string(::getpid()) + ".txt");
        std::filesystem::remove(record_);
        ::setenv("ORVANTIS_KCT_RECORD", record_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("ORVANTIS_KCT_RECORD");
        std::filesystem::remove(record_);
    }
    // The recorded arguments, once the detached script has written them (at most 5 s).
    std::string recorded() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!std::filesystem::exists(record_) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record_);
        std::stringstream text;
        text << in.rdbuf();
        std::filesystem::remove(record_);
        return text.str();
    }
    std::filesystem::path record_;
};

TEST_F(KctProgram, ArgumentsReachTheProgramAsTheyAreWithoutAShell) {
    DetachedProgramStarter starter;
    EXPECT_EQ(starter.startDetached(fixtureDirectory + "Movenow.com", {"PA 045", "PB 010; echo $HOME"}),
              std::nullopt);
    EXPECT_EQ(recorded(), "PA 045\nPB 010; echo $HOME\n");
}

TEST_F(KctProgram, ProgramThatCannotStartGivesTheSystemsErrorNumber) {
    DetachedProgramStarter starter;
    EXPECT_EQ(starter.startDetached("/nonexistent/Movenow", {}), ENOENT);
    EXPECT_EQ(starter.startDetached(ORVANTIS_FIXTURES "/rotator", {}), EACCES); // a directory
}

class Silent final : public RotatorEvents {
public:
    void message(const Message& m) override { texts.push_back(englishText(m)); }
    std::vector<std::string> texts;
};

class NoWait final : public Waiter {
public:
    void wait(int) override {}
};

TEST_F(KctProgram, TrackingStartsTheProgramOncePerCommand) {
    SystemLinks links;
    NoWait waiter;
    Silent events;
    RotatorFramework rotator(links, waiter, events);
    rotator.settings[RotatorInterface::Kct].movenowDirectory = fixtureDirectory;
    ASSERT_TRUE(rotator.selectInterface(RotatorInterface::Kct, true).selected);
    rotator.startSatelliteTracking({{}, 0.0L, std::nullopt});
    rotator.followSatellite(45, 10);
    EXPECT_EQ(recorded(), "PA\n045\nPB\n010\n");
    rotator.followSatellite(7.4L, 2.4L);
    EXPECT_EQ(recorded(), "PA\n007\nPB\n002\n");

    rotator.settings[RotatorInterface::Kct].movenowDirectory = "/nonexistent/";
    rotator.followSatellite(20, 2);
    EXPECT_EQ(events.texts, std::vector<std::string>{"movenow.com error #2"});
    EXPECT_TRUE(rotator.state.trackingOn);
}

} // namespace
} // namespace orv::rotator
