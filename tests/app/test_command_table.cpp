// The table of headless commands: which one the arguments choose, and the help built
// from its rows.

#include "command_table.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string usageOf(const char* text) {
    return text;
}

// Each row's run lambda writes its number into ran, so a test can tell whether a command was only
// chosen or also run. ran is captured by reference and must outlive the rows.
std::vector<orv::Command> twoCommands(int& ran) {
    return {
        {"--alpha", [] { return usageOf("       orvantis --alpha\n"); },
         [] { return usageOf("Alpha section\n\n"); }, [&ran] { return ran = 1; }},
        {"--beta", [] { return usageOf("       orvantis --beta X\n"); },
         [] { return usageOf("Beta section\n\n"); }, [&ran] { return ran = 2; }},
    };
}

} // namespace

TEST(CommandTable, TheArgumentsChooseOneCommandOrNone) {
    int ran = 0;
    const std::vector<orv::Command> commands = twoCommands(ran);
    struct Case {
        std::vector<std::string> args;
        const char* chosen; // null: none
        bool refused;
    };
    // A lone non-command option chooses nothing, a command may come anywhere among other
    // arguments, and two commands are refused with a message on err.
    const std::vector<Case> cases = {
        {{}, nullptr, false},
        {{"--home", "/tmp/x"}, nullptr, false},
        {{"--beta", "--at", "2026-12-14 10:00"}, "--beta", false},
        {{"--verbose", "--alpha"}, "--alpha", false},
        {{"--alpha", "--beta"}, nullptr, true},
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        const orv::CommandChoice choice = orv::chooseCommand(commands, c.args, err);
        EXPECT_EQ(choice.refused, c.refused);
        EXPECT_EQ(err.str().empty(), !c.refused);
        if (c.chosen)
            ASSERT_TRUE(choice.command && choice.command->option == c.chosen);
        else
            EXPECT_EQ(choice.command, nullptr);
    }
    std::ostringstream err;
    // Choosing never calls run; only this explicit call sets ran to 2.
    EXPECT_EQ(orv::chooseCommand(commands, {"--beta"}, err).command->run(), 2);
    EXPECT_EQ(ran, 2);
}

TEST(CommandTable, TheHelpFollowsTheRowsInOrder) {
    int ran = 0;
    const std::string help = orv::commandLineHelp(twoCommands(ran));
    // rfind at 0 checks that the help starts with this text: the usages in row order, then the
    // sections in row order, then the window's options.
    EXPECT_EQ(
        help.rfind(
            "Usage: orvantis [--home DIR]\n       orvantis --alpha\n       orvantis --beta X\n\n"
            "Without --alpha or --beta, Orvantis starts its window.\n\nAlpha section\n\nBeta section\n\n"
            "Options of the window:\n",
            0),
        0u);
    // Building the help uses only the usage and section lambdas, never run.
    EXPECT_EQ(ran, 0);
}
