#pragma once
// A quick test that a satellite is certainly below the station's minimum elevation, or
// certainly at or above it, at the propagator's current instant and for a number of whole
// minutes after it, so that a pass search can leave those minutes without the full 80-bit
// position.

#include "propagator.h"

namespace orv {

class VisibilityScreen {
public:
    VisibilityScreen(const Propagator& propagator, long double minElevationDeg);

    // Takes the orientation, size and mean motion of the orbit the propagator holds now;
    // called after every renewal of the orientation.
    void renew(const Propagator& propagator);

    // How many minutes, from the propagator's current instant on, are certainly below
    // (dark) or certainly at or above (lit) the minimum elevation while the orbit keeps its
    // orientation and mean motion. At most one of them is not 0; both are 0 when the
    // current minute is near the limit, or when the orbit is outside the screen's reach.
    struct Verdict {
        int dark = 0;
        int lit = 0;
    };
    Verdict verdict(const Propagator& propagator) const;

private:
    double darkLimitRad_ = 0; // the minimum elevation, lowered for the dark minutes' test
    double litLimitRad_ = 0;  // the minimum elevation, raised for the lit minutes' test
    double stationRadiusKm_ = 0;
    double upX_ = 0, upY_ = 0, upZ_ = 0; // station direction, Earth-fixed
    bool usable_ = false;
    double widestAngleRad_ = 0;    // central angle of the minimum elevation at apogee
    double narrowestAngleRad_ = 0; // the same at perigee
    double anglePerMinuteRad_ = 0; // bound of the central angle's change over one step
};

} // namespace orv
