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

// Read once when the test program starts. Each case writes these into the target first, so a
// replacement by newElements can be seen.
const std::string oldElements =
    test::readBytes(ORVANTIS_SOURCE_DIR "/tests/fixtures/elements/named_sets.txt");
const std::string newElements = test::readBytes(ORVANTIS_SOURCE_DIR "/resources/amateur.txt");

// A site that serves the elements at /elements.txt, and an HTML page at /page.html;
// with a login, only after "ham" logged in with "pw".
HttpReply answer(const HttpRequest& request) {
    HttpReply reply;
    // Header names are looked up in lower case, the form in which the later tests read them too. A
    // request without a cookie counts as not logged in.
    const std::string cookie = request.headers.count("cookie") ? request.headers.at("cookie") : "";
    if (request.path == "/login" && request.method == "GET") {
        reply.body = "<form method=post><input id=identity name=u><input id=password name=p></form>";
    } else if (request.path == "/login") {
        reply.body = "<p>Welcome ham</p>";
        // Only the exact form body sets the session cookie. Any other login still gets the welcome
        // page, so a failed login shows only in what members.txt returns.
        if (request.body == "u=ham&p=pw") reply.headers = {{"Set-Cookie", "s=1"}};
    } else if (request.path == "/members.txt") {
        // Without the cookie, the answer is an HTML page, which the download refuses as not a text
        // file.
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

    // The download reads its time from this clock, so the two-hour rule is tested without waiting.
    Clock clock;
    // Each run starts this long after the previous one: past the two-hour rule by default.
    long double hoursBetweenRuns = 3;

    CommandRun run(std::vector<std::string> args, const std::string& input = "", PasswordLookup lookup = {}) {
        std::istringstream in(input);
        std::ostringstream out, err;
        const int code = runDownload(args, in, out, err, lookup, clock);
        // The clock is advanced after the run, not before, so the first run of a case happens at
        // the time the constructor set.
        clock.advanceSeconds(hoursBetweenRuns * 3600);
        return {code, out.str(), err.str()};
    }
    DownloadCommand() {
        test::writeBytes(target, oldElements);
        clock.set(DateTime::fromCivil(2026, 12, 13, 12, 0));
    }
};

TEST_F(DownloadCommand, ADownloadPrintsOneLineAndExitsWithItsResult) {
    CommandRun result = run({"--download", server.url("/elements.txt"), "--output", target});
    EXPECT_EQ(result.code, exitOk) << result.err;
    // 113 is the number of sets in the resource file that newElements holds.
    EXPECT_EQ(result.out, "Downloading completed OK: 113 element sets in " + target + "\n");
    EXPECT_EQ(test::readBytes(target), newElements);

    // An HTML page: a scheduled run asks once; the user's forced run tries four times.
    test::writeBytes(target, oldElements);
    // The request counts for /page.html are cumulative: the scheduled run makes 1, and the forced
    // run adds four tries, 1 + 4 = 5.
    for (const auto& [force, requests] : {std::pair{false, 1}, std::pair{true, 5}}) {
        std::vector<std::string> args = {"--download", server.url("/page.html"), "--output", target};
        if (force) args.push_back("--force");
        result = run(args);
        EXPECT_EQ(result.code, exitDownloadFailed);
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1);
        EXPECT_NE(result.out.find("Error ! Not Text file !"), std::string::npos) << result.out;
        EXPECT_NE(result.out.find(target + " unchanged"), std::string::npos) << result.out;
        EXPECT_EQ(test::readBytes(target), oldElements);
        EXPECT_EQ(server.count("/page.html"), requests);
    }
}

