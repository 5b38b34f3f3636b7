#include "position_table.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace orv::test {

namespace {

enum Field : std::size_t {
    rangeX,
    rangeKm,
    rangeRate,
    up,
    north,
    east,
    elevation,
    azimuth,
    longitude,
    latitude,
    radius,
    phase,
    orbitNumber,
    squint,
    dayNumber,
    dayFraction
};

std::string hexOf(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

} // namespace

std::array<long double, positionFieldCount> fieldsOf(const SatPosition& p) {
    return {p.rangeX,       p.rangeKm,    p.rangeRateKmS, p.upKm,       p.northKm,  p.eastKm,
            p.elevationDeg, p.azimuthDeg, p.lonWest360,   p.subLatDeg,  p.radiusKm, p.phase256,
            p.orbitNumber,  p.squintDeg,  p.dayNumber,    p.dayFraction};
}

std::string formatPositionTable(const std::vector<PositionRow>& rows) {
    std::string text;
    for (const PositionRow& row : rows) {
        text += row.name + "\t" + std::to_string(row.offsetMinutes);
        for (long double value : row.values)
            text += "\t" + hexOf(value);
        text += "\n";
    }
    return text;
}

std::optional<std::vector<PositionRow>> parsePositionTable(const std::string& text) {
    std::vector<PositionRow> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::size_t begin = 0;
        for (std::size_t tab; (tab = line.find('\t', begin)) != std::string::npos; begin = tab + 1)
            cells.push_back(line.substr(begin, tab - begin));
        cells.push_back(line.substr(begin));
        if (cells.size() != 2 + positionFieldCount) return std::nullopt;
        PositionRow row;
        row.name = cells[0];
        row.offsetMinutes = std::atoi(cells[1].c_str());
        for (std::size_t k = 0; k < positionFieldCount; ++k) {
            char* end = nullptr;
            row.values[k] = std::strtold(cells[2 + k].c_str(), &end);
            if (end == cells[2 + k].c_str() || *end != '\0') return std::nullopt;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Each field is allowed four units in the last place of a double at the scale of the
// quantities it comes from, about 9e-16 of that scale. The processors disagree by about
// one unit in the last place of a long double (5e-20 relative) in a transcendental
// function, and the steps after it amplify that by far less than the 2048 that separate
// the two precisions. A change of any constant of the model in its last printed digit
// (the constants carry at most eleven significant digits) moves the outputs by more than
// 1e-12 of their scale, a thousand times the tolerance.
long double positionTolerance(std::size_t field,
                              const std::array<long double, positionFieldCount>& expected) {
    long double scale = 0;
    switch (field) {
    case rangeX:
    case rangeKm:
    case up:
    case north:
    case east:
    case radius:
        // Differences of Earth-centred vectors: the satellite's distance from the centre.
        scale = std::max(std::fabs(expected[radius]), std::fabs(expected[rangeKm]));
        break;
    case rangeRate:
        // A difference of two ranges a minute apart, in km/s.
        scale = std::max(std::fabs(expected[radius]), std::fabs(expected[rangeKm])) / 60;
        break;
    case elevation:
    case azimuth:
    case longitude:
    case latitude:
    case squint:
        scale = 360;
        break;
    case phase:
        scale = 256;
        break;
    case orbitNumber:
    case dayNumber:
        scale = std::fabs(expected[field]);
        break;
    default:
        scale = 1; // the day fraction
    }
    return 4 * DBL_EPSILON * std::max(scale, 1.0L);
}

std::vector<std::string> comparePositionTables(const std::vector<PositionRow>& expected,
                                               const std::vector<PositionRow>& actual) {
    std::vector<std::string> differences;
    std::map<std::pair<std::string, int>, const PositionRow*> actualRows;
    for (const PositionRow& row : actual)
        actualRows[{row.name, row.offsetMinutes}] = &row;
    for (const PositionRow& want : expected) {
        const auto found = actualRows.find({want.name, want.offsetMinutes});
        const std::string where = want.name + " +" + std::to_string(want.offsetMinutes) + " min";
        if (found == actualRows.end()) {
            differences.push_back(where + ": missing");
            continue;
        }
        for (std::size_t k = 0; k < positionFieldCount; ++k) {
            const long double got = found->second->values[k];
            const long double allowed = positionTolerance(k, want.values);
            if (!(std::fabs(got - want.values[k]) <= allowed))
                differences.push_back(where + ", field " + std::to_string(k) + ": " + hexOf(got) +
                                      ", expected " + hexOf(want.values[k]) + " within " + hexOf(allowed));
        }
        actualRows.erase(found);
    }
    for (const auto& [key, row] : actualRows)
        differences.push_back(key.first + " +" + std::to_string(key.second) + " min: not expected");
    return differences;
}

} // namespace orv::test
