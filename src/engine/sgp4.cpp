#include "sgp4.h"

#include "element_set.h"
#include "paired_math.h"
#include "sgp4_constants.h"
#include "sgp4_frames.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv {

using namespace sgp4_constants;

namespace {

constexpr double degToRadian = pi / 180.0;
constexpr double minutesPerDay = 1440.0;
constexpr double twoThirds = 2.0 / 3.0;

// Below this distance of cos(i) from -1 the long-period factors divide by it instead.
constexpr double retrogradeGuard = 1.5e-12;

double longPeriodFactor(double sinI, double cosI) {
    const double denominator = std::fabs(cosI + 1.0) > retrogradeGuard ? 1.0 + cosI : retrogradeGuard;
    return -0.25 * j3oj2 * sinI * (3.0 + 5.0 * cosI) / denominator;
}

// The remainder of x by 2 pi, with fmod's sign; most angles here are already below a
// turn. The product of whole turns rounds by an ulp of x, a few picoradians at most.
double wrapped(double x) {
    return std::fabs(x) < twoPi ? x : x - twoPi * std::trunc(x / twoPi);
}

// The sine and cosine of the sum of two angles.
SinCos sumOf(const SinCos& a, const SinCos& b) {
    return {a.sin * b.cos + a.cos * b.sin, a.cos * b.cos - a.sin * b.sin};
}

// Those of a small angle. The drag, long-period and short-period terms are small: below
// 0.01 rad the series to d^7 is exact in double precision (the next terms are below
// 1e-20), and it saves a sine and cosine call; below 1e-8 rad the terms past the first
// are below half an ulp.
inline SinCos sinCosOfSmall(double d) {
    if (std::fabs(d) >= 0.01) return sinCosOf(d);
    if (std::fabs(d) < 1.0e-8) return {d, 1.0};
    // In two halves that do not wait on each other.
    const double d2 = d * d, d4 = d2 * d2;
    return {d * ((1.0 - d2 * (1.0 / 6)) + d4 * (1.0 / 120 - d2 * (1.0 / 5040))),
            (1.0 - d2 * 0.5) + d4 * (1.0 / 24 - d2 * (1.0 / 720))};
}

// Those of an angle plus a small one.
inline SinCos turnedBy(const SinCos& a, double d) {
    return sumOf(a, sinCosOfSmall(d));
}

// Julian date of January 0.0 of a year (December 31 before it, 0 h).
double julianDateOfYearStart(int year) {
    const auto daysBefore = [](long y) {
        return 365 * (y - 1) + (y - 1) / 4 - (y - 1) / 100 + (y - 1) / 400;
    };
    return julianDate1950 + static_cast<double>(daysBefore(year) - daysBefore(1950));
}

} // namespace

Sgp4MeanElements Sgp4MeanElements::fromElementSet(const ElementSet& e) {
    const int year = e.epochYear;
    Sgp4MeanElements m;
    // The epoch goes through a Julian date held in one double, rounded to about 40
    // microseconds, as in the reference implementation whose results the element sets are
    // checked against: a highly eccentric orbit moves by millimetres with that rounding.
    const double julianDate = julianDateOfYearStart(year) + static_cast<double>(e.epochDayOfYear);
    m.epochDays1950 = julianDate - julianDate1950;
    m.bstarPerEarthRadii = static_cast<double>(e.bstarPerEarthRadii);
    m.eccentricity = static_cast<double>(e.eccentricity);
    m.inclinationRad = static_cast<double>(e.inclinationDeg) * degToRadian;
    m.raanRad = static_cast<double>(e.raanDeg) * degToRadian;
    m.argPerigeeRad = static_cast<double>(e.argPerigeeDeg) * degToRadian;
    m.meanAnomalyRad = static_cast<double>(e.meanAnomalyDeg) * degToRadian;
    m.meanMotionRadPerMin = static_cast<double>(e.meanMotionRevPerDay) / (minutesPerDay / twoPi);
    return m;
}

