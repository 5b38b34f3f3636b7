// The windowed program ended from outside, as a desktop session or a kill ends it: the
// quit sequence runs without its question, the settings reach Orvantis.ini and the exit
// status is 0; a second signal during that sequence ends the program at once.

#include "program_run.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr int startMs = 60000; // a loaded machine builds the first window slowly
constexpr int promptMs = 5000;

class ExternalQuit : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = fs::temp_directory_path() /
                ("orvantis-external-quit-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(home_);
        fs::create_directories(home_);
    }
    void TearDown() override { fs::remove_all(home_); }

    void writeIni(const std::string& locator) const {
        std::ofstream(ini(), std::ios::binary) << "[ORVANTIS V3.8.5 DX]\r\nQRA_LOCATOR=" << locator
                                               << "\r\nALTITUDE=35\r\nTIME_ZONE=1\r\nALARM=ON\r\n";
    }
    std::string readIni() const {
        std::ifstream file(ini(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    fs::path ini() const { return home_ / "Orvantis.ini"; }

    // The program on the temporary home, once its handlers are in place.
    std::unique_ptr<orv::test::RunningProgram> start(std::vector<std::string> qtOptions = {}) const {
        std::vector<std::string> args{"--home", home_.string()};
        args.insert(args.begin(), qtOptions.begin(), qtOptions.end());
        auto program = std::make_unique<orv::test::RunningProgram>(
            args, std::vector<std::pair<std::string, std::string>>{{"QT_QPA_PLATFORM", "offscreen"}});
        EXPECT_TRUE(program->waitUntilCaught(SIGTERM, startMs)) << "the program never caught SIGTERM";
        return program;
    }

    fs::path home_;
};

TEST_F(ExternalQuit, EachQuitSignalWritesTheSettingsAndEndsWithStatusZero) {
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(::strsignal(signalNumber));
        writeIni("JN18CU");
        const auto program = start();
        // The file on disk loses the station: only the quit sequence can bring it back.
        writeIni("AA00AA");
        program->signal(signalNumber);
        EXPECT_EQ(program->waitForEnd(startMs), 0);
        const std::string written = readIni();
        EXPECT_NE(written.find("QRA_LOCATOR=JN18CU\r\n"), std::string::npos) << written;
        EXPECT_NE(written.find("ALARM=ON\r\n"), std::string::npos) << written;
        EXPECT_FALSE(fs::exists(home_ / "Orvantis.lck"));
    }
}

// Qt's standard options are Qt's: the window opens with them, and ends as usual.
TEST_F(ExternalQuit, QtsOwnOptionsAreTakenBeforeTheProgramsOwn) {
    writeIni("JN18CU");
    const auto program = start(
        {"-style", "Fusion", "-reverse", "-platform", "offscreen", "-qwindowgeometry", "300x200+10+10"});
    program->signal(SIGTERM);
    EXPECT_EQ(program->waitForEnd(startMs), 0);
    EXPECT_NE(readIni().find("QRA_LOCATOR=JN18CU\r\n"), std::string::npos);
}

TEST_F(ExternalQuit, AnOptionNeitherQtNorTheProgramKnowsIsRefused) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-platform", "offscreen", "-no-such-option"},
          std::vector<std::string>{"--no-such-option"}, std::vector<std::string>{"stray"}}) {
        std::vector<std::string> all{"--home", home_.string()};
        all.insert(all.end(), args.begin(), args.end());
        const orv::test::ProgramRun run = orv::test::runProgram(all);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_NE(run.err.find("unknown option \"" + args.back() + "\""), std::string::npos) << run.err;
    }
}

TEST_F(ExternalQuit, ASecondSignalEndsTheQuitSequenceAtOnce) {
    writeIni("JN18CU");
    const auto program = start();
    // Orvantis.ini can no longer be replaced: the quit sequence stops at its error message.
    fs::remove(ini());
    fs::create_directory(ini());
    program->signal(SIGTERM);
    EXPECT_EQ(program->waitForEnd(1000), std::nullopt) << "the first signal must run the quit sequence";
    program->signal(SIGTERM);
    EXPECT_EQ(program->waitForEnd(promptMs), 128 + SIGTERM);
}

} // namespace
