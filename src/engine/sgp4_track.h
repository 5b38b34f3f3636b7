#pragma once
// A satellite moved by SGP4/SDP4 and seen from a station: the model's TEME state turned
// to the Earth-fixed frame with the sidereal time the model is defined with, then the
// look angles from the station on the WGS-84 ellipsoid (as every SGP4 tracker places it),
// the sub-satellite point and the orbit phase.

#include "orbit_track.h"
#include "sgp4_frames.h"

namespace orv {

// The station's latitude, longitude and altitude taken as geodetic coordinates on WGS-84.
StationFrame sgp4StationFrame(const Station& station);

class Sgp4Track final : public OrbitTrack {
public:
    Sgp4Track(const ElementSet& elements, const Station& station, const CalendarTime& startUtc);

    const SatPosition* positionAt(long double offsetDays) override;
    Sgp4Error error() const override { return error_; }

    // Minutes from the element set's epoch to the run's start.
    double startMinutesSinceEpoch() const { return startMinutes_; }

    // The model's state offsetDays after the start (not snapped) and the satellite's
    // Earth-fixed place and velocity then; false when the model fails (result says why).
    bool stateAt(long double offsetDays, Sgp4Result& result, EarthFixedState& fixed) const;
    // The instant offsetDays after the start, as positions give it.
    void instantAt(long double offsetDays, long double& dayNumber, long double& dayFraction) const;
    // The same instant, unrounded.
    DateTime utcAt(long double offsetDays) const {
        return DateTime::fromDayNumber(startDayNumber_, startFraction_ + offsetDays);
    }
    const StationFrame& station() const { return station_; }
    const Sgp4& model() const { return model_; }

private:
    void orbitPhase(const Sgp4Result& result, double minutesSinceEpoch);
    // From the state turned with the Earth (inertial velocity).
    void squint(const Vec3& positionKm, const Vec3& velocityKmPerS);

    Sgp4 model_;
    ElementSet elements_;
    StationFrame station_;
    SatPosition position_;
    Sgp4Error error_ = Sgp4Error::None;
    long double startDayNumber_ = 0, startFraction_ = 0;
    SiderealClock sidereal_; // UT1 taken as UTC
    double startMinutes_ = 0;
    long double revolutionsAtEpoch_ = 0; // the set's orbit number plus the mean anomaly in turns
    double attitudeX_ = 0, attitudeY_ = 0, attitudeZ_ = 0; // antenna axis in the orbit-plane frame
};

} // namespace orv
