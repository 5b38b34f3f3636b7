/*
 * Moves a satellite along its element set and turns each instant into what the station sees. setup
 * must run first: it fixes the epoch and start day numbers, the Earth-rotation base, the antenna
 * axis and the first orbit orientation. computePosition then calls moveTo, place,
 * rangeAndElevation and remainingLookAngles in that order, each reading what the one before left
 * in state_ and in the cached sines and cosines; a caller running the steps itself must keep that
 * order. The range rate is a difference over earlier calls, so it assumes calls one setup step
 * apart.
 */
#include "propagator.h"

#include "numeric.h"

#include <algorithm>
#include <cmath>

namespace orv {

using namespace constants;

namespace {

// Kepler's iteration converges for every eccentricity below 1; the cap only guards
// against element values that slipped past the extraction checks.
constexpr int maxKeplerIterations = 200;

long double clampUnit(long double s) {
    return std::clamp(s, -1.0L, 1.0L);
}

// arcsin written as the arctangent the engine uses: exactly +-90 degrees when |s| = 1.
long double arcsinDeg(long double s) {
    s = clampUnit(s);
    return std::atan(s / std::sqrt(1 - s * s)) / degToRad;
}

} // namespace

ObserverGeometry ObserverGeometry::fromStation(const Station& station) {
    const long double rad = pi / 180;
    const long double lat = station.latitudeDeg * rad;
    const long double lonWest = station.longitudeWestDeg * rad;
    ObserverGeometry g;
    g.sinLat = std::sin(lat);
    g.cosLat = std::cos(lat);
    // West longitude is negated east longitude; the sine changes sign, and the cosine, being even,
    // does not.
    g.sinLonEast = -std::sin(lonWest);
    g.cosLon = std::cos(lonWest);
    // The latitude is the direction from the Earth's centre; only the radius follows the flattening.
    g.radiusKm = earthRadiusKm * (earthFlattening / 2 * std::cos(2 * lat) + 1 - earthFlattening / 2) +
                 station.altitudeM / 1000;
    // Earth-fixed station position in km, x toward longitude 0 and z toward the north pole.
    g.x = g.radiusKm * g.cosLat * g.cosLon;
    g.y = g.radiusKm * g.cosLat * g.sinLonEast;
    g.z = g.radiusKm * g.sinLat;
    return g;
}

long double SatPosition::altitudeKm() const {
    return radiusKm - earthRadiusKm;
}

long double fullArctangent(long double y, long double x) {
    // c gives the half-plane: with x = 0, y >= 0 yields pi/2 and y < 0 yields -pi/2, which becomes
    // 3pi/2 below.
    const long double c = y >= 0 ? 1 : -1;
    long double result;
    if (x != 0) {
        result = std::atan(y / x);
        // For x < 0 the arctangent is moved by pi toward the sign of y: y = -1, x = -1 gives pi/4
        // - pi = -3pi/4, then 5pi/4 after the shift below.
        if (x < 0) result += c * pi;
    } else {
        result = c * pi / 2;
    }
    if (result < 0) result += twoPi;
    return result;
}

long double gmstAtYearStartRev(long double year) {
    const long double y1 = year - 1;
    const long double d = Int(365.25L * y1) + Int(y1 / 400) - Int(y1 / 100);
    const long double tc = (d - 693595.5L) / 36525;
    const long double h = 6.6460656L + 2400.051262L * tc + 0.00002581L * tc * tc;
    // h is in hours; the year term and the division by 24 give revolutions, the unit earthAngleRad
    // adds its rotation to.
    return (h - 24 * (y1 - 1899)) / 24;
}

long double epochFullYear(long double epochYear2, long double epochDayOfYear, const CalendarTime& reference) {
    const long double year = reference.year;
    const long double nextYear = year + 1;
    // The epoch may belong to the year after the reference only when its two digits equal those of
    // that next year.
    if (epochYear2 == nextYear - 100 * Int(nextYear / 100)) {
        // The reference's day of the year, counted like the epoch's (1.0 is 1 January, 0 h).
        CalendarTime yearStart = civilTime(year, 1, 1);
        CalendarTime at = civilTime(year, reference.month, reference.day, reference.hour, reference.minute,
                                    reference.second);
        julianDay(yearStart);
        julianDay(at);
        // Counted from 1.0 at 1 January, 0 h: 2 January at 12:00 gives 1 + 1 + 0.5 = 2.5.
        const long double referenceDayOfYear =
            1 + (at.dayNumber - yearStart.dayNumber) + (at.dayFraction - yearStart.dayFraction);
        if (epochDayOfYear <= referenceDayOfYear) return nextYear;
    }
    const long double c = Int(year / 100);
    const long double y2 = year - 100 * c;
    // Reference 2023: epoch digits 23 give 2023, digits 24 (not taken as next year above) give
    // 1924.
    return epochYear2 <= y2 ? 100 * c + epochYear2 : 100 * (c - 1) + epochYear2;
}

long double epochYearFor(const ElementSet& elements, const CalendarTime& reference) {
    return elements.epochCenturyInferred
               ? epochFullYear(elements.epochYear2(), elements.epochDayOfYear, reference)
               : elements.epochYear;
}

void Propagator::setup(const ElementSet& elements, const Station& station, const CalendarTime& startUtc,
                       long double stepDays) {
    elements_ = elements;
    observer_ = ObserverGeometry::fromStation(station);
    stepDays_ = stepDays;
    state_ = PropagatorState{};
    position_ = SatPosition{};

    const long double epochYear = epochYearFor(elements, startUtc);

    // The epoch is given as a day of the year in month 0; julianDay and civilFromJulianDay turn it
    // into a day number and fraction.
    CalendarTime t = civilTime(epochYear, 0, elements.epochDayOfYear);
    julianDay(t);
    civilFromJulianDay(t);
    state_.epochDayNumber = t.dayNumber;
    state_.epochFraction = t.dayFraction;
    state_.epochDayOfYear = elements.epochDayOfYear;

    t = civilTime(startUtc.year, startUtc.month, startUtc.day, startUtc.hour, startUtc.minute,
                  startUtc.second);
    julianDay(t);
    civilFromJulianDay(t);
    state_.startDayNumber = t.dayNumber;
    state_.startFraction = t.dayFraction;

    state_.offsetDays = 0;
    // Fills elapsedDays at the start instant, which renewRotationMatrix and advanceMeanAnomaly
    // below read.
    advanceTime();

    // Earth rotation is counted from January 0.0 of the epoch year, so the base
    // angle belongs to that year too, even when the run starts in a later year.
    state_.gmstBaseRev = gmstAtYearStartRev(epochYear);

    const long double e = elements.eccentricity;
    state_.meanAnomalyAtEpochRev = elements.meanAnomalyDeg / 360 + elements.orbitNumberAtEpoch;
    state_.oneMinusE2 = 1 - e * e;
    state_.sqrtOneMinusE2 = std::sqrt(state_.oneMinusE2);
    state_.sinI = std::sin(elements.inclinationDeg * degToRad);
    state_.cosI = std::cos(elements.inclinationDeg * degToRad);

    attitudeX_ = attitudeY_ = attitudeZ_ = 0;
    if (elements.hasAttitude) {
        // The 180-degree shift, the negated latitude and the outer minus signs cancel: the result
        // is the unit vector at attitudeLatDeg and attitudeLonDeg on the p, q, w axes, so latitude
        // 0 and longitude 0 give (1, 0, 0), the perigee direction.
        long double lon = elements.attitudeLonDeg - 180;
        if (lon < 0) lon += 360;
        const long double lat = -elements.attitudeLatDeg;
        attitudeX_ = -(std::cos(lat * degToRad) * std::cos(lon * degToRad));
        attitudeY_ = -(std::cos(lat * degToRad) * std::sin(lon * degToRad));
        attitudeZ_ = -std::sin(lat * degToRad);
    }

    // The orientation must exist before the mean anomaly is taken; offsetDays is zeroed again for
    // the first computePosition.
    renewRotationMatrix();
    advanceMeanAnomaly();
    state_.offsetDays = 0;
}

void Propagator::advanceTime() {
    PropagatorState& s = state_;
    // The 1 added here and taken off in w keeps d positive for offsets from 0 on, so Int splits it
    // into whole days and a fraction fr. Example: start day 100.25, epoch day 90.75, offset 0 give
    // d = 0.5, w = 9, elapsed 9.5, g = 1, current day 100, fraction 0.25.
    const long double d = 1 + s.offsetDays + s.startFraction - s.epochFraction;
    const long double fr = d - Int(d);
    const long double w = Int(d) + (s.startDayNumber - s.epochDayNumber) - 1;
    s.elapsedDays = w + fr;
    const long double g = Int(s.epochFraction + fr);
    s.currentDayNumber = g + w + s.epochDayNumber;
    s.currentFraction = s.epochFraction + fr - g;
    // A fraction above 0.99999 (under a second before midnight) is rolled over to 0 of the next
    // day.
    if (s.currentFraction > 0.99999L) {
        s.currentFraction = 0;
        s.currentDayNumber += 1;
    }
}

void Propagator::renewRotationMatrix() {
    PropagatorState& s = state_;
    s.lastOrbitNumber = s.orbitNumber;
    // Elements used long after their epoch can drive a decaying mean motion to zero or
    // below; the floor keeps the orbit finite (and the result plainly stale) instead.
    s.meanMotionNow = std::max(elements_.meanMotionRevPerDay + elements_.decayRevPerDay2 * s.elapsedDays,
                               minimumMeanMotionRevPerDay);
    // Kepler's third law gives the semi-major axis from the current mean motion.
    s.semiMajorAxisKm = std::cbrt(keplerK / (s.meanMotionNow * s.meanMotionNow));
    s.precessionRateDegPerDay =
        precessionK * std::pow(earthRadiusKm / s.semiMajorAxisKm, 3.5L) / (s.oneMinusE2 * s.oneMinusE2);
    const long double p = s.precessionRateDegPerDay;
    // The node moves by the rate times cos i and the perigee by the rate times (5 cos^2 i - 1) /
    // 2, both linearly in the days since the epoch.
    s.raanNowDeg = elements_.raanDeg - s.elapsedDays * p * s.cosI;
    s.argPerigeeNowDeg = s.elapsedDays * p * (5 * s.cosI * s.cosI - 1) / 2 + elements_.argPerigeeDeg;

    const long double cO = std::cos(s.raanNowDeg * degToRad), sO = std::sin(s.raanNowDeg * degToRad);
    const long double cw = std::cos(s.argPerigeeNowDeg * degToRad),
                      sw = std::sin(s.argPerigeeNowDeg * degToRad);
    // Columns of the rotation from the orbit plane to the inertial frame: p toward perigee, q 90
    // degrees ahead, w the normal.
    s.px = cw * cO - sw * sO * s.cosI;
    s.qx = -sw * cO - cw * sO * s.cosI;
    s.wx = s.sinI * sO;
    s.py = cw * sO + sw * cO * s.cosI;
    s.qy = -sw * sO + cw * cO * s.cosI;
    s.wy = -s.sinI * cO;
    s.pz = sw * s.sinI;
    s.qz = cw * s.sinI;
    s.wz = s.cosI;
}

void Propagator::advanceMeanAnomaly() {
    PropagatorState& s = state_;
    // x counts revolutions from the element set's orbit number: x = 1234.5 gives orbit 1234, phase
    // 128 of 256 and a mean anomaly of pi.
    const long double x = s.meanMotionNow * s.elapsedDays + s.meanAnomalyAtEpochRev;
    s.orbitNumber = Int(x);
    s.phase256 = Int((x - s.orbitNumber) * 256);
    s.meanAnomalyRad = (x - s.orbitNumber) * twoPi;
}

void Propagator::solveKepler() {
    PropagatorState& s = state_;
    const long double e = elements_.eccentricity;
    const long double m = s.meanAnomalyRad;
    // The starting guess is the second-order series in e, so few Newton steps follow.
    long double ea = m + e * std::sin(m) + e * e / 2 * std::sin(2 * m);
    // One sine-cosine pair per iterate: the sine tests convergence, the cosine takes the
    // Newton step, and the pair of the last iterate places the satellite.
    long double sinE = 0, cosE = 1;
    bool pairIsCurrent = false;
    for (int i = 0; i < maxKeplerIterations; ++i) {
        sincosl(ea, &sinE, &cosE);
        pairIsCurrent = true;
        const long double c = ea - e * sinE - m;
        // The loop stops when Kepler's equation holds to 1e-6 radians.
        if (std::fabs(c) < 0.000001L) break;
        ea = ea - c / (1 - e * cosE);
        pairIsCurrent = false;
    }
    // When the cap is reached after a Newton step, the pair belongs to the previous iterate and is
    // taken again.
    if (!pairIsCurrent) sincosl(ea, &sinE, &cosE);
    s.eccentricAnomalyRad = ea;
    sinEccentricAnomaly_ = sinE;
    cosEccentricAnomaly_ = cosE;
}

long double snappedOffsetDays(long double offsetDays) {
    // Whole seconds, so that a run's instants never drift from the clock's.
    const long double wholeDays = Int(offsetDays + 0.00001L);
    CalendarTime t;
    t.dayFraction = offsetDays - wholeDays;
    clockFromDayFraction(t);
    // The offset is rebuilt from the clock fields clockFromDayFraction sets, so it lands on whole
    // seconds.
    return t.hour / 24 + wholeDays + t.minute / 1440 + t.second / 86400;
}

const SatPosition& Propagator::computePosition(long double offsetDays) {
    moveTo(snappedOffsetDays(offsetDays));
    place();
    rangeAndElevation();
    remainingLookAngles();
    return position_;
}

bool Propagator::moveTo(long double snappedOffset) {
    PropagatorState& s = state_;
    s.offsetDays = snappedOffset;
    advanceTime();
    advanceMeanAnomaly();
    // Within the same revolution the orientation from renewRotationMatrix is kept, so node and
    // perigee change in steps once per orbit.
    if (s.orbitNumber == s.lastOrbitNumber) return false;
    renewRotationMatrix();
    return true;
}

long double Propagator::earthAngleRad() const {
    const PropagatorState& s = state_;
    // Days since January 0.0 of the epoch year times the sidereal rate, plus the base angle, in
    // revolutions; only the fraction is kept.
    const long double g = (s.epochDayOfYear + s.elapsedDays) * siderealRate + s.gmstBaseRev;
    return (g - Int(g)) * twoPi;
}

void Propagator::place() {
    PropagatorState& s = state_;
    solveKepler();
    const long double e = elements_.eccentricity;
    const long double a = s.semiMajorAxisKm;
    const long double cosE = cosEccentricAnomaly_;
    // Coordinates in the orbit plane, x toward perigee; the radius follows from the eccentric
    // anomaly.
    s.xOrbitKm = a * (cosE - e);
    s.yOrbitKm = a * s.sqrtOneMinusE2 * sinEccentricAnomaly_;
    s.radiusKm = a * (1 - e * cosE);

    // The orbit-plane z is 0, so only the p and q columns are needed.
    s.eciX = s.xOrbitKm * s.px + s.yOrbitKm * s.qx;
    s.eciY = s.xOrbitKm * s.py + s.yOrbitKm * s.qy;
    s.eciZ = s.xOrbitKm * s.pz + s.yOrbitKm * s.qz;

    s.earthAngleRad = earthAngleRad();
    sincosl(s.earthAngleRad, &sinEarthAngle_, &cosEarthAngle_);
    const long double cT = cosEarthAngle_, sT = sinEarthAngle_;
    // Rotating by the Earth angle about z turns inertial coordinates into Earth-fixed ones; the
    // sine and cosine are kept for remainingLookAngles.
    s.ecefX = s.eciX * cT + s.eciY * sT;
    s.ecefY = -s.eciX * sT + s.eciY * cT;
    s.ecefZ = s.eciZ;
}

namespace {

// Range, local frame and elevation of an Earth-fixed point; the azimuth is left to the caller.
void rangeFrameAndElevation(const ObserverGeometry& o, long double ecefX, long double ecefY,
                            long double ecefZ, SatPosition& p) {
    p.rangeX = ecefX - o.x;
    p.rangeY = ecefY - o.y;
    p.rangeZ = ecefZ - o.z;
    p.rangeKm = std::sqrt(p.rangeX * p.rangeX + p.rangeY * p.rangeY + p.rangeZ * p.rangeZ);
    // Projections of the range vector on the station's up, north and east directions.
    p.upKm = p.rangeX * o.cosLon * o.cosLat + p.rangeY * o.sinLonEast * o.cosLat + p.rangeZ * o.sinLat;
    p.northKm = -p.rangeX * o.cosLon * o.sinLat - p.rangeY * o.sinLonEast * o.sinLat + p.rangeZ * o.cosLat;
    p.eastKm = p.rangeY * o.cosLon - p.rangeX * o.sinLonEast;
    // With the satellite at the station, the range is 0 and the elevation is taken as 90 degrees.
    p.elevationDeg = p.rangeKm > 0 ? arcsinDeg(p.upKm / p.rangeKm) : 90;
}

void azimuthOf(SatPosition& p) {
    p.azimuthDeg = fullArctangent(p.eastKm, p.northKm) / degToRad;
    // Rounding can bring the angle to exactly 360, which is folded to 0.
    if (p.azimuthDeg >= 360) p.azimuthDeg -= 360;
}

} // namespace

void topocentric(const ObserverGeometry& o, long double ecefX, long double ecefY, long double ecefZ,
                 SatPosition& p) {
    rangeFrameAndElevation(o, ecefX, ecefY, ecefZ, p);
    azimuthOf(p);
}

void Propagator::rangeAndElevation() {
    PropagatorState& s = state_;
    SatPosition& p = position_;
    rangeFrameAndElevation(observer_, s.ecefX, s.ecefY, s.ecefZ, p);

    // Second-order backward difference over the run's equal steps.
    if (s.offsetDays > stepDays_)
        s.rangeRateKmS = (s.prevRange2Km - 4 * s.prevRange1Km + 3 * p.rangeKm) / stepDays_ / 172800;
    s.prevRange2Km = s.prevRange1Km;
    s.prevRange1Km = p.rangeKm;
    p.rangeRateKmS = s.rangeRateKmS;
}

void Propagator::remainingLookAngles() {
    PropagatorState& s = state_;
    SatPosition& p = position_;
    azimuthOf(p);

    p.squintDeg = 0;
    if (elements_.hasAttitude && p.rangeKm > 0) {
        // The antenna axis goes to the inertial frame through p, q and w, then Earth-fixed with
        // the same rotation as place.
        const long double ax = attitudeX_ * s.px + attitudeY_ * s.qx + attitudeZ_ * s.wx;
        const long double ay = attitudeX_ * s.py + attitudeY_ * s.qy + attitudeZ_ * s.wy;
        const long double az = attitudeX_ * s.pz + attitudeY_ * s.qz + attitudeZ_ * s.wz;
        const long double cT = cosEarthAngle_, sT = sinEarthAngle_;
        const long double fx = ax * cT + ay * sT, fy = -ax * sT + ay * cT, fz = az;
        // The cosine of the angle between the antenna axis and the direction from satellite to
        // station, the negated range vector.
        const long double c = -(p.rangeX * fx + p.rangeY * fy + p.rangeZ * fz) / p.rangeKm;
        p.squintDeg = std::acos(clampUnit(c)) * 180 / pi;
    }

    // East angle 0 gives 360 and 90 east gives 270, so the value lies in (0, 360].
    p.lonWest360 = 360 - fullArctangent(s.ecefY, s.ecefX) / degToRad;
    p.subLatDeg = s.radiusKm > 0 ? arcsinDeg(s.eciZ / s.radiusKm) : 0;
    p.geocentricLatDeg = p.subLatDeg;
    p.radiusKm = s.radiusKm;
    p.phase256 = s.phase256;
    p.orbitNumber = s.orbitNumber;
    p.dayNumber = s.currentDayNumber;
    p.dayFraction = s.currentFraction;
}

} // namespace orv
