#include "sgp4_visibility_screen.h"

#include "sgp4_constants.h"

#include <algorithm>
#include <cmath>

namespace orv {

// Why a screened second is certainly below (or at or above) the minimum elevation eps.
//
// Let S be the station and n its up direction (unit), r(t) the satellite's Earth-fixed
// position and d = r - S. The elevation is at least eps exactly when
//     g(t) = n . d(t) - sin(eps) |d(t)| >= 0,
// and |g(t2) - g(t1)| <= (1 + |sin eps|) |d(t2) - d(t1)| <= (1 + |sin eps|) V |t2 - t1|,
// with V a bound of the Earth-fixed speed |dr/dt| between t1 and t2. So from a computed
// instant with g < 0 the satellite stays below eps while g + (1 + |sin eps|) V t < 0, and
// with g > 0 it stays at or above eps while g - (1 + |sin eps|) V t > 0.
//
// The speed. The Earth-fixed position is the TEME position turned about the pole by the
// sidereal angle, so |dr/dt| <= |v| + w |r| with w the sidereal rate (below 7.3e-5 rad/s).
// SGP4 gives r = mrt u and v = mvt u + rvdot v' (u, v' orthonormal), in Earth radii and
// radii per minute, from the mean orbit of the moment (axis a, eccentricity e):
//  - its Keplerian part (rdotl, rvdotl) has |.|^2 = (1 + e cos E) / (a (1 - e cos E)) for
//    the long-period eccentricity el <= e + |aycof| / p (p = a (1 - e^2), |aycof| <=
//    |j3/j2| / 2), so at most (1 + el) / (a (1 - el)): the speed at perigee;
//  - its short-period parts add at most n / xke * j2 / (2 pl) * (1 + 1 + 3/2 * 2) =
//    2.5 j2 / (a^1.5 pl) (|sin|, |cos| <= 1, 0 <= 1 - cos^2 i <= 1, |3 cos^2 i - 1| <= 2);
//  - the radius mrt is at most a (1 + el) (1 + 1.5 j2 / pl^2) + j2 / (4 pl).
// The derivative of SGP4's position differs from its velocity by the rates of the terms the
// velocity formulas leave out (secular turns of node and perigee, rates of the short-period
// and lunar-solar terms, drag): each is of the order of j2 (1.1e-3) times the speed, and a
// margin of 3 % covers them all.
//
// Over the span of one verdict (at most an hour) the mean orbit drifts: the model bounds
// the fall of the axis and the change of the eccentricity from its drag, resonance and
// lunar-solar coefficients (Sgp4::driftWithin), and the speed bound takes the worst of them.
// Those bounds hold while the deep-space mean motion stays within a factor 2 of the
// epoch's; orbits that leave [0.6, 1.6] of it, or whose long-period eccentricity may pass
// 0.95, are not screened: every minute of theirs is computed.
//
// The model's failures. A screened span never holds a minute at which the model would fail,
// since each failure needs what the span excludes: an eccentricity below 0 (-0.001 for the
// mean one) or from 1 up (e - drift >= 0 and el < 0.95 are required), a mean motion at 0, or
// a radius below the Earth's (the lowest perigee a (1 - el) must clear 1.01 Earth radii; the
// short-period terms lower the radius by at most 1.5 j2 / pl + j2 / (4 pl), below 0.2 %).
//
// Rounding: g is computed in double precision from values below 1e6 km, with an error far
// below a millimetre; a margin of 1 m on g keeps every verdict on the side the full
// elevation computed at that second would fall.

namespace {

using namespace sgp4_constants;

constexpr double siderealRateRadPerS = 7.3e-5;
constexpr double velocityMargin = 1.03;
constexpr double gMarginKm = 1e-3;
constexpr double largestEccentricity = 0.95;
constexpr double lowestPerigeeEarthRadii = 1.01;
const double kmPerSecond = earthRadiusKm * xke / 60.0;

} // namespace

Sgp4VisibilityScreen::Sgp4VisibilityScreen(const Sgp4& model, const StationFrame& station,
                                           long double minElevationDeg, double latestMinutes)
    : station_(station) {
    sinLimit_ = std::sin(static_cast<double>(minElevationDeg) * pi / 180.0);
    slopeFactor_ = 1.0 + std::fabs(sinLimit_);
    epochMeanMotion_ = model.epochMeanMotion();
    drift_ = model.driftWithin(spanSeconds / 60.0, std::fabs(latestMinutes) + spanSeconds / 60.0);
}

double Sgp4VisibilityScreen::speedBoundKmPerS(const Sgp4Result& result) const {
    const double fall = drift_.axisRelative;
    if (!(fall < 0.5) || !(drift_.eccentricity < 0.1)) return 0;
    const double ratio = result.meanMotionRadPerMin / epochMeanMotion_;
    if (!(ratio > 0.6 && ratio < 1.6)) return 0;
    const double aMin = result.axisEarthRadii * (1.0 - fall);
    const double aMax = result.axisEarthRadii / (1.0 - fall);
    if (!(result.eccentricity - drift_.eccentricity >= 0.0)) return 0;
    const double e = result.eccentricity + drift_.eccentricity;
    if (!(e < largestEccentricity)) return 0;
    const double el = e + 0.5 * std::fabs(j3oj2) / (aMin * (1.0 - e * e));
    if (!(el < largestEccentricity) || !(aMin * (1.0 - el) > lowestPerigeeEarthRadii)) return 0;
    const double pl = aMin * (1.0 - el * el);
    const double speed =
        std::sqrt((1.0 + el) / (aMin * (1.0 - el))) + 2.5 * j2 / (aMin * std::sqrt(aMin) * pl);
    const double radius = aMax * (1.0 + el) * (1.0 + 1.5 * j2 / (pl * pl)) + 0.25 * j2 / pl;
    return (speed * kmPerSecond + siderealRateRadPerS * radius * earthRadiusKm) * velocityMargin;
}

Sgp4VisibilityScreen::Verdict Sgp4VisibilityScreen::verdict(const Sgp4Result& result,
                                                            const EarthFixedState& fixed) const {
    const double speed = speedBoundKmPerS(result);
    if (!(speed > 0)) return {};
    const Vec3& r = fixed.positionKm;
    const Vec3& s = station_.positionKm;
    const double dx = r.x - s.x, dy = r.y - s.y, dz = r.z - s.z;
    const double distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double g = dx * station_.up.x + dy * station_.up.y + dz * station_.up.z - sinLimit_ * distance;
    const double slope = slopeFactor_ * speed;
    Verdict verdict;
    if (g < -gMarginKm) verdict.darkSeconds = std::min((-g - gMarginKm) / slope, spanSeconds);
    if (g > gMarginKm) verdict.litSeconds = std::min((g - gMarginKm) / slope, spanSeconds);
    return verdict;
}

} // namespace orv
