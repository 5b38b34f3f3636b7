#pragma once
// The headless prediction command: the pass table rows, and optionally each pass
// minute by minute, for an element file, a station and up to 15 satellites.

#include "engine/clock.h"
#include "engine/element_set.h"
#include "engine/orbit_track.h"
#include "engine/station.h"

#include <functional>

#include <iosfwd>
#include <string>
#include <vector>

namespace orv {

// Exit codes of the command line.
inline constexpr int exitOk = 0;
inline constexpr int exitFailure = 1;
inline constexpr int exitBadArguments = 2;

// A map picture asked for with --map: the first satellite at the --at instant.
struct MapRequest {
    std::string path;
    int zoomPercent = 100;
    bool centre180 = false;
    Station station;
    ElementSet elements;
    DateTime nowLocal;
    OrbitModel model = OrbitModel::BuiltIn;
};
// Draws and writes the picture; false with a message when it cannot.
using MapRenderer = std::function<bool(const MapRequest& request, std::string& error)>;

// Runs "--predict" with the arguments that follow the program name. clock gives "now"
// when no --at is given; renderMap draws --map pictures (empty: a build without windows).
int runPredict(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Clock& clock,
               const MapRenderer& renderMap = {});

// Flushes out: exitOk when everything was written, otherwise a message on err and
// exitFailure.
int finishOutput(std::ostream& out, std::ostream& err);

// Its usage lines and its section of "--help".
std::string predictCommandUsage();
std::string predictCommandHelp();

} // namespace orv
