// SGP4/SDP4 against the verification set published with the model (Vallado et al. 2006),
// as Debian's python3-sgp4 installs it: every element set, every time step, and the
// error codes of the sets that decay or leave the model's range.

#include "engine/element_file.h"
#include "engine/propagator.h"
#include "engine/sgp4.h"
#include "engine/sgp4_frames.h"

#include "command_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace orv;

namespace {

// The verification files are read from where the system's Python sgp4 package installs them; when
// it is absent, the count checks below fail with a hint.
const std::string referenceFolder = "/usr/lib/python3/dist-packages/sgp4/";

constexpr double positionToleranceKm = 1e-6;     // 1 mm
constexpr double velocityToleranceKmPerS = 1e-8; // 10 micrometres per second

// Reads every line and strips a trailing carriage return, so files with CRLF endings parse the
// same. A file that cannot be opened yields an empty list.
std::vector<std::string> fileLines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

struct VerificationCase {
    std::string line1, line2;
    double startMinutes = 0, stopMinutes = 0, stepMinutes = 0;
};

std::vector<VerificationCase> verificationCases() {
    const std::vector<std::string> lines = fileLines(referenceFolder + "SGP4-VER.TLE");
    std::vector<VerificationCase> cases;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].starts_with("1 ") || !lines[i + 1].starts_with("2 ")) continue;
        VerificationCase c{lines[i], lines[i + 1]};
        std::istringstream times(lines[i + 1].substr(69));
        times >> c.startMinutes >> c.stopMinutes >> c.stepMinutes;
        c.line2.resize(69);
        cases.push_back(c);
        ++i;
    }
    return cases;
}

struct ExpectedRow {
    double minutes = 0;
    std::array<double, 3> positionKm{}, velocityKmPerS{};
};

// The expected rows of each set, in file order.
std::vector<std::vector<ExpectedRow>> expectedRows() {
    std::vector<std::vector<ExpectedRow>> blocks;
    for (const std::string& line : fileLines(referenceFolder + "tcppver.out")) {
        // A line containing "xx" opens the next set's block. Lines that do not parse as seven
        // numbers, or that come before any block, are dropped.
        if (line.find("xx") != std::string::npos) {
            blocks.emplace_back();
            continue;
        }
        ExpectedRow row;
        std::istringstream fields(line);
        fields >> row.minutes >> row.positionKm[0] >> row.positionKm[1] >> row.positionKm[2] >>
            row.velocityKmPerS[0] >> row.velocityKmPerS[1] >> row.velocityKmPerS[2];
        if (fields && !blocks.empty()) blocks.back().push_back(row);
    }
    return blocks;
}

// The instants the reference program prints: the start (and 0 when it starts later),
// every step up to the stop, and the stop itself when the steps miss it.
std::vector<double> printedMinutes(const VerificationCase& c) {
    std::vector<double> minutes{0.0};
    double t = c.startMinutes;
    for (; t <= c.stopMinutes; t += c.stepMinutes)
        if (!(t == 0.0 && c.startMinutes == 0.0)) minutes.push_back(t);
    // After the loop, t is the first step past stop. An overshoot of less than a step means the
    // stop was missed and is added. For example, start 0, stop 1000, step 360 ends at t = 1080; 80
    // is less than 360, so 1000 is added. With stop 1440, t = 1800 overshoots by a full step and
    // nothing is added.
    if (t - c.stopMinutes < c.stepMinutes - 1e-6) minutes.push_back(c.stopMinutes);
    return minutes;
}

Sgp4 modelOf(const VerificationCase& c) {
    // The set is read with an empty name; std::get throws if the reader returned an error instead
    // of an ElementSet.
    auto read = readElementLines("", c.line1, c.line2);
    return Sgp4(Sgp4MeanElements::fromElementSet(std::get<ElementSet>(read)));
}

// The sets that end in an error, keyed by their place in the file (one catalogue
// number appears twice), with the minute the error shows (-1: at the epoch itself).
struct ExpectedError {
    Sgp4Error error;
    double minutes;
};
const std::map<std::string, ExpectedError> expectedErrors = {
    {"22312", {Sgp4Error::MeanEccentricityOutOfRange, 494.2028672}},
    {"28350", {Sgp4Error::MeanEccentricityOutOfRange, 1560}},
    {"28872", {Sgp4Error::Decayed, 55}},
    {"29141", {Sgp4Error::Decayed, 440}},
    {"33333", {Sgp4Error::SemiLatusRectumNegative, 25}},
    {"33334", {Sgp4Error::PerturbedEccentricityOutOfRange, -1}},
    {"20413 late", {Sgp4Error::Decayed, 1844345}},
};

} // namespace

