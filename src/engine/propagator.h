#pragma once
// A Keplerian orbit with secular perturbations: the mean motion drifts linearly
// with the element set's decay term, node and perigee precess at the J2 rates
// (through the 9.95 degrees per day constant), and the orbit orientation is
// refreshed once per revolution. Positions come out in an Earth-centred inertial
// frame and an Earth-fixed frame, then as the station sees them.

#include "calendar.h"
#include "element_set.h"
#include "station.h"

namespace orv {

// The station placed in the Earth-fixed frame (y axis toward 90 degrees EAST).
struct ObserverGeometry {
    long double sinLat = 0, cosLat = 1;
    long double sinLonEast = 0, cosLon = 1;
    long double radiusKm = 0;
    long double x = 0, y = 0, z = 0;

    static ObserverGeometry fromStation(const Station& station);
};

// One computed instant, as the station sees it.
struct SatPosition {
    long double rangeX = 0, rangeY = 0, rangeZ = 0; // km, Earth-fixed, satellite minus observer
    long double rangeKm = 0;
    long double rangeRateKmS = 0; // positive when receding
    long double upKm = 0, northKm = 0, eastKm = 0;
    long double elevationDeg = 0;
    long double azimuthDeg = 0;       // 0 <= az < 360, from north through east
    long double lonWest360 = 0;       // sub-satellite longitude, west positive, 0 < lon <= 360
    long double subLatDeg = 0;        // the map's: geocentric in the built-in model, geodetic with SGP4
    long double geocentricLatDeg = 0; // of the satellite's direction from the Earth's centre
    long double radiusKm = 0;         // from the Earth's centre
    long double phase256 = 0;
    long double orbitNumber = 0;
    long double squintDeg = 0; // 0 without attitude
    long double dayNumber = 0; // the instant
    long double dayFraction = 0;

    long double altitudeKm() const;
    // Sub-satellite longitude, west positive, -180 < lon <= 180.
    long double lonWest180() const { return lonWest360 > 180 ? lonWest360 - 360 : lonWest360; }
};

struct PropagatorState {
    long double epochDayNumber = 0, epochFraction = 0;
    long double epochDayOfYear = 0;
    long double startDayNumber = 0, startFraction = 0;
    long double offsetDays = 0;
    long double elapsedDays = 0;
    long double currentDayNumber = 0, currentFraction = 0;
    long double gmstBaseRev = 0;
    long double meanAnomalyAtEpochRev = 0;
    long double oneMinusE2 = 1, sqrtOneMinusE2 = 1, sinI = 0, cosI = 1;
    long double meanMotionNow = 0;
    long double semiMajorAxisKm = 0;
    long double precessionRateDegPerDay = 0;
    long double raanNowDeg = 0, argPerigeeNowDeg = 0;
    long double px = 0, py = 0, pz = 0; // perigee direction
    long double qx = 0, qy = 0, qz = 0; // 90 degrees ahead in the orbit plane
    long double wx = 0, wy = 0, wz = 0; // orbit normal
    long double lastOrbitNumber = 9000000000.0L;
    long double orbitNumber = 0;
    long double phase256 = 0;
    long double meanAnomalyRad = 0, eccentricAnomalyRad = 0;
    long double xOrbitKm = 0, yOrbitKm = 0, radiusKm = 0;
    long double eciX = 0, eciY = 0, eciZ = 0;
    long double ecefX = 0, ecefY = 0, ecefZ = 0;
    long double earthAngleRad = 0;
    long double prevRange1Km = 0, prevRange2Km = 0, rangeRateKmS = 0;
};

// Range, local frame, elevation and azimuth of an Earth-fixed point (km) seen from the station.
void topocentric(const ObserverGeometry& observer, long double ecefX, long double ecefY, long double ecefZ,
                 SatPosition& position);

// Four-quadrant arctangent of y/x in [0, 2 pi).
long double fullArctangent(long double y, long double x);

// Greenwich sidereal angle at January 0.0 of a year, in revolutions (Newcomb).
long double gmstAtYearStartRev(long double year);

// The full year of a two-digit epoch year. The century comes from the reference
// instant's year (a two-digit year above the reference's belongs to the previous
// century), except that an epoch up to one year after the reference belongs to the
// next year: elements issued for the coming New Year, or a start set before a fresh
// file's epoch. reference holds civil fields (year, month, day, time).
long double epochFullYear(long double epochYear2, long double epochDayOfYear, const CalendarTime& reference);
// The year of a set's epoch for the built-in model: the set's own year, or, for the two
// digits of a TLE, the one epochFullYear takes from the reference.
long double epochYearFor(const ElementSet& elements, const CalendarTime& reference);

// The offset a run uses for offsetDays after its start: whole seconds, so that a run's
// instants never drift from the clock's.
long double snappedOffsetDays(long double offsetDays);

class Propagator {
public:
    // Sets up a run for one satellite starting at startUtc (year, month, day, hour,
    // minute and second of the calendar fields). stepDays is the run's step, used by
    // the range rate.
    void setup(const ElementSet& elements, const Station& station, const CalendarTime& startUtc,
               long double stepDays);

    // The position offsetDays after the run's start (snapped to whole seconds).
    const SatPosition& computePosition(long double offsetDays);

    // The steps of computePosition, in its order, for a search that needs the full
    // position at few of its instants.
    // Time and mean anomaly at a snapped offset, and the orbit orientation renewed when a
    // new revolution begins (then true).
    bool moveTo(long double snappedOffset);
    // Kepler's equation, then the inertial and Earth-fixed positions.
    void place();
    // Range, local frame, elevation and range rate of the placed satellite.
    void rangeAndElevation();
    // Azimuth, squint, sub-satellite point, phase and instant.
    void remainingLookAngles();
    // The Earth's rotation angle at the current instant, in radians.
    long double earthAngleRad() const;

    void advanceTime();
    void renewRotationMatrix();
    void advanceMeanAnomaly();

    const PropagatorState& state() const { return state_; }
    const SatPosition& position() const { return position_; }
    const ObserverGeometry& observer() const { return observer_; }
    const ElementSet& elements() const { return elements_; }

private:
    void solveKepler();

    ElementSet elements_;
    ObserverGeometry observer_;
    PropagatorState state_;
    SatPosition position_;
    long double stepDays_ = 1.0L / 1440;
    long double attitudeX_ = 0, attitudeY_ = 0, attitudeZ_ = 0; // antenna axis in the orbit-plane frame
    long double sinEccentricAnomaly_ = 0, cosEccentricAnomaly_ = 1;
    long double sinEarthAngle_ = 0, cosEarthAngle_ = 1;
};

} // namespace orv
