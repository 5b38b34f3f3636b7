/*
 * Holds the fixed text of the headless tracking command's help: a short usage entry and the full
 * section of "--help", each returned as a finished string with its own line endings, so nothing is
 * formatted at run time.
 */
#include "track_command.h"

namespace orv {

// Two lines, the second continuing the first with "[options]", and both end in a newline, so the
// result can be appended to other usage text as it stands.
std::string trackCommandUsage() {
    return "       orvantis --track --elements FILE --station LOCATOR --satellite NAME --rotctld HOST:PORT\n"
           "                [options]\n";
}

// The ranges and defaults here are plain text and are checked against nothing. The step default of
// 1 degree matches TrackOptions::minStepTenths of 10, and park at 0,0 matches the zero park
// fields. The exit statuses repeat runTrack's 0, 1 and 2, so a change to trackArguments,
// TrackOptions or runTrack needs the same change in this text.
std::string trackCommandHelp() {
    // The string ends with an empty line, which separates this section from whatever text follows
    // it in "--help".
    return "Headless tracking (for stations without a screen): each satellite's next pass in turn, the\n"
           "rotator through Hamlib's rotctld, the radio's Doppler through rigctld:\n"
           "  orvantis --track --elements FILE --station LOCATOR --satellite NAME [--satellite NAME ...]\n"
           "                   --rotctld HOST:PORT [--rigctld HOST:PORT --radio-data FILE] [options]\n"
           "  --elements FILE       element file: three-line TLE or OMM (CSV, JSON, XML or KVN)\n"
           "  --station LOCATOR     the station's 4-, 6- or 8-character locator (either case)\n"
           "  --altitude M          station altitude in metres, 0 to 8000 (default 0)\n"
           "  --utc-offset HOURS    local time minus UTC, -12 to 12 (default 0)\n"
           "  --min-elevation DEG   minimum elevation of a pass, -5 to 20 (default 0)\n"
           "  --satellite NAME      a satellite as named in the file, 1 to 15 of them\n"
           "  --rotctld HOST:PORT   the rotator daemon, such as 127.0.0.1:4533\n"
           "  --step DEG            the rotator's minimum step, 0.1 to 5 (default 1)\n"
           "  --flip                the rotator's elevation goes to 180: a pass over the stop is\n"
           "                        followed over the zenith\n"
           "  --rigctld HOST:PORT   the radio daemon, such as 127.0.0.1:4532: the radio is tuned for\n"
           "                        Doppler during each pass, in the active mode of the satellite\n"
           "  --radio-data FILE     the radio data file (Orvantis.dat) with the satellites' modes\n"
           "  --park                park the rotator at the end (at 0,0 unless --park-at)\n"
           "  --park-at AZ,EL       the park position in whole degrees\n"
           "  --model builtin|sgp4  the orbit model: the built-in one (default) or SGP4/SDP4 with\n"
           "                        the station on the WGS-84 ellipsoid\n"
           "  --verbose             also print each command sent to the daemons\n"
           "  --at \"YYYY-MM-DD HH:MM\" start the clock at this local instant; it then runs in real time\n"
           "  --max-age DAYS        warn on the error output about each satellite whose elements are\n"
           "                        this many days old or more at the start (default 14, 0 for none)\n"
           "It prints one line per event, each starting with the local date and time: NEXT (the pass\n"
           "followed next, with its AOS and LOS; the antenna waits at its AOS point), AOS, LOS, the\n"
           "commands with --verbose, and END. SIGTERM or SIGINT ends it with the rotator stopped\n"
           "(\"S\"), or parked with --park. A daemon that cannot be reached is reported on the error\n"
           "output; the next pass connects again.\n"
           "Exit status: 0 after a signal, 1 when the output cannot be written, 2 on a bad argument,\n"
           "an element or radio data file that cannot be read or a satellite missing from it.\n"
           "\n";
}

} // namespace orv
