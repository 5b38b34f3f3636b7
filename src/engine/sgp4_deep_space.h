#pragma once
// The deep-space part of SGP4 (SDP4): secular and long-period effects of the Moon and
// the Sun, and the geopotential resonances of 12-hour and 24-hour orbits, whose
// effect on the mean motion is integrated in fixed half-day steps.

#include <optional>

namespace orv {

// Mean elements at a moment of the propagation (radians, radians per minute).
struct Sgp4MeanState {
    double eccentricity = 0;
    double inclinationRad = 0;
    double raanRad = 0;
    double argPerigeeRad = 0;
    double meanAnomalyRad = 0;
    double meanMotionRadPerMin = 0;
};

// What the deep-space set-up needs of the near-Earth one.
struct Sgp4DeepSpaceInput {
    double epochDays1950 = 0;
    double gmstAtEpochRad = 0;
    Sgp4MeanState epochElements;         // mean motion: Brouwer's
    double meanAnomalyRateRadPerMin = 0; // secular rates of the near-Earth model
    double argPerigeeRateRadPerMin = 0;
    double raanRateRadPerMin = 0;
};

// The long-period coefficients of one perturbing body (the Sun or the Moon) on the
// orbit, with the body's own mean anomaly at the epoch, mean motion and eccentricity.
struct Sgp4BodyPeriodics {
    double e2 = 0, e3 = 0, i2 = 0, i3 = 0, l2 = 0, l3 = 0, l4 = 0;
    double gh2 = 0, gh3 = 0, gh4 = 0, h2 = 0, h3 = 0;
    double meanAnomalyAtEpochRad = 0;
    double meanMotionRadPerMin = 0;
    double eccentricity = 0;
};

class Sgp4DeepSpace {
public:
    explicit Sgp4DeepSpace(const Sgp4DeepSpaceInput& input);

    // Adds the lunar-solar secular drift and the resonance effects at minutesSinceEpoch
    // to the elements the near-Earth secular terms gave.
    void addSecularEffects(double minutesSinceEpoch, Sgp4MeanState& elements) const;

    // Adds the lunar-solar long-period periodics (zero at the epoch by construction;
    // Lyddane's form below 0.2 rad of inclination). The mean motion is left alone.
    void addPeriodics(double minutesSinceEpoch, Sgp4MeanState& elements) const;

    // Bounds, per minute and at any moment, of how fast the eccentricity moves through the
    // lunar-solar terms, and of how fast the resonances move the mean motion (rad/min^2).
    double eccentricityRateBound() const;
    double meanMotionRateBound() const;

private:
    enum class Resonance { None, OneDay, HalfDay };

    // The integrator's last point: later calls in the same direction continue from it.
    struct IntegratorState {
        double atime = 0; // minutes since the epoch
        double xli = 0;   // resonance angle
        double xni = 0;   // mean motion
    };

    Sgp4MeanState epoch_;
    double gmstAtEpochRad_ = 0;
    double argPerigeeRate_ = 0;
    Sgp4BodyPeriodics sun_, moon_;
    double dedt_ = 0, didt_ = 0, dmdt_ = 0, dnodt_ = 0, domdt_ = 0;
    Resonance resonance_ = Resonance::None;
    double d2201_ = 0, d2211_ = 0, d3210_ = 0, d3222_ = 0, d4410_ = 0;
    double d4422_ = 0, d5220_ = 0, d5232_ = 0, d5421_ = 0, d5433_ = 0;
    double del1_ = 0, del2_ = 0, del3_ = 0;
    double xfact_ = 0, xlamo_ = 0;
    // A cache only: the integration from the epoch gives the same values either way.
    mutable IntegratorState integrator_;
};

} // namespace orv
