/*
 * Picks the one headless command the arguments name, and builds the whole help text from each
 * command's usage and help functions, ending with the window's options.
 */
#include "command_table.h"

#include <algorithm>
#include <ostream>

namespace orv {

namespace {

std::string windowOptionsHelp() {
    return "Options of the window:\n"
           "  --home DIR            keep Orvantis.ini and the other files in DIR; by default\n"
           "                        $ORVANTIS_HOME, else the program's folder when it holds\n"
           "                        Orvantis.ini, else ~/.local/share/Orvantis\n"
           "  --help                this text\n"
           "  -style NAME, -platform NAME, -reverse, -stylesheet FILE, -qwindowgeometry GEOMETRY...\n"
           "                        Qt's standard options, taken before the program's own\n"
           "\n"
           "The window needs a display (DISPLAY or WAYLAND_DISPLAY): without one it exits with\n"
           "status 3; a data folder that cannot be created gives status 4, and a folder that\n"
           "another running Orvantis uses gives status 5 (one Orvantis per folder).\n";
}

} // namespace

CommandChoice chooseCommand(const std::vector<Command>& commands, const std::vector<std::string>& args,
                            std::ostream& err) {
    CommandChoice choice;
    for (const Command& command : commands) {
        // An option counts wherever it appears in args. Commands are tested in table order, so the
        // first one found is named first in a refusal, e.g. "--predict and --moon cannot be run
        // together".
        if (std::find(args.begin(), args.end(), command.option) == args.end()) continue;
        if (choice.command) {
            err << "orvantis: " << choice.command->option << " and " << command.option
                << " cannot be run together (see --help)\n";
            return {nullptr, true};
        }
        choice.command = &command;
    }
    return choice;
}

std::string commandLineHelp(const std::vector<Command>& commands) {
    std::string text = "Usage: orvantis [--home DIR]\n";
    std::string options;
    for (std::size_t k = 0; k < commands.size(); ++k) {
        text += commands[k].usage();
        // Joins the options as a list: with three commands it reads "--predict, --download or
        // --moon", with two "A or B", and with one just that option.
        if (k > 0) options += k + 1 == commands.size() ? " or " : ", ";
        options += commands[k].option;
    }
    text += "\nWithout " + options + ", Orvantis starts its window.\n\n";
    for (const Command& command : commands)
        text += command.help();
    return text + windowOptionsHelp();
}

} // namespace orv
