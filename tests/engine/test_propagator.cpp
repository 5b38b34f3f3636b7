/*
 * Tests the propagator and the observer geometry. Propagator::setup takes an element set, a
 * station, a start time and a step. Each computePosition at an offset from the start fills state()
 * with orbit quantities and position() with look angles, range and the sub-satellite point. The
 * tests cover the derived semi-major axis, the rules for the epoch's century, day rollover, the
 * sidereal base, agreement with SGP4 reference positions, the range-rate estimate, station
 * placement and topocentric angles.
 */
#include "engine/numeric.h"
#include "engine/propagator.h"

#include "engine_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orv;
using namespace orv::test;

TEST(Propagator, SemiMajorAxisFollowsMeanMotion) {
    ElementSet e = iss2018();
    e.meanMotionRevPerDay = 15.5L;
    e.decayRevPerDay2 = 0;
    Propagator p;
    p.setup(e, paris(), civilTime(2018, 1, 21, 0, 0), minute);
    // Kepler's third law gives the semi-major axis from the mean motion: 15.5 revolutions a day
    // leads to about 6794.86 km. The decay is zeroed so that it cannot shift the value.
    EXPECT_NEAR(static_cast<double>(p.state().semiMajorAxisKm), 6794.86, 0.005);

    // The Moon's element set gives an axis near 383,000 km, so the same derivation must hold for a
    // far, slow orbit, and half a day later the range stays beyond 300,000 km.
    p.setup(moonElementSet(), paris(), civilTime(2018, 1, 21, 0, 0), minute);
    EXPECT_NEAR(static_cast<double>(p.state().semiMajorAxisKm), 383183, 1);
    p.computePosition(0.5L);
    EXPECT_GT(p.position().rangeKm, 300000);
}

TEST(Propagator, CircularOrbitKeepsTheMeanAnomaly) {
    ElementSet e = iss2018();
    e.eccentricity = 0;
    Propagator p;
    p.setup(e, paris(), civilTime(2018, 1, 21, 3, 0), minute);
    // With zero eccentricity, Kepler's equation gives E = M and the radius a(1 - e cos E) equals
    // a, so exact equality is required at every offset.
    for (long double t : {0.0L, 0.013L, 0.4L}) {
        p.computePosition(t);
        EXPECT_EQ(p.state().eccentricAnomalyRad, p.state().meanAnomalyRad);
        EXPECT_EQ(p.state().radiusKm, p.state().semiMajorAxisKm);
    }
}

TEST(Propagator, OrientationIsRefreshedOncePerRevolution) {
    Propagator p;
    p.setup(iss2018(), paris(), civilTime(2018, 1, 22, 0, 0), minute);
    p.computePosition(0);
    long double orbit = p.state().orbitNumber, raan = p.state().raanNowDeg,
                perigee = p.state().argPerigeeNowDeg;
    int revolutions = 0;
    // Steps minute by minute for 300 minutes. The node and perigee may change only on a step where
    // orbitNumber changes, and must change there, so they are refreshed once per revolution and
    // not at every step.
    for (int k = 1; k < 300; ++k) {
        p.computePosition(k * minute);
        if (p.state().orbitNumber == orbit) {
            EXPECT_EQ(p.state().raanNowDeg, raan) << k;
            EXPECT_EQ(p.state().argPerigeeNowDeg, perigee) << k;
        } else {
            EXPECT_NE(p.state().raanNowDeg, raan) << k;
            ++revolutions;
        }
        orbit = p.state().orbitNumber;
        raan = p.state().raanNowDeg;
        perigee = p.state().argPerigeeNowDeg;
    }
    EXPECT_EQ(revolutions, 3); // 300 minutes at 92.7 minutes per revolution
}

