// The rules of a download address and the state kept for it between runs.

#include "web/download_policy.h"

#include "../data/temp_dir.h"

#include <gtest/gtest.h>

using namespace orv::web;

// With the last request at t, t + 7199 is one second short of the 7200 s gap and is TooSoon, while
// t + 7200 is Allowed. A clock set back before t is Allowed. Forced ignores the gap. A stored
// error keeps Automatic out for good, but Manual gets through once the gap has passed.
TEST(DownloadPolicy, OneRequestEveryTwoHoursAndNoneAfterAnErrorUnlessTheUserAsks) {
    const std::int64_t t = 1'797'000'000;
    SourceRecord asked;
    asked.lastRequestUnix = t;
    SourceRecord failed = asked;
    failed.errorStatus = 403;
    const struct {
        const char* what;
        SourceRecord record;
        std::int64_t now;
        DownloadMode mode;
        Permission permission;
    } cases[] = {
        {"never asked", {}, t, DownloadMode::Automatic, Permission::Allowed},
        {"a second later", asked, t + 1, DownloadMode::Automatic, Permission::TooSoon},
        {"a second before two hours", asked, t + 7199, DownloadMode::Manual, Permission::TooSoon},
        {"two hours later", asked, t + 7200, DownloadMode::Automatic, Permission::Allowed},
        {"forced at once", asked, t + 1, DownloadMode::Forced, Permission::Allowed},
        {"the clock set back a day", asked, t - 86400, DownloadMode::Automatic, Permission::Allowed},
        {"after an error, automatic, days later", failed, t + 86400 * 3, DownloadMode::Automatic,
         Permission::AfterAnError},
        {"after an error, the user asks", failed, t + 7200, DownloadMode::Manual, Permission::Allowed},
        {"after an error, the user asks too soon", failed, t + 60, DownloadMode::Manual, Permission::TooSoon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(mayRequest(c.record, c.now, c.mode).permission, c.permission);
    }
    // Besides the verdict, mayRequest reports the seconds elapsed (600 here) and passes on the
    // stored error status.
    EXPECT_EQ(mayRequest(asked, t + 600, DownloadMode::Automatic).secondsSinceLastRequest, 600);
    EXPECT_EQ(mayRequest(failed, t + 86400, DownloadMode::Automatic).errorStatus, 403);
}

// One ledger saves and a second one loads the same file, as across two runs of the program.
TEST(SourceLedger, SurvivesARestartAndForgetsOnlyWhatItCannotRead) {
    orv::test::TempDir dir;
    const auto file = dir / "Orvantis.sources";
    {
        SourceLedger ledger(file);
        ledger.load();
        EXPECT_EQ(ledger.record("https://a.example/x").lastRequestUnix, 0);
        // The checks below read these fields back as request time, ETag, Last-Modified and error
        // status.
        ledger.setRecord("https://a.example/x", {1797000000, "\"e1\"", "Sun, 13 Dec 2026 06:00:00 GMT", 0});
        ledger.setRecord("https://b.example/y?q=1", {1797000100, "", "", htmlAnswer});
        // The tab inside this ETag cannot stay in a tab-separated line, so after loading the
        // record keeps its status but loses the ETag.
        ledger.setRecord("https://c.example/z", {1797000200, "bad\tetag", "x", 500});
        ASSERT_TRUE(ledger.save());
    }
    // A damaged line among good ones.
    orv::test::writeBytes(file,
                          orv::test::readBytes(file) + "garbage line\r\nhttps://d\tnot a number\t0\t\t\r\n");
    // Of the two appended lines, one has no fields and one has a time that is not a number;
    // loading skips both and keeps the three good records.
    SourceLedger again(file);
    again.load();
    const SourceRecord a = again.record("https://a.example/x");
    EXPECT_EQ(a.lastRequestUnix, 1797000000);
    EXPECT_EQ(a.etag, "\"e1\"");
    EXPECT_EQ(a.lastModified, "Sun, 13 Dec 2026 06:00:00 GMT");
    EXPECT_EQ(again.record("https://b.example/y?q=1").errorStatus, htmlAnswer);
    // Validators that cannot be kept are dropped, the rest of the record kept.
    const SourceRecord c = again.record("https://c.example/z");
    EXPECT_EQ(c.errorStatus, 500);
    EXPECT_EQ(c.etag, "");
    // The line with a bad time gave no record, so this lookup returns a default with time 0.
    EXPECT_EQ(again.record("https://d").lastRequestUnix, 0);
    // After the save, no .tmp file is left beside the ledger.
    EXPECT_FALSE(std::filesystem::exists(dir / "Orvantis.sources.tmp"));
}
