// Which pass alerts are due as the clock crosses warning, AOS and LOS: each once per
// pass, LOS even after the table moved on to the next pass.

#include "data/pass_alerts.h"

#include <gtest/gtest.h>

namespace orv::data {
namespace {

DateTime at(int hour, int minute, int second = 0) {
    return DateTime::fromCivil(2018, 1, 21, hour, minute, second);
}

const AlertPass lo19{"LUSAT (LO-19)", at(13, 10), at(13, 24), 38, 147};
const AlertPass next{"LUSAT (LO-19)", at(15, 2), at(15, 15), 12, 201};

std::vector<AlertKind> kinds(const std::vector<Alert>& alerts) {
    std::vector<AlertKind> result;
    for (const Alert& alert : alerts)
        result.push_back(alert.kind);
    return result;
}

TEST(PassAlerts, WarningAosAndLosOnceEach) {
    PassAlerts alerts;
    EXPECT_TRUE(alerts.due(at(13, 4, 59), {lo19}, 5).empty());
    const auto warning = alerts.due(at(13, 5, 0), {lo19}, 5);
    ASSERT_EQ(kinds(warning), std::vector<AlertKind>{AlertKind::Warning});
    EXPECT_EQ(warning[0].minutesToAos, 5);
    EXPECT_EQ(warning[0].pass.maxElevationDeg, 38);
    EXPECT_TRUE(alerts.due(at(13, 6, 30), {lo19}, 5).empty());
    EXPECT_EQ(kinds(alerts.due(at(13, 10, 0), {lo19}, 5)), std::vector<AlertKind>{AlertKind::Aos});
    EXPECT_TRUE(alerts.due(at(13, 24, 59), {lo19}, 5).empty());
    // The pass ended and the table shows the next one: LOS still comes, once.
    EXPECT_EQ(kinds(alerts.due(at(13, 25, 0), {next}, 5)), std::vector<AlertKind>{AlertKind::Los});
    EXPECT_TRUE(alerts.due(at(13, 25, 1), {next}, 5).empty());
}

TEST(PassAlerts, AStartDuringAPassTellsItsAosAndOneAfterItTellsNothing) {
    PassAlerts during;
    EXPECT_EQ(kinds(during.due(at(13, 15), {lo19}, 5)), std::vector<AlertKind>{AlertKind::Aos});
    PassAlerts after;
    EXPECT_TRUE(after.due(at(13, 30), {lo19}, 5).empty());
    EXPECT_TRUE(after.due(at(13, 31), {lo19}, 5).empty());
    // A late start inside the warning time gives the delay rounded up.
    PassAlerts late;
    const auto warning = late.due(at(13, 7, 30), {lo19}, 5);
    ASSERT_EQ(warning.size(), 1u);
    EXPECT_EQ(warning[0].minutesToAos, 3);
}

// Callers give only the passes whose window is open: the alerts are the same as with every pass,
// second by second across the warning, the pass and after it.
TEST(PassAlerts, PassesOutsideTheirWindowRaiseNothing) {
    PassAlerts everyPass, openOnly;
    for (DateTime now = at(12, 50); now.days < at(15, 30).days; now = now.plusDays(1.0L / 86400)) {
        std::vector<AlertPass> open;
        for (const AlertPass& pass : {lo19, next})
            if (alertWindowOpen(pass.aosUtc, pass.losUtc, now, 5)) open.push_back(pass);
        const auto expected = everyPass.due(now, {lo19, next}, 5);
        const auto got = openOnly.due(now, open, 5);
        ASSERT_EQ(kinds(got), kinds(expected)) << now.days;
        for (std::size_t k = 0; k < got.size(); ++k)
            ASSERT_EQ(got[k].minutesToAos, expected[k].minutesToAos);
    }
    EXPECT_FALSE(alertWindowOpen(lo19.aosUtc, lo19.losUtc, at(13, 4, 59), 5));
    EXPECT_TRUE(alertWindowOpen(lo19.aosUtc, lo19.losUtc, at(13, 5), 5));
    EXPECT_TRUE(alertWindowOpen(lo19.aosUtc, lo19.losUtc, at(13, 24, 59), 5));
    EXPECT_FALSE(alertWindowOpen(lo19.aosUtc, lo19.losUtc, at(13, 25), 5));
}

} // namespace
} // namespace orv::data
