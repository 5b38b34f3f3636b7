#pragma once
// EME work with the Moon: the two-way Doppler of the station's own echo and of a DX
// station's signal, and the minute-by-minute listing of the current or next period in
// which the Moon stands above the station's minimum elevation.

#include "moon.h"

#include <optional>
#include <string>
#include <vector>

namespace orv {

// The frequencies, the DX station and the Doppler bias of EME work.
struct EmeSettings {
    long double ownFrequencyGHz = 1.0L; // the station's own echo ("Ft=")
    long double dxFrequencyGHz = 1.0L;  // the DX station's signal ("Fx=")
    std::string dxLocator;              // 4, 6 or 8 characters, or empty: no DX station
    int dopplerBias = 0;                // 0 (none) or 50..1200

    static constexpr long double maxFrequencyGHz = 12.0L;
    static constexpr bool usableFrequency(long double ghz) { return ghz > 0 && ghz <= maxFrequencyGHz; }
    // The bias in hertz per GHz: 1000 / dopplerBias, 0 without a bias.
    long double biasTerm() const { return dopplerBias > 0 ? 1000.0L / dopplerBias : 0.0L; }
};

// A DX range rate that cannot be known (the DX station does not see the Moon).
inline constexpr long double undefinedRangeRate = 1000000.0L;

// Two-way Doppler in hertz at frequencyGHz for a range rate in m/s (positive: receding).
long double twoWayDoppler(long double frequencyGHz, long double rangeRateMs, long double biasTerm);
// The echo of the station's own signal.
long long selfDoppler(const EmeSettings& settings, long double selfRangeRateMs);
// The DX station's signal heard at the station; nullopt while the DX range rate is undefined.
std::optional<long long> dxDoppler(const EmeSettings& settings, long double selfRangeRateMs,
                                   long double dxRangeRateMs);
// A Doppler column: right-aligned to 8, "     N/A" when absent or 9 characters long.
std::string dopplerColumn(std::optional<long long> hertz);

enum class MoonPeriod { Current, Next };

struct MoonListingRequest {
    DateTime nowUtc;
    MoonSite station;
    long double minElevationDeg = 0;
    EmeSettings settings;
    long double shownOffsetHours = 0; // added to UTC for the row times (0: rows in UTC)
};

struct MoonListing {
    MoonPeriod period = MoonPeriod::Next;
    std::optional<DateTime> riseUtc;   // the next period's first minute
    std::optional<DateTime> setUtc;    // the first minute below the minimum elevation
    bool riseMissing = false;          // no rise within 48 hours
    bool setMissing = false;           // no set within 48 hours of the first row
    std::vector<long long> rowMinutes; // UTC minute of each row (see minuteIndex)
    std::vector<std::string> rows;     // the 70-column rows
    std::vector<long double> rowAzimuthDeg, rowElevationDeg;
    // Range rates in m/s, each row to the following minute; dx: undefinedRangeRate when unknown.
    std::vector<long double> selfRangeRate, dxRangeRate;
};

// Whole minutes since the windows' day 0, of an instant within that minute.
long long minuteIndex(DateTime instant);
DateTime minuteInstant(long long minute);

// From the current minute: the current period when the Moon is up, else the next one.
MoonListing buildMoonListing(const MoonListingRequest& request);

enum class MoonScroll { InStep, Rebuild };
// Keeps the listing's first row at the current minute: drops it when the second row's
// minute has come; clears a single row whose minute has passed. Rebuild: out of step.
MoonScroll scrollMoonListing(MoonListing& listing, DateTime nowUtc);

// The range rates of the current second, between the first row and the next; nullopt when
// no row is current. The dx value is undefinedRangeRate when unknown.
struct LiveRangeRates {
    long double self = 0;
    long double dx = undefinedRangeRate;
};
std::optional<LiveRangeRates> liveRangeRates(const MoonListing& listing, DateTime nowUtc);

} // namespace orv
