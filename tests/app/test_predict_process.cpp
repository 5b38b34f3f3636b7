// The headless command run as the installed program: bad files, special files and a
// failing output stream end with a message and an exit status, never a crash or a hang.

#include "program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const std::string sampleFile = std::string(ORVANTIS_SOURCE_DIR) + "/resources/amateur.txt";
const std::string issName = "ISS (ZARYA)";
// A valid ISS set; the tests write it with "\r\n" line endings to build their own element files.
const std::string issLine1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
const std::string issLine2 = "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";

class PredictProcess : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test's directory is named after the test so tests never share files. It is removed
        // first so files left by an earlier run cannot change the result.
        dir_ = fs::temp_directory_path() /
               ("orvantis-predict-process-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string write(const std::string& name, const std::string& bytes) const {
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the path is returned; binary mode keeps "\r\n" as written.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return (dir_ / name).string();
    }
    static std::vector<std::string> predictArgs(const std::string& elements,
                                                const std::string& station = "JN18CU",
                                                const std::string& satellite = issName) {
        return {"--predict",   "--elements", elements, "--station",       station,
                "--satellite", satellite,    "--at",   "2018-01-21 12:00"};
    }

    fs::path dir_;
};

TEST_F(PredictProcess, UnreadableElementFilesEndWithAMessageAndStatusTwo) {
    const fs::path directory = dir_ / "folder.txt";
    fs::create_directory(directory);
    const std::string fifo = (dir_ / "pipe.txt").string();
    // Opening a FIFO for reading waits for a writer, so this case checks that the file type is
    // refused before any open.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* message;
    } cases[] = {
        {directory.string(), "not a regular file"},
        {fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {write("large.txt", std::string(9 * 1024 * 1024, '\n')), "larger than 8 MB"},
        {"/proc/self/mem", "Can't open the satellite data file"},
        {(dir_ / "absent.txt").string(), "Can't open the satellite data file"},
    };
    for (const auto& c : cases) {
        const orv::test::ProgramRun run = orv::test::runProgram(predictArgs(c.path));
        EXPECT_EQ(run.status, 2) << c.path << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Every message must include the path it could not use.
        EXPECT_NE(run.err.find(c.path), std::string::npos) << "the message names the file: " << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

TEST_F(PredictProcess, ASetFailingItsChecksumIsMissing) {
    std::string damaged = issLine2;
    // Replacing the digit with '8' if it was '9' and '9' otherwise always changes it, so the
    // checksum can never still match.
    damaged[20] = damaged[20] == '9' ? '8' : '9'; // one corrupted digit
    const std::string file = write("damaged.txt", issName + "\r\n" + issLine1 + "\r\n" + damaged + "\r\n");
    const orv::test::ProgramRun run = orv::test::runProgram(predictArgs(file));
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("One or more satellites are missing in your Two-Line-Elements file"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

TEST_F(PredictProcess, MarkedFileAndMixedCaseLocatorPredictAsThePlainOnes) {
    const std::string plain = write("plain.txt", issName + "\r\n" + issLine1 + "\r\n" + issLine2 + "\r\n");
    // Three leading marker bytes and 3000 trailing blank lines must not change the prediction.
    const std::string marked = write("marked.txt", "\xEF\xBB\xBF" + issName + "\r\n" + issLine1 + "\r\n" +
                                                       issLine2 + "\r\n" + std::string(3000, '\n'));
    const orv::test::ProgramRun reference = orv::test::runProgram(predictArgs(plain));
    ASSERT_EQ(reference.status, 0) << reference.err;
    ASSERT_EQ(reference.out.substr(0, 12), "ISS (ZARYA):");
    for (const auto& run :
         {orv::test::runProgram(predictArgs(marked)), orv::test::runProgram(predictArgs(plain, "jn18Cu"))}) {
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, reference.out);
    }
}

TEST_F(PredictProcess, OutputThatCannotBeWrittenIsAFailure) {
    for (const auto output : {orv::test::Output::DevFull, orv::test::Output::ClosedPipe}) {
        // Both a prediction and "--help" alone must exit with status 1 and report the write
        // failure when output goes to /dev/full or to a closed pipe.
        for (const auto& args : {predictArgs(sampleFile), std::vector<std::string>{"--help"}}) {
            const orv::test::ProgramRun run = orv::test::runProgram(args, output);
            EXPECT_EQ(run.status, 1) << args[0] << "\n" << run.err;
            EXPECT_NE(run.err.find("the output could not be written"), std::string::npos) << run.err;
        }
    }
}

} // namespace
