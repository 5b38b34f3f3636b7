// Element downloads against a real HTTP server on 127.0.0.1.
#include "web/element_download.h"
#include "web/gzip_member.h"
#include "web/login_page.h"

#include "../data/temp_dir.h"
#include "http_test_server.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace orv::web {
namespace {

using test::HttpReply;
using test::HttpRequest;
using test::HttpTestServer;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

// The previous elements, which every target starts with.
const std::string oldElements =
    test::readBytes(ORVANTIS_SOURCE_DIR "/tests/fixtures/elements/named_sets.txt");
// The download that the tests expect; it holds 113 element sets.
const std::string newElements = test::readBytes(ORVANTIS_SOURCE_DIR "/resources/amateur.txt");
// What a member site answers in place of elements when no login has been made.
const std::string htmlPage = "<!DOCTYPE html><html><body>Please log in</body></html>";

// Packs bytes as one gzip member. A windowBits of 16 + MAX_WBITS asks zlib for a gzip header and
// trailer instead of its own wrapper. The buffer is deflateBound plus slack, so a single Z_FINISH
// call completes, and total_out gives the packed size.
std::string gzip(const std::string& bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, bytes.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

namespace test {
// Regular files of this process may grow to only so many bytes while it lives; a write
// beyond fails as on a full disk (the signal that would end the process is ignored).
class FileSizeLimit {
public:
    // Only the soft limit is lowered and the hard one is kept, so the destructor can raise it
    // again. Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of ending the
    // test.
    explicit FileSizeLimit(std::size_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(bytes), previous_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};
} // namespace test

// A 200 reply with the given body and no extra headers.
HttpReply ok(std::string body) {
    HttpReply reply;
    reply.body = std::move(body);
    return reply;
}

// A target that already holds the previous elements, and a session with short limits.
struct DownloadFixture : ::testing::Test {
    TempDir dir;
    std::filesystem::path target = dir / "amateur.txt";
    HttpSession session;

    // The 1 s stall limit keeps the stalling tests short, and the 20 s overall time-out bounds a
    // test that hangs.
    DownloadFixture() {
        writeBytes(target, oldElements);
        TransferLimits limits;
        limits.stallSeconds = 1;
        limits.overallTimeoutSeconds = 20;
        session.setLimits(limits);
    }
    // Sets only url and target, so the login fields that a caller filled in are kept.
    DownloadOutcome download(const std::string& url, DownloadRequest request = {}) {
        request.url = url;
        request.target = target;
        return downloadElementFile(session, request);
    }
    // A refused download must leave the target's bytes unchanged, with neither a backup nor a
    // partial download beside it.
    void expectPreviousFileKept() {
        EXPECT_EQ(readBytes(target), oldElements);
        EXPECT_FALSE(std::filesystem::exists(dir / "amateur.txt.bak"));
        EXPECT_FALSE(std::filesystem::exists(dir / "amateur.txt.~dl"));
    }
};

// The plain file and the gzip file go through the same call; only the gzip file reports the
// Extracting stage, which the observer counts.
TEST_F(DownloadFixture, PlainAndGzipFilesReplaceTheTarget) {
    HttpTestServer server([](const HttpRequest& request) {
        return ok(request.path == "/amateur.txt.gz" ? gzip(newElements) : newElements);
    });
    for (const char* path : {"/amateur.txt", "/amateur.txt.gz"}) {
        writeBytes(target, oldElements);
        std::vector<DownloadStage> stages;
        DownloadRequest request;
        request.url = server.url(path);
        request.target = target;
        const auto outcome =
            downloadElementFile(session, request, {[&](DownloadStage s) { stages.push_back(s); }, {}});
        EXPECT_EQ(outcome.result, DownloadResult::Completed) << path << ": " << outcome.detail;
        EXPECT_EQ(outcome.elementSets, 113u);
        EXPECT_EQ(readBytes(target), newElements) << path;
        EXPECT_FALSE(std::filesystem::exists(dir / "amateur.txt.bak"));
        const bool packed = std::string(path).ends_with(".gz");
        EXPECT_EQ(std::count(stages.begin(), stages.end(), DownloadStage::Extracting), packed ? 1 : 0);
    }
}

// Each format must be accepted and stored byte for byte as it was sent, without conversion, and
// each holds one set.
TEST_F(DownloadFixture, EveryElementFormatIsAccepted) {
    // The same set as OMM in CSV, JSON, XML and KVN (an XML answer is no HTML page).
    const std::map<std::string, std::string> files = {
        {"/gp.csv",
         "OBJECT_NAME,NORAD_CAT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
         "ARG_OF_PERICENTER,MEAN_ANOMALY\r\nNEW ONE,123456,2026-12-13T01:02:03.456789,15.2,.001,97.5,"
         "10,20,30\r\n"},
        {"/gp.json",
         "[{\"OBJECT_NAME\":\"NEW ONE\",\"NORAD_CAT_ID\":123456,\"EPOCH\":\"2026-12-13T01:02:03\","
         "\"MEAN_MOTION\":15.2,\"ECCENTRICITY\":0.001,\"INCLINATION\":97.5,\"RA_OF_ASC_NODE\":10,"
         "\"ARG_OF_PERICENTER\":20,\"MEAN_ANOMALY\":30}]"},
        {"/gp.xml",
         "<?xml version=\"1.0\"?><ndm><omm><OBJECT_NAME>NEW ONE</OBJECT_NAME><NORAD_CAT_ID>123456"
         "</NORAD_CAT_ID><EPOCH>2026-12-13T01:02:03</EPOCH><MEAN_MOTION>15.2</MEAN_MOTION><ECCENTRICITY>"
         ".001</ECCENTRICITY><INCLINATION>97.5</INCLINATION><RA_OF_ASC_NODE>10</RA_OF_ASC_NODE>"
         "<ARG_OF_PERICENTER>20</ARG_OF_PERICENTER><MEAN_ANOMALY>30</MEAN_ANOMALY></omm></ndm>"},
        {"/gp.kvn",
         "CCSDS_OMM_VERS = 2.0\nOBJECT_NAME = NEW ONE\nNORAD_CAT_ID = 123456\nEPOCH = 2026-12-13T01:02:03\n"
         "MEAN_MOTION = 15.2\nECCENTRICITY = .001\nINCLINATION = 97.5\nRA_OF_ASC_NODE = 10\n"
         "ARG_OF_PERICENTER = 20\nMEAN_ANOMALY = 30\n"},
    };
    // files.at throws on any other path, so only these four are expected.
    HttpTestServer server([&](const HttpRequest& request) { return ok(files.at(request.path)); });
    for (const auto& [path, bytes] : files) {
        writeBytes(target, oldElements);
        const auto outcome = download(server.url(path));
        EXPECT_EQ(outcome.result, DownloadResult::Completed) << path << ": " << outcome.detail;
        EXPECT_EQ(outcome.elementSets, 1u) << path;
        EXPECT_EQ(readBytes(target), bytes) << path;
    }
}

// A cut gzip file fails to unpack, an empty body is Empty, text without element sets or with every
// checksum broken gives NoElements, and a 404 is a transfer failure. Each result carries a detail
// and leaves the target alone.
TEST_F(DownloadFixture, EveryRefusedAnswerKeepsThePreviousFile) {
    const std::string packed = gzip(newElements);
    const std::map<std::string, HttpReply> replies = {
        {"/truncated.gz", ok(packed.substr(0, packed.size() / 2))},
        {"/empty.txt", ok("")},
        {"/prose.txt", ok("Nothing to see here\r\njust text\r\n")},
        {"/bad-checksums.txt", ok([] {
             std::string damaged = newElements;
             // at is the newline before a line that starts with "1 ", so at + 69 is that line's
             // 69th character, its checksum digit, which is replaced by a different digit.
             for (std::size_t at = damaged.find("\n1 "); at != std::string::npos;
                  at = damaged.find("\n1 ", at + 1))
                 damaged[at + 69] = damaged[at + 69] == '0' ? '1' : '0';
             return damaged;
         }())},
        {"/missing.txt",
         [] {
             HttpReply reply;
             reply.status = 404;
             reply.body = "no such file";
             return reply;
         }()},
    };
    HttpTestServer server([&](const HttpRequest& request) { return replies.at(request.path); });
    const std::map<std::string, DownloadResult> expected = {
        {"/truncated.gz", DownloadResult::ExtractFailed}, {"/empty.txt", DownloadResult::Empty},
        {"/prose.txt", DownloadResult::NoElements},       {"/bad-checksums.txt", DownloadResult::NoElements},
        {"/missing.txt", DownloadResult::TransferFailed},
    };
    for (const auto& [path, result] : expected) {
        const auto outcome = download(server.url(path));
        EXPECT_EQ(outcome.result, result) << path << ": " << outcome.detail;
        EXPECT_FALSE(outcome.detail.empty()) << path;
        expectPreviousFileKept();
    }
}

// A refusal says what was refused and why: a valid file too long for an element file, and
// a gzip file that would unpack beyond any element file, are not "damaged" nor "empty".
TEST_F(DownloadFixture, ARefusalSaysWhatWasRefusedAndWhy) {
    std::string longFile;
    // Whole copies are added until the line count passes maxElementFileLines, so the text stays
    // valid elements but is too long.
    while (splitLines(longFile).size() <= maxElementFileLines)
        longFile += newElements;
    // 3 MiB of zeros packs small but unpacks past the 2 MiB maxBytes set below, so unpacking must
    // stop and report it.
    const std::string bomb = gzip(std::string(3 * 1024 * 1024, '\0'));
    TransferLimits limits = session.limits();
    limits.maxBytes = 2 * 1024 * 1024;
    session.setLimits(limits);
    HttpTestServer server(
        [&](const HttpRequest& request) { return ok(request.path == "/bomb.gz" ? bomb : longFile); });
    const std::map<std::string, std::pair<DownloadResult, std::string>> expected = {
        {"/long.txt", {DownloadResult::NoElements, "more than 3000 lines"}},
        {"/bomb.gz", {DownloadResult::ExtractFailed, "gzip bomb"}},
    };
    for (const auto& [path, refusal] : expected) {
        const auto outcome = download(server.url(path));
        EXPECT_EQ(outcome.result, refusal.first) << path;
        EXPECT_NE(outcome.detail.find(refusal.second), std::string::npos) << path << ": " << outcome.detail;
        expectPreviousFileKept();
    }
}

// Only a regular file is replaced: a FIFO, a folder or a link to a FIFO in the target's
// place is refused before anything is asked or written.
TEST_F(DownloadFixture, ATargetThatIsNotARegularFileIsRefusedBeforeAnyRequest) {
    HttpTestServer server([](const HttpRequest&) { return ok(newElements); });
    const std::filesystem::path fifo = dir / "fifo", folder = dir / "folder", link = dir / "link";
    // Without the FIFO, the loop would test a missing file instead.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(folder);
    std::filesystem::create_symlink(fifo, link);
    // Each place is refused with WriteFailed, and is left as it was, as the checks after the loop
    // show.
    for (const auto& place : {fifo, folder, link}) {
        DownloadRequest request;
        request.url = server.url("/amateur.txt");
        request.target = place;
        const auto outcome = downloadElementFile(session, request);
        EXPECT_EQ(outcome.result, DownloadResult::WriteFailed) << place;
        EXPECT_NE(outcome.detail.find("not a regular file"), std::string::npos) << outcome.detail;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // No request reached the server.
    EXPECT_TRUE(server.requests().empty());
}

// Files may grow only so far for a while, as on a disk that fills up: the copy of the
// previous file fails part-way, and no half copy may stand as the ".bak" that a later run
// puts back in the file's place.
TEST_F(DownloadFixture, ACopyCutShortNeverStandsAsTheBackup) {
    HttpTestServer server([](const HttpRequest&) { return ok(newElements); });
    DownloadOutcome outcome;
    {
        // Half the size of the old file, and only within this scope, so copying the old file as
        // the backup fails part-way.
        const test::FileSizeLimit limit(oldElements.size() / 2);
        outcome = download(server.url("/amateur.txt"));
    }
    EXPECT_EQ(outcome.result, DownloadResult::WriteFailed) << outcome.detail;
    expectPreviousFileKept();
    // The copy that was cut short is not left behind under this name either.
    EXPECT_FALSE(std::filesystem::exists(dir / "amateur.txt.bak.~bk"));
    // The next download, with room again, completes.
    EXPECT_EQ(download(server.url("/amateur.txt")).result, DownloadResult::Completed);
}

// An HTML answer is asked for again: four requests in all, with the NotText stage reported three
// times before the final result.
TEST_F(DownloadFixture, AnHtmlPageIsTriedFourTimesThenRefused) {
    HttpTestServer server([](const HttpRequest&) { return ok(htmlPage); });
    std::vector<DownloadStage> stages;
    DownloadRequest request;
    request.url = server.url("/amateur.txt");
    request.target = target;
    const auto outcome =
        downloadElementFile(session, request, {[&](DownloadStage s) { stages.push_back(s); }, {}});
    EXPECT_EQ(outcome.result, DownloadResult::NotText);
    EXPECT_EQ(outcome.htmlPages, 4);
    EXPECT_EQ(server.count("/amateur.txt"), 4);
    EXPECT_EQ(std::count(stages.begin(), stages.end(), DownloadStage::NotText), 3);
    EXPECT_STREQ(statusText(outcome.result), "Error ! Not Text file !");
    expectPreviousFileKept();
}

TEST_F(DownloadFixture, RedirectsAreFollowedUpToALimit) {
    HttpTestServer server([](const HttpRequest& request) {
        HttpReply reply;
        if (request.path == "/elements.txt") return ok(newElements);
        // /hop1 answers 301 and the others 302, so both codes are followed; the third hop reaches
        // the elements.
        reply.status = request.path == "/hop1" ? 301 : 302;
        const std::map<std::string, std::string> next = {
            {"/hop1", "/hop2"}, {"/hop2", "/hop3"}, {"/hop3", "/elements.txt"}, {"/loop", "/loop"}};
        reply.headers = {{"Location", next.at(request.path)}};
        return reply;
    });
    auto outcome = download(server.url("/hop1"));
    EXPECT_EQ(outcome.result, DownloadResult::Completed) << outcome.detail;
    EXPECT_EQ(readBytes(target), newElements);

    writeBytes(target, oldElements);
    outcome = download(server.url("/loop"));
    EXPECT_EQ(outcome.result, DownloadResult::TransferFailed);
    // A redirect to itself must stop: the first request plus at most ten more.
    EXPECT_LE(server.count("/loop"), 11);
    expectPreviousFileKept();
}

// The server sends 500 bytes and then goes silent. With the 1 s stall limit, the download must
// fail well within 10 s instead of waiting for the 20 s limits.
TEST_F(DownloadFixture, AStallingServerIsLeftAfterTheStallLimit) {
    HttpTestServer server([](const HttpRequest&) {
        HttpReply reply = ok(newElements);
        reply.stallAfter = 500;
        return reply;
    });
    const auto started = std::chrono::steady_clock::now();
    const auto outcome = download(server.url("/amateur.txt"));
    EXPECT_EQ(outcome.result, DownloadResult::TransferFailed);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    expectPreviousFileKept();
}

TEST_F(DownloadFixture, CancelEndsTheTransferAndKeepsThePreviousFile) {
    HttpTestServer server([](const HttpRequest&) {
        HttpReply reply = ok(newElements);
        reply.stallAfter = 500;
        return reply;
    });
    std::atomic<bool> cancel{false};
    std::int64_t seen = 0;
    DownloadRequest request;
    request.url = server.url("/amateur.txt");
    request.target = target;
    DownloadObserver observer;
    // The total may be 0 when it is unknown; otherwise it is the announced Content-Length, the
    // full file, even though only 500 bytes arrive.
    observer.progress = [&](std::int64_t received, std::int64_t total) {
        seen = received;
        EXPECT_TRUE(total == 0 || total == static_cast<std::int64_t>(newElements.size())) << total;
        // Cancelling once 500 bytes are in; the last progress call must then have reported exactly
        // 500.
        if (received >= 500) cancel = true;
    };
    const auto outcome = downloadElementFile(session, request, observer, &cancel);
    EXPECT_EQ(outcome.result, DownloadResult::Cancelled);
    EXPECT_EQ(seen, 500);
    expectPreviousFileKept();
}

TEST_F(DownloadFixture, AddressesThatAreNotWebAddressesAreRefused) {
    // Empty and host-less addresses and the file and ftp schemes are all refused; only the
    // host-less one is checked for its exact result below.
    for (const std::string url : {"", "http://", "file:///etc/passwd", "ftp://127.0.0.1/x.txt"}) {
        const auto outcome = download(url);
        EXPECT_NE(outcome.result, DownloadResult::Completed) << url;
        expectPreviousFileKept();
    }
    EXPECT_EQ(download("http://").result, DownloadResult::UrlError);
    EXPECT_STREQ(statusText(DownloadResult::UrlError), "URL error");
}

// The target is gone and a .bak stands beside it, as after an interrupted replacement. Even though
// the transfer then fails with 500, the backup is put back and removed.
TEST_F(DownloadFixture, AnInterruptedReplacementIsRecoveredFromTheBackup) {
    std::filesystem::rename(target, dir / "amateur.txt.bak");
    HttpTestServer server([](const HttpRequest&) {
        HttpReply reply;
        reply.status = 500;
        return reply;
    });
    download(server.url("/amateur.txt"));
    expectPreviousFileKept();
}

// A site that serves its elements only to members: the login page sets a first cookie
// and carries a hidden token; the right answer gives the session cookie.
struct MemberSite {
    // The '&' must reach the server percent-encoded in the posted form.
    std::string password = "s3cret&pass";
    HttpTestServer server{[this](const HttpRequest& request) { return answer(request); }};

    HttpReply answer(const HttpRequest& request) {
        const std::string cookie = request.headers.count("cookie") ? request.headers.at("cookie") : "";
        // The page sets the first cookie and holds a hidden token whose value is HTML-escaped.
        if (request.path == "/auth/login" && request.method == "GET") {
            HttpReply page = ok("<html><body><h1>LOGIN</h1><form action=\"/auth/login\" method=\"post\">"
                                "<input type=\"hidden\" name=\"token\" value=\"t&amp;42\">"
                                "<input type=\"text\" id=\"identity\" name=\"identity\">"
                                "<input type=\"password\" id=\"password\" name=\"password\">"
                                "<input type=\"submit\" name=\"btn\" value=\"LOGIN\"></form></body></html>");
            page.headers = {{"Set-Cookie", "visit=1; Path=/"}};
            return page;
        }
        if (request.path == "/auth/login" && request.method == "POST") {
            // Only this exact body is accepted, with the token unescaped and then percent-encoded,
            // and the visit cookie sent back. Anything else gets a 200 page that says the login is
            // incorrect.
            if (request.body != "token=t%2642&identity=ham&password=" + std::string("s3cret%26pass") ||
                cookie.find("visit=1") == std::string::npos)
                return ok("<html><body>Incorrect login</body></html>");
            HttpReply moved;
            // The session cookie comes with the 303 redirect that answers the POST.
            moved.status = 303;
            moved.headers = {{"Set-Cookie", "session=abc; Path=/"}, {"Location", "/welcome"}};
            return moved;
        }
        if (request.path == "/welcome") return ok("<html><body>Welcome ham</body></html>");
        // Without the session cookie, the elements address answers with an HTML page.
        if (request.path == "/elements.txt")
            return ok(cookie.find("session=abc") != std::string::npos ? newElements : htmlPage);
        HttpReply missing;
        missing.status = 404;
        return missing;
    }
};

TEST_F(DownloadFixture, TheLoginKeepsItsCookiesForTheDownload) {
    MemberSite site;
    DownloadRequest request;
    request.loginUrl = site.server.url("/auth/login");
    request.loginUser = "ham";
    request.loginPassword = site.password;
    auto outcome = download(site.server.url("/elements.txt"), request);
    EXPECT_EQ(outcome.result, DownloadResult::Completed) << outcome.detail;
    EXPECT_EQ(readBytes(target), newElements);
    // The session remembers which login page it has passed.
    EXPECT_EQ(session.loggedInUrl, request.loginUrl);

    // A second download in the same run does not log in again.
    outcome = download(site.server.url("/elements.txt"), request);
    EXPECT_EQ(outcome.result, DownloadResult::Completed);
    // Both hits on the login path, the GET of the page and the POST of the form, come from the
    // first download.
    EXPECT_EQ(site.server.count("/auth/login"), 2);
}

TEST_F(DownloadFixture, ARefusedLoginEndsTheDownload) {
    MemberSite site;
    DownloadRequest request;
    request.loginUrl = site.server.url("/auth/login");
    request.loginUser = "ham";
    request.loginPassword = "wrong";
    auto outcome = download(site.server.url("/elements.txt"), request);
    EXPECT_EQ(outcome.result, DownloadResult::LoginFailed);
    EXPECT_STREQ(statusText(outcome.result), "Login error");
    // A refused login must lead to no request for the elements.
    EXPECT_EQ(site.server.count("/elements.txt"), 0);
    expectPreviousFileKept();

    // An empty password is refused as well.
    request.loginPassword.clear();
    outcome = download(site.server.url("/elements.txt"), request);
    EXPECT_EQ(outcome.result, DownloadResult::LoginFailed);
    expectPreviousFileKept();
}

// Only the first form counts. Other inputs keep their values, and the ids identity and password
// choose the fields for the user and the password whatever their names. An unticked checkbox is
// left out, while a ticked checkbox and a textarea are sent empty.
TEST(LoginPage, TheFirstFormIsFilledByIdAndCarriesItsOtherFields) {
    const std::string html =
        "<form action='/a' method=POST><input name=keep value='x y'><input id=identity name=user>"
        "<input id=password name=pw type=password><input type=checkbox name=remember>"
        "<input type=checkbox name=ticked checked><textarea name=t></textarea></form>"
        "<form action=/second><input id=identity name=other></form>";
    const auto form = fillFirstForm(html, "me", "pw");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->action, "/a");
    EXPECT_TRUE(form->usePost);
    const FormFields expected = {{"keep", "x y"}, {"user", "me"}, {"pw", "pw"}, {"ticked", ""}, {"t", ""}};
    EXPECT_EQ(form->fields, expected);
    // A page without a form gives no result.
    EXPECT_FALSE(fillFirstForm("<p>no form</p>", "me", "pw"));
    // Script content is not page text, so "Incorrect" inside it must not appear.
    const std::string text = pageText("<p>Welcome&nbsp;<b>ham</b></p><script>var Incorrect;</script>");
    EXPECT_NE(text.find("Welcome  ham"), std::string::npos) << text;
    EXPECT_EQ(text.find("Incorrect"), std::string::npos) << text;
}

// A hostile login page: after its form, megabytes of tags never closed, or opened inside one
// another. Each is read once, so the page is read at once (reading from every "<" to the
// page's end took hours).
TEST(LoginPage, APageOfUnclosedTagsIsReadInOnePass) {
    // About a million "<a " openings, 3 MiB, none of them closed.
    std::string opened;
    for (int k = 0; k < (1 << 20); ++k)
        opened += "<a ";
    // The field before the junk is still found, and nothing after it adds a field.
    const auto unclosed = fillFirstForm("<form action=/a><input name=first>" + opened, "me", "pw");
    ASSERT_TRUE(unclosed);
    EXPECT_EQ(unclosed->fields, (FormFields{{"first", ""}}));
    const auto nested =
        fillFirstForm("<form action=/a>" + opened + "><input id=identity name=u></form>", "me", "pw");
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->fields, (FormFields{{"u", "me"}}));
    // The junk holds no text outside tags.
    EXPECT_EQ(pageText(opened), "");
}

// Only the first of two joined members is unpacked. A limit of 1000 refuses 5000 unpacked bytes as
// TooLarge, and a member missing its last 3 bytes, which lie in its trailer, is Damaged.
TEST(Gzip, OnlyTheFirstMemberIsUnpacked) {
    const auto unpacked = unpackFirstGzipMember(gzip("first") + gzip("second"), 1000);
    ASSERT_TRUE(std::holds_alternative<std::string>(unpacked));
    EXPECT_EQ(std::get<std::string>(unpacked), "first");
    const auto large = unpackFirstGzipMember(gzip(std::string(5000, 'a')), 1000);
    ASSERT_TRUE(std::holds_alternative<GzipFailure>(large));
    EXPECT_EQ(std::get<GzipFailure>(large), GzipFailure::TooLarge);
    const std::string packed = gzip("first");
    const auto cut = unpackFirstGzipMember(packed.substr(0, packed.size() - 3), 1000);
    ASSERT_TRUE(std::holds_alternative<GzipFailure>(cut));
    EXPECT_EQ(std::get<GzipFailure>(cut), GzipFailure::Damaged);
    // A single byte is too short to be a gzip signature.
    EXPECT_FALSE(hasGzipSignature("\x1f"));
}

} // namespace
} // namespace orv::web
