/*
 * Adds the Sun's and Moon's effects, and the 24-hour and 12-hour resonances, to the mean elements
 * of an orbit on the deep-space branch. The constructor builds each body's coefficients with
 * bodyTerms and turns them into periodic amplitudes with bodyPeriodics and secular rates with
 * bodyRates. For a resonant orbit it also sets the resonance coefficients and the starting angle
 * of the integrator. In Sgp4::propagate, addSecularEffects runs on the secular mean state first,
 * and addPeriodics runs after the mean motion and eccentricity checks. The integrator state is
 * kept between calls, and the two rate bounds feed Sgp4::driftWithin.
 */
#include "sgp4_deep_space.h"

#include "sgp4_constants.h"

#include <cmath>

namespace orv {

using namespace sgp4_constants;

namespace {

// Solar and lunar orbit constants of the model.
constexpr double zns = 1.19459e-5;   // Sun's mean motion, rad/min
constexpr double zes = 0.01675;      // Sun's eccentricity
constexpr double znl = 1.5835218e-4; // Moon's mean motion, rad/min
constexpr double zel = 0.05490;      // Moon's eccentricity
constexpr double c1ss = 2.9864797e-6;
constexpr double c1l = 4.7968065e-7;
constexpr double zsinis = 0.39785416; // obliquity of the ecliptic
constexpr double zcosis = 0.91744867;
// The cosine and sine of a fixed angle, passed to bodyTerms as the Sun's zcosg and zsing; the
// Moon's pair is instead computed from the epoch in the constructor.
constexpr double zcosgs = 0.1945905;
constexpr double zsings = -0.98088458;

// Earth rotation, rad/min (7.29211514668855e-5 rad/s).
constexpr double rptim = 4.37526908801129966e-3;

// Below about 3 degrees (and above 177), the node terms of the Sun and Moon are dropped.
constexpr double nearEquatorialRad = 5.2359877e-2;

// The integrator's fixed step (minutes) and half its square.
constexpr double stepMinutes = 720.0;
// Each integrator step adds a second derivative times this value, 720 * 720 / 2, which is the
// second-order Taylor term of one fixed step.
constexpr double halfStepSquared = 259200.0;

// The coefficients of one perturbing body (the Sun, then the Moon) on the orbit.
struct BodyTerms {
    // s1 to s4 scale with cc / n and with the eccentricity (set at the end of bodyTerms); s5 feeds
    // the eccentricity rate, and s6 and s7 feed the eccentricity periodics.
    double s1, s2, s3, s4, s5, s6, s7;
    double z1, z2, z3, z11, z12, z13, z21, z22, z23, z31, z32, z33;
};

// Cosine and sine pairs for one body; zcosh and zsinh are those of the satellite's node, taken
// from the Moon's node for the Moon. cc multiplies every s term through s3.
struct BodyGeometry {
    double zcosg, zsing, zcosi, zsini, zcosh, zsinh, cc;
};

// a1 to a10 combine the body's angles; a2, a4, a5 and a6 turn them by the satellite's inclination,
// and x1 to x8 turn those by its argument of perigee. Every z and s term depends on the
// satellite's orbit only through these products.
BodyTerms bodyTerms(const BodyGeometry& g, double cosim, double sinim, double cosomm, double sinomm,
                    double em, double emsq, double betasq, double rtemsq, double xnoi) {
    const double a1 = g.zcosg * g.zcosh + g.zsing * g.zcosi * g.zsinh;
    const double a3 = -g.zsing * g.zcosh + g.zcosg * g.zcosi * g.zsinh;
    const double a7 = -g.zcosg * g.zsinh + g.zsing * g.zcosi * g.zcosh;
    const double a8 = g.zsing * g.zsini;
    const double a9 = g.zsing * g.zsinh + g.zcosg * g.zcosi * g.zcosh;
    const double a10 = g.zcosg * g.zsini;
    const double a2 = cosim * a7 + sinim * a8;
    const double a4 = cosim * a9 + sinim * a10;
    const double a5 = -sinim * a7 + cosim * a8;
    const double a6 = -sinim * a9 + cosim * a10;

    const double x1 = a1 * cosomm + a2 * sinomm;
    const double x2 = a3 * cosomm + a4 * sinomm;
    const double x3 = -a1 * sinomm + a2 * cosomm;
    const double x4 = -a3 * sinomm + a4 * cosomm;
    const double x5 = a5 * sinomm;
    const double x6 = a6 * sinomm;
    const double x7 = a5 * cosomm;
    const double x8 = a6 * cosomm;

    BodyTerms t;
    t.z31 = 12.0 * x1 * x1 - 3.0 * x3 * x3;
    t.z32 = 24.0 * x1 * x2 - 6.0 * x3 * x4;
    t.z33 = 12.0 * x2 * x2 - 3.0 * x4 * x4;
    t.z1 = 3.0 * (a1 * a1 + a2 * a2) + t.z31 * emsq;
    t.z2 = 6.0 * (a1 * a3 + a2 * a4) + t.z32 * emsq;
    t.z3 = 3.0 * (a3 * a3 + a4 * a4) + t.z33 * emsq;
    t.z11 = -6.0 * a1 * a5 + emsq * (-24.0 * x1 * x7 - 6.0 * x3 * x5);
    t.z12 = -6.0 * (a1 * a6 + a3 * a5) + emsq * (-24.0 * (x2 * x7 + x1 * x8) - 6.0 * (x3 * x6 + x4 * x5));
    t.z13 = -6.0 * a3 * a6 + emsq * (-24.0 * x2 * x8 - 6.0 * x4 * x6);
    t.z21 = 6.0 * a2 * a5 + emsq * (24.0 * x1 * x5 - 6.0 * x3 * x7);
    t.z22 = 6.0 * (a4 * a5 + a2 * a6) + emsq * (24.0 * (x2 * x5 + x1 * x6) - 6.0 * (x4 * x7 + x3 * x8));
    t.z23 = 6.0 * a4 * a6 + emsq * (24.0 * x2 * x6 - 6.0 * x4 * x8);
    // The doubling takes z1 to z3 as already holding z31 to z33 times e squared, so this order
    // matters. With emsq + betasq = 1, the final z1 is 6 (a1^2 + a2^2) + (1 + emsq) z31.
    t.z1 = t.z1 + t.z1 + betasq * t.z31;
    t.z2 = t.z2 + t.z2 + betasq * t.z32;
    t.z3 = t.z3 + t.z3 + betasq * t.z33;
    // s3 is cc divided by the satellite's mean motion (xnoi is its inverse). s2 and s4 divide and
    // multiply it by sqrt(1 - e^2), and s1 adds a factor of -15 e. A circular orbit (em 0) gives
    // s1 = 0, which zeroes e2, e3 and the eccentricity rate.
    t.s3 = g.cc * xnoi;
    t.s2 = -0.5 * t.s3 / rtemsq;
    t.s4 = t.s3 * rtemsq;
    t.s1 = -15.0 * em * t.s4;
    t.s5 = x1 * x3 + x2 * x4;
    t.s6 = x2 * x3 + x1 * x4;
    t.s7 = x2 * x4 - x1 * x3;
    return t;
}

// Returns the periodic amplitudes only; the caller fills meanAnomalyAtEpochRad and
// meanMotionRadPerMin afterwards, and bodyContribution needs both. l4 and gh4 scale with the
// body's own eccentricity.
Sgp4BodyPeriodics bodyPeriodics(const BodyTerms& b, double bodyEccentricity, double emsq) {
    Sgp4BodyPeriodics p;
    p.e2 = 2.0 * b.s1 * b.s6;
    p.e3 = 2.0 * b.s1 * b.s7;
    p.i2 = 2.0 * b.s2 * b.z12;
    p.i3 = 2.0 * b.s2 * (b.z13 - b.z11);
    p.l2 = -2.0 * b.s3 * b.z2;
    p.l3 = -2.0 * b.s3 * (b.z3 - b.z1);
    p.l4 = -2.0 * b.s3 * (-21.0 - 9.0 * emsq) * bodyEccentricity;
    p.gh2 = 2.0 * b.s4 * b.z32;
    p.gh3 = 2.0 * b.s4 * (b.z33 - b.z31);
    p.gh4 = -18.0 * b.s4 * bodyEccentricity;
    p.h2 = -2.0 * b.s2 * b.z22;
    p.h3 = -2.0 * b.s2 * (b.z23 - b.z21);
    p.eccentricity = bodyEccentricity;
    return p;
}

// A body's secular rates of eccentricity, inclination, mean anomaly, perigee and node
// (the node's not yet divided by sin i).
struct BodyRates {
    double e, i, l, gh, h;
};

// Each rate is per minute through the body's mean motion. The node rate comes back undivided,
// because the constructor may zero it near the equator and divides by sin i only when sin i is not
// zero.
BodyRates bodyRates(const BodyTerms& b, double bodyMeanMotion, double emsq) {
    return {b.s1 * bodyMeanMotion * b.s5, b.s2 * bodyMeanMotion * (b.z11 + b.z13),
            -bodyMeanMotion * b.s3 * (b.z1 + b.z3 - 14.0 - 6.0 * emsq),
            b.s4 * bodyMeanMotion * (b.z31 + b.z33 - 6.0), -bodyMeanMotion * b.s2 * (b.z21 + b.z23)};
}

// The contributions of one body at a moment: eccentricity, inclination, mean longitude,
// perigee and node.
BodyRates bodyContribution(const Sgp4BodyPeriodics& b, double t) {
    // zm is the body's mean anomaly at t; zf adds 2 e sin zm, the first-order approximation of its
    // true anomaly.
    const double zm = b.meanAnomalyAtEpochRad + b.meanMotionRadPerMin * t;
    const double zf = zm + 2.0 * b.eccentricity * std::sin(zm);
    const double sinzf = std::sin(zf);
    // f2 equals -cos(2 zf) / 4 and f3 equals -sin(2 zf) / 4, the factors that every amplitude
    // multiplies; only l4 and gh4 multiply sin zf alone.
    const double f2 = 0.5 * sinzf * sinzf - 0.25;
    const double f3 = -0.5 * sinzf * std::cos(zf);
    return {b.e2 * f2 + b.e3 * f3, b.i2 * f2 + b.i3 * f3, b.l2 * f2 + b.l3 * f3 + b.l4 * sinzf,
            b.gh2 * f2 + b.gh3 * f3 + b.gh4 * sinzf, b.h2 * f2 + b.h3 * f3};
}

// The Hoots-Roehrich coefficients G of the 12-hour resonance, as polynomials of the eccentricity.
struct HalfDayG {
    double g201, g211, g310, g322, g410, g422, g520, g521, g532, g533;
};

// Each polynomial is chosen by eccentricity band: g211 to g422 switch at 0.65, g520 at 0.65 and
// again at 0.715, and g521, g532 and g533 at 0.7. The constructor calls this only for HalfDay
// orbits, whose em is at least 0.5.
HalfDayG halfDayG(double em, double emsq) {
    const double eoc = em * emsq;
    HalfDayG g;
    g.g201 = -0.306 - (em - 0.64) * 0.440;
    if (em <= 0.65) {
        g.g211 = 3.616 - 13.2470 * em + 16.2900 * emsq;
        g.g310 = -19.302 + 117.3900 * em - 228.4190 * emsq + 156.5910 * eoc;
        g.g322 = -18.9068 + 109.7927 * em - 214.6334 * emsq + 146.5816 * eoc;
        g.g410 = -41.122 + 242.6940 * em - 471.0940 * emsq + 313.9530 * eoc;
        g.g422 = -146.407 + 841.8800 * em - 1629.014 * emsq + 1083.4350 * eoc;
        g.g520 = -532.114 + 3017.977 * em - 5740.032 * emsq + 3708.2760 * eoc;
    } else {
        g.g211 = -72.099 + 331.819 * em - 508.738 * emsq + 266.724 * eoc;
        g.g310 = -346.844 + 1582.851 * em - 2415.925 * emsq + 1246.113 * eoc;
        g.g322 = -342.585 + 1554.908 * em - 2366.899 * emsq + 1215.972 * eoc;
        g.g410 = -1052.797 + 4758.686 * em - 7193.992 * emsq + 3651.957 * eoc;
        g.g422 = -3581.690 + 16178.110 * em - 24462.770 * emsq + 12422.520 * eoc;
        if (em > 0.715)
            g.g520 = -5149.66 + 29936.92 * em - 54087.36 * emsq + 31324.56 * eoc;
        else
            g.g520 = 1464.74 - 4664.75 * em + 3763.64 * emsq;
    }
    if (em < 0.7) {
        g.g533 = -919.22770 + 4988.6100 * em - 9064.7700 * emsq + 5542.21 * eoc;
        g.g521 = -822.71072 + 4568.6173 * em - 8491.4146 * emsq + 5337.524 * eoc;
        g.g532 = -853.66600 + 4690.2500 * em - 8624.7700 * emsq + 5341.4 * eoc;
    } else {
        g.g533 = -37995.780 + 161616.52 * em - 229838.20 * emsq + 109377.94 * eoc;
        g.g521 = -51752.104 + 218913.95 * em - 309468.16 * emsq + 146349.42 * eoc;
        g.g532 = -40023.880 + 170470.89 * em - 242699.48 * emsq + 115605.82 * eoc;
    }
    return g;
}

} // namespace

// The epoch state is kept so the resonance integrator can restart and can place the perigee; the
// perigee rate lets the 12-hour terms move the perigee with the integrator's time.
Sgp4DeepSpace::Sgp4DeepSpace(const Sgp4DeepSpaceInput& in) : epoch_(in.epochElements) {
    gmstAtEpochRad_ = in.gmstAtEpochRad;
    argPerigeeRate_ = in.argPerigeeRateRadPerMin;
    const Sgp4MeanState& e = in.epochElements;

    // The geometry of the orbit and of the Sun and the Moon at the epoch.
    const double snodm = std::sin(e.raanRad), cnodm = std::cos(e.raanRad);
    const double sinomm = std::sin(e.argPerigeeRad), cosomm = std::cos(e.argPerigeeRad);
    const double sinim = std::sin(e.inclinationRad), cosim = std::cos(e.inclinationRad);
    const double em = e.eccentricity;
    const double emsq = em * em;
    const double betasq = 1.0 - emsq;
    const double rtemsq = std::sqrt(betasq);

    // The Moon's orbit at the epoch: xnodce is an angle linear in day, and its sine and cosine
    // give the Moon's inclination pair (zcosil, zsinil) and node pair (zsinhl, zcoshl). Both
    // zsinil and zcoshl come from square roots, so they are taken as positive.
    const double day = in.epochDays1950 + 18261.5; // days since 1900 January 0.5
    const double xnodce = std::fmod(4.5236020 - 9.2422029e-4 * day, twoPi);
    const double stem = std::sin(xnodce), ctem = std::cos(xnodce);
    const double zcosil = 0.91375164 - 0.03568096 * ctem;
    const double zsinil = std::sqrt(1.0 - zcosil * zcosil);
    const double zsinhl = 0.089683511 * stem / zsinil;
    const double zcoshl = std::sqrt(1.0 - zsinhl * zsinhl);
    const double gam = 5.8351514 + 0.0019443680 * day;
    double zx = 0.39785416 * stem / zsinil;
    const double zy = zcoshl * ctem + 0.91744867 * zsinhl * stem;
    // atan2 keeps the quadrant; gam plus that angle minus xnodce gives the angle whose cosine and
    // sine serve as the Moon's zcosg and zsing.
    zx = std::atan2(zx, zy);
    zx = gam + zx - xnodce;
    const double zcosgl = std::cos(zx), zsingl = std::sin(zx);

    const double xnoi = 1.0 / e.meanMotionRadPerMin;
    const BodyTerms sun = bodyTerms({zcosgs, zsings, zcosis, zsinis, cnodm, snodm, c1ss}, cosim, sinim,
                                    cosomm, sinomm, em, emsq, betasq, rtemsq, xnoi);
    // For the Moon, zcosh and zsinh are the cosine and sine of the satellite's node less the angle
    // with sine zsinhl, by the difference formulas: cos(h - hl) = cos h cos hl + sin h sin hl.
    const BodyTerms moon = bodyTerms({zcosgl, zsingl, zcosil, zsinil, zcoshl * cnodm + zsinhl * snodm,
                                      snodm * zcoshl - cnodm * zsinhl, c1l},
                                     cosim, sinim, cosomm, sinomm, em, emsq, betasq, rtemsq, xnoi);

    // bodyPeriodics leaves each body's mean anomaly and mean motion unset, so they are filled
    // here; the Moon's starting anomaly subtracts gam.
    sun_ = bodyPeriodics(sun, zes, emsq);
    sun_.meanAnomalyAtEpochRad = std::fmod(6.2565837 + 0.017201977 * day, twoPi);
    sun_.meanMotionRadPerMin = zns;
    moon_ = bodyPeriodics(moon, zel, emsq);
    moon_.meanAnomalyAtEpochRad = std::fmod(4.7199672 + 0.22997150 * day - gam, twoPi);
    moon_.meanMotionRadPerMin = znl;

    // Secular rates from the Sun and the Moon.
    const double nm = e.meanMotionRadPerMin;
    // Near the equator both bodies' node rates are set to zero before the division by sin i. When
    // sin i is exactly zero, the division is skipped and shs stays undivided.
    const bool nearEquatorial =
        e.inclinationRad < nearEquatorialRad || e.inclinationRad > pi - nearEquatorialRad;
    const BodyRates sunRates = bodyRates(sun, zns, emsq), moonRates = bodyRates(moon, znl, emsq);
    double shs = nearEquatorial ? 0.0 : sunRates.h;
    if (sinim != 0.0) shs = shs / sinim;
    const double sgs = sunRates.gh - cosim * shs;
    dedt_ = sunRates.e + moonRates.e;
    didt_ = sunRates.i + moonRates.i;
    dmdt_ = sunRates.l + moonRates.l;
    const double sghl = moonRates.gh;
    const double shll = nearEquatorial ? 0.0 : moonRates.h;
    // The perigee rate is both bodies' gh rates less cos i times each node rate; the node rate is
    // the Sun's plus the Moon's over sin i.
    domdt_ = sgs + sghl;
    dnodt_ = shs;
    if (sinim != 0.0) {
        domdt_ = domdt_ - cosim / sinim * shll;
        dnodt_ = dnodt_ + shll / sinim;
    }

    // Resonances: 24-hour orbits (0.8 to 1.2 revolutions per day) and 12-hour orbits
    // (1.89 to 2.12 revolutions per day) of eccentricity 0.5 or more.
    if (nm > 0.0034906585 && nm < 0.0052359877) resonance_ = Resonance::OneDay;
    if (nm >= 8.26e-3 && nm <= 9.24e-3 && em >= 0.5) resonance_ = Resonance::HalfDay;
    if (resonance_ == Resonance::None) return;

    const double theta = std::fmod(gmstAtEpochRad_, twoPi);
    // aonv is 1/a, because the axis is (xke/n)^(2/3); each higher-order group of coefficients
    // below picks up one more factor of it.
    const double aonv = std::pow(nm / xke, 2.0 / 3.0);
    if (resonance_ == Resonance::HalfDay) {
        const double cosisq = cosim * cosim;
        const HalfDayG g = halfDayG(em, emsq);
        const double sini2 = sinim * sinim;
        const double f220 = 0.75 * (1.0 + 2.0 * cosim + cosisq);
        const double f221 = 1.5 * sini2;
        const double f321 = 1.875 * sinim * (1.0 - 2.0 * cosim - 3.0 * cosisq);
        const double f322 = -1.875 * sinim * (1.0 + 2.0 * cosim - 3.0 * cosisq);
        const double f441 = 35.0 * sini2 * f220;
        const double f442 = 39.3750 * sini2 * sini2;
        const double f522 =
            9.84375 * sinim *
            (sini2 * (1.0 - 2.0 * cosim - 5.0 * cosisq) + 0.33333333 * (-2.0 + 4.0 * cosim + 6.0 * cosisq));
        const double f523 = sinim * (4.92187512 * sini2 * (-2.0 - 4.0 * cosim + 10.0 * cosisq) +
                                     6.56250012 * (1.0 + 2.0 * cosim - 3.0 * cosisq));
        const double f542 =
            29.53125 * sinim * (2.0 - 8.0 * cosim + cosisq * (-12.0 + 8.0 * cosim + 10.0 * cosisq));
        const double f543 =
            29.53125 * sinim * (-2.0 - 8.0 * cosim + cosisq * (12.0 + 8.0 * cosim - 10.0 * cosisq));

        constexpr double root22 = 1.7891679e-6, root32 = 3.7393792e-7, root44 = 7.3636953e-9;
        constexpr double root52 = 1.1428639e-7, root54 = 2.1765803e-9;
        const double xno2 = nm * nm;
        const double ainv2 = aonv * aonv;
        double temp1 = 3.0 * xno2 * ainv2;
        double temp = temp1 * root22;
        d2201_ = temp * f220 * g.g201;
        d2211_ = temp * f221 * g.g211;
        temp1 = temp1 * aonv;
        temp = temp1 * root32;
        d3210_ = temp * f321 * g.g310;
        d3222_ = temp * f322 * g.g322;
        temp1 = temp1 * aonv;
        temp = 2.0 * temp1 * root44;
        d4410_ = temp * f441 * g.g410;
        d4422_ = temp * f442 * g.g422;
        temp1 = temp1 * aonv;
        temp = temp1 * root52;
        d5220_ = temp * f522 * g.g520;
        d5232_ = temp * f523 * g.g532;
        temp = 2.0 * temp1 * root54;
        d5421_ = temp * f542 * g.g521;
        d5433_ = temp * f543 * g.g533;
        // xlamo_ is the resonant angle at the epoch: M + 2 node - 2 theta here, and M + node +
        // perigee - theta in the one-day case. xfact_ is that angle's rate minus the mean motion,
        // so the integrator's xldot = xni + xfact_.
        xlamo_ = std::fmod(e.meanAnomalyRad + e.raanRad + e.raanRad - theta - theta, twoPi);
        xfact_ = in.meanAnomalyRateRadPerMin + dmdt_ + 2.0 * (in.raanRateRadPerMin + dnodt_ - rptim) - nm;
    } else {
        constexpr double q22 = 1.7891679e-6, q31 = 2.1460748e-6, q33 = 2.2123015e-7;
        const double g200 = 1.0 + emsq * (-2.5 + 0.8125 * emsq);
        const double g310 = 1.0 + 2.0 * emsq;
        const double g300 = 1.0 + emsq * (-6.0 + 6.60937 * emsq);
        const double f220 = 0.75 * (1.0 + cosim) * (1.0 + cosim);
        const double f311 = 0.9375 * sinim * sinim * (1.0 + 3.0 * cosim) - 0.75 * (1.0 + cosim);
        double f330 = 1.0 + cosim;
        f330 = 1.875 * f330 * f330 * f330;
        // del1_ first holds the shared factor 3 n^2 / a^2, which del2_ and del3_ use, and only
        // then is overwritten with its own term; these four lines must stay in this order.
        del1_ = 3.0 * nm * nm * aonv * aonv;
        del2_ = 2.0 * del1_ * f220 * g200 * q22;
        del3_ = 3.0 * del1_ * f330 * g300 * q33 * aonv;
        del1_ = del1_ * f311 * g310 * q31 * aonv;
        xlamo_ = std::fmod(e.meanAnomalyRad + e.raanRad + e.argPerigeeRad - theta, twoPi);
        const double xpidot = in.argPerigeeRateRadPerMin + in.raanRateRadPerMin;
        xfact_ = in.meanAnomalyRateRadPerMin + xpidot - rptim + dmdt_ + domdt_ + dnodt_ - nm;
    }
    // The integrator starts at time 0 with the epoch angle and mean motion; addSecularEffects
    // restarts from this same state.
    integrator_ = {0.0, xlamo_, nm};
}

// Every deep-space orbit gets the linear lunar-solar drift; resonant orbits then have their mean
// anomaly and mean motion replaced from the integrator.
void Sgp4DeepSpace::addSecularEffects(double t, Sgp4MeanState& m) const {
    m.eccentricity += dedt_ * t;
    m.inclinationRad += didt_ * t;
    m.argPerigeeRad += domdt_ * t;
    m.raanRad += dnodt_ * t;
    m.meanAnomalyRad += dmdt_ * t;
    if (resonance_ == Resonance::None) return;

    constexpr double fasx2 = 0.13130908, fasx4 = 2.8843198, fasx6 = 0.37448087;
    constexpr double g22 = 5.7686396, g32 = 0.95240898, g44 = 1.8014998, g52 = 1.0508330, g54 = 4.4108898;
    const double no = epoch_.meanMotionRadPerMin;

    // The integration restarts from the epoch unless this call lies further out on the
    // same side as the last one.
    IntegratorState& s = integrator_;
    // Example: after a call at t = 3000 the state sits at atime 2880. A later call at 4000
    // continues from there, while a call at 1000 or at -500 restarts from zero.
    if (s.atime == 0.0 || t * s.atime <= 0.0 || std::fabs(t) < std::fabs(s.atime)) s = {0.0, xlamo_, no};
    // The step points toward t. At t = 0 the step is backwards, but the loop stops at once because
    // |t - 0| is below one step.
    const double delt = t > 0.0 ? stepMinutes : -stepMinutes;

    double xndt, xldot, xnddt, ft;
    for (;;) {
        if (resonance_ == Resonance::OneDay) {
            xndt = del1_ * std::sin(s.xli - fasx2) + del2_ * std::sin(2.0 * (s.xli - fasx4)) +
                   del3_ * std::sin(3.0 * (s.xli - fasx6));
            xldot = s.xni + xfact_;
            xnddt = del1_ * std::cos(s.xli - fasx2) + 2.0 * del2_ * std::cos(2.0 * (s.xli - fasx4)) +
                    3.0 * del3_ * std::cos(3.0 * (s.xli - fasx6));
            xnddt = xnddt * xldot;
        } else {
            const double xomi = epoch_.argPerigeeRad + argPerigeeRate_ * s.atime;
            const double x2omi = xomi + xomi;
            const double x2li = s.xli + s.xli;
            xndt = d2201_ * std::sin(x2omi + s.xli - g22) + d2211_ * std::sin(s.xli - g22) +
                   d3210_ * std::sin(xomi + s.xli - g32) + d3222_ * std::sin(-xomi + s.xli - g32) +
                   d4410_ * std::sin(x2omi + x2li - g44) + d4422_ * std::sin(x2li - g44) +
                   d5220_ * std::sin(xomi + s.xli - g52) + d5232_ * std::sin(-xomi + s.xli - g52) +
                   d5421_ * std::sin(xomi + x2li - g54) + d5433_ * std::sin(-xomi + x2li - g54);
            xldot = s.xni + xfact_;
            xnddt = d2201_ * std::cos(x2omi + s.xli - g22) + d2211_ * std::cos(s.xli - g22) +
                    d3210_ * std::cos(xomi + s.xli - g32) + d3222_ * std::cos(-xomi + s.xli - g32) +
                    d5220_ * std::cos(xomi + s.xli - g52) + d5232_ * std::cos(-xomi + s.xli - g52) +
                    2.0 * (d4410_ * std::cos(x2omi + x2li - g44) + d4422_ * std::cos(x2li - g44) +
                           d5421_ * std::cos(xomi + x2li - g54) + d5433_ * std::cos(-xomi + x2li - g54));
            xnddt = xnddt * xldot;
        }
        // Within one step of t the loop stops before stepping; ft is the remainder, below 720
        // minutes, and the second-order expansion after the loop covers it.
        if (std::fabs(t - s.atime) < stepMinutes) {
            ft = t - s.atime;
            break;
        }
        // Both values advance by a second-order Taylor step using the rates computed at the start
        // of the step.
        s.xli = s.xli + xldot * delt + xndt * halfStepSquared;
        s.xni = s.xni + xndt * delt + xnddt * halfStepSquared;
        s.atime = s.atime + delt;
    }

    const double nm = s.xni + xndt * ft + xnddt * ft * ft * 0.5;
    const double xl = s.xli + xldot * ft + xndt * ft * ft * 0.5;
    // theta is the sidereal angle at t, the epoch's plus Earth's rotation; the lines below invert
    // the definition of xlamo_ to get the mean anomaly, using the node and perigee already
    // drifted.
    const double theta = std::fmod(gmstAtEpochRad_ + t * rptim, twoPi);
    if (resonance_ == Resonance::OneDay)
        m.meanAnomalyRad = xl - m.raanRad - m.argPerigeeRad + theta;
    else
        m.meanAnomalyRad = xl - 2.0 * m.raanRad + 2.0 * theta;
    m.meanMotionRadPerMin = no + (nm - no);
}

double Sgp4DeepSpace::eccentricityRateBound() const {
    // The periodic part e2 f2 + e3 f3 of each body: f2 and f3 change at most half as fast as
    // the body's true anomaly zf, whose rate is at most n (1 + 2 e).
    const auto periodicRate = [](const Sgp4BodyPeriodics& b) {
        return 0.5 * (std::fabs(b.e2) + std::fabs(b.e3)) * b.meanMotionRadPerMin *
               (1.0 + 2.0 * b.eccentricity);
    };
    // dedt_ is the linear rate; the periodic part is bounded separately for each body and added to
    // it.
    return std::fabs(dedt_) + periodicRate(sun_) + periodicRate(moon_);
}

double Sgp4DeepSpace::meanMotionRateBound() const {
    // The integrator's mean motion is xni + xndt ft + xnddt ft^2 / 2 with ft below one
    // step: its rate is at most |xndt| + |xnddt| step, each a sum of the coefficients times
    // sines, xnddt also times xldot = xni + xfact, which stays below 2 n + |xfact| while
    // the mean motion is below twice its value at the epoch.
    double sum = 0, weighted = 0;
    if (resonance_ == Resonance::OneDay) {
        sum = std::fabs(del1_) + std::fabs(del2_) + std::fabs(del3_);
        weighted = std::fabs(del1_) + 2.0 * std::fabs(del2_) + 3.0 * std::fabs(del3_);
    } else if (resonance_ == Resonance::HalfDay) {
        sum = std::fabs(d2201_) + std::fabs(d2211_) + std::fabs(d3210_) + std::fabs(d3222_) +
              std::fabs(d5220_) + std::fabs(d5232_);
        weighted = sum;
        // Terms whose angle holds 2 xli appear doubled in xnddt, so they count twice in the
        // weighted sum.
        const double twice = std::fabs(d4410_) + std::fabs(d4422_) + std::fabs(d5421_) + std::fabs(d5433_);
        sum += twice;
        weighted += 2.0 * twice;
    }
    return sum + weighted * (2.0 * epoch_.meanMotionRadPerMin + std::fabs(xfact_)) * stepMinutes;
}

// Adds the Sun's and Moon's periodic terms at t. The inclination and eccentricity change first,
// because the node split below uses the perturbed inclination.
void Sgp4DeepSpace::addPeriodics(double t, Sgp4MeanState& m) const {
    const BodyRates s = bodyContribution(sun_, t), l = bodyContribution(moon_, t);
    const double pe = s.e + l.e;
    const double pinc = s.i + l.i;
    const double pl = s.l + l.l;
    double pgh = s.gh + l.gh;
    double ph = s.h + l.h;

    m.inclinationRad += pinc;
    m.eccentricity += pe;
    const double sinip = std::sin(m.inclinationRad), cosip = std::cos(m.inclinationRad);
    // At 0.2 rad and above, the node term is divided by sin i directly, and the perigee loses cos
    // i times it.
    if (m.inclinationRad >= 0.2) {
        ph /= sinip;
        pgh -= cosip * ph;
        m.argPerigeeRad += pgh;
        m.raanRad += ph;
        m.meanAnomalyRad += pl;
        return;
    }

    // Lyddane's modification: the node and the perigee are perturbed through the
    // direction of the orbit normal, which stays defined at zero inclination.
    const double sinop = std::sin(m.raanRad), cosop = std::cos(m.raanRad);
    // alfdp and betdp are sin i sin node and sin i cos node, the orbit normal's components in the
    // equator plane. Adding the first-order changes dalf and dbet and taking atan2 gives the new
    // node without a division by sin i.
    double alfdp = sinip * sinop;
    double betdp = sinip * cosop;
    const double dalf = ph * cosop + pinc * cosip * sinop;
    const double dbet = -ph * sinop + pinc * cosip * cosop;
    alfdp = alfdp + dalf;
    betdp = betdp + dbet;
    // Wrapping first keeps the node-weighted term of xls within a turn, and xnoh keeps the wrapped
    // node for the comparison below.
    m.raanRad = std::fmod(m.raanRad, twoPi);
    const double xls = m.meanAnomalyRad + m.argPerigeeRad + pl + pgh + (cosip - pinc * sinip) * m.raanRad;
    const double xnoh = m.raanRad;
    m.raanRad = std::atan2(alfdp, betdp);
    // atan2 returns a value in (-pi, pi]; when the new node lands more than half a turn from the
    // old one, a whole turn is added or taken away. Example: an old node of 3.1 and an atan2
    // result of -3.1 give -3.1 + 2 pi, about 3.18.
    if (std::fabs(xnoh - m.raanRad) > pi) {
        if (m.raanRad < xnoh)
            m.raanRad = m.raanRad + twoPi;
        else
            m.raanRad = m.raanRad - twoPi;
    }
    m.meanAnomalyRad += pl;
    // The perigee is recovered from xls, so the perturbed total of mean anomaly, perigee and the
    // cos i-weighted node is kept.
    m.argPerigeeRad = xls - m.meanAnomalyRad - cosip * m.raanRad;
}

} // namespace orv
