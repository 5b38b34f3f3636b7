#include "sgp4_track.h"

#include "numeric.h"
#include "sgp4_frames.h"

#include <algorithm>
#include <cmath>

namespace orv {

using constants::degToRad;

namespace {

constexpr double twoPiDouble = 6.283185307179586476925;
constexpr double degree = twoPiDouble / 360;
constexpr long double minutesPerDay = 1440;

} // namespace

StationFrame sgp4StationFrame(const Station& station) {
    return StationFrame::onWgs84(static_cast<double>(station.latitudeDeg) * degree,
                                 -static_cast<double>(station.longitudeWestDeg) * degree,
                                 static_cast<double>(station.altitudeM) / 1000);
}

Sgp4Track::Sgp4Track(const ElementSet& elements, const Station& station, const CalendarTime& startUtc)
    : model_(Sgp4MeanElements::fromElementSet(elements)), elements_(elements), error_(model_.initError()) {
    station_ = sgp4StationFrame(station);
    CalendarTime t = civilTime(startUtc.year, startUtc.month, startUtc.day, startUtc.hour, startUtc.minute,
                               startUtc.second);
    julianDay(t);
    startDayNumber_ = t.dayNumber;
    startFraction_ = t.dayFraction;
    // Day numbers count from noon; Julian dates of 0 h end in .5.
    const long double startDays1950 = (startDayNumber_ - 0.5L - julianDate1950) + startFraction_;
    sidereal_ = SiderealClock::startingAt(static_cast<double>(startDayNumber_ - 0.5L + startFraction_));
    startMinutes_ = static_cast<double>((startDays1950 - model_.elements().epochDays1950) * minutesPerDay);
    revolutionsAtEpoch_ = elements.orbitNumberAtEpoch + elements.meanAnomalyDeg / 360;

    if (elements.hasAttitude) {
        long double lon = elements.attitudeLonDeg - 180;
        if (lon < 0) lon += 360;
        const long double lat = -elements.attitudeLatDeg;
        attitudeX_ = static_cast<double>(-(std::cos(lat * degToRad) * std::cos(lon * degToRad)));
        attitudeY_ = static_cast<double>(-(std::cos(lat * degToRad) * std::sin(lon * degToRad)));
        attitudeZ_ = static_cast<double>(-std::sin(lat * degToRad));
    }
}

bool Sgp4Track::stateAt(long double offsetDays, Sgp4Result& result, EarthFixedState& fixed) const {
    result = model_.propagate(startMinutes_ + static_cast<double>(offsetDays * minutesPerDay),
                              sidereal_.angleRad(static_cast<double>(offsetDays)));
    if (!result.ok()) return false;
    fixed = earthFixedOfTurned(result.state);
    return true;
}

const SatPosition* Sgp4Track::positionAt(long double offsetDays) {
    if (error_ != Sgp4Error::None) return nullptr;
    const long double snapped = snappedOffsetDays(offsetDays);
    Sgp4Result result;
    EarthFixedState fixed;
    if (!stateAt(snapped, result, fixed)) {
        error_ = result.error;
        return nullptr;
    }
    const double minutes = startMinutes_ + static_cast<double>(snapped * minutesPerDay);
    const Vec3& r = fixed.positionKm;
    const Vec3& v = fixed.velocityKmPerS;

    const LookAngles seen = lookAngles(station_, r);

    SatPosition& p = position_;
    p.rangeX = seen.rangeKm.x;
    p.rangeY = seen.rangeKm.y;
    p.rangeZ = seen.rangeKm.z;
    p.rangeKm = seen.distanceKm;
    p.upKm = seen.upKm;
    p.northKm = seen.northKm;
    p.eastKm = seen.eastKm;
    p.elevationDeg = seen.elevationDeg;
    p.azimuthDeg = seen.azimuthDeg;
    const Vec3& d = seen.rangeKm;
    p.rangeRateKmS = seen.distanceKm > 0 ? (d.x * v.x + d.y * v.y + d.z * v.z) / seen.distanceKm : 0;
    const double radius = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    p.radiusKm = radius;
    // West longitude in (0, 360], as the built-in model gives it; the map's latitude is the
    // geodetic one, the eclipse test takes the direction from the Earth's centre.
    const double east = std::atan2(r.y, r.x) / degree;
    p.lonWest360 = east < 0 ? -east : 360 - east;
    p.subLatDeg = geodeticLatitudeRad(r) / degree;
    p.geocentricLatDeg = radius > 0 ? std::asin(r.z / radius) / degree : 0;
    squint(result.state.positionKm, result.state.velocityKmPerS);
    orbitPhase(result, minutes);

    instantAt(snapped, p.dayNumber, p.dayFraction);
    return &p;
}

void Sgp4Track::instantAt(long double offsetDays, long double& dayNumber, long double& dayFraction) const {
    long double whole = std::floor(startFraction_ + offsetDays);
    long double fraction = startFraction_ + offsetDays - whole;
    // As the built-in model does: a fraction a second short of the day is the next day.
    if (fraction > 0.99999L) {
        fraction = 0;
        whole += 1;
    }
    dayNumber = startDayNumber_ + whole;
    dayFraction = fraction;
}

void Sgp4Track::orbitPhase(const Sgp4Result& result, double minutesSinceEpoch) {
    // The phase comes from the model's mean anomaly; the count of revolutions from the
    // set's own orbit number and mean motion, which are good to far better than half a turn.
    const double turns = result.meanAnomalyRad / twoPiDouble;
    const long double phase = turns - std::floor(turns);
    const long double days = minutesSinceEpoch / minutesPerDay;
    const long double revolutions =
        revolutionsAtEpoch_ + elements_.meanMotionRevPerDay * days + elements_.decayRevPerDay2 * days * days;
    position_.orbitNumber = std::round(revolutions - phase);
    position_.phase256 = Int(phase * 256);
}

void Sgp4Track::squint(const Vec3& r, const Vec3& v) {
    SatPosition& p = position_;
    p.squintDeg = 0;
    if (!elements_.hasAttitude || !(p.rangeKm > 0)) return;
    // The osculating orbit's frame: perigee direction (the eccentricity vector), the
    // direction 90 degrees ahead of it, and the orbit normal.
    const double wx = r.y * v.z - r.z * v.y, wy = r.z * v.x - r.x * v.z, wz = r.x * v.y - r.y * v.x;
    const double h = std::hypot(wx, wy, wz);
    const double radius = std::hypot(r.x, r.y, r.z);
    // e = (v x h) / mu - r / |r|, with mu in km^3/s^2.
    constexpr double mu = 398600.8;
    double px = (v.y * wz - v.z * wy) / mu - r.x / radius;
    double py = (v.z * wx - v.x * wz) / mu - r.y / radius;
    double pz = (v.x * wy - v.y * wx) / mu - r.z / radius;
    double e = std::hypot(px, py, pz);
    if (!(e > 1e-9)) { // a circular orbit: its perigee is taken at the node
        px = -wy;
        py = wx;
        pz = 0;
        e = std::hypot(px, py, pz);
        if (!(e > 0)) return;
    }
    px /= e, py /= e, pz /= e;
    const double nx = wx / h, ny = wy / h, nz = wz / h;
    const double qx = ny * pz - nz * py, qy = nz * px - nx * pz, qz = nx * py - ny * px;
    const double ax = attitudeX_ * px + attitudeY_ * qx + attitudeZ_ * nx;
    const double ay = attitudeX_ * py + attitudeY_ * qy + attitudeZ_ * ny;
    const double az = attitudeX_ * pz + attitudeY_ * qz + attitudeZ_ * nz;
    // The frame turns with the Earth already: the axis is Earth-fixed.
    const long double cosine = -(p.rangeX * ax + p.rangeY * ay + p.rangeZ * az) / p.rangeKm;
    p.squintDeg = std::acos(std::clamp(cosine, -1.0L, 1.0L)) * 180 / constants::pi;
}

} // namespace orv