TEST(Propagator, EpochCenturyFollowsTheReferenceYear) {
    struct Case {
        long double epochYear2, epochDay;
        CalendarTime reference;
        long double expected;
    } cases[] = {
        {99, 365, civilTime(2000, 1, 2), 1999},        {0, 10, civilTime(2000, 1, 20), 2000},
        {24, 100, civilTime(2025, 6, 1), 2024},        {26, 100, civilTime(2026, 6, 1), 2026},
        {27, 300, civilTime(2026, 6, 1), 1927},        // more than a year ahead: the previous century
        {27, 1.2L, civilTime(2026, 12, 31, 22), 2027}, // issued on 31 December for 1 January
        {27, 120, civilTime(2026, 6, 1), 2027},        // a start set before a fresh file's epoch
        {27, 152.5L, civilTime(2026, 6, 1, 12), 2027}, // exactly one year ahead
        {0, 2, civilTime(2099, 12, 30), 2100},         // across a century
    };
    // The cases put the two-digit year in the century that places the epoch no more than a year
    // after the reference. For example, 27 day 300 against June 2026 would be more than a year
    // ahead and becomes 1927, while day 152.5 is exactly a year ahead and stays 2027.
    for (const Case& c : cases)
        EXPECT_EQ(epochFullYear(c.epochYear2, c.epochDay, c.reference), c.expected)
            << static_cast<double>(c.epochYear2) << " " << static_cast<double>(c.epochDay);
}

TEST(Propagator, ElementsOfTheComingYearPropagateFromTheirEpoch) {
    // A set of 1 January 2019 used from 31 December 2018: read as 1919 it would be a
    // century old and the satellite would be nowhere near the elements' position.
    ElementSet e = iss2018();
    e.setTleEpochYear(19);
    e.epochDayOfYear = 1.5L;
    Propagator p;
    p.setup(e, paris(), civilTime(2018, 12, 31, 23, 0), minute);
    // Epoch 2019 day 1.5 is 1 January 12:00 and the run starts at 23:00 the day before, 13 hours
    // earlier, so the elapsed time is -(0.5 + 1/24) days.
    EXPECT_NEAR(static_cast<double>(p.state().elapsedDays), -(0.5 + 1.0 / 24), 1e-6);
}

TEST(Propagator, InstantOfTheLastSecondsOfADayRollsOver) {
    ElementSet e = iss2018();
    e.epochDayOfYear = 20; // epoch at midnight, so the current fraction is the start's
    Propagator p;
    // At 23:59:59.568 the instant must already count as the next day, one more than at 23:59:59.
    // At 23:59:59 the fraction of the day stays above 0.9999 and does not roll over.
    p.setup(e, paris(), civilTime(2018, 1, 21, 23, 59, 59.568L), minute);
    const long double day = p.state().currentDayNumber;
    p.setup(e, paris(), civilTime(2018, 1, 21, 23, 59, 59), minute);
    EXPECT_EQ(day, p.state().currentDayNumber + 1);
    EXPECT_GT(p.state().currentFraction, 0.9999L);
}

TEST(Propagator, SiderealBaseIsNewcombsAngleAtJanuaryZero) {
    // Greenwich sidereal angle at 2017-12-31 0 h UT from the IAU 1982 expression.
    const long double base = gmstAtYearStartRev(2018);
    // Only the fractional part is compared, because the base is in revolutions and whole turns
    // leave the angle unchanged.
    EXPECT_NEAR(static_cast<double>(base - std::floor(base)), 0.2767044, 2e-5);
}

TEST(Propagator, RunStartedAfterNewYearMatchesOneStartedBefore) {
    // Earth rotation is counted from the epoch year, whatever year the run starts in.
    Propagator before, after;
    before.setup(iss2018(), paris(), civilTime(2018, 12, 31, 23, 0), minute);
    after.setup(iss2018(), paris(), civilTime(2019, 1, 1, 1, 0), minute);
    // The run started before New Year is stepped 120 minutes, to 01:00 on 1 January, where the
    // other run starts at offset 0. Day number, fraction and Earth angle must then agree.
    const SatPosition a = before.computePosition(120 * minute);
    const SatPosition b = after.computePosition(0);
    EXPECT_EQ(a.dayNumber, b.dayNumber);
    EXPECT_NEAR(static_cast<double>(a.dayFraction), static_cast<double>(b.dayFraction), 1e-12);
    EXPECT_NEAR(static_cast<double>(before.state().earthAngleRad),
                static_cast<double>(after.state().earthAngleRad), 1e-9);
}

