// The page's upload against a real FTP server (pyftpdlib) on 127.0.0.1 with a user, a
// password and a home folder: both files arrive byte for byte in the configured
// directory; a wrong password, a server that is down and a server that stalls each end
// in a failure, and the next upload still works.
#include "web/ftp_upload.h"
#include "web/upload_task.h"

#include "../data/temp_dir.h"
#include "ftp_test_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

namespace orv::web {
namespace {

using test::closedPortHost;
using test::FtpTestServer;
using test::readBytes;
using test::SilentServer;
using test::TempDir;
using test::writeBytes;

constexpr const char* user = "station";
constexpr const char* password = "s3cret-pw";

// Every byte value, CR LF and lone LF included: an ASCII-mode transfer would change it.
std::string binaryPicture() {
    // The buffer is four fixed bytes, then 40 rounds of the values 0 to 255, then a four-byte
    // tail: 4 + 40 × 256 + 4 = 10248 bytes.
    std::string bytes = "\xFF\xD8\xFF\xE0";
    for (int repeat = 0; repeat < 40; ++repeat)
        for (int b = 0; b < 256; ++b)
            bytes += static_cast<char>(b);
    // The tail puts a CR LF pair next to a lone LF and a lone CR, so converting line ends in
    // either direction changes the length.
    return bytes + "\r\n\n\r";
}

// The page has CR LF line ends and non-ASCII bytes, so it also proves the text file is carried
// unchanged.
const std::string page = "<!DOCTYPE HTML>\r\n<p>ISS \xC2\xB0</p>\r\n";

// Members are built in declaration order, so home exists before server takes home.path() as the
// user's folder; local holds the two files to send.
struct Upload : ::testing::Test {
    TempDir local;
    TempDir home;
    FtpTestServer server{user, password, home.path()};

    // Google Test builds a new fixture for each test, so each test starts from freshly written
    // source files.
    Upload() {
        writeBytes(local / "orvantis.htm", page);
        writeBytes(local / "orvantis_map.jpg", binaryPicture());
    }

