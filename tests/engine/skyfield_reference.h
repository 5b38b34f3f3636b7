#pragma once
// Look angles, sub-satellite points and pass events of Debian's python3-skyfield
// (tests/engine/sgp4_skyfield.py) for the comparison of the SGP4 mode with an SGP4 tracker
// that no one here wrote.

#include "engine/element_file.h"
#include "engine/station.h"

#include "command_output.h"

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace orv::test {

// The script's stations, in its order.
inline std::vector<Station> skyfieldStations() {
    const struct {
        long double lat, lonEast, heightM, minElevation;
    } places[] = {{48.854L, 2.208L, 35, 5}, {-33.85L, 151.21L, 0, 10}, {0, -78.5L, 0, 0},
                  {78.23L, 15.6L, 0, 3},    {-77.85L, 166.67L, 0, 0},  {19.82L, -155.47L, 3000, 2}};
    std::vector<Station> stations;
    for (const auto& place : places) {
        Station s;
        s.latitudeDeg = place.lat;
        s.longitudeWestDeg = -place.lonEast;
        s.altitudeM = place.heightM;
        s.minElevationDeg = place.minElevation;
        stations.push_back(s);
    }
    return stations;
}

// The satellites compared: a low orbit, a Molniya orbit and a geostationary one.
struct SkyfieldSatellite {
    std::string file, name;
};

inline std::vector<SkyfieldSatellite> skyfieldSatellites() {
    const std::string source = ORVANTIS_SOURCE_DIR;
    return {{source + "/resources/amateur.txt", "ISS (ZARYA)"},
            {source + "/tests/fixtures/elements/deep_space.txt", "MOLNIYA 1-56"},
            {source + "/tests/fixtures/elements/deep_space.txt", "HIMAWARI-9"}};
}

inline ElementSet elementSetNamed(const SkyfieldSatellite& satellite) {
    std::ifstream file(satellite.file, std::ios::binary);
    const std::vector<std::string> lines =
        splitLines({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
    for (std::size_t i = 0; i + 2 < lines.size(); ++i)
        if (lines[i] == satellite.name)
            return std::get<ElementSet>(readElementLines(lines[i], lines[i + 1], lines[i + 2]));
    throw std::runtime_error("no " + satellite.name + " in " + satellite.file);
}

struct SkyfieldLook {
    double elevationDeg = 0, azimuthDeg = 0, rangeKm = 0;
};

struct SkyfieldEvent {
    int satellite = 0, station = 0, threshold = 0, kind = 0; // kind 0 rises, 1 culminates, 2 sets
    double seconds = 0;                                      // after the start
};

struct SkyfieldReference {
    std::map<std::tuple<int, int, int>, SkyfieldLook> looks;        // satellite, station, minute
    std::map<std::pair<int, int>, std::pair<double, double>> below; // satellite, minute: lat, east lon
    std::vector<SkyfieldEvent> events;
};

// Runs the script from the start (whole minute, UTC) through hours hours.
inline SkyfieldReference skyfieldReference(int year, int month, int day, int hour, int minute, int hours) {
    std::string command =
        "/usr/bin/python3 " + std::string(ORVANTIS_SOURCE_DIR) + "/tests/engine/sgp4_skyfield.py";
    for (int value : {year, month, day, hour, minute, hours})
        command += " " + std::to_string(value);
    for (const SkyfieldSatellite& satellite : skyfieldSatellites())
        command += " '" + satellite.file + "' '" + satellite.name + "'";
    std::istringstream lines(commandOutput(command));
    SkyfieldReference reference;
    for (std::string kind; lines >> kind;) {
        if (kind == "look") {
            int s = 0, n = 0, m = 0;
            SkyfieldLook look;
            lines >> s >> n >> m >> look.elevationDeg >> look.azimuthDeg >> look.rangeKm;
            reference.looks[{s, n, m}] = look;
        } else if (kind == "sub") {
            int s = 0, m = 0;
            double lat = 0, lon = 0;
            lines >> s >> m >> lat >> lon;
            reference.below[{s, m}] = {lat, lon};
        } else {
            SkyfieldEvent event;
            lines >> event.satellite >> event.station >> event.threshold >> event.kind >> event.seconds;
            reference.events.push_back(event);
        }
    }
    return reference;
}

} // namespace orv::test
