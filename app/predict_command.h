#pragma once
// The headless prediction command: the pass table rows, and optionally each pass
// minute by minute, for an element file, a station and up to 15 satellites.

#include "engine/clock.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace orv {

// Exit codes of the command line.
inline constexpr int exitOk = 0;
inline constexpr int exitFailure = 1;
inline constexpr int exitBadArguments = 2;

// Runs "--predict" with the arguments that follow the program name. clock gives "now"
// when no --at is given.
int runPredict(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Clock& clock);

// Flushes out: exitOk when everything was written, otherwise a message on err and
// exitFailure.
int finishOutput(std::ostream& out, std::ostream& err);

// The text of "--help".
std::string commandLineHelp();

} // namespace orv
