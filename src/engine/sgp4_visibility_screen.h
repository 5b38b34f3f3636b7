#pragma once
// A quick test that an SGP4 satellite stays certainly below the station's minimum
// elevation, or certainly at or above it, for some time after a computed instant, so that
// a pass search can leave those minutes without propagating them.

#include "sgp4_frames.h"

namespace orv {

class Sgp4VisibilityScreen {
public:
    // latestMinutes: the largest distance from the element set's epoch, in minutes, that the
    // search reaches.
    Sgp4VisibilityScreen(const Sgp4& model, const StationFrame& station, long double minElevationDeg,
                         double latestMinutes);

    // How many seconds after the instant of result and fixed the satellite is certainly
    // below (dark) or certainly at or above (lit) the minimum elevation. At most one of them
    // is not 0; both are 0 near the limit or when the orbit is outside the screen's reach.
    struct Verdict {
        double darkSeconds = 0;
        double litSeconds = 0;
    };
    Verdict verdict(const Sgp4Result& result, const EarthFixedState& fixed) const;

    // The longest time one verdict covers.
    static constexpr double spanSeconds = 3600;

    // The bound of the Earth-fixed speed (km/s) the verdict takes at that instant.
    double speedBoundKmPerS(const Sgp4Result& result) const;

private:
    StationFrame station_;
    double sinLimit_ = 0;
    double slopeFactor_ = 1; // 1 + |sin(minimum elevation)|
    double epochMeanMotion_ = 0;
    Sgp4Drift drift_;
};

} // namespace orv
