// The SGP4 mode as any SGP4 tracker sees it: the station on the WGS-84 ellipsoid, look
// angles in its horizon frame and the geodetic sub-satellite point, against Debian's
// python3-skyfield at every minute of two days, and the listed minutes of the first pass.

#include "engine/orbit_track.h"
#include "engine/pass.h"
#include "engine/sgp4_track.h"

#include "engine_fixtures.h"
#include "skyfield_reference.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orv;
using namespace orv::test;

namespace {

constexpr int hours = 48;

double angleBetween(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

const SkyfieldReference& reference() {
    static const SkyfieldReference computed = skyfieldReference(2018, 1, 21, 12, 0, hours);
    return computed;
}

} // namespace

TEST(Sgp4Track, LookAnglesAndRangeMatchSkyfieldAtEveryMinute) {
    const CalendarTime start = civilTime(2018, 1, 21, 12, 0);
    const std::vector<Station> stations = skyfieldStations();
    const std::vector<SkyfieldSatellite> satellites = skyfieldSatellites();
    ASSERT_EQ(reference().looks.size(), satellites.size() * stations.size() * (hours * 60 + 1))
        << "python3-skyfield must be installed (scripts/deps.sh)";
    int compared = 0, aboveHorizon = 0;
    for (std::size_t s = 0; s < satellites.size(); ++s) {
        const ElementSet elements = elementSetNamed(satellites[s]);
        for (std::size_t n = 0; n < stations.size(); ++n) {
            SCOPED_TRACE(elements.name + " from station " + std::to_string(n));
            Sgp4Track track(elements, stations[n], start);
            for (int m = 0; m <= hours * 60; ++m) {
                const SatPosition* p = track.positionAt(m * minute);
                ASSERT_NE(p, nullptr);
                const SkyfieldLook& look = reference().looks.at({int(s), int(n), m});
                const double elevation = static_cast<double>(p->elevationDeg);
                ASSERT_NEAR(elevation, look.elevationDeg, 0.05) << "minute " << m;
                ASSERT_NEAR(static_cast<double>(p->rangeKm), look.rangeKm, 0.1) << "minute " << m;
                // The azimuth of a point overhead is anyone's.
                if (look.elevationDeg < 89.5) {
                    ASSERT_LE(angleBetween(static_cast<double>(p->azimuthDeg), look.azimuthDeg), 0.05)
                        << "minute " << m << " at elevation " << elevation;
                }
                ++compared;
                aboveHorizon += elevation > 0;
            }
        }
    }
    EXPECT_GT(aboveHorizon, compared / 5);
}

TEST(Sgp4Track, ListedMinutesOfTheFirstPassMatchSkyfield) {
    // The minutes a listing shows, unrounded, at each station's own minimum elevation.
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 12, 0);
    const std::vector<Station> stations = skyfieldStations();
    const std::vector<SkyfieldSatellite> satellites = skyfieldSatellites();
    int listed = 0;
    for (std::size_t s = 0; s < satellites.size(); ++s) {
        const ElementSet elements = elementSetNamed(satellites[s]);
        for (std::size_t n = 0; n < stations.size(); ++n) {
            const PassInfo pass = searchPass(elements, stations[n], start, start, 5, OrbitModel::Sgp4);
            if (!pass.hasPass()) continue;
            const int first =
                static_cast<int>(std::lround(static_cast<double>(pass.aosUtc.days - start.days) * 1440));
            Sgp4Track track(elements, stations[n], start.civilFields(false));
            for (std::size_t j = 0; j < pass.points().size(); ++j) {
                const int m = first + static_cast<int>(j);
                if (m > hours * 60) break;
                const SatPosition* p = track.positionAt(m * minute);
                ASSERT_NE(p, nullptr);
                const SkyfieldLook& look = reference().looks.at({int(s), int(n), m});
                EXPECT_GE(look.elevationDeg, static_cast<double>(stations[n].minElevationDeg) - 0.05);
                EXPECT_NEAR(static_cast<double>(p->elevationDeg), look.elevationDeg, 0.05);
                EXPECT_NEAR(static_cast<double>(p->rangeKm), look.rangeKm, 0.1);
                if (look.elevationDeg < 89.5) {
                    EXPECT_LE(angleBetween(static_cast<double>(p->azimuthDeg), look.azimuthDeg), 0.05);
                }
                // The listing's rounded values are those of the same position.
                EXPECT_EQ(pass.points()[j].elevationDeg, std::lround(static_cast<double>(p->elevationDeg)));
                ++listed;
            }
        }
    }
    EXPECT_GT(listed, 100);
}

