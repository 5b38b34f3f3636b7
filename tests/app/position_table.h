#pragma once
// Raw positions of the propagator as a table that can be stored and compared with a
// tolerance. Printed outputs are compared to the byte; raw 80-bit values are not: the x87
// instructions behind the C library's long-double sine, cosine and arctangent are only
// specified to about one unit in the last place, and processors of different makers
// round them differently.

#include "engine/propagator.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orv::test {

inline constexpr std::size_t positionFieldCount = 16;

struct PositionRow {
    std::string name;      // the set's name
    int offsetMinutes = 0; // after the run's start
    std::array<long double, positionFieldCount> values{};
};

// The fields of a position, in the table's order.
std::array<long double, positionFieldCount> fieldsOf(const SatPosition& position);

// One line a row: name, offset and every field as a hexadecimal float (exact), tab separated.
std::string formatPositionTable(const std::vector<PositionRow>& rows);
// The rows of a stored table; nothing when a line is not a row.
std::optional<std::vector<PositionRow>> parsePositionTable(const std::string& text);

// The rows that differ beyond the tolerance, one message each (empty when the tables agree):
// a row missing on either side, or a field further from the expected value than
// positionTolerance allows.
std::vector<std::string> comparePositionTables(const std::vector<PositionRow>& expected,
                                               const std::vector<PositionRow>& actual);

// The largest difference allowed in a field whose values are of the order of scale.
long double positionTolerance(std::size_t field, const std::array<long double, positionFieldCount>& expected);

} // namespace orv::test