TEST(Sgp4Verification, EveryCaseAndStepMatchesTheReference) {
    const std::vector<VerificationCase> cases = verificationCases();
    const std::vector<std::vector<ExpectedRow>> blocks = expectedRows();
    ASSERT_EQ(cases.size(), 33u) << "python3-sgp4 must be installed (scripts/deps.sh)";
    // Sets and expected blocks are matched by position, so both lists must have the same length.
    ASSERT_EQ(blocks.size(), cases.size());

    int compared = 0, deepSpace = 0, errors = 0;
    double worstPositionKm = 0, worstVelocityKmPerS = 0;
    std::map<std::string, int> seen;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const VerificationCase& c = cases[k];
        // The key is the catalogue number with leading zeros stripped, so "00005" becomes "5". A
        // number seen before gets " late" appended, which tells the set that appears twice apart.
        std::string key = c.line1.substr(2, 5);
        if (key[0] == '0') key.erase(0, key.find_first_not_of('0'));
        if (seen[key]++) key += " late";
        SCOPED_TRACE("set " + key);

        const Sgp4 model = modelOf(c);
        // isDeepSpace marks the sets that take the deep-space branch; their count is checked at
        // the end.
        deepSpace += model.isDeepSpace();
        const auto expectedError = expectedErrors.find(key);
        // A negative expected minute means initialisation itself must report the error, and such a
        // set has no states to compare.
        if (expectedError != expectedErrors.end() && expectedError->second.minutes < 0) {
            EXPECT_EQ(model.initError(), expectedError->second.error);
            ++errors;
            continue;
        }
        ASSERT_EQ(model.initError(), Sgp4Error::None);

        const std::vector<ExpectedRow>& rows = blocks[k];
        const std::vector<double> minutes = printedMinutes(c);
        std::size_t row = 0;
        for (double t : minutes) {
            const Sgp4Result result = model.propagate(t);
            if (!result.ok()) {
                // An error may only occur in a set listed in expectedErrors, with the listed code
                // and at the listed minute. It ends that set's comparison.
                ASSERT_NE(expectedError, expectedErrors.end())
                    << "error " << static_cast<int>(result.error) << " at " << t;
                EXPECT_EQ(result.error, expectedError->second.error);
                EXPECT_NEAR(t, expectedError->second.minutes, 1e-6);
                ++errors;
                break;
            }
            // Expected rows are consumed in step with the printed minutes, and each row's own
            // minute must match the one propagated.
            ASSERT_LT(row, rows.size()) << "no expected row at " << t;
            const ExpectedRow& expected = rows[row++];
            ASSERT_NEAR(expected.minutes, t, 1e-6);
            const Vec3& r = result.state.positionKm;
            const Vec3& v = result.state.velocityKmPerS;
            const double position[] = {r.x, r.y, r.z}, velocity[] = {v.x, v.y, v.z};
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(position[axis], expected.positionKm[axis], positionToleranceKm)
                    << t << " " << axis;
                EXPECT_NEAR(velocity[axis], expected.velocityKmPerS[axis], velocityToleranceKmPerS)
                    << t << " " << axis;
                // The largest deviations are tracked only for the summary printed at the end.
                worstPositionKm =
                    std::max(worstPositionKm, std::fabs(position[axis] - expected.positionKm[axis]));
                worstVelocityKmPerS =
                    std::max(worstVelocityKmPerS, std::fabs(velocity[axis] - expected.velocityKmPerS[axis]));
            }
            ++compared;
        }
        // This is checked after an error break too, so a block must hold no rows past its error
        // minute.
        EXPECT_EQ(row, rows.size()) << "rows left unchecked";
    }
    // Each expected error, whether at initialisation or while stepping, must have been met exactly
    // once.
    EXPECT_EQ(errors, static_cast<int>(expectedErrors.size()));
    EXPECT_EQ(deepSpace, 24);
    // More than 600 compared states guards against sets being skipped without notice.
    EXPECT_GT(compared, 600);
    std::printf("%d states compared; largest deviations %.4f mm and %.4f um/s\n", compared,
                worstPositionKm * 1e6, worstVelocityKmPerS * 1e9);
}

