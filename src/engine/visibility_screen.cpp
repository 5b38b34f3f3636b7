#include "visibility_screen.h"

#include "numeric.h"

#include <algorithm>
#include <cmath>

namespace orv {

// Why a screened minute is certainly below the minimum elevation.
//
// Let u be the station's unit vector and R its distance from the Earth's centre (the
// propagator's station is placed along its geocentric latitude, and "up" is u), r the
// satellite's position, r = |r| and psi the angle between r and u. The propagator's
// elevation is that of r above the plane normal to u through R u, and obeys
// cos(psi + el) = (R / r) cos(el): for r >= R it falls as psi grows. So an elevation of at
// least eps needs psi <= acos((R / r) cos eps) - eps, a bound that grows with r; with
// r <= a (1 + e) the widest angle is W = acos(R cos eps / (a (1 + e))) - eps.
//
// Between two renewals of the orientation (and from the minute after a renewal, when the
// mean anomaly takes the renewed mean motion) the propagator moves the satellite on a fixed
// ellipse with a mean anomaly linear in time, and turns the Earth at a constant rate. The
// satellite's inertial direction turns at the true anomaly's rate, at most
// n (1 + e)^2 / (1 - e^2)^(3/2) (at perigee); the station's direction turns about the pole
// by at most the Earth's angle. The angle between two directions changes by at most the sum
// of their turns, so over i steps psi(k + i) >= psi(k) - i w, with w the sum of both rates
// over one step (taken as 61 seconds, the offsets being whole seconds).
//
// Errors: the propagator solves Kepler's equation to a residual below 1e-6, so its
// eccentric anomaly is within 1e-6 / (1 - e) of the root and its direction within
// sqrt((1 + e) / (1 - e)) times that: 1.8e-6 rad at most for e <= 0.25. This screen solves
// the equation to 1e-12 in double precision (its sine and cosine to 1e-12 too); the stored 2 pi is 2e-10 rad
// off over a revolution; rounding of the double evaluation stays below 1e-12 rad. The margin of 1e-5 rad
// covers all of them at the screened minute and at the minute it vouches for, and the elevation threshold is
// lowered by 1e-9 rad for the stored degree constant.
//
// Minute k + i is therefore below the minimum elevation when psi(k) - margin - i w > W.
//
// Conversely, for a given r the elevation is at least eps exactly when
// psi <= acos((R / r) cos eps) - eps, and that bound is narrowest at perigee, r >= a (1 - e):
// N = acos(R cos eps / (a (1 - e))) - eps. The same turn rates give psi(k + i) <= psi(k) + i w,
// so minute k + i is at or above the minimum elevation when psi(k) + margin + i w < N, with the
// threshold raised by 1e-9 rad.
// Orbits with e > 0.25, or whose perigee does not clear the station's radius, are not
// screened: every minute of theirs gets the full position.

namespace {

constexpr double angleMarginRad = 1e-5;
constexpr double thresholdMarginRad = 1e-9;
constexpr double largestScreenedEccentricity = 0.25;
constexpr double stepSeconds = 61;
constexpr double twoPiExact = 6.283185307179586;

} // namespace

VisibilityScreen::VisibilityScreen(const Propagator& propagator, long double minElevationDeg) {
    const ObserverGeometry& o = propagator.observer();
    const double minElevationRad = static_cast<double>(minElevationDeg * constants::degToRad);
    darkLimitRad_ = minElevationRad - thresholdMarginRad;
    litLimitRad_ = minElevationRad + thresholdMarginRad;
    stationRadiusKm_ = static_cast<double>(o.radiusKm);
    upX_ = static_cast<double>(o.cosLat * o.cosLon);
    upY_ = static_cast<double>(o.cosLat * o.sinLonEast);
    upZ_ = static_cast<double>(o.sinLat);
    renew(propagator);
}

void VisibilityScreen::renew(const Propagator& propagator) {
    const PropagatorState& s = propagator.state();
    const double e = static_cast<double>(propagator.elements().eccentricity);
    const double a = static_cast<double>(s.semiMajorAxisKm);
    const double n = static_cast<double>(s.meanMotionNow);
    usable_ = std::isfinite(a) && std::isfinite(n) && e >= 0 && e <= largestScreenedEccentricity &&
              a * (1 - e) > stationRadiusKm_ * (1 + 1e-9);
    if (!usable_) return;
    const double apogeeKm = a * (1 + e) * (1 + 1e-12);
    const double perigeeKm = a * (1 - e) * (1 - 1e-12);
    widestAngleRad_ =
        std::acos(std::min(1.0, stationRadiusKm_ * std::cos(darkLimitRad_) / apogeeKm)) - darkLimitRad_;
    narrowestAngleRad_ =
        std::acos(std::min(1.0, stationRadiusKm_ * std::cos(litLimitRad_) / perigeeKm)) - litLimitRad_;
    const double satelliteRate = twoPiExact * n * (1 + e) * (1 + e) / std::pow(1 - e * e, 1.5);
    const double earthRate = twoPiExact * static_cast<double>(constants::siderealRate);
    anglePerMinuteRad_ = (satelliteRate + earthRate) * stepSeconds / 86400 * (1 + 1e-9);
}

VisibilityScreen::Verdict VisibilityScreen::verdict(const Propagator& propagator) const {
    if (!usable_) return {};
    const PropagatorState& s = propagator.state();
    const double e = static_cast<double>(propagator.elements().eccentricity);
    const double m = static_cast<double>(s.meanAnomalyRad);
    // Newton's iteration from a second-order start; once a step is below 1e-6 the root is
    // within 0.5 step^2, and the sine and cosine follow the last step to first order.
    const double sinM = std::sin(m), cosM = std::cos(m);
    double ea = m + e * sinM + e * e * sinM * cosM;
    double sinE = 0, cosE = 1;
    for (int i = 0; i < 50; ++i) {
        sinE = std::sin(ea);
        cosE = std::cos(ea);
        const double step = (ea - e * sinE - m) / (1 - e * cosE);
        ea -= step;
        const double movedSin = sinE - cosE * step;
        cosE += sinE * step;
        sinE = movedSin;
        if (std::fabs(step) < 1e-6) break;
    }
    const double a = static_cast<double>(s.semiMajorAxisKm);
    const double x = a * (cosE - e);
    const double y = a * std::sqrt(1 - e * e) * sinE;
    const double r = a * (1 - e * cosE);
    const double eciX = x * static_cast<double>(s.px) + y * static_cast<double>(s.qx);
    const double eciY = x * static_cast<double>(s.py) + y * static_cast<double>(s.qy);
    const double eciZ = x * static_cast<double>(s.pz) + y * static_cast<double>(s.qz);
    const double t = static_cast<double>(propagator.earthAngleRad());
    const double cT = std::cos(t), sT = std::sin(t);
    const double ecefX = eciX * cT + eciY * sT;
    const double ecefY = -eciX * sT + eciY * cT;
    const double cosAngle = (ecefX * upX_ + ecefY * upY_ + eciZ * upZ_) / r;
    const double angle = std::acos(std::clamp(cosAngle, -1.0, 1.0));

    // Minutes k + i with i < steps: i = 0 .. ceil(steps) - 1.
    const auto minutesBelow = [](double steps) { return static_cast<int>(std::min(std::ceil(steps), 1e6)); };
    Verdict verdict;
    const double darkSteps = (angle - angleMarginRad - widestAngleRad_) / anglePerMinuteRad_;
    const double litSteps = (narrowestAngleRad_ - angle - angleMarginRad) / anglePerMinuteRad_;
    if (darkSteps > 0) verdict.dark = minutesBelow(darkSteps);
    if (litSteps > 0) verdict.lit = minutesBelow(litSteps);
    return verdict;
}

} // namespace orv
