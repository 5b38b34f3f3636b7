// The lunar theory against PyEphem (tests/engine/moon_reference.py wrote the table),
// and the EME listing's Doppler, rows and scrolling.

#include "engine/moon.h"
#include "engine/moon_listing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using namespace orv;

namespace {

DateTime parseUtc(const std::string& date, const std::string& time) {
    int y, mo, d, h, mi, s = 0;
    std::sscanf(date.c_str(), "%d-%d-%d", &y, &mo, &d);
    std::sscanf(time.c_str(), "%d:%d:%d", &h, &mi, &s);
    return DateTime::fromCivil(y, mo, d, h, mi, s);
}

long double azimuthGap(long double a, long double b) {
    const long double gap = std::fabs(a - b);
    return std::fmin(gap, 360.0L - gap);
}

MoonSite site(const char* locator, long double altitudeM = 0) {
    return *moonSiteFromLocator(locator, altitudeM);
}

} // namespace

TEST(MoonTheory, AgreesWithPyEphem) {
    std::ifstream table(std::string(ORVANTIS_FIXTURES) + "/moon_reference.txt");
    ASSERT_TRUE(table) << "moon_reference.txt missing";
    std::string line;
    int positions = 0, events = 0;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string kind, locator, date, time;
        fields >> kind >> locator >> date >> time;
        const DateTime at = parseUtc(date, time);
        SCOPED_TRACE(line);
        if (kind == "POS") {
            long double az, el;
            fields >> az >> el;
            const MoonPosition p = moonPosition(at, site(locator.c_str()), false);
            EXPECT_NEAR(static_cast<double>(p.elevationDeg), static_cast<double>(el), 0.3);
            EXPECT_LT(static_cast<double>(azimuthGap(p.azimuthDeg, az) * std::cos(el * M_PI / 180)), 0.3);
            ++positions;
            continue;
        }
        std::string eventDate, eventTime;
        fields >> eventDate >> eventTime;
        const DateTime expected = parseUtc(eventDate, eventTime);
        MoonListingRequest request;
        request.nowUtc = at;
        request.station = site(locator.c_str());
        const MoonListing listing = buildMoonListing(request);
        if (kind == "RISE") {
            if (listing.period == MoonPeriod::Current) continue; // already up: its rise is past
            ASSERT_TRUE(listing.riseUtc);
            EXPECT_NEAR(static_cast<double>((listing.riseUtc->days - expected.days) * 1440), 0, 2);
        } else {
            ASSERT_TRUE(listing.setUtc);
            EXPECT_NEAR(static_cast<double>((listing.setUtc->days - expected.days) * 1440), 0, 2);
        }
        ++events;
    }
    EXPECT_EQ(positions, 20);
    EXPECT_GE(events, 25);
}

