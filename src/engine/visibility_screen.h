#pragma once
// A quick test that a satellite is certainly below the station's minimum elevation at
// the propagator's current instant and for a number of whole minutes after it, so that
// a pass search can leave those minutes without the full 80-bit position.

#include "propagator.h"

namespace orv {

class VisibilityScreen {
public:
    VisibilityScreen(const Propagator& propagator, long double minElevationDeg);

    // Takes the orientation, size and mean motion of the orbit the propagator holds now;
    // called after every renewal of the orientation.
    void renew(const Propagator& propagator);

    // How many minutes, from the propagator's current instant on, are certainly below the
    // minimum elevation while the orbit keeps its orientation and mean motion: 0 when the
    // current minute may be in view, or when the orbit is outside the screen's reach.
    int darkMinutes(const Propagator& propagator) const;

private:
    double minElevationRad_ = 0;
    double stationRadiusKm_ = 0;
    double upX_ = 0, upY_ = 0, upZ_ = 0; // station direction, Earth-fixed
    bool usable_ = false;
    double widestAngleRad_ = 0;    // central angle of the minimum elevation at apogee
    double anglePerMinuteRad_ = 0; // bound of the central angle's change over one step
};

} // namespace orv
