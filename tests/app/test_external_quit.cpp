// The windowed program ended from outside, as a desktop session or a kill ends it: the
// quit sequence runs without its question and without waiting for any box, the settings
// reach Orvantis.ini (never over a file that could not be read) and the exit status is 0;
// a second signal ends the program at once.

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

    // The program on the temporary home, once its handlers are in place. No keyring is
    // reachable: there is no session bus. Qt's own options come first.
    std::unique_ptr<orv::test::RunningProgram> start(orv::test::RunAs runAs = orv::test::RunAs::TestUser,
                                                     std::vector<std::string> qtOptions = {}) const {
        std::vector<std::string> args{"--home", home_.string()};
        args.insert(args.begin(), qtOptions.begin(), qtOptions.end());
        auto program = std::make_unique<orv::test::RunningProgram>(
            args,
            std::vector<std::pair<std::string, std::string>>{
                {"QT_QPA_PLATFORM", "offscreen"}, {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"}},
            runAs);
        EXPECT_TRUE(program->waitUntilCaught(SIGTERM, startMs)) << "the program never caught SIGTERM";
        return program;
    }

    fs::path home_;
};

TEST_F(ExternalQuit, EachQuitSignalWritesTheSettingsAndEndsWithStatusZero) {
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(::strsignal(signalNumber));
        writeIni("JN18CU");
        // The signal may come while the window is still being built: the quit runs once it is.
        const auto program = start();
        program->signal(signalNumber);
        EXPECT_EQ(program->waitForEnd(startMs), 0);
        const std::string written = readIni();
        // Keys the file did not have: the quit sequence wrote it.
        EXPECT_NE(written.find("\r\nTCPIP_PORT=10987\r\n"), std::string::npos) << written;
        EXPECT_NE(written.find("QRA_LOCATOR=JN18CU\r\n"), std::string::npos) << written;
        EXPECT_NE(written.find("ALARM=ON\r\n"), std::string::npos) << written;
        EXPECT_FALSE(fs::exists(home_ / "Orvantis.lck"));
    }
}

// Qt's standard options are Qt's: the window opens with them, and ends as usual.
TEST_F(ExternalQuit, QtsOwnOptionsAreTakenBeforeTheProgramsOwn) {
    writeIni("JN18CU");
    const auto program =
        start(orv::test::RunAs::TestUser, {"-style", "Fusion", "-reverse", "-platform", "offscreen",
                                           "-qwindowgeometry", "300x200+10+10"});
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

// The first signal starts the quit sequence; one more ends the program at once, whatever
// that sequence is doing. Both arrive while the program is stopped, so the second comes
// before the first one's quit can run.
TEST_F(ExternalQuit, ASecondSignalEndsTheQuitSequenceAtOnce) {
    writeIni("JN18CU");
    const auto program = start();
    writeIni("AA00AA");
    program->signal(SIGSTOP);
    program->signal(SIGHUP);
    program->signal(SIGTERM);
    program->signal(SIGCONT);
    // Which of the two the handler takes first is the system's choice.
    const std::optional<int> status = program->waitForEnd(promptMs);
    EXPECT_TRUE(status == 128 + SIGTERM || status == 128 + SIGHUP) << status.value_or(-1);
    EXPECT_NE(readIni().find("QRA_LOCATOR=AA00AA\r\n"), std::string::npos)
        << "the quit sequence must not run";
}

// A file the user may not read still holds the user's settings: the start says so, and the
// quit leaves it as it was. Root reads any file, so the program runs as "nobody" then.
TEST_F(ExternalQuit, AnIniTheUserMayNotReadIsKeptAtTheQuit) {
    writeIni("JN18CU");
    const std::string before = readIni();
    fs::permissions(ini(), fs::perms::none);
    fs::permissions(home_, fs::perms::all); // the user may write the folder, and so replace the file
    const auto program = start(orv::test::RunAs::Unprivileged);
    program->signal(SIGTERM);
    EXPECT_EQ(program->waitForEnd(startMs), 0);
    EXPECT_EQ(fs::status(ini()).permissions(), fs::perms::none);
    fs::permissions(ini(), fs::perms::owner_read);
    EXPECT_EQ(readIni(), before);
}

// Without a keyring, a password an older file kept in the clear stays in it, and the
// warning about it never holds up a quit asked from outside.
TEST_F(ExternalQuit, WithoutAKeyringTheOldFilesPasswordStaysAndNothingWaitsForAClick) {
    std::ofstream(ini(), std::ios::binary) << "[ORVANTIS V3.8.4 DX]\r\nQRA_LOCATOR=JN18CU\r\nALTITUDE=35\r\n"
                                              "TIME_ZONE=1\r\nHOSTUSER=op\r\nHOSTPASS=ftp-pw\r\n";
    const auto program = start();
    program->signal(SIGTERM);
    EXPECT_EQ(program->waitForEnd(startMs), 0) << "the quit waited for a box";
    const std::string written = readIni();
    EXPECT_NE(written.find("\r\nHOSTPASS=ftp-pw\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("QRA_LOCATOR=JN18CU\r\n"), std::string::npos) << written;
}

} // namespace
