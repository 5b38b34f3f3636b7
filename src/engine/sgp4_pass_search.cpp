#include "sgp4_pass_search.h"

#include "sgp4_track.h"
#include "sgp4_visibility_screen.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace orv {

namespace {

constexpr long double secondsPerDay = 86400;
// The crossing instants are sought to a millisecond.
constexpr long double crossingToleranceDays = 1e-3L / secondsPerDay;
constexpr int maxCrossingSteps = 60;

// The elevation above the minimum offsetDays after the start (not snapped); nullopt when the
// model fails there.
std::optional<double> heightAboveMinimum(const Sgp4Track& track, long double offsetDays,
                                         double minElevationDeg) {
    Sgp4Result result;
    EarthFixedState fixed;
    if (!track.stateAt(offsetDays, result, fixed)) return std::nullopt;
    return elevationDeg(track.station(), fixed.positionKm) - minElevationDeg;
}

// The instant between below (under the minimum) and above (at or over it) at which the
// elevation crosses the minimum: regula falsi with the Illinois rule, which keeps the root
// bracketed and converges superlinearly on the smooth elevation curve.
std::optional<DateTime> crossing(const Sgp4Track& track, long double below, long double above,
                                 double minElevationDeg) {
    std::optional<double> fBelow = heightAboveMinimum(track, below, minElevationDeg);
    std::optional<double> fAbove = heightAboveMinimum(track, above, minElevationDeg);
    if (!fBelow || !fAbove || !(*fBelow < 0) || *fAbove < 0) return std::nullopt;
    int sameSide = 0; // +1: the last two steps moved "below", -1: "above"
    for (int step = 0; step < maxCrossingSteps && std::fabs(above - below) > crossingToleranceDays; ++step) {
        long double t = below + (above - below) * (*fBelow / (*fBelow - *fAbove));
        // Never on an end (rounding): bisect then.
        if (!(std::min(below, above) < t && t < std::max(below, above))) t = (below + above) / 2;
        const std::optional<double> f = heightAboveMinimum(track, t, minElevationDeg);
        if (!f) return std::nullopt;
        if (*f < 0) {
            below = t;
            fBelow = f;
            if (sameSide == 1) *fAbove /= 2;
            sameSide = 1;
        } else {
            above = t;
            fAbove = f;
            if (sameSide == -1) *fBelow /= 2;
            sameSide = -1;
        }
    }
    return track.utcAt((below + above) / 2);
}

// The minutes after minute k (up to the end) that lie within seconds of it.
std::size_t coveredUntil(const std::vector<long double>& offsets, std::size_t k, double seconds) {
    std::size_t j = k + 1;
    const long double limit = offsets[k] + seconds / secondsPerDay;
    while (j < offsets.size() && offsets[j] < limit)
        ++j;
    return j;
}

} // namespace

PassInfo sgp4PassSearch(const ElementSet& elements, const Station& station, const CalendarTime& runStart,
                        const std::vector<long double>& offsets) {
    PassInfo pass;
    const Sgp4Track track(elements, station, runStart);
    if (track.model().initError() != Sgp4Error::None) {
        pass.modelError = track.model().initError();
        return pass;
    }
    const double minElevation = static_cast<double>(station.minElevationDeg);
    const double start = track.startMinutesSinceEpoch();
    const double latest =
        std::max(std::fabs(start), std::fabs(start + static_cast<double>(offsets.back() * 1440)));
    const Sgp4VisibilityScreen screen(track.model(), track.station(), station.minElevationDeg, latest);

    std::size_t aos = 0, count = 0, last = 0;
    bool ended = false; // the pass set within the run
    std::size_t k = 0;
    while (k < offsets.size() && !ended) {
        Sgp4Result result;
        EarthFixedState fixed;
        if (!track.stateAt(offsets[k], result, fixed)) {
            // A pass cut short by the model's failure is no pass to show.
            pass = PassInfo{};
            pass.modelError = result.error;
            return pass;
        }
        const bool up = !(elevationDeg(track.station(), fixed.positionKm) < minElevation);
        const Sgp4VisibilityScreen::Verdict verdict = screen.verdict(result, fixed);
        const std::size_t next = coveredUntil(offsets, k, up ? verdict.litSeconds : verdict.darkSeconds);
        // Minutes k to next - 1 are all up or all down.
        for (std::size_t j = k; j < next; ++j) {
            if (up && j >= static_cast<std::size_t>(primingSteps)) {
                if (count == 0) aos = j;
                if (count < maxPassPoints) {
                    ++count;
                    last = j;
                }
            } else if (count > 0) {
                ended = true;
                break;
            }
        }
        k = next;
    }
    if (count == 0) return pass;

    long double dayNumber = 0, dayFraction = 0;
    track.instantAt(offsets[aos], dayNumber, dayFraction);
    pass.aosUtc = minuteOf(dayNumber, dayFraction);
    track.instantAt(offsets[last], dayNumber, dayFraction);
    pass.losUtc = minuteOf(dayNumber, dayFraction);
    if (aos > 0) pass.riseUtc = crossing(track, offsets[aos - 1], offsets[aos], minElevation);
    if (ended && last + 1 < offsets.size())
        pass.setUtc = crossing(track, offsets[last + 1], offsets[last], minElevation);
    const std::vector<long double> passOffsets(offsets.begin() + static_cast<std::ptrdiff_t>(aos),
                                               offsets.begin() + static_cast<std::ptrdiff_t>(aos + count));
    pass.setPointSource(count, [elements, station, runStart, passOffsets] {
        Sgp4Track points(elements, station, runStart);
        std::vector<PassPoint> computed;
        computed.reserve(passOffsets.size());
        for (const long double offset : passOffsets) {
            // The search saw the model succeed at every computed minute of the pass.
            const SatPosition* position = points.positionAt(offset);
            if (!position) break;
            computed.push_back(passPointOf(*position));
        }
        return computed;
    });
    return pass;
}

} // namespace orv
