#pragma once
// The headless tracking command: the one-second cycle without a window. Each satellite's
// next pass is followed in turn by a rotator behind Hamlib's rotctld, through the same
// control law, flip and park as the main window, and the radio behind rigctld is tuned
// for Doppler. One line is printed per pass event; a signal ends it with the rotator
// stopped, or parked.

#include "data/element_age.h"
#include "engine/calendar.h"
#include "engine/clock.h"
#include "engine/orbit_track.h"
#include "engine/station.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {

struct TrackOptions {
    std::string elementsPath;
    Station station;
    std::vector<std::string> satellites;
    std::string rotctldHost;
    int rotctldPort = 0;
    std::optional<std::string> rigctldHost;
    int rigctldPort = 0;
    std::string radioDataPath; // the radio data file with the satellites' modes; empty: none
    int minStepTenths = 10;    // the rotator's minimum step
    bool flip = false;         // the rotator tips over the zenith (elevation up to 180)
    bool park = false;
    int parkAzimuthDeg = 0;
    int parkElevationDeg = 0;
    bool verbose = false;
    OrbitModel model = OrbitModel::BuiltIn;
    std::optional<DateTime> at;                      // the local instant the clock starts at
    int maxAgeDays = data::defaultMaxElementAgeDays; // the age of a warning about old elements
};

// The options of "--track"; throws UsageError.
TrackOptions trackArguments(const std::vector<std::string>& args);

// The cycle itself, on the clock it is given; the caller runs the event loop.
class TrackSession {
public:
    TrackSession(const TrackOptions& options, const Clock& clock, std::ostream& out, std::ostream& err);
    ~TrackSession();
    TrackSession(const TrackSession&) = delete;
    TrackSession& operator=(const TrackSession&) = delete;

    // Reads the element and radio files and fills the slots: exitOk, or the exit code after
    // a message on err.
    int load();
    // One second of the cycle at the clock's time.
    void second();
    // The end: the rotator stopped (and parked with the option), the links closed; waits,
    // bounded, until the last commands have gone out.
    void finish();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

// Runs "--track" with the arguments that follow the program name until SIGTERM or SIGINT.
// Exit codes as the other commands: 0, 1 (files or output), 2 (arguments).
int runTrack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, Clock& clock);

// Its usage lines and the section of "--help" that documents it.
std::string trackCommandUsage();
std::string trackCommandHelp();

} // namespace orv
