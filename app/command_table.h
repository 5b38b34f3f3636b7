#pragma once
// The program's headless commands as one table: the option that chooses each, its usage
// lines and its section of "--help", and what runs it. A new command is its own source
// file and one row where the program builds the table.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct Command {
    std::string_view option; // "--predict"
    std::string (*usage)();  // its lines of the usage summary
    std::string (*help)();   // its section of "--help"
    std::function<int()> run;
};

// The command the arguments choose; null for none (the window starts). More than one is
// refused with a message on err.
struct CommandChoice {
    const Command* command = nullptr;
    bool refused = false;
};
CommandChoice chooseCommand(const std::vector<Command>& commands, const std::vector<std::string>& args,
                            std::ostream& err);

// The text of "--help": the usage of the window and of each command, each command's
// section, then the window's options.
std::string commandLineHelp(const std::vector<Command>& commands);

} // namespace orv
