#pragma once
// The headless Moon command: the current or next period in which the Moon stands above
// the station's minimum elevation, with its rise and set and the EME listing, as the
// Moon window shows them.

#include "engine/clock.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace orv {

// Runs "--moon" with the arguments that follow the program name. clock gives "now" when
// no --at is given. Exit codes as the other commands: 0, 1 (output), 2 (arguments).
int runMoon(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Clock& clock);

// Its usage line and the section of "--help" that documents it.
std::string moonCommandUsage();
std::string moonCommandHelp();

} // namespace orv
