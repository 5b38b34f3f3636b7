#include "moon_listing.h"

#include "numeric.h"

#include <cmath>
#include <cstdio>

namespace orv {

namespace {

constexpr int maxSteps = 2880; // 48 hours of minutes
constexpr long double maxDxSlantEr = 100.0L;

// One minute of the listing: the Moon for the station, and the DX slant (0: no Moon).
struct MoonSample {
    MoonPosition moon;
    long double dxSlantEr = 0;
};

MoonSample sampleAt(long long minute, const MoonSite& station, const std::optional<MoonSite>& dx,
                    long double minElevationDeg) {
    const GeocentricMoon geo = geocentricMoon(minuteInstant(minute));
    const TopocentricMoon self = topocentricMoon(geo, station);
    MoonSample s;
    s.moon = geo.position;
    s.moon.azimuthDeg = self.azimuthDeg;
    s.moon.elevationDeg = self.elevationDeg;
    s.moon.slantEr = self.slantEr;
    if (dx) {
        const TopocentricMoon far = topocentricMoon(geo, *dx);
        if (far.slantEr <= maxDxSlantEr && far.elevationDeg >= minElevationDeg) s.dxSlantEr = far.slantEr;
    }
    return s;
}

long double rangeRate(long double slantNowEr, long double slantBeforeEr, long double radiusKm) {
    return (slantNowEr - slantBeforeEr) * radiusKm * 1000.0L / 60.0L;
}

std::string wholeWithLetter(long double value, char positive, char negative, std::size_t width) {
    const long long whole = roundToInt(std::fabs(value));
    return fitRight(std::to_string(whole) + (value >= 0 ? positive : negative), width);
}

std::string rowText(long long minute, long double shownOffsetHours, const MoonSample& s,
                    std::optional<long long> self, std::optional<long long> dx) {
    int year, month, day, hour, min, second;
    minuteInstant(minute).plusDays(shownOffsetHours / 24.0L).civil(year, month, day, hour, min, second);
    char date[32];
    std::snprintf(date, sizeof date, "%2d %s %4d  %02d:%02d", day,
                  std::string(monthAbbreviations[static_cast<std::size_t>(month - 1)]).c_str(), year, hour,
                  min);
    const long long altitudeKm = roundToInt((s.moon.distanceEr - 1.0L) * constants::earthRadiusKm);
    return std::string(date) + "  " + fitRight(fixedDecimal(s.moon.elevationDeg, 1), 4) + "  " +
           fitRight(fixedDecimal(s.moon.azimuthDeg, 1), 5) + "  " + fitRight(std::to_string(altitudeKm), 6) +
           "  " + wholeWithLetter(s.moon.subLunarLatDeg, 'N', 'S', 3) + "  " +
           wholeWithLetter(s.moon.subLunarLonEastDeg, 'E', 'W', 4) + "  " + dopplerColumn(self) + "  " +
           dopplerColumn(dx);
}

// The stored rates were taken to the previous minute; each row keeps the rate to the
// following one, the last extrapolated from the two before it.
void shiftToFollowingMinute(std::vector<long double>& rates, bool dxRates) {
    if (rates.size() < 2) return;
    rates.erase(rates.begin());
    const long double last = rates.back();
    const long double secondLast = rates.size() >= 2 ? rates[rates.size() - 2] : last;
    const bool defined = !dxRates || (last != undefinedRangeRate && secondLast != undefinedRangeRate);
    rates.push_back(defined ? 2.0L * last - secondLast : undefinedRangeRate);
}

} // namespace

long double twoWayDoppler(long double frequencyGHz, long double rangeRateMs, long double biasTerm) {
    return frequencyGHz *
               (-2.0L * rangeRateMs * 1e6L / (constants::speedOfLightKmS - rangeRateMs / 1000.0L)) +
           frequencyGHz * biasTerm;
}

long long selfDoppler(const EmeSettings& settings, long double selfRangeRateMs) {
    return roundToInt(twoWayDoppler(settings.ownFrequencyGHz, selfRangeRateMs, settings.biasTerm()));
}

std::optional<long long> dxDoppler(const EmeSettings& settings, long double selfRangeRateMs,
                                   long double dxRangeRateMs) {
    if (dxRangeRateMs == undefinedRangeRate) return std::nullopt;
    const long double f = settings.dxFrequencyGHz;
    const long double b = settings.biasTerm();
    return roundToInt((twoWayDoppler(f, dxRangeRateMs, b) + twoWayDoppler(f, selfRangeRateMs, b)) / 2.0L);
}

std::string dopplerColumn(std::optional<long long> hertz) {
    if (!hertz) return "     N/A";
    const std::string text = std::to_string(*hertz);
    return text.size() >= 9 ? "     N/A" : fitRight(text, 8);
}

long long minuteIndex(DateTime instant) {
    // A hair of tolerance: an instant built as a whole minute may sit just below it.
    return static_cast<long long>(std::floor(instant.days * 1440.0L + 1e-6L));
}

DateTime minuteInstant(long long minute) {
    return DateTime{static_cast<long double>(minute) / 1440.0L};
}

MoonListing buildMoonListing(const MoonListingRequest& request) {
    MoonListing listing;
    const std::optional<MoonSite> dx = moonSiteFromLocator(request.settings.dxLocator, 0);
    const long double minEl = request.minElevationDeg;
    const auto sample = [&](long long minute) { return sampleAt(minute, request.station, dx, minEl); };

    long long minute = minuteIndex(request.nowUtc);
    MoonSample previous = sample(minute - 1);
    MoonSample current = sample(minute);
    if (current.moon.elevationDeg >= minEl) {
        listing.period = MoonPeriod::Current;
    } else {
        int steps = 0;
        while (current.moon.elevationDeg < minEl && steps < maxSteps) {
            previous = current;
            current = sample(++minute);
            ++steps;
        }
        if (current.moon.elevationDeg < minEl) {
            listing.riseMissing = true;
            return listing;
        }
        listing.riseUtc = minuteInstant(minute);
    }

    int steps = 0;
    while (current.moon.elevationDeg >= minEl && steps < maxSteps) {
        const long double self =
            rangeRate(current.moon.slantEr, previous.moon.slantEr, request.station.radiusKm);
        long double dxRate = undefinedRangeRate;
        if (dx && current.dxSlantEr != 0 && previous.dxSlantEr != 0)
            dxRate = rangeRate(current.dxSlantEr, previous.dxSlantEr, dx->radiusKm);
        listing.rowMinutes.push_back(minute);
        listing.rows.push_back(rowText(minute, request.shownOffsetHours, current,
                                       selfDoppler(request.settings, self),
                                       dxDoppler(request.settings, self, dxRate)));
        listing.rowAzimuthDeg.push_back(current.moon.azimuthDeg);
        listing.rowElevationDeg.push_back(current.moon.elevationDeg);
        listing.selfRangeRate.push_back(self);
        listing.dxRangeRate.push_back(dxRate);
        previous = current;
        current = sample(++minute);
        ++steps;
    }
    if (current.moon.elevationDeg >= minEl)
        listing.setMissing = true;
    else
        listing.setUtc = minuteInstant(minute);
    shiftToFollowingMinute(listing.selfRangeRate, false);
    shiftToFollowingMinute(listing.dxRangeRate, true);
    return listing;
}

MoonScroll scrollMoonListing(MoonListing& listing, DateTime nowUtc) {
    const long long now = minuteIndex(nowUtc);
    auto& minutes = listing.rowMinutes;
    if (minutes.size() >= 2 && minutes[1] <= now) {
        if (minutes[1] < now) return MoonScroll::Rebuild;
        minutes.erase(minutes.begin());
        listing.rows.erase(listing.rows.begin());
        listing.rowAzimuthDeg.erase(listing.rowAzimuthDeg.begin());
        listing.rowElevationDeg.erase(listing.rowElevationDeg.begin());
        listing.selfRangeRate.erase(listing.selfRangeRate.begin());
        listing.dxRangeRate.erase(listing.dxRangeRate.begin());
    } else if (minutes.size() == 1 && minutes[0] < now) {
        for (auto* column :
             {&listing.rowAzimuthDeg, &listing.rowElevationDeg, &listing.selfRangeRate, &listing.dxRangeRate})
            column->clear();
        minutes.clear();
        listing.rows.clear();
    }
    return MoonScroll::InStep;
}

std::optional<LiveRangeRates> liveRangeRates(const MoonListing& listing, DateTime nowUtc) {
    if (listing.rowMinutes.empty() || listing.rowMinutes.front() != minuteIndex(nowUtc)) return std::nullopt;
    int year, month, day, hour, minute, second;
    nowUtc.civil(year, month, day, hour, minute, second);
    const long double fraction = static_cast<long double>(second) / 60.0L;
    const auto interpolate = [&](const std::vector<long double>& rates) {
        const long double first = rates[0];
        const long double next = rates.size() >= 2 ? rates[1] : first;
        if (first == undefinedRangeRate || next == undefinedRangeRate) return undefinedRangeRate;
        return first + (next - first) * fraction;
    };
    return LiveRangeRates{interpolate(listing.selfRangeRate), interpolate(listing.dxRangeRate)};
}

} // namespace orv