    // An empty directory sends the files to the folder the login lands in; each entry pairs a
    // local path with the name it gets on the server.
    FtpUploadRequest request(const std::string& host, const std::string& directory = {}) const {
        FtpUploadRequest r;
        r.host = host;
        r.directory = directory;
        r.user = user;
        r.password = password;
        r.files = {{local / "orvantis.htm", "orvantis.htm"},
                   {local / "orvantis_map.jpg", "orvantis_map.jpg"}};
        // The connection limit of 5 s lies inside the 10 s limit for the whole upload.
        r.connectTimeoutMs = 5000;
        r.totalTimeoutMs = 10000;
        return r;
    }
    void expectArrived(const std::filesystem::path& folder) const {
        EXPECT_EQ(readBytes(folder / "orvantis.htm"), page);
        EXPECT_EQ(readBytes(folder / "orvantis_map.jpg"), binaryPicture());
    }
};

TEST_F(Upload, BothFilesArriveByteForByteInTheDirectory) {
    // A port of 0 or less means the helper server did not start, so stopping here keeps upload
    // failures from being misreported.
    ASSERT_GT(server.port(), 0) << "pyftpdlib did not start";
    // The folders must exist beforehand, because a missing directory is a failure case below.
    std::filesystem::create_directories(home / "www" / "live");
    struct Case {
        std::string directory;
        std::filesystem::path arrivesIn;
    };
    // An empty directory lands in home, the relative "www/live" in home/www/live, and "/www" in
    // home/www, so a leading slash resolves from the user's home.
    for (const Case& c :
         {Case{"", home.path()}, Case{"www/live", home / "www" / "live"}, Case{"/www", home / "www"}}) {
        const FtpUploadResult result = uploadFiles(request(server.host(), c.directory));
        ASSERT_TRUE(result.ok) << c.directory << ": " << result.error;
        expectArrived(c.arrivesIn);
    }
    // A second upload replaces the files.
    writeBytes(local / "orvantis.htm", "next minute\r\n");
    // With the default directory this overwrites the page the first case left in home.
    ASSERT_TRUE(uploadFiles(request(server.host())).ok);
    EXPECT_EQ(readBytes(home / "orvantis.htm"), "next minute\r\n");
}

TEST_F(Upload, FailuresEndTheUploadWithoutThePassword) {
    ASSERT_GT(server.port(), 0) << "pyftpdlib did not start";
    SilentServer silent;
    FtpUploadRequest wrongPassword = request(server.host());
    wrongPassword.password = "not-the-password";
    FtpUploadRequest missingDirectory = request(server.host(), "no/such/dir");
    // The stalling case points at the silent server instead of the FTP server.
    FtpUploadRequest stalled = request(silent.host());
    // A 300 ms total limit lets the stalled case end well inside the 5 s bound checked below.
    stalled.totalTimeoutMs = 300;
    const std::pair<const char*, FtpUploadRequest> cases[] = {
        {"wrong password", wrongPassword},
        {"server down", request(closedPortHost())},
        {"stalling server", stalled},
        {"missing directory", missingDirectory},
        {"host with a path", request("127.0.0.1/evil")},
    };
    for (const auto& [name, r] : cases) {
        QElapsedTimer took;
        took.start();
        const FtpUploadResult result = uploadFiles(r);
        EXPECT_FALSE(result.ok) << name;
        EXPECT_FALSE(result.error.empty()) << name;
        // Neither the right password nor the wrong one may appear in the error text.
        EXPECT_EQ(result.error.find(password), std::string::npos) << name;
        EXPECT_EQ(result.error.find("not-the-password"), std::string::npos) << name;
        // No case may wait out the full 10 s upload limit.
        EXPECT_LT(took.elapsed(), 5000) << name;
    }
    // No failing case may leave a page behind in the server folder.
    EXPECT_FALSE(std::filesystem::exists(home / "orvantis.htm"));
}

TEST(FtpServerAddress, OnlyAHostAndAPort) {
    const std::pair<const char*, const char*> cases[] = {
        {"ftp.example.org", "ftp://ftp.example.org/"},
        {"127.0.0.1:2121", "ftp://127.0.0.1:2121/"},
        {"[::1]:21", "ftp://[::1]:21/"},
        {"", ""},
        {"user@host", ""},
        {"host/dir", ""},
        {"host?x", ""},
        {"host name", ""},
        {"host\r\nUSER x", ""},
    };
    for (const auto& [typed, address] : cases)
        EXPECT_EQ(ftpServerAddress(typed), address) << typed;
}

// The watched upload on a worker thread, seen from the user-interface thread.
QCoreApplication& application() {
    // QCoreApplication keeps references to argc and argv, so they are statics that outlive the
    // application, which is built once for every test.
    static int argc = 1;
    static char name[] = "test_ftp_upload";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Runs the event loop until done() or the time is up.
bool waitUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    // Each 20 ms slice delivers the queued signals from the worker thread to the lambdas on this
    // thread; done() is checked once more after the time is up.
    while (!done() && waited.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Adds to Upload a task whose uploadStarted signals are counted and whose uploadFinished results
// are kept in order.
struct WatchedUpload : Upload {
    UploadTask task;
    std::vector<bool> results;
    int starts = 0;

    WatchedUpload() {
        // Makes sure the application exists, so waitUntil has an event loop to pump.
        application();
        QObject::connect(&task, &UploadTask::uploadStarted, [this] { ++starts; });
        QObject::connect(&task, &UploadTask::uploadFinished, [this](bool ok) { results.push_back(ok); });
    }
    bool finishedOnce(std::size_t count) {
        // The count is absolute, so callers pass results.size() + 1 to wait for the next result,
        // giving up after 15 s.
        return waitUntil([&] { return results.size() >= count; }, 15000);
    }
};

TEST_F(WatchedUpload, AFailureLeavesTheNextUploadWorking) {
    ASSERT_GT(server.port(), 0) << "pyftpdlib did not start";
    FtpUploadRequest wrong = request(server.host());
    wrong.password = "wrong";
    // Each of the two failures is followed by a good upload, which gives four starts in all.
    const FtpUploadRequest failures[] = {wrong, request(closedPortHost())};
    for (const FtpUploadRequest& failure : failures) {
        ASSERT_TRUE(task.StartUpload(failure));
        ASSERT_TRUE(finishedOnce(results.size() + 1));
        EXPECT_FALSE(results.back());
        EXPECT_FALSE(task.uploadOk());

        ASSERT_TRUE(task.StartUpload(request(server.host())));
        ASSERT_TRUE(finishedOnce(results.size() + 1));
        EXPECT_TRUE(results.back()) << task.lastError();
        expectArrived(home.path());
        // Removing the page means the next check can pass only if a new upload rewrites it.
        std::filesystem::remove(home / "orvantis.htm");
    }
    EXPECT_EQ(starts, 4);
}

TEST_F(WatchedUpload, TheWatchdogGivesUpAStalledServer) {
    ASSERT_GT(server.port(), 0) << "pyftpdlib did not start";
    SilentServer silent;
    // A 200 ms watchdog is far below the 30 s transfer limit, so only the watchdog can end the
    // stalled upload within 5 s.
    task.setWatchdogInterval(200);
    FtpUploadRequest stalled = request(silent.host());
    stalled.totalTimeoutMs = 30000; // the watchdog, not the transfer's limit, ends it
    QElapsedTimer took;
    took.start();
    ASSERT_TRUE(task.StartUpload(stalled));
    // A second request while one runs is ignored.
    EXPECT_FALSE(task.StartUpload(request(server.host())));
    // The rejected second request added no result, so the first result belongs to the stalled
    // upload.
    ASSERT_TRUE(finishedOnce(1));
    EXPECT_FALSE(results.back());
    EXPECT_LT(took.elapsed(), 5000);

    // The stalled transfer is abandoned; the next minute's upload goes through.
    task.setWatchdogInterval(UploadTask::watchdogMs);
    ASSERT_TRUE(task.StartUpload(request(server.host())));
    // Two results are expected: the stalled failure and this upload.
    ASSERT_TRUE(finishedOnce(2));
    EXPECT_TRUE(results.back()) << task.lastError();
    expectArrived(home.path());
}

} // namespace
} // namespace orv::web