namespace {

// Runs a Python snippet with Debian's python3-sgp4 and returns what it prints.
std::string runPython(const std::string& script) {
    // The script is wrapped in single quotes for the shell, so it must contain none itself.
    return orv::test::commandOutput("/usr/bin/python3 -c '" + script + "'");
}

VerificationCase caseOf(const std::string& catalogNumber) {
    // Compares the raw five-character field, so the number must be given zero-padded as in the
    // file; the first matching set is returned.
    for (const VerificationCase& c : verificationCases())
        if (c.line1.substr(2, 5) == catalogNumber) return c;
    throw std::runtime_error("no set " + catalogNumber);
}

} // namespace

TEST(Sgp4Frames, SiderealTimeIsTheOneOfTheReference) {
    // Julian dates across several decades, including the J2000 epoch 2451545.0, are checked
    // against gstime from the reference package.
    const std::vector<double> dates = {2433281.5, 2444239.5, 2451545.0, 2453736.891, 2460000.25, 2466154.75};
    std::string script = "from sgp4.propagation import gstime\nfor jd in (";
    for (double jd : dates)
        script += std::to_string(jd) + ",";
    // The script prints one repr per date, read back below in the same order.
    script += "): print(repr(gstime(jd)))";
    std::istringstream reference(runPython(script));
    for (double jd : dates) {
        double expected = -1;
        reference >> expected;
        ASSERT_TRUE(reference) << "python3-sgp4 did not answer";
        EXPECT_NEAR(gmst1982Rad(jd), expected, 1e-12) << jd;
    }
}

TEST(Sgp4Frames, SiderealClockFollowsTheExpressionThroughAMonth) {
    for (const double start : {2451545.0, 2458140.25, 2466154.75}) {
        // startingAt fixes the clock at a Julian date, and angleRad takes days since then. The
        // difference from the direct expression is folded into the range -π to π by
        // std::remainder, so an offset of whole turns does not count.
        const SiderealClock clock = SiderealClock::startingAt(start);
        for (double days = 0; days <= 31; days += 0.37) {
            const double turned =
                std::remainder(clock.angleRad(days) - gmst1982Rad(start + days), 2 * 3.14159265358979323846);
            // The expression itself rounds its Julian date, to 4.7e-10 day: 3e-9 rad.
            EXPECT_NEAR(turned, 0.0, 5e-9) << start << " + " << days;
        }
    }
}

TEST(Sgp4Frames, GeostationaryOrbitStandsStillOverTheEarth) {
    // XM-3: inclination 0.002 degrees, drifting 0.013 degrees a day over the equator.
    const VerificationCase c = caseOf("28626");
    const Sgp4 model = modelOf(c);
    // The epoch's Julian date is its 1950-based day count plus julianDate1950.
    const double epochJulianDate = model.elements().epochDays1950 + julianDate1950;
    Vec3 first, firstInertial;
    for (double t = 0; t <= 1440; t += 60) {
        const Sgp4Result result = model.propagate(t);
        ASSERT_TRUE(result.ok());
        const double gmst = gmst1982Rad(epochJulianDate + t / 1440);
        // Propagating with the sidereal angle gives the state in the frame turned by that angle,
        // from which earthFixedOfTurned takes the Earth-fixed position and velocity.
        const EarthFixedState fixed = earthFixedOfTurned(model.propagate(t, gmst).state);
        // The frame turned with the node is the TEME frame turned by the sidereal angle.
        const Vec3& inertial = result.state.positionKm;
        EXPECT_NEAR(fixed.positionKm.x, std::cos(gmst) * inertial.x + std::sin(gmst) * inertial.y, 1e-8);
        EXPECT_NEAR(fixed.positionKm.y, -std::sin(gmst) * inertial.x + std::cos(gmst) * inertial.y, 1e-8);
        // The turn is about the z axis, so z must come out identical, not merely close.
        EXPECT_EQ(fixed.positionKm.z, inertial.z);
        if (t == 0) {
            first = fixed.positionKm;
            firstInertial = result.state.positionKm;
        }
        const Vec3& r = fixed.positionKm;
        // Over a day the satellite must stay within 12 km of its first Earth-fixed point, and its
        // Earth-fixed speed must stay under 5 m/s.
        EXPECT_LT(std::hypot(r.x - first.x, r.y - first.y, r.z - first.z), 12.0) << t;
        const Vec3& v = fixed.velocityKmPerS;
        EXPECT_LT(std::hypot(v.x, v.y, v.z), 0.005) << t;
        // Meanwhile the inertial position turns with the Earth: half a turn in 12 hours.
        if (t == 720) {
            const Vec3& r12 = result.state.positionKm;
            // 42166 km stands for the geostationary radius; a dot product below -0.99 of its
            // square means the two inertial positions, 12 hours apart, point almost opposite.
            EXPECT_LT((r12.x * firstInertial.x + r12.y * firstInertial.y) / (42166.0 * 42166.0), -0.99);
        }
    }
}