TEST(Sgp4Track, SubSatellitePointIsGeodetic) {
    const CalendarTime start = civilTime(2018, 1, 21, 12, 0);
    const std::vector<SkyfieldSatellite> satellites = skyfieldSatellites();
    for (std::size_t s = 0; s < satellites.size(); ++s) {
        const ElementSet elements = elementSetNamed(satellites[s]);
        Sgp4Track track(elements, paris(), start);
        int compared = 0;
        for (int m = 0; m <= hours * 60; m += 10) {
            const SatPosition* p = track.positionAt(m * minute);
            ASSERT_NE(p, nullptr);
            const auto [lat, lonEast] = reference().below.at({int(s), m});
            EXPECT_NEAR(static_cast<double>(p->subLatDeg), lat, 1e-4) << elements.name << " minute " << m;
            EXPECT_LE(angleBetween(static_cast<double>(-p->lonWest180()), lonEast), 1e-4) << elements.name;
            // The eclipse test keeps the direction from the Earth's centre.
            const double geocentric = static_cast<double>(p->geocentricLatDeg);
            EXPECT_LE(std::fabs(geocentric), std::fabs(lat) + 1e-9);
            ++compared;
        }
        EXPECT_EQ(compared, hours * 6 + 1);
    }
}

TEST(Sgp4Track, SquintAgreesWithTheBuiltInModels) {
    // The antenna axis of the satellite data file, seen from the station: both models give
    // nearly the same angle for fresh elements of an orbit whose perigee is well defined.
    ElementSet elements = iss2018();
    elements.eccentricity = 0.2L;
    elements.meanMotionRevPerDay = 10;
    elements.hasAttitude = true;
    elements.attitudeLatDeg = 10;
    elements.attitudeLonDeg = 200;
    const CalendarTime start = civilTime(2018, 1, 21, 12, 0);
    const auto builtIn = makeOrbitTrack(OrbitModel::BuiltIn, elements, paris(), start, minute);
    const auto sgp4 = makeOrbitTrack(OrbitModel::Sgp4, elements, paris(), start, minute);
    double largest = 0;
    for (int m = 0; m < 300; m += 7) {
        const double a = static_cast<double>(builtIn->positionAt(m * minute)->squintDeg);
        const double b = static_cast<double>(sgp4->positionAt(m * minute)->squintDeg);
        EXPECT_NEAR(a, b, 2.0) << "minute " << m;
        largest = std::max(largest, b);
    }
    EXPECT_GT(largest, 30); // not 0 throughout
}

TEST(Sgp4Track, StationSitsOnTheEllipsoid) {
    // Points of WGS-84 whose Earth-fixed coordinates any geodesy text gives.
    constexpr double degree = 3.14159265358979323846 / 180;
    const struct {
        double lat, lon, heightKm, x, y, z;
    } cases[] = {
        {0, 0, 0, 6378.137, 0, 0},
        {90, 0, 0, 0, 0, 6356.752314245},
        {0, 90, 1, 0, 6379.137, 0},
        {-90, 0, 3, 0, 0, -6359.752314245},
    };
    for (const auto& c : cases) {
        const StationFrame frame = StationFrame::onWgs84(c.lat * degree, c.lon * degree, c.heightKm);
        EXPECT_NEAR(frame.positionKm.x, c.x, 1e-9);
        EXPECT_NEAR(frame.positionKm.y, c.y, 1e-9);
        EXPECT_NEAR(frame.positionKm.z, c.z, 1e-9);
    }
    // At 45 degrees the normal is not the direction from the centre: 0.19 degree apart.
    const StationFrame mid = StationFrame::onWgs84(45 * degree, 0, 0);
    const Vec3& r = mid.positionKm;
    const double geocentric = std::atan2(r.z, r.x) / degree;
    EXPECT_NEAR(45 - geocentric, 0.1924, 1e-4);
    EXPECT_NEAR(geodeticLatitudeRad(r) / degree, 45, 1e-12);
    // And back: the geodetic latitude of points above any latitude, up to the Moon.
    for (double lat = -89.5; lat < 90; lat += 7.3)
        for (double height : {0.0, 400.0, 35786.0, 384400.0}) {
            const StationFrame above = StationFrame::onWgs84(lat * degree, 1.0, height);
            EXPECT_NEAR(geodeticLatitudeRad(above.positionKm) / degree, lat, 1e-10) << lat << " " << height;
        }
}