TEST(Propagator, AgreesWithSgp4WithinTheModelsAccuracy) {
    // Station 48.854 N 2.208 E; reference positions from an SGP4 computation of the same
    // element set on 2018-01-21 (elevation, azimuth, sub-satellite latitude, west
    // longitude, range).
    struct Reference {
        int hour;
        double el, az, lat, lonWest, rangeKm;
    } references[] = {
        {0, -85.270, 252.616, -50.782, 163.869, 13124.1}, {3, -69.324, 117.004, -50.235, -118.535, 12371.8},
        {6, -47.819, 148.565, -41.985, -46.120, 9994.2},  {9, -38.018, 198.541, -29.185, 18.830, 8493.3},
        {12, -45.970, 254.186, -14.284, 79.197, 9725.5},  {15, -58.452, 312.586, 1.402, 137.687, 11343.4},
        {18, -54.853, 19.182, 17.029, -163.639, 10917.8}, {21, -34.075, 61.103, 31.705, -102.641, 7821.8},
    };
    // Each hour gets a fresh propagator started at that hour and read at offset 0, so no stepping
    // is involved. The tolerances are 0.25 degree and 25 km.
    for (const Reference& r : references) {
        Propagator p;
        p.setup(iss2018(), paris(), civilTime(2018, 1, 21, r.hour, 0), minute);
        const SatPosition& s = p.computePosition(0);
        EXPECT_NEAR(static_cast<double>(s.elevationDeg), r.el, 0.25) << r.hour;
        EXPECT_NEAR(static_cast<double>(s.azimuthDeg), r.az, 0.25) << r.hour;
        EXPECT_NEAR(static_cast<double>(s.subLatDeg), r.lat, 0.25) << r.hour;
        EXPECT_NEAR(static_cast<double>(s.lonWest180()), r.lonWest, 0.25) << r.hour;
        EXPECT_NEAR(static_cast<double>(s.rangeKm), r.rangeKm, 25) << r.hour;
    }
}

TEST(Propagator, RangeRateNeedsTwoEarlierSteps) {
    Propagator p;
    p.setup(iss2018(), paris(), civilTime(2018, 1, 21, 9, 0), minute);
    long double ranges[3];
    for (int k = 0; k < 3; ++k) {
        const SatPosition& s = p.computePosition(k * minute);
        ranges[k] = s.rangeKm;
        // The first two steps lack two earlier ranges, so the rate stays 0. From the third step on
        // it is the backward three-point derivative (r0 - 4 r1 + 3 r2) / (2h), and with h = 60 s
        // that is the division by 120.
        if (k < 2)
            EXPECT_EQ(s.rangeRateKmS, 0) << k;
        else
            EXPECT_NEAR(static_cast<double>(s.rangeRateKmS),
                        static_cast<double>((ranges[0] - 4 * ranges[1] + 3 * ranges[2]) / 120), 1e-9);
    }
}

TEST(Observer, PlacesTheStationOnTheFlattenedEarth) {
    Station equator;
    ObserverGeometry g = ObserverGeometry::fromStation(equator);
    // A default Station lies at latitude 0, longitude 0 and altitude 0, on the +x axis at the
    // WGS-84 equatorial radius of 6378.137 km.
    EXPECT_NEAR(static_cast<double>(g.x), 6378.137, 1e-9);
    EXPECT_NEAR(static_cast<double>(g.y), 0, 1e-9);
    EXPECT_NEAR(static_cast<double>(g.z), 0, 1e-9);

    Station pole;
    pole.latitudeDeg = 90;
    g = ObserverGeometry::fromStation(pole);
    // At the pole the radius must come out as the polar radius of about 6356.752 km, which shows
    // that the flattening is applied.
    EXPECT_NEAR(static_cast<double>(g.radiusKm), 6356.752, 0.001);

    Station east;
    east.longitudeWestDeg = -90; // 90 degrees east lies on the +y axis
    east.altitudeM = 1000;
    g = ObserverGeometry::fromStation(east);
    // The altitude in metres is converted to kilometres: 1000 m adds 1 km, giving 6379.137 km on
    // the +y axis.
    EXPECT_NEAR(static_cast<double>(g.y), 6379.137, 1e-6);
}