TEST(Sgp4Frames, LookAnglesAgreeWithSphericalTrigonometry) {
    const Sgp4 model = modelOf(caseOf("28626"));
    const double t = 300;
    const Sgp4Result result =
        model.propagate(t, gmst1982Rad(model.elements().epochDays1950 + julianDate1950 + t / 1440));
    ASSERT_TRUE(result.ok());
    // The Earth-fixed position at 300 minutes gives the satellite's geocentric latitude and east
    // longitude below.
    const EarthFixedState fixed = earthFixedOfTurned(result.state);
    const Vec3& r = fixed.positionKm;
    const double satelliteRadiusKm = std::hypot(r.x, r.y, r.z);
    const double satelliteLat = std::asin(r.z / satelliteRadiusKm), satelliteLon = std::atan2(r.y, r.x);
    constexpr double degree = 3.14159265358979323846 / 180;

    struct Place {
        double latDeg, lonEastDeg;
    };
    // The second place lies on the equator at the satellite's own longitude, almost straight below
    // it.
    const Place places[] = {{48.854, 2.208}, {0.0, satelliteLon / degree}, {-33.9, -70.6}, {40.0, -100.0}};
    for (const Place& place : places) {
        Station station;
        station.latitudeDeg = place.latDeg;
        station.longitudeWestDeg = -place.lonEastDeg;
        const ObserverGeometry observer = ObserverGeometry::fromStation(station);
        SatPosition seen;
        topocentric(observer, r.x, r.y, r.z, seen);
        // The double-precision frame SGP4's track uses sees the same.
        const LookAngles fast = lookAngles(
            StationFrame::at(static_cast<double>(observer.sinLat), static_cast<double>(observer.cosLat),
                             static_cast<double>(observer.sinLonEast), static_cast<double>(observer.cosLon),
                             static_cast<double>(observer.radiusKm)),
            r);

        // The same direction by the great circle from the station to the sub-satellite point.
        const double lat = place.latDeg * degree, dLon = satelliteLon - place.lonEastDeg * degree;
        // The spherical law of cosines gives the central angle c between the station and the
        // sub-satellite point. The elevation is then atan2(cos c - R/r, sin c), with R the
        // station's radius and r the satellite's.
        const double cosArc =
            std::sin(lat) * std::sin(satelliteLat) + std::cos(lat) * std::cos(satelliteLat) * std::cos(dLon);
        const double sinArc = std::sqrt(1 - cosArc * cosArc);
        const double elevation =
            std::atan2(cosArc - static_cast<double>(observer.radiusKm) / satelliteRadiusKm, sinArc) / degree;
        EXPECT_NEAR(static_cast<double>(seen.elevationDeg), elevation, 1e-6) << place.latDeg;
        // The double-precision look angles must agree to 1e-9, tighter than the 1e-6 allowed for
        // the topocentric result.
        EXPECT_NEAR(fast.elevationDeg, elevation, 1e-9) << place.latDeg;
        EXPECT_NEAR(fast.distanceKm, static_cast<double>(seen.rangeKm), 1e-9) << place.latDeg;
        if (sinArc > 0.01) { // the azimuth of a point overhead is anyone's
            double azimuth = std::atan2(std::sin(dLon) * std::cos(satelliteLat),
                                        std::cos(lat) * std::sin(satelliteLat) -
                                            std::sin(lat) * std::cos(satelliteLat) * std::cos(dLon)) /
                             degree;
            // atan2 gives angles from -180 to 180 degrees; adding 360 to the negative ones brings
            // the azimuth into 0 to 360.
            if (azimuth < 0) azimuth += 360;
            EXPECT_NEAR(static_cast<double>(seen.azimuthDeg), azimuth, 1e-6) << place.latDeg;
            EXPECT_NEAR(fast.azimuthDeg, azimuth, 1e-9) << place.latDeg;
        }
    }
}