TEST(MoonTheory, ElementsAtEpochAndEdgeCases) {
    // At 1999-12-31 00:00 UTC (d = 0) the mean elements are the constants of the theory.
    const DateTime epoch = DateTime::fromCivil(1999, 12, 31);
    const MoonElements elements = moonElements(moonEpochDays(epoch));
    EXPECT_EQ(moonEpochDays(epoch), 0);
    EXPECT_NEAR(static_cast<double>(elements.ascendingNodeDeg), 125.1228, 1e-12);
    EXPECT_NEAR(static_cast<double>(elements.perigeeArgumentDeg), 318.0634, 1e-12);
    EXPECT_NEAR(static_cast<double>(elements.meanAnomalyDeg), 115.3654, 1e-12);
    EXPECT_NEAR(static_cast<double>(moonElements(-1).ascendingNodeDeg), 125.1228 + 0.0529538083, 1e-9);
    const GeocentricMoon moon = geocentricMoon(epoch);
    EXPECT_NEAR(static_cast<double>(moon.utHours), 0, 1e-9);
    EXPECT_NEAR(static_cast<double>(moon.position.distanceEr), 62.2, 0.1);
    EXPECT_EQ(moon.position.subLunarLatDeg, moon.position.decDeg);
    EXPECT_GE(moon.position.subLunarLonEastDeg, -180);
    EXPECT_LE(moon.position.subLunarLonEastDeg, 180);

    // A Moon at the zenith or the nadir: one Earth radius nearer or farther.
    EXPECT_EQ(slantRangeEr(89.9L, 60), 59);
    EXPECT_EQ(slantRangeEr(90, 60), 59);
    EXPECT_EQ(slantRangeEr(-89.9L, 60), 61);
    // On the horizon the slant is the tangent: sqrt(d^2 - 1).
    EXPECT_NEAR(static_cast<double>(slantRangeEr(0, 60)), std::sqrt(3599.0), 1e-6);

    // Live mode rounds to the hundredth of a degree.
    const MoonPosition live = moonPosition(DateTime::fromCivil(2026, 12, 13, 12, 0, 7), site("JN18EU"), true);
    EXPECT_NEAR(static_cast<double>(live.azimuthDeg * 100),
                std::round(static_cast<double>(live.azimuthDeg * 100)), 1e-9);
    EXPECT_NEAR(static_cast<double>(live.elevationDeg * 100),
                std::round(static_cast<double>(live.elevationDeg * 100)), 1e-9);

    // The station sits at its sub-square's centre, its radius on the ellipsoid.
    const MoonSite paris = site("JN18EU", 100);
    EXPECT_NEAR(static_cast<double>(paris.longitudeEastDeg), 2.375, 1e-9);
    EXPECT_NEAR(static_cast<double>(paris.latitudeDeg), 48.8542, 1e-3);
    EXPECT_NEAR(static_cast<double>(paris.radiusKm), 6366.11, 0.01);
    EXPECT_FALSE(moonSiteFromLocator("JN18E"));
    EXPECT_FALSE(moonSiteFromLocator("ZZ18EU"));
}

TEST(EmeDoppler, TwoWayShiftBiasAndColumns) {
    EmeSettings settings;
    settings.ownFrequencyGHz = 1.296L;
    // A Moon receding at 100 m/s lowers the echo by about 2 f v / c.
    EXPECT_EQ(selfDoppler(settings, 100), -865);
    settings.dopplerBias = 50; // 20 Hz per GHz
    EXPECT_EQ(selfDoppler(settings, 0), 26);
    settings.dopplerBias = 0;
    settings.dxFrequencyGHz = 10.368L;
    EXPECT_EQ(dxDoppler(settings, 100, -100), 0);
    EXPECT_FALSE(dxDoppler(settings, 100, undefinedRangeRate));

    EXPECT_EQ(dopplerColumn(-865), "    -865");
    EXPECT_EQ(dopplerColumn(12345678), "12345678");
    EXPECT_EQ(dopplerColumn(123456789), "     N/A");
    EXPECT_EQ(dopplerColumn(-12345678), "     N/A");
    EXPECT_EQ(dopplerColumn(std::nullopt), "     N/A");
}

