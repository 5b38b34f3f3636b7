#pragma once
// The coordinates of a map symbol as its hint shows them: whole degrees and minutes
// with the hemisphere letter, "LAT:12°30'S  LON:0°45'W".

#include <QString>

namespace orv::ui {

// Latitude north positive, longitude west positive; the degrees and the minutes are
// truncated toward zero.
QString hintCoordinates(long double latDeg, long double lonWestDeg);

} // namespace orv::ui