std::string sgp4ErrorMessage(Sgp4Error error) {
    switch (error) {
    case Sgp4Error::None:
        return {};
    case Sgp4Error::MeanEccentricityOutOfRange:
        return "the mean eccentricity left the range 0 to 1";
    case Sgp4Error::MeanMotionNotPositive:
        return "the mean motion fell to zero";
    case Sgp4Error::PerturbedEccentricityOutOfRange:
        return "the eccentricity perturbed by the Moon and the Sun left the range 0 to 1";
    case Sgp4Error::SemiLatusRectumNegative:
        return "the orbit is no longer an ellipse";
    case Sgp4Error::Decayed:
        return "the satellite has decayed";
    }
    return {};
}

Sgp4::Sgp4(const Sgp4MeanElements& elements) : elements_(elements) {
    const double ecco = elements.eccentricity;
    const double inclo = elements.inclinationRad;
    const double argpo = elements.argPerigeeRad;
    const double bstar = elements.bstarPerEarthRadii;

    // Brouwer's mean motion and semi-major axis from the Kozai mean motion of the set.
    const double eccsq = ecco * ecco;
    const double omeosq = 1.0 - eccsq;
    const double rteosq = std::sqrt(omeosq);
    const double cosio = std::cos(inclo);
    const double cosio2 = cosio * cosio;
    const double ak = std::pow(xke / elements.meanMotionRadPerMin, twoThirds);
    const double d1 = 0.75 * j2 * (3.0 * cosio2 - 1.0) / (rteosq * omeosq);
    double del = d1 / (ak * ak);
    const double adel = ak * (1.0 - del * del - del * (1.0 / 3.0 + 134.0 * del * del / 81.0));
    del = d1 / (adel * adel);
    meanMotion_ = elements.meanMotionRadPerMin / (1.0 + del);

    const double ao = std::pow(xke / meanMotion_, twoThirds);
    semiMajorAxis_ = ao;
    const double sinio = std::sin(inclo);
    sinInclination_ = sinio;
    cosInclination_ = cosio;
    const double po = ao * omeosq;
    const double con42 = 1.0 - 5.0 * cosio2;
    con41_ = -con42 - cosio2 - cosio2;
    const double posq = po * po;
    const double rp = ao * (1.0 - ecco);
    gmstAtEpochRad_ = gmst1982Rad(elements.epochDays1950 + julianDate1950);

    // Perigees below 220 km keep only the simplest drag terms; below 156 km the
    // atmosphere's density parameter s follows the perigee down to 20 km.
    simplifiedDrag_ = rp < 220.0 / earthRadiusKm + 1.0;
    const double qzms2tRoot = (120.0 - 78.0) / earthRadiusKm;
    double sfour = 78.0 / earthRadiusKm + 1.0;
    double qzms24 = qzms2tRoot * qzms2tRoot * qzms2tRoot * qzms2tRoot;
    const double perigeeKm = (rp - 1.0) * earthRadiusKm;
    if (perigeeKm < 156.0) {
        sfour = perigeeKm < 98.0 ? 20.0 : perigeeKm - 78.0;
        const double root = (120.0 - sfour) / earthRadiusKm;
        qzms24 = root * root * root * root;
        sfour = sfour / earthRadiusKm + 1.0;
    }

    const double pinvsq = 1.0 / posq;
    const double tsi = 1.0 / (ao - sfour);
    eta_ = ao * ecco * tsi;
    const double etasq = eta_ * eta_;
    const double eeta = ecco * eta_;
    const double psisq = std::fabs(1.0 - etasq);
    const double coef = qzms24 * std::pow(tsi, 4.0);
    const double coef1 = coef / std::pow(psisq, 3.5);
    const double cc2 = coef1 * meanMotion_ *
                       (ao * (1.0 + 1.5 * etasq + eeta * (4.0 + etasq)) +
                        0.375 * j2 * tsi / psisq * con41_ * (8.0 + 3.0 * etasq * (8.0 + etasq)));
    cc1_ = bstar * cc2;
    double cc3 = 0.0;
    if (ecco > 1.0e-4) cc3 = -2.0 * coef * tsi * j3oj2 * meanMotion_ * sinio / ecco;
    x1mth2_ = 1.0 - cosio2;
    cc4_ = 2.0 * meanMotion_ * coef1 * ao * omeosq *
           (eta_ * (2.0 + 0.5 * etasq) + ecco * (0.5 + 2.0 * etasq) -
            j2 * tsi / (ao * psisq) *
                (-3.0 * con41_ * (1.0 - 2.0 * eeta + etasq * (1.5 - 0.5 * eeta)) +
                 0.75 * x1mth2_ * (2.0 * etasq - eeta * (1.0 + etasq)) * std::cos(2.0 * argpo)));
    cc5_ = 2.0 * coef1 * ao * omeosq * (1.0 + 2.75 * (etasq + eeta) + eeta * etasq);

    // Secular rates of the mean anomaly, perigee and node from J2 and J4.
    const double cosio4 = cosio2 * cosio2;
    const double temp1 = 1.5 * j2 * pinvsq * meanMotion_;
    const double temp2 = 0.5 * temp1 * j2 * pinvsq;
    const double temp3 = -0.46875 * j4 * pinvsq * pinvsq * meanMotion_;
    mdot_ = meanMotion_ + 0.5 * temp1 * rteosq * con41_ +
            0.0625 * temp2 * rteosq * (13.0 - 78.0 * cosio2 + 137.0 * cosio4);
    argpdot_ = -0.5 * temp1 * con42 + 0.0625 * temp2 * (7.0 - 114.0 * cosio2 + 395.0 * cosio4) +
               temp3 * (3.0 - 36.0 * cosio2 + 49.0 * cosio4);
    const double xhdot1 = -temp1 * cosio;
    nodedot_ = xhdot1 + (0.5 * temp2 * (4.0 - 19.0 * cosio2) + 2.0 * temp3 * (3.0 - 7.0 * cosio2)) * cosio;
    omgcof_ = bstar * cc3 * std::cos(argpo);
    xmcof_ = 0.0;
    if (ecco > 1.0e-4) xmcof_ = -twoThirds * coef * bstar / eeta;
    nodecf_ = 3.5 * omeosq * xhdot1 * cc1_;
    t2cof_ = 1.5 * cc1_;
    xlcof_ = longPeriodFactor(sinio, cosio);
    aycof_ = -0.5 * j3oj2 * sinio;
    const double delmotemp = 1.0 + eta_ * std::cos(elements.meanAnomalyRad);
    delmo_ = delmotemp * delmotemp * delmotemp;
    sinmao_ = std::sin(elements.meanAnomalyRad);
    x7thm1_ = 7.0 * cosio2 - 1.0;

    if (twoPi / meanMotion_ >= 225.0) {
        simplifiedDrag_ = true;
        Sgp4DeepSpaceInput in;
        in.epochDays1950 = elements.epochDays1950;
        in.gmstAtEpochRad = gmstAtEpochRad_;
        in.epochElements = {ecco, inclo, elements.raanRad, argpo, elements.meanAnomalyRad, meanMotion_};
        in.meanAnomalyRateRadPerMin = mdot_;
        in.argPerigeeRateRadPerMin = argpdot_;
        in.raanRateRadPerMin = nodedot_;
        deepSpace_.emplace(in);
    }

    if (!simplifiedDrag_) {
        const double cc1sq = cc1_ * cc1_;
        d2_ = 4.0 * ao * tsi * cc1sq;
        const double temp = d2_ * tsi * cc1_ / 3.0;
        d3_ = (17.0 * ao + sfour) * temp;
        d4_ = 0.5 * temp * ao * tsi * (221.0 * ao + 31.0 * sfour) * cc1_;
        t3cof_ = d2_ + 2.0 * cc1sq;
        t4cof_ = 0.25 * (3.0 * d3_ + cc1_ * (12.0 * d2_ + 10.0 * cc1sq));
        t5cof_ = 0.2 * (3.0 * d4_ + 12.0 * cc1_ * d3_ + 6.0 * d2_ * d2_ + 15.0 * cc1sq * (2.0 * d2_ + cc1sq));
    }

    initError_ = propagate(0.0).error;
}