TEST(MoonListing, RowsColumnsAndPeriods) {
    MoonListingRequest request;
    request.station = site("JN18EU", 50);
    request.nowUtc = DateTime::fromCivil(2026, 12, 13, 12, 0, 42);
    request.shownOffsetHours = 1;
    const MoonListing up = buildMoonListing(request);
    ASSERT_EQ(up.period, MoonPeriod::Current);
    ASSERT_FALSE(up.rows.empty());
    EXPECT_EQ(up.rowMinutes.front(), minuteIndex(DateTime::fromCivil(2026, 12, 13, 12, 0)));
    for (const std::string& row : up.rows) {
        ASSERT_EQ(row.size(), 70u) << row;
        EXPECT_EQ(row.find(','), std::string::npos);
    }
    // Local time in the row; without a DX locator the DX column is not available.
    EXPECT_EQ(up.rows.front().substr(0, 18), "13 DEC 2026  13:00");
    EXPECT_EQ(up.rows.front().substr(62), "     N/A");
    EXPECT_TRUE(up.setUtc);
    EXPECT_EQ(up.rows.size(), static_cast<std::size_t>(minuteIndex(*up.setUtc) - up.rowMinutes.front()));
    EXPECT_EQ(up.selfRangeRate.size(), up.rows.size());

    // The last minute of the period is still visible; the next listing waits for the rise.
    request.nowUtc = *up.setUtc;
    const MoonListing down = buildMoonListing(request);
    EXPECT_EQ(down.period, MoonPeriod::Next);
    ASSERT_TRUE(down.riseUtc);
    EXPECT_EQ(down.rowMinutes.front(), minuteIndex(*down.riseUtc));

    // Elevation exactly at the minimum counts as visible.
    MoonListingRequest exact = request;
    exact.nowUtc = DateTime::fromCivil(2026, 12, 13, 12, 0);
    exact.minElevationDeg = moonPosition(exact.nowUtc, exact.station, false).elevationDeg;
    EXPECT_EQ(buildMoonListing(exact).period, MoonPeriod::Current);

    // A DX station that sees the Moon gets a DX Doppler.
    request.nowUtc = DateTime::fromCivil(2026, 12, 13, 12, 0);
    request.settings.dxLocator = "KP20LE";
    const MoonListing withDx = buildMoonListing(request);
    EXPECT_NE(withDx.rows.front().substr(62), "     N/A");
    EXPECT_NE(withDx.dxRangeRate.front(), undefinedRangeRate);
}

TEST(MoonListing, NoMoonriseWithinTwoDaysAtThePole) {
    // Near the pole, the Moon stays below for about two weeks at a time.
    MoonListingRequest request;
    request.station = site("JR99XX"); // 89.98N
    bool riseMissing = false, setMissing = false;
    for (int day = 1; day <= 28; day += 3) {
        request.nowUtc = DateTime::fromCivil(2026, 1, day);
        const MoonListing listing = buildMoonListing(request);
        if (listing.riseMissing) {
            riseMissing = true;
            EXPECT_TRUE(listing.rows.empty());
            EXPECT_FALSE(listing.setUtc);
        }
        if (listing.setMissing) {
            setMissing = true;
            EXPECT_EQ(listing.rows.size(), 2880u);
            EXPECT_FALSE(listing.setUtc);
        }
    }
    EXPECT_TRUE(riseMissing);
    EXPECT_TRUE(setMissing);
}

TEST(MoonListing, ScrollsAndInterpolatesTheLiveRate) {
    MoonListingRequest request;
    request.station = site("JN18EU");
    request.nowUtc = DateTime::fromCivil(2026, 12, 13, 12, 0);
    MoonListing listing = buildMoonListing(request);
    const std::size_t rows = listing.rows.size();
    const long double first = listing.selfRangeRate[0], second = listing.selfRangeRate[1];

    const auto rates = liveRangeRates(listing, DateTime::fromCivil(2026, 12, 13, 12, 0, 30));
    ASSERT_TRUE(rates);
    EXPECT_NEAR(static_cast<double>(rates->self), static_cast<double>((first + second) / 2), 1e-9);
    EXPECT_EQ(rates->dx, undefinedRangeRate);

    EXPECT_EQ(scrollMoonListing(listing, DateTime::fromCivil(2026, 12, 13, 12, 0, 59)), MoonScroll::InStep);
    EXPECT_EQ(listing.rows.size(), rows);
    EXPECT_EQ(scrollMoonListing(listing, DateTime::fromCivil(2026, 12, 13, 12, 1, 0)), MoonScroll::InStep);
    EXPECT_EQ(listing.rows.size(), rows - 1);
    EXPECT_EQ(listing.selfRangeRate.front(), second);
    EXPECT_EQ(scrollMoonListing(listing, DateTime::fromCivil(2026, 12, 13, 12, 5, 0)), MoonScroll::Rebuild);
    EXPECT_FALSE(liveRangeRates(listing, DateTime::fromCivil(2026, 12, 13, 12, 5, 0)));
}
