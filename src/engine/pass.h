#pragma once
// The pass search: for one slot, the next pass above the station's minimum
// elevation within 48 hours, minute by minute, with the row of the pass table;
// or, in single-position mode, the satellite's position now.

#include "calendar.h"
#include "clock.h"
#include "element_set.h"
#include "orbit_track.h"
#include "pass_table_row.h"
#include "slot_count.h"
#include "station.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {

inline constexpr long double searchHorizonHours = 48.0L;
inline constexpr long double searchStepMinutes = 1.0L;
inline constexpr int primingSteps = 2;
inline constexpr std::size_t maxPassPoints = 3000;

// The Doppler shift of a 1000 MHz carrier, Hz: round(-rangeRate * 1e9 / c); negative
// while the satellite recedes.
long long dopplerSample(long double rangeRateKmS);

struct PassPoint {
    int elevationDeg = 0;
    int azimuthDeg = 0;
    long long rangeKm = 0;
    long double altitudeKmTimes10 = 0;
    long double latDeg = 0;           // the map's latitude of the sub-satellite point
    long double geocentricLatDeg = 0; // the eclipse test's
    long double lonWest180 = 0;       // west positive, -180 < lon <= 180
    int phase256 = 0;
    long long dopplerInt = 0; // Hz for a 1000 MHz carrier
    int squintDeg = 0;

    long double radiusKm() const;
};

// A pass as the search found it. Its minute-by-minute points are computed on first use
// (most passes only fill a row of the pass table); copies share them, and the first use
// may come from any thread.
struct PassInfo {
    DateTime aosUtc;  // first visible minute, seconds dropped
    DateTime losUtc;  // last visible minute
    PassTableRow row; // the slot's row of the pass table as the search left it
    // Why the orbit model could not place the satellite within the search (then no pass).
    Sgp4Error modelError = Sgp4Error::None;
    // With SGP4, the instants the satellite crosses the minimum elevation to the millisecond:
    // rising before aosUtc, setting after losUtc; none when the pass was already up at the
    // search's start or still up at its end.
    std::optional<DateTime> riseUtc, setUtc;

    bool hasPass() const { return pointCount_ > 0; }
    // The number of points, without computing them.
    std::size_t pointCount() const { return pointCount_; }
    // One point per visible minute, AOS to LOS; empty: no pass.
    const std::vector<PassPoint>& points() const;
    // Points already computed (passes built outside the search).
    void setPoints(std::vector<PassPoint> points);
    // Points computed on first use; compute must give count points.
    void setPointSource(std::size_t count, std::function<std::vector<PassPoint>()> compute);

private:
    struct PointStore;
    std::size_t pointCount_ = 0;
    std::shared_ptr<PointStore> store_;
};

// The explorer's satellite now: elevation and azimuth to the tenth (the rotator target).
struct LiveFix {
    long double elevationDeg = 0;
    long double azimuthDeg = 0;
    long double latDeg = 0;
    long double lonWest180 = 0;
    long double radiusKm = 0;
    // Why the orbit model could not place the satellite now (then the values are zero).
    Sgp4Error modelError = Sgp4Error::None;
};

// The position at the listing line the user clicked.
struct CursorFix {
    long double latDeg = 0;
    long double lonWest180 = 0;
    long double radiusKm = 0;
};

// Elevation and azimuth brought to the nearest tenth of a degree, ties to even.
long double roundToTenth(long double degrees);

// The minute of an engine instant (day number and fraction), with the seconds dropped.
DateTime minuteOf(long double dayNumber, long double dayFraction);

// The point of a pass track for one computed position.
struct SatPosition;
PassPoint passPointOf(const SatPosition& position);

// The row of the pass table at nowUtc: name, state, delay until AOS and duration.
// warningMinutes is the warning setting (1..10): a pass this near is in its warning time.
PassTableRow passTableRow(const std::string& name, const PassInfo& pass, DateTime nowUtc, int warningMinutes);

// The engine's search state for the 15 slots of the active group.
class PassSearch {
public:
    explicit PassSearch(const Clock& clock = Clock::instance()) : clock_(&clock) {}

    Station station;
    std::array<ElementSet, slotCount + 1> elements;        // slots 1..15
    std::array<DateTime, slotCount + 1> calculationDate{}; // local; 0 means now
    DateTime lastReference;                                // local start of the latest search
    int warningMinutes = 5;
    OrbitModel model = OrbitModel::BuiltIn;
    bool chosenStartMode = false;
    DateTime chosenStartUtc;
    bool busy = false;

    // Searches the slot's next pass. In chosen-start mode the search starts at
    // chosenStartUtc (which a caller sets afresh before every call).
    PassInfo findNextPass(int slot);
    // The slot's position at the present second.
    LiveFix currentPosition(int slot);

private:
    const Clock* clock_;
};

// Searches a pass for one element set from startUtc (the search itself starts two minutes
// earlier to prime the range rate); nowUtc is the "now" of the row's delay.
PassInfo searchPass(const ElementSet& elements, const Station& station, DateTime startUtc, DateTime nowUtc,
                    int warningMinutes, OrbitModel model = OrbitModel::BuiltIn);

} // namespace orv
