#pragma once
// A satellite moved by SGP4/SDP4 and seen from a station: the model's TEME state turned
// to the Earth-fixed frame with the sidereal time the model is defined with, then the
// look angles, sub-satellite point and orbit phase as the built-in model gives them.

#include "orbit_track.h"
#include "sgp4_frames.h"

namespace orv {

class Sgp4Track final : public OrbitTrack {
public:
    Sgp4Track(const ElementSet& elements, const Station& station, const CalendarTime& startUtc);

    const SatPosition* positionAt(long double offsetDays) override;
    Sgp4Error error() const override { return error_; }

    // Minutes from the element set's epoch to the run's start.
    double startMinutesSinceEpoch() const { return startMinutes_; }

private:
    void orbitPhase(const Sgp4Result& result, double minutesSinceEpoch);
    void squint(const Vec3& positionKm, const Vec3& velocityKmPerS, long double earthAngleRad);

    Sgp4 model_;
    ElementSet elements_;
    StationFrame station_;
    SatPosition position_;
    Sgp4Error error_ = Sgp4Error::None;
    long double startDayNumber_ = 0, startFraction_ = 0;
    double startJulianDate_ = 0; // UT1 taken as UTC
    double startMinutes_ = 0;
    long double revolutionsAtEpoch_ = 0; // the set's orbit number plus the mean anomaly in turns
    double attitudeX_ = 0, attitudeY_ = 0, attitudeZ_ = 0; // antenna axis in the orbit-plane frame
};

} // namespace orv