Sgp4Result Sgp4::propagate(double t, double frameAngleRad) const {
    Sgp4Result result;
    const Sgp4MeanElements& el = elements_;

    // Secular effects of gravity and drag.
    const double xmdf = el.meanAnomalyRad + mdot_ * t;
    const double argpdf = el.argPerigeeRad + argpdot_ * t;
    const double nodedf = el.raanRad + nodedot_ * t;
    const double t2 = t * t;
    Sgp4MeanState m{el.eccentricity, el.inclinationRad, nodedf + nodecf_ * t2, argpdf, xmdf, meanMotion_};
    double tempa = 1.0 - cc1_ * t;
    double tempe = el.bstarPerEarthRadii * cc4_ * t;
    double templ = t2cof_ * t2;
    // Near the Earth the sines and cosines of the angles come from those of the secular
    // mean anomaly, perigee and node (in the turned frame), turned by the small terms added
    // later: calls that do not wait on one another instead of a chain of four.
    SinCos meanAnomaly, argPerigee, node;
    if (!deepSpace_) {
        const auto secular = sinCosOfTwo(xmdf, argpdf);
        meanAnomaly = secular[0];
        argPerigee = secular[1];
        node = sinCosOf(m.raanRad - frameAngleRad);
    }
    // The mean anomaly and the perigee move by opposite amounts: their sum stays secular.
    const SinCos secularArgument = sumOf(meanAnomaly, argPerigee);
    if (!simplifiedDrag_) {
        const double delomg = omgcof_ * t;
        const double delmtemp = 1.0 + eta_ * meanAnomaly.cos;
        const double delm = xmcof_ * (delmtemp * delmtemp * delmtemp - delmo_);
        const double temp = delomg + delm;
        m.meanAnomalyRad = xmdf + temp;
        m.argPerigeeRad = argpdf - temp;
        const SinCos drag = sinCosOfSmall(temp);
        argPerigee = sumOf(argPerigee, {-drag.sin, drag.cos});
        const double sinM = sumOf(meanAnomaly, drag).sin;
        const double t3 = t2 * t;
        const double t4 = t3 * t;
        tempa = tempa - d2_ * t2 - d3_ * t3 - d4_ * t4;
        tempe = tempe + el.bstarPerEarthRadii * cc5_ * (sinM - sinmao_);
        templ = templ + t3cof_ * t3 + t4 * (t4cof_ + t * t5cof_);
    }
    if (deepSpace_) deepSpace_->addSecularEffects(t, m);

    if (m.meanMotionRadPerMin <= 0.0) {
        result.error = Sgp4Error::MeanMotionNotPositive;
        return result;
    }
    // Near the Earth the mean motion here is still the epoch's, and so is its axis.
    const double axis = deepSpace_ ? std::pow(xke / m.meanMotionRadPerMin, twoThirds) : semiMajorAxis_;
    const double am = axis * tempa * tempa;
    const double sqrtAm = std::sqrt(am);
    const double nmOverXke = 1.0 / (am * sqrtAm); // the mean motion in xke's units
    const double nm = xke * nmOverXke;
    double em = m.eccentricity - tempe;
    if (em >= 1.0 || em < -0.001) {
        result.error = Sgp4Error::MeanEccentricityOutOfRange;
        return result;
    }
    if (em < 1.0e-6) em = 1.0e-6;
    m.meanAnomalyRad = m.meanAnomalyRad + meanMotion_ * templ;
    const double xlm = m.meanAnomalyRad + m.argPerigeeRad + m.raanRad;
    m.raanRad = wrapped(m.raanRad);
    m.argPerigeeRad = wrapped(m.argPerigeeRad);
    m.meanAnomalyRad = wrapped(wrapped(xlm) - m.argPerigeeRad - m.raanRad);
    m.eccentricity = em;
    result.meanAnomalyRad = m.meanAnomalyRad;
    result.meanMotionRadPerMin = nm;

    // Long-period periodics of the Moon and the Sun, then of J3.
    double xlcof = xlcof_, aycof = aycof_;
    double con41 = con41_, x1mth2 = x1mth2_, x7thm1 = x7thm1_;
    double sinip = 0, cosip = 0;
    if (deepSpace_) {
        deepSpace_->addPeriodics(t, m);
        if (m.inclinationRad < 0.0) {
            m.inclinationRad = -m.inclinationRad;
            m.raanRad = m.raanRad + pi;
            m.argPerigeeRad = m.argPerigeeRad - pi;
        }
        argPerigee = sinCosOf(m.argPerigeeRad);
        node = sinCosOf(m.raanRad - frameAngleRad);
        if (m.eccentricity < 0.0 || m.eccentricity > 1.0) {
            result.error = Sgp4Error::PerturbedEccentricityOutOfRange;
            return result;
        }
        sinip = std::sin(m.inclinationRad);
        cosip = std::cos(m.inclinationRad);
        aycof = -0.5 * j3oj2 * sinip;
        xlcof = longPeriodFactor(sinip, cosip);
        const double cosisq = cosip * cosip;
        con41 = 3.0 * cosisq - 1.0;
        x1mth2 = 1.0 - cosisq;
        x7thm1 = 7.0 * cosisq - 1.0;
    } else {
        sinip = sinInclination_;
        cosip = cosInclination_;
    }
    const double ep = m.eccentricity;
    result.axisEarthRadii = am;
    result.eccentricity = ep;
    const double axnl = ep * argPerigee.cos;
    double temp = 1.0 / (am * (1.0 - ep * ep));
    const double aynl = ep * argPerigee.sin + temp * aycof;
    // The mean argument of latitude u, with the long-period term; near the Earth it is the
    // secular argument plus the drag's and that term (modulo whole turns).
    const double longPeriod = temp * xlcof * axnl;
    SinCos eo1;          // Kepler's first iterate E
    double offset = 0.0; // E - u
    if (deepSpace_) {
        eo1 = sinCosOf(wrapped(m.meanAnomalyRad + m.argPerigeeRad + longPeriod));
    } else {
        // A long-period term below 0.01 rad is left to the iteration, which then starts that
        // far from u instead of waiting for the term to turn the first iterate.
        eo1 = turnedBy(secularArgument, meanMotion_ * templ);
        if (std::fabs(longPeriod) < 0.01)
            offset = -longPeriod;
        else
            eo1 = turnedBy(eo1, longPeriod);
    }

    // Kepler's equation in equinoctial form, by Newton steps of at most 0.95 rad: the sine
    // and cosine of each iterate turn from those of the one before. The steps stop when the
    // next one is below 1e-12 rad, which is not taken, or after 10.
    for (int k = 0;; ++k) {
        const double residual = axnl * eo1.sin - aynl * eo1.cos - offset;
        const double slope = 1.0 - eo1.cos * axnl - eo1.sin * aynl;
        if (k == 9 || !(std::fabs(residual) >= 1.0e-12 * std::fabs(slope))) break;
        const double step = std::clamp(residual / slope, -0.95, 0.95);
        offset += step;
        eo1 = turnedBy(eo1, step);
    }
    const double sineo1 = eo1.sin, coseo1 = eo1.cos;

    // Short-period periodics.
    const double ecose = axnl * coseo1 + aynl * sineo1;
    const double esine = axnl * sineo1 - aynl * coseo1;
    const double el2 = axnl * axnl + aynl * aynl;
    const double pl = am * (1.0 - el2);
    if (pl < 0.0) {
        result.error = Sgp4Error::SemiLatusRectumNegative;
        return result;
    }
    const double rl = am * (1.0 - ecose);
    const double invRl = 1.0 / rl;
    const double betal = std::sqrt(1.0 - el2);
    const double rdotl = sqrtAm * esine * invRl;
    const double rvdotl = sqrtAm * betal * invRl; // sqrt(pl) / rl
    temp = esine / (1.0 + betal);
    const double sinu = am * invRl * (sineo1 - aynl - axnl * temp);
    const double cosu = am * invRl * (coseo1 - axnl + aynl * temp);
    const double sin2u = (cosu + cosu) * sinu;
    const double cos2u = 1.0 - 2.0 * sinu * sinu;
    temp = 1.0 / pl;
    const double temp1 = 0.5 * j2 * temp;
    const double temp2 = temp1 * temp;

    const double mrt = rl * (1.0 - 1.5 * temp2 * betal * con41) + 0.5 * temp1 * x1mth2 * cos2u;
    // The argument of latitude and the inclination with their short-period terms (sinu and
    // cosu are those of the true argument of latitude: their squares add up to 1).
    const SinCos su = turnedBy({sinu, cosu}, -0.25 * temp2 * x7thm1 * sin2u);
    const double sinsu = su.sin, cossu = su.cos;
    const SinCos xnode = turnedBy(node, 1.5 * temp2 * cosip * sin2u);
    const SinCos inclination = turnedBy({sinip, cosip}, 1.5 * temp2 * cosip * sinip * cos2u);
    const double sini = inclination.sin, cosi = inclination.cos;
    const double mvt = rdotl - nmOverXke * temp1 * x1mth2 * sin2u;
    const double rvdot = rvdotl + nmOverXke * temp1 * (x1mth2 * cos2u + 1.5 * con41);

    // Orientation: u toward the satellite, v along the track, both in the TEME frame.
    const double snod = xnode.sin, cnod = xnode.cos;
    const double xmx = -snod * cosi;
    const double xmy = cnod * cosi;
    const double ux = xmx * sinsu + cnod * cossu;
    const double uy = xmy * sinsu + snod * cossu;
    const double uz = sini * sinsu;
    const double vx = xmx * cossu - cnod * sinsu;
    const double vy = xmy * cossu - snod * sinsu;
    const double vz = sini * cossu;

    const double radiusKm = mrt * earthRadiusKm;
    const double kmPerSec = earthRadiusKm * xke / 60.0;
    result.state.positionKm = {radiusKm * ux, radiusKm * uy, radiusKm * uz};
    result.state.velocityKmPerS = {(mvt * ux + rvdot * vx) * kmPerSec, (mvt * uy + rvdot * vy) * kmPerSec,
                                   (mvt * uz + rvdot * vz) * kmPerSec};
    if (mrt < 1.0) result.error = Sgp4Error::Decayed;
    return result;
}