TEST(Observer, LookAnglesOfPointsAroundTheStation) {
    const ObserverGeometry g = ObserverGeometry::fromStation(Station{});
    const long double r = 6378.137L;
    struct Case {
        const char* where;
        long double x, y, z;
        double elevation, azimuth;
    } cases[] = {
        {"overhead", r + 500, 0, 0, 90, 90}, // north 0 and east 0 read as 90 degrees
        {"north on the horizon", r, 0, 1000, 0, 0},   {"east on the horizon", r, 1000, 0, 0, 90},
        {"west on the horizon", r, -1000, 0, 0, 270}, {"south, 45 degrees up", r + 1000, 0, -1000, 45, 180},
    };
    // Seen from the station at 0 N 0 E, +x is up, +y is east and +z is north. The south case has
    // equal up and south offsets, hence 45 degrees of elevation.
    for (const Case& c : cases) {
        SatPosition s;
        topocentric(g, c.x, c.y, c.z, s);
        EXPECT_NEAR(static_cast<double>(s.elevationDeg), c.elevation, 1e-6) << c.where;
        EXPECT_NEAR(static_cast<double>(s.azimuthDeg), c.azimuth, 1e-6) << c.where;
    }
}

TEST(Observer, GeneralisedArctangentCoversFourQuadrants) {
    const long double pi = constants::pi;
    struct Case {
        long double y, x, expected;
    } cases[] = {{0, 0, pi / 2},      {1, 1, pi / 4}, {1, -1, 3 * pi / 4}, {-1, -1, 5 * pi / 4},
                 {-1, 1, 7 * pi / 4}, {0, -1, pi},    {-1, 0, 3 * pi / 2}};
    // fullArctangent returns angles in [0, 2π): a negative y gives an angle beyond π, and the
    // origin (0, 0) gives π/2.
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(fullArctangent(c.y, c.x)), static_cast<double>(c.expected), 1e-9);
}

TEST(Observer, SubSatelliteLongitudeEastIsNegativeWest) {
    SatPosition s;
    s.lonWest360 = 350; // 10 degrees east
    // lonWest180 maps 0..360 west onto the range from -180 to 180: 350 becomes -10, and 180 stays
    // 180 rather than -180.
    EXPECT_EQ(s.lonWest180(), -10);
    s.lonWest360 = 180;
    EXPECT_EQ(s.lonWest180(), 180);
}

TEST(Propagator, AttitudeGivesTheSquintAngle) {
    // An antenna pointing back along the radius (ALAT 0, ALON 180 at perigee) looks at
    // the Earth's centre: seen from a station right below, the squint is about 0.
    ElementSet e = iss2018();
    e.hasAttitude = true;
    e.attitudeLatDeg = 0;
    e.attitudeLonDeg = 180;
    e.eccentricity = 0.2L;
    e.meanMotionRevPerDay = 10;
    e.decayRevPerDay2 = 0;
    e.meanAnomalyDeg = 0;
    e.orbitNumberAtEpoch = 0;
    e.epochDayOfYear = 21; // the run starts at the epoch, at perigee
    Propagator p;
    p.setup(e, Station{}, civilTime(2018, 1, 21, 0, 0), minute);
    p.computePosition(0);
    const PropagatorState& s = p.state();
    // A second station placed at the first run's sub-satellite point must see the satellite nearly
    // overhead. From there, an antenna aimed at the Earth's centre points at the station and the
    // squint is near 0.
    Station below;
    below.latitudeDeg = p.position().subLatDeg;
    below.longitudeWestDeg = p.position().lonWest180();
    Propagator q;
    q.setup(e, below, civilTime(2018, 1, 21, 0, 0), minute);
    const SatPosition& seen = q.computePosition(0);
    EXPECT_NEAR(static_cast<double>(s.meanAnomalyRad), 0, 1e-12);
    EXPECT_LT(seen.squintDeg, 0.5L);
    EXPECT_GT(seen.elevationDeg, 89);
}

// A mean motion of 0.01 with a negative decay, taken weeks past the epoch, drives the decayed mean
// motion down past zero; elevation, azimuth and range must still be finite numbers.
TEST(Propagator, StaleElementsWhoseMeanMotionDecaysAwayStayFinite) {
    ElementSet e = iss2018();
    e.meanMotionRevPerDay = 0.01L;
    e.decayRevPerDay2 = -0.0005L;
    Propagator p;
    p.setup(e, paris(), civilTime(2018, 2, 10, 0, 0), minute);
    for (long double t : {0.0L, 0.5L, 2.0L}) {
        const SatPosition& s = p.computePosition(t);
        EXPECT_TRUE(std::isfinite(s.elevationDeg) && std::isfinite(s.azimuthDeg) && std::isfinite(s.rangeKm));
    }
}
