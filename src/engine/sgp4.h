#pragma once
// The SGP4/SDP4 orbit model for which two-line element sets are fitted (Hoots and
// Roehrich's Spacetrack Report No. 3 with the 2006 revision by Vallado, Crawford,
// Hujsak and Kelso), in double precision with the WGS-72 constants the element sets
// assume. Orbits of 225 minutes or longer take the deep-space branch (lunar and solar
// terms, 12-hour and 24-hour resonances). Positions come out in the TEME frame.

#include "sgp4_deep_space.h"

#include <string>

namespace orv {

struct ElementSet;

// The mean elements of one element set, in the model's units.
struct Sgp4MeanElements {
    double epochDays1950 = 0;      // days since 1949 December 31, 0 h UTC
    double bstarPerEarthRadii = 0; // drag term
    double eccentricity = 0;
    double inclinationRad = 0;
    double raanRad = 0;
    double argPerigeeRad = 0;
    double meanAnomalyRad = 0;
    double meanMotionRadPerMin = 0; // as printed (Kozai's definition)

    // Two-digit epoch years 57 to 99 are 1957 to 1999, 00 to 56 are 2000 to 2056.
    static Sgp4MeanElements fromElementSet(const ElementSet& elements);
};

// The model's error codes (the numbers are the ones every implementation prints).
enum class Sgp4Error {
    None = 0,
    MeanEccentricityOutOfRange = 1, // mean eccentricity below -0.001 or at least 1
    MeanMotionNotPositive = 2,
    PerturbedEccentricityOutOfRange = 3, // after the lunar and solar terms
    SemiLatusRectumNegative = 4,
    Decayed = 6, // the orbit radius is below the Earth's
};

// The English text of an error, for the user.
std::string sgp4ErrorMessage(Sgp4Error error);

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

// Position and velocity in the True Equator, Mean Equinox frame of the element set's epoch
// (or in that frame turned about the pole, when the propagation is asked for it).
struct TemeState {
    Vec3 positionKm;
    Vec3 velocityKmPerS;
};

struct Sgp4Result {
    TemeState state;
    Sgp4Error error = Sgp4Error::None;
    // The mean anomaly and mean motion of the moment, for the orbit phase and count.
    double meanAnomalyRad = 0;
    double meanMotionRadPerMin = 0;
    // The mean orbit of the moment, after drag and the lunar-solar terms: semi-major axis
    // (Earth radii) and eccentricity.
    double axisEarthRadii = 0;
    double eccentricity = 0;

    bool ok() const { return error == Sgp4Error::None; }
};

// How far the mean orbit can move within a span of time: the relative fall of its
// semi-major axis and the rise of its eccentricity (infinite when no bound holds).
struct Sgp4Drift {
    double axisRelative = 0;
    double eccentricity = 0;
};

class Sgp4 {
public:
    explicit Sgp4(const Sgp4MeanElements& elements);

    // The error found at the epoch itself (an element set the model cannot use).
    Sgp4Error initError() const { return initError_; }
    bool isDeepSpace() const { return deepSpace_.has_value(); }
    const Sgp4MeanElements& elements() const { return elements_; }

    // The state minutesSinceEpoch after the epoch (negative: before it). With frameAngleRad,
    // in the TEME frame turned by that angle about the pole (the Earth-fixed frame for the
    // sidereal angle, the velocity still the inertial one): one rotation with the node's.
    Sgp4Result propagate(double minutesSinceEpoch, double frameAngleRad = 0.0) const;

    // The drift within any span of spanMinutes that lies in |t| <= latestMinutes, while the
    // mean motion stays between half and twice the epoch's.
    Sgp4Drift driftWithin(double spanMinutes, double latestMinutes) const;
    // Brouwer's mean motion at the epoch, rad/min.
    double epochMeanMotion() const { return meanMotion_; }

private:
    Sgp4MeanElements elements_;
    Sgp4Error initError_ = Sgp4Error::None;

    // Coefficients of the near-Earth model.
    double meanMotion_ = 0;    // Brouwer's mean motion (rad/min), recovered from Kozai's
    double semiMajorAxis_ = 0; // its semi-major axis, Earth radii
    double gmstAtEpochRad_ = 0;
    double sinInclination_ = 0, cosInclination_ = 1; // near Earth, the inclination stays put
    double con41_ = 0, x1mth2_ = 0, x7thm1_ = 0;
    double cc1_ = 0, cc4_ = 0, cc5_ = 0, d2_ = 0, d3_ = 0, d4_ = 0;
    double delmo_ = 0, eta_ = 0, sinmao_ = 0, omgcof_ = 0, xmcof_ = 0, nodecf_ = 0;
    double t2cof_ = 0, t3cof_ = 0, t4cof_ = 0, t5cof_ = 0;
    double xlcof_ = 0, aycof_ = 0;
    double mdot_ = 0, argpdot_ = 0, nodedot_ = 0;
    bool simplifiedDrag_ = false; // perigee below 220 km, or deep space

    std::optional<Sgp4DeepSpace> deepSpace_;
};

} // namespace orv
