// The headless download against a real HTTP server on 127.0.0.1.
#include "download_command.h"

#include "data/configuration.h"
#include "data/secret_store.h"
#include "predict_command.h"

#include "../data/temp_dir.h"
#include "../web/http_test_server.h"

#include <gtest/gtest.h>

#include <sstream>

#include <sys/stat.h>

namespace orv {
namespace {

using test::HttpReply;
using test::HttpRequest;
using test::HttpTestServer;

const std::string oldElements =
    test::readBytes(ORVANTIS_SOURCE_DIR "/tests/fixtures/elements/named_sets.txt");
const std::string newElements = test::readBytes(ORVANTIS_SOURCE_DIR "/resources/amateur.txt");

// A site that serves the elements at /elements.txt, and an HTML page at /page.html;
// with a login, only after "ham" logged in with "pw".
HttpReply answer(const HttpRequest& request) {
    HttpReply reply;
    const std::string cookie = request.headers.count("cookie") ? request.headers.at("cookie") : "";
    if (request.path == "/login" && request.method == "GET") {
        reply.body = "<form method=post><input id=identity name=u><input id=password name=p></form>";
    } else if (request.path == "/login") {
        reply.body = "<p>Welcome ham</p>";
        if (request.body == "u=ham&p=pw") reply.headers = {{"Set-Cookie", "s=1"}};
    } else if (request.path == "/members.txt") {
        reply.body = cookie == "s=1" ? newElements : "<html>members only</html>";
    } else if (request.path == "/elements.txt") {
        reply.body = newElements;
    } else {
        reply.body = "<html><body>Not an element file</body></html>";
    }
    return reply;
}

struct CommandRun {
    int code;
    std::string out, err;
};

struct DownloadCommand : ::testing::Test {
    test::TempDir dir;
    std::string target = (dir / "amateur.txt").string();
    HttpTestServer server{answer};
    DownloadCommand() { test::writeBytes(target, oldElements); }

    CommandRun run(std::vector<std::string> args, const std::string& input = "", PasswordLookup lookup = {}) {
        std::istringstream in(input);
        std::ostringstream out, err;
        const int code = runDownload(args, in, out, err, lookup);
        return {code, out.str(), err.str()};
    }
};

TEST_F(DownloadCommand, ADownloadPrintsOneLineAndExitsWithItsResult) {
    CommandRun result = run({"--download", server.url("/elements.txt"), "--output", target});
    EXPECT_EQ(result.code, exitOk) << result.err;
    EXPECT_EQ(result.out, "Downloading completed OK: 113 element sets in " + target + "\n");
    EXPECT_EQ(test::readBytes(target), newElements);

    test::writeBytes(target, oldElements);
    result = run({"--download", server.url("/page.html"), "--output", target});
    EXPECT_EQ(result.code, exitDownloadFailed);
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1);
    EXPECT_NE(result.out.find("Error ! Not Text file !"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(target + " unchanged"), std::string::npos) << result.out;
    EXPECT_EQ(test::readBytes(target), oldElements);
    EXPECT_EQ(server.count("/page.html"), 4);
}

// Run as root with "--output /dev/null", a download must never replace the device: only a
// regular file or a missing one is written. A FIFO stands for every special file here.
TEST_F(DownloadCommand, AnOutputThatIsNotARegularFileIsRefusedWithOne) {
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const CommandRun result = run({"--download", server.url("/elements.txt"), "--output", fifo});
    EXPECT_EQ(result.code, exitDownloadFailed) << result.out;
    EXPECT_NE(result.out.find("not a regular file"), std::string::npos) << result.out;
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(DownloadCommand, BadArgumentsExitWithTwoAndTouchNothing) {
    const std::string url = server.url("/elements.txt");
    const std::vector<std::vector<std::string>> cases = {
        {"--download", url},
        {"--download", "ftp://127.0.0.1/amateur.txt", "--output", target},
        {"--download", url, "--output", target, "--password", "pw"},
        {"--download", url, "--output", target, "--user", "ham"},
        {"--download", url, "--output", target, "--password-stdin"},
        {"--download", url, "--output", target, "--user", "ham", "--login-url", server.url("/login")},
        {"--download", url, "--output", target, "--bogus"},
    };
    for (const auto& args : cases) {
        const CommandRun result = run(args);
        EXPECT_EQ(result.code, exitBadArguments) << args.back();
        EXPECT_FALSE(result.err.empty());
        EXPECT_TRUE(result.out.empty());
    }
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(test::readBytes(target), oldElements);
}

TEST_F(DownloadCommand, TheLoginPasswordComesFromStandardInputOrTheKeyring) {
    const std::vector<std::string> login = {
        "--download",  server.url("/members.txt"), "--output", target, "--user", "ham",
        "--login-url", server.url("/login")};
    std::vector<std::string> withInput = login;
    withInput.push_back("--password-stdin");
    CommandRun result = run(withInput, "pw\n");
    EXPECT_EQ(result.code, exitOk) << result.out << result.err;

    // The keyring holds the password of the group whose login user and page match.
    test::writeBytes(target, oldElements);
    data::Configuration config = data::defaultConfiguration(dir.path());
    config.groups[3].loginUserName = "ham";
    config.groups[3].loginUrl = server.url("/login");
    config.groups[3].loginPassword = "pw";
    data::MemorySecretStore keyring;
    ASSERT_TRUE(data::save_configuration(config, dir.path(), keyring, 0).written);
    EXPECT_EQ(keyring.secrets.at("LOGIN_PASSWORD4"), "pw");
    const PasswordLookup lookup = [&](const std::string& user, const std::string& loginUrl) {
        return storedLoginPassword(dir.path(), keyring, user, loginUrl);
    };
    result = run(login, "", lookup);
    EXPECT_EQ(result.code, exitOk) << result.out << result.err;
    EXPECT_EQ(test::readBytes(target), newElements);

    // A wrong password is a failed download, not a bad argument.
    test::writeBytes(target, oldElements);
    result = run(withInput, "wrong\n");
    EXPECT_EQ(result.code, exitDownloadFailed);
    EXPECT_EQ(test::readBytes(target), oldElements);
}

} // namespace
} // namespace orv
