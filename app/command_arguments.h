#pragma once
// What the headless commands share when they read their options: the error a bad argument
// throws, and the readers of numbers, instants and locators.

#include "engine/calendar.h"
#include "engine/element_file.h"
#include "engine/orbit_track.h"
#include "engine/station.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// A bad argument: the command prints the message and exits with the usage code.
struct UsageError {
    std::string message;
};

// Walks a command's options in turn, past the command's own word. handle(option, value)
// returns false for an option it does not know; value() takes the option's value.
template <class Handle>
void forEachOption(const std::vector<std::string>& args, std::string_view command, Handle handle) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == command) continue;
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError{option + " needs a value"};
            return args[++i];
        };
        if (!handle(option, value)) throw UsageError{"unknown option \"" + option + "\" (see --help)"};
    }
}

// A decimal number with a point, between low and high.
long double numberArgument(const std::string& option, const std::string& text, long double low,
                           long double high);

// "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS", a date of the calendar.
DateTime instantArgument(const std::string& text);

// "builtin" or "sgp4", the orbit model of --model.
OrbitModel orbitModelArgument(const std::string& text);

// Locators are accepted in either case, as the window's upper-case fields take them.
std::string upperCased(std::string text);

// Places the station at the centre of the cell of a 4-, 6- or 8-character locator such as
// FN31 or JN18CU (upper case), as the initialisation panel shows it.
void placeAtLocator(Station& station, const std::string& option, const std::string& locator);

// The station's options shared by the commands (--altitude, --utc-offset,
// --min-elevation); false for another option. value() takes the option's value.
template <class Value> bool stationOption(const std::string& option, Value value, Station& station) {
    if (option == "--altitude")
        station.altitudeM = numberArgument(option, value(), 0, 8000);
    else if (option == "--utc-offset")
        station.utcOffsetHours = numberArgument(option, value(), -12, 12);
    else if (option == "--min-elevation")
        station.minElevationDeg = numberArgument(option, value(), -5, 20);
    else
        return false;
    return true;
}

// --max-age DAYS: whole days from 0 (no warning) to 3650.
int maxAgeArgument(const std::string& text);

// One warning line on err when the set is maxAgeDays old or more at nowUtc (0: never): its
// passes may be wrong. The command's output and exit status stay as they are.
void warnAboutOldElements(std::ostream& err, const ElementSet& elements, DateTime nowUtc, int maxAgeDays);

// --elements given, and 1 to 15 --satellite names (the slots of a pass table).
void requireElementsAndSatellites(const std::string& elementsPath,
                                  const std::vector<std::string>& satellites);

// The element file named by --elements; throws UsageError with the reader's message.
Catalogue elementsArgument(const std::string& path);

// The satellite has a valid set in the file (a set that failed its checks is missing, as
// it is for the window).
bool satelliteListed(const Catalogue& catalogue, const std::string& name);

} // namespace orv