Sgp4Drift Sgp4::driftWithin(double span, double latest) const {
    // The axis is the epoch's (near the Earth) or follows the mean motion as n^(-2/3) (deep
    // space), times tempa^2; tempa is 1 - cc1 t - d2 t^2 - d3 t^3 - d4 t^4, whose change over
    // the span is at most span times its largest slope, and which stays above tempaMin.
    const double T = std::fabs(latest);
    const double c1 = std::fabs(cc1_), c2 = std::fabs(d2_), c3 = std::fabs(d3_), c4 = std::fabs(d4_);
    const double slope = c1 + 2.0 * c2 * T + 3.0 * c3 * T * T + 4.0 * c4 * T * T * T;
    const double tempaMin = 1.0 - (c1 * T + c2 * T * T + c3 * T * T * T + c4 * T * T * T * T);
    constexpr double none = std::numeric_limits<double>::infinity();
    if (!(tempaMin > 0.5)) return {none, none};
    Sgp4Drift drift;
    drift.axisRelative = 2.0 * slope * span / tempaMin;
    // The eccentricity loses bstar cc4 per minute, and (full drag) bstar cc5 times the
    // change of sin M, at most 2.
    const double bstar = std::fabs(elements_.bstarPerEarthRadii);
    drift.eccentricity =
        bstar * std::fabs(cc4_) * span + (simplifiedDrag_ ? 0.0 : 2.0 * bstar * std::fabs(cc5_));
    if (deepSpace_) {
        // A mean motion above half the epoch's rises by at most rate x span, which lowers
        // the axis by at most 2/3 of the relative rise.
        drift.axisRelative += 4.0 / 3.0 * deepSpace_->meanMotionRateBound() * span / meanMotion_;
        drift.eccentricity += deepSpace_->eccentricityRateBound() * span;
    }
    return drift;
}

} // namespace orv
