#pragma once
// The pass search with SGP4: the same minutes as any model's search, of which the
// visibility screen settles most without propagating them; then the instants at which the
// pass crosses the minimum elevation, to the millisecond.

#include "calendar.h"
#include "element_set.h"
#include "pass.h"
#include "station.h"

#include <vector>

namespace orv {

// The first pass at or above the station's minimum elevation among the run's minutes
// (offsets in days after runStart, the first primingSteps only priming), its points
// computed on first use.
PassInfo sgp4PassSearch(const ElementSet& elements, const Station& station, const CalendarTime& runStart,
                        const std::vector<long double>& offsets);

} // namespace orv