// A source's rules: one request per address every two hours, conditional requests that
// a 304 answers, no request after an error answer until --force. The file is never
// replaced by a bad answer.
TEST_F(DownloadCommand, ASourceIsAskedPolitely) {
    // Each step sets the server's answer and moves the clock, then runs once and checks the exit
    // code, the start of the output, the file and the cumulative request count.
    struct Step {
        const char* what;
        int status;             // the server's next answer
        long double hoursLater; // since the previous run
        bool force;
        int code;
        std::string outStart;
        int requests;     // to the address so far
        bool conditional; // this step's request carried the validators
        bool newFile;     // the file holds the new elements afterwards
    };
    const Step steps[] = {
        {"first download", 200, 0, false, exitOk, "Downloading completed OK: 113 element sets", 1, false,
         true},
        {"ten minutes later: too soon, no request", 200, 1.0L / 6, false, exitOk,
         "Not downloaded: this address was asked less than 2 hours ago (10 min ago; --force", 1, false, true},
        {"forced: asked on condition, not modified", 304, 0, true, exitOk, "Not modified", 2, true, true},
        {"three hours later: not modified", 304, 3, false, exitOk, "Not modified", 3, true, true},
        {"three hours later: 403", 403, 3, false, exitDownloadFailed,
         "Downloading error (the server answered 403 Forbidden)", 4, true, true},
        {"a day later: held after the error, no request", 200, 24, false, exitDownloadFailed,
         "Not downloaded: the last answer of this address was an error (403 Forbidden; --force", 4, false,
         true},
        {"forced: 500", 500, 0, true, exitDownloadFailed,
         "Downloading error (the server answered 500 Internal Server Error)", 5, true, true},
        {"a day later: held", 200, 24, false, exitDownloadFailed, "Not downloaded", 5, false, true},
        {"forced: an HTML page four times", 299, 0, true, exitDownloadFailed, "Error ! Not Text file !", 9,
         true, true},
        {"a day later: held after the HTML page", 200, 24, false, exitDownloadFailed,
         "Not downloaded: the last answer of this address was an error (an HTML page", 9, false, true},
        {"forced: a new file", 200, 0, true, exitOk, "Downloading completed OK", 10, true, true},
        {"three hours later: asked again on condition", 200, 3, false, exitOk, "Downloading completed OK", 11,
         true, true},
    };
    // The server lambda captures status by reference and answers with the current step's value.
    // 299 is the test's marker for a 200 whose body is HTML.
    int status = 200;
    HttpTestServer source([&](const HttpRequest&) {
        HttpReply reply;
        reply.status = status == 299 ? 200 : status;
        if (status == 200) {
            reply.body = newElements;
            // These are the validators that later conditional requests must send back as
            // if-none-match and if-modified-since.
            reply.headers = {{"ETag", "\"v1\""}, {"Last-Modified", "Sun, 13 Dec 2026 06:00:00 GMT"}};
        } else if (status == 299) {
            reply.body = "<html>Too many requests from your address</html>";
        } else if (status != 304) {
            reply.body = "<html>error</html>";
        }
        return reply;
    });
    const std::string url = source.url("/gp.php?GROUP=amateur&FORMAT=tle");
    // Zero, so only each step's hoursLater moves the clock; the second step's 1/6 hour is the "10
    // min ago" in its expected output.
    hoursBetweenRuns = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        status = step.status;
        clock.advanceSeconds(step.hoursLater * 3600);
        // The file the first download replaces, and a bad answer must not.
        if (std::string(step.what) == "first download") test::writeBytes(target, oldElements);
        std::vector<std::string> args = {"--download", url, "--output", target};
        if (step.force) args.push_back("--force");
        const std::size_t before = source.requests().size();
        const CommandRun result = run(args);
        EXPECT_EQ(result.code, step.code) << result.out << result.err;
        EXPECT_EQ(result.out.rfind(step.outStart, 0), 0u) << result.out;
        EXPECT_EQ(test::readBytes(target), step.newFile ? newElements : oldElements);
        const auto requests = source.requests();
        // The counts are cumulative: the forced HTML step goes from 5 to 9, which is four tries in
        // one run.
        ASSERT_EQ(static_cast<int>(requests.size()), step.requests);
        // A held or too-early step sent no request, so there are no headers of its own to check.
        if (requests.size() == before) continue;
        const auto& headers = requests.back().headers;
        // Once the first 200 has stored the validators, every request carries them, after error
        // answers too, up to the final forced and scheduled downloads.
        EXPECT_EQ(headers.count("if-none-match") == 1, step.conditional);
        if (step.conditional) {
            EXPECT_EQ(headers.at("if-none-match"), "\"v1\"");
            EXPECT_EQ(headers.at("if-modified-since"), "Sun, 13 Dec 2026 06:00:00 GMT");
        }
        EXPECT_EQ(headers.at("user-agent"), "Orvantis/3.8.5");
    }
}

// Run as root with "--output /dev/null", a download must never replace the device: only a
// regular file or a missing one is written. A FIFO stands for every special file here.
TEST_F(DownloadCommand, AnOutputThatIsNotARegularFileIsRefusedWithOne) {
    const std::string fifo = (dir / "fifo").string();
    // A FIFO has no reader here. If the command opened it for writing, the run would block, so the
    // prompt refusal also shows the command did not open it for writing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const CommandRun result = run({"--download", server.url("/elements.txt"), "--output", fifo});
    EXPECT_EQ(result.code, exitDownloadFailed) << result.out;
    EXPECT_NE(result.out.find("not a regular file"), std::string::npos) << result.out;
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    // The output is checked before any request reaches the server.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(DownloadCommand, BadArgumentsExitWithTwoAndTouchNothing) {
    const std::string url = server.url("/elements.txt");
    // The cases are: no --output, an ftp address, a password on the command line, --user alone,
    // --password-stdin without --user, and a user and login page with no password source. The last
    // is an unknown option.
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
        // args.back() names the case in a failure message.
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
    // groups[3] is stored under the key suffix 4, as the keyring assertion below shows.
    config.groups[3].loginUserName = "ham";
    config.groups[3].loginUrl = server.url("/login");
    config.groups[3].loginPassword = "pw";
    data::MemorySecretStore keyring;
    ASSERT_TRUE(data::saveConfiguration(config, dir.path(), keyring, 0).written);
    EXPECT_EQ(keyring.secrets.at("LOGIN_PASSWORD4"), "pw");
    // The lookup gets the user and the login page from the arguments, and storedLoginPassword
    // matches them against the saved groups.
    const PasswordLookup lookup = [&](const std::string& user, const std::string& loginUrl) {
        return storedLoginPassword(dir.path(), keyring, user, loginUrl);
    };
    result = run(login, "", lookup);
    EXPECT_EQ(result.code, exitOk) << result.out << result.err;
    EXPECT_EQ(test::readBytes(target), newElements);

    // A wrong password is a failed download, not a bad argument.
    test::writeBytes(target, oldElements);
    // A wrong password still gets the welcome page but no cookie, so members.txt comes back as
    // HTML and the download fails.
    result = run(withInput, "wrong\n");
    EXPECT_EQ(result.code, exitDownloadFailed);
    EXPECT_EQ(test::readBytes(target), oldElements);
}

} // namespace
} // namespace orv
