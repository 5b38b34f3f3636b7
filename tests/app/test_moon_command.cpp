// The headless Moon command: title, rise and set, the 70-column rows, and its exit codes.

#include "moon_command.h"
#include "predict_command.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace orv;

namespace {

// What one run of the command leaves: its exit code, its standard output cut into lines, and its
// error text kept whole.
struct CommandResult {
    int code;
    std::vector<std::string> lines;
    std::string err;
};

// Runs the Moon command with "--moon" put in front of the given arguments. The clock it passes is
// set to 13 December 2026 13:00, so a run without --at, like the first test, starts its rows at
// that time and not at the machine's time.
CommandResult moon(std::vector<std::string> args) {
    args.insert(args.begin(), "--moon");
    std::ostringstream out, err;
    Clock clock;
    clock.set(DateTime::fromCivil(2026, 12, 13, 13, 0));
    const int code = runMoon(args, out, err, clock);
    CommandResult result{code, {}, err.str()};
    std::istringstream in(out.str());
    // getline drops each '\n', so the width checks below count only the visible characters.
    for (std::string line; std::getline(in, line);)
        result.lines.push_back(line);
    return result;
}

} // namespace

TEST(MoonCommand, CurrentPeriodInLocalTime) {
    // 12:00 UTC at JN18EU: the Moon is up in the south-east.
    const CommandResult run = moon({"--station", "jn18eu", "--utc-offset", "1", "--own-ghz", "1.296"});
    ASSERT_EQ(run.code, exitOk) << run.err;
    // The title, the rise and set lines, the column header, at least one row and the two footnotes
    // make seven lines.
    ASSERT_GE(run.lines.size(), 7u);
    EXPECT_EQ(run.lines[0], "CURRENT VISIBILITY PERIOD");
    EXPECT_EQ(run.lines[1], "Moonrise: Moon is visible");
    // rfind with position 0 is a starts-with test; the time that follows is not fixed here, only
    // that the line ends in the LOC tag.
    EXPECT_EQ(run.lines[2].rfind("Moonset: 13 DEC 2026  ", 0), 0u) << run.lines[2];
    EXPECT_EQ(run.lines[2].substr(run.lines[2].size() - 4), " LOC");
    EXPECT_EQ(run.lines[3], " DATE & LOCAL TIME    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*");
    EXPECT_EQ(run.lines[4].substr(0, 18), "13 DEC 2026  13:00");
    // The rows run from index 4 up to the two footnote lines, which are left out of the 70-column
    // check.
    for (std::size_t k = 4; k + 2 < run.lines.size(); ++k)
        ASSERT_EQ(run.lines[k].size(), 70u) << run.lines[k];
    EXPECT_EQ(run.lines[run.lines.size() - 2], "*SELF-DOPPLER @Ft=1.296GHz.");
    EXPECT_EQ(run.lines.back(), "*DX-DOPPLER @Fx=1.000GHz  DX=None");
}

// At 22:00 the command prints the next period, not the current one, and that period's rise falls
// on the next day; --utc switches both the tag and the header to UTC.
TEST(MoonCommand, NextPeriodInUtcWithADxStation) {
    const CommandResult run = moon(
        {"--station", "JN18EU", "--at", "2026-12-13 22:00", "--utc", "--dx", "FN31PR", "--dx-ghz", "10.368"});
    ASSERT_EQ(run.code, exitOk) << run.err;
    EXPECT_EQ(run.lines[0], "NEXT VISIBILITY PERIOD");
    EXPECT_EQ(run.lines[1].rfind("Moonrise: 14 DEC 2026  ", 0), 0u) << run.lines[1];
    EXPECT_EQ(run.lines[1].substr(run.lines[1].size() - 4), " UTC");
    EXPECT_EQ(run.lines[3], " DATE &  UTC  TIME    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*");
    EXPECT_EQ(run.lines.back(), "*DX-DOPPLER @Fx=10.368GHz  DX=FN31PR");
}

// In order: no station at all, a three-character locator, an own frequency of 24 GHz, a DX
// frequency of zero, 30 February, an offset of 13 hours, a DX locator the command refuses, and an
// option it does not know.
TEST(MoonCommand, BadArgumentsExitWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--station", "JN1"},
        {"--station", "JN18EU", "--own-ghz", "24"},
        {"--station", "JN18EU", "--dx-ghz", "0"},
        {"--station", "JN18EU", "--at", "2026-02-30 10:00"},
        {"--station", "JN18EU", "--utc-offset", "13"},
        {"--station", "JN18EU", "--dx", "ZZ00AA"},
        {"--station", "JN18EU", "--frequency", "1"},
    };
    for (const auto& args : cases) {
        const CommandResult run = moon(args);
        // The last argument names the failing case; the empty case has none, so it prints nothing.
        EXPECT_EQ(run.code, exitBadArguments) << (args.empty() ? "" : args.back());
        EXPECT_FALSE(run.err.empty());
        // A refused run writes nothing to standard output, only its message to the error stream.
        EXPECT_TRUE(run.lines.empty());
    }
}
