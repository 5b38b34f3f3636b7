#include "pass.h"

#include "numeric.h"
#include "propagator.h"
#include "sgp4_pass_search.h"
#include "visibility_screen.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace orv {

namespace {

constexpr long double twoMinutesDays = 0.001388888888888888889L;
constexpr long double oneMinuteDays = 1.0L / 1440;
// The range rate is a difference over the two previous minutes and the current one.
constexpr std::size_t rangeRateHistory = 2;

long double snapToWhole(long double minutes) {
    const long double whole = std::round(minutes);
    return std::fabs(minutes - whole) < 1e-6L ? whole : minutes;
}

// The snapped offsets of a search's minutes, the same for every search.
const std::vector<long double>& searchOffsets() {
    static const std::vector<long double> offsets = [] {
        std::vector<long double> snapped;
        const long double stepDays = searchStepMinutes / 1440;
        const long double horizonDays = searchHorizonHours / 24;
        for (long double offsetDays = 0; offsetDays < horizonDays; offsetDays += stepDays)
            snapped.push_back(snappedOffsetDays(offsetDays));
        return snapped;
    }();
    return offsets;
}

} // namespace

DateTime minuteOf(long double dayNumber, long double dayFraction) {
    CalendarTime t;
    t.dayNumber = dayNumber;
    t.dayFraction = dayFraction;
    civilFromJulianDay(t);
    t = civilTime(t.year, t.month, t.day, t.hour, t.minute);
    julianDay(t);
    return DateTime::fromDayNumber(t.dayNumber, t.dayFraction);
}

long double PassPoint::radiusKm() const {
    return altitudeKmTimes10 / 10 + constants::earthRadiusKm;
}

long double roundToTenth(long double degrees) {
    return roundHalfEven(degrees * 10) / 10;
}

long long dopplerSample(long double rangeRateKmS) {
    return roundToInt(-rangeRateKmS * 1e9L / constants::speedOfLightKmS);
}

PassPoint passPointOf(const SatPosition& position) {
    PassPoint point;
    point.elevationDeg = static_cast<int>(roundToInt(position.elevationDeg));
    point.azimuthDeg = static_cast<int>(roundToInt(position.azimuthDeg));
    point.rangeKm = roundToInt(position.rangeKm);
    point.altitudeKmTimes10 = (position.radiusKm - constants::earthRadiusKm) * 10;
    point.latDeg = position.subLatDeg;
    point.geocentricLatDeg = position.geocentricLatDeg;
    point.lonWest180 = position.lonWest180();
    point.phase256 = static_cast<int>(position.phase256);
    point.dopplerInt = dopplerSample(position.rangeRateKmS);
    point.squintDeg = static_cast<int>(roundToInt(position.squintDeg));
    return point;
}

PassTableRow passTableRow(const std::string& name, const PassInfo& pass, DateTime nowUtc,
                          int warningMinutes) {
    PassTableRow row;
    row.satellite = name;
    row.aosUtc = pass.aosUtc;
    row.losUtc = pass.losUtc;
    row.modelError = pass.modelError;
    if (!pass.hasPass()) return row;
    if (pass.losUtc.days + oneMinuteDays - nowUtc.days < 0) {
        row.state = PassState::Ended;
        return row;
    }

    // Minutes computed from instants carry rounding noise; snapping it keeps a delay of
    // exactly 60 minutes from showing as 00h60 or 01h01, and a clock standing exactly on
    // the AOS minute from reading as "not yet visible".
    const long double delayMinutes = std::max(0.0L, snapToWhole((pass.aosUtc.days - nowUtc.days) * 1440));
    const bool visibleNow = delayMinutes == 0;
    const long double durationMinutes = std::max(
        0.0L, snapToWhole((pass.losUtc.days - (visibleNow ? nowUtc.days : pass.aosUtc.days)) * 1440));

    // Minutes are counted up to the next whole minute, so that the countdown reaches
    // 00h00 at the AOS minute itself and a visible pass counts its current minute.
    const long double dH = Int(delayMinutes / 60);
    const long double dM = std::ceil(delayMinutes - dH * 60);
    const long double uH = Int(durationMinutes / 60);
    const long double uM =
        visibleNow ? std::ceil(durationMinutes - uH * 60) + 1 : roundHalfEven(durationMinutes - uH * 60) + 1;
    row.delay = std::chrono::minutes(static_cast<long long>(dH * 60 + dM));
    row.duration = std::chrono::minutes(static_cast<long long>(uH * 60 + uM));

    if (visibleNow)
        row.state = PassState::InView;
    else
        row.state = row.delay.count() <= warningMinutes ? PassState::Warning : PassState::Waiting;
    return row;
}

struct PassInfo::PointStore {
    std::once_flag computed;
    std::function<std::vector<PassPoint>()> compute;
    std::vector<PassPoint> points;
};

const std::vector<PassPoint>& PassInfo::points() const {
    static const std::vector<PassPoint> none;
    if (!store_) return none;
    std::call_once(store_->computed, [this] {
        if (store_->compute) store_->points = store_->compute();
        store_->compute = nullptr;
    });
    return store_->points;
}

void PassInfo::setPoints(std::vector<PassPoint> points) {
    pointCount_ = points.size();
    store_ = std::make_shared<PointStore>();
    store_->points = std::move(points);
}

void PassInfo::setPointSource(std::size_t count, std::function<std::vector<PassPoint>()> compute) {
    pointCount_ = count;
    store_ = std::make_shared<PointStore>();
    store_->compute = std::move(compute);
}

namespace {

// The points of a pass the screened search found: minute aos of the run and the count
// after it, stepped again from the run's start (the orientation renewals depend on every
// minute before), with the full position from two minutes before AOS for the range rate.
std::vector<PassPoint> passPoints(const ElementSet& elements, const Station& station,
                                  const CalendarTime& runStart, std::size_t aos, std::size_t count) {
    const std::vector<long double>& offsets = searchOffsets();
    Propagator propagator;
    propagator.setup(elements, station, runStart, searchStepMinutes / 1440);
    std::vector<PassPoint> points;
    points.reserve(count);
    for (std::size_t k = 0; k < aos + count; ++k) {
        propagator.moveTo(offsets[k]);
        if (k + rangeRateHistory < aos) continue;
        propagator.place();
        propagator.rangeAndElevation();
        if (k < aos) continue;
        propagator.remainingLookAngles();
        points.push_back(passPointOf(propagator.position()));
    }
    return points;
}

// The built-in model's search: the screen settles most minutes, in or out of view, and
// only the others get the exact elevation; the points wait for their first use.
PassInfo screenedSearch(const ElementSet& elements, const Station& station, const CalendarTime& runStart) {
    const std::vector<long double>& offsets = searchOffsets();
    Propagator propagator;
    propagator.setup(elements, station, runStart, searchStepMinutes / 1440);
    VisibilityScreen screen(propagator, station.minElevationDeg);

    // Every minute is stepped (time, mean anomaly, orientation renewals). A renewal voids
    // what the screen said about the renewal minute and the one after it.
    PassInfo pass;
    std::size_t darkUntil = 0, litUntil = 0; // minutes before them are certainly out of, in view
    std::size_t renewedAt = offsets.size();
    std::size_t aos = 0, count = 0;
    long double losDayNumber = 0, losDayFraction = 0;
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        if (propagator.moveTo(offsets[k])) {
            screen.renew(propagator);
            renewedAt = k;
        }
        if (k < static_cast<std::size_t>(primingSteps)) continue;
        if (renewedAt == k || renewedAt + 1 == k) {
            darkUntil = std::min(darkUntil, k);
            litUntil = std::min(litUntil, k);
        }
        bool visible = k < litUntil;
        if (!visible && k >= darkUntil) {
            const VisibilityScreen::Verdict verdict = screen.verdict(propagator);
            darkUntil = k + static_cast<std::size_t>(verdict.dark);
            litUntil = k + static_cast<std::size_t>(verdict.lit);
            visible = k < litUntil;
            if (!visible && k >= darkUntil) {
                propagator.place();
                propagator.rangeAndElevation();
                visible = !(propagator.position().elevationDeg < station.minElevationDeg);
            }
        }
        if (!visible) {
            if (count > 0) break;
            continue;
        }
        const PropagatorState& s = propagator.state();
        if (count == 0) {
            aos = k;
            pass.aosUtc = minuteOf(s.currentDayNumber, s.currentFraction);
        }
        if (count < maxPassPoints) {
            ++count;
            losDayNumber = s.currentDayNumber;
            losDayFraction = s.currentFraction;
        }
    }
    if (count > 0) {
        pass.losUtc = minuteOf(losDayNumber, losDayFraction);
        pass.setPointSource(count, [elements, station, runStart, aos, count] {
            return passPoints(elements, station, runStart, aos, count);
        });
    }
    return pass;
}

} // namespace

PassInfo searchPass(const ElementSet& elements, const Station& station, DateTime startUtc, DateTime nowUtc,
                    int warningMinutes, OrbitModel model) {
    const CalendarTime runStart = startUtc.plusDays(-twoMinutesDays).civilFields(false);
    PassInfo pass = model == OrbitModel::BuiltIn
                        ? screenedSearch(elements, station, runStart)
                        : sgp4PassSearch(elements, station, runStart, searchOffsets());
    pass.row = passTableRow(elements.name, pass, nowUtc, warningMinutes);
    return pass;
}

PassInfo PassSearch::findNextPass(int slot) {
    busy = true;
    DateTime startUtc;
    if (chosenStartMode) {
        startUtc = chosenStartUtc;
    } else {
        DateTime start = calculationDate[slot].days != 0 ? calculationDate[slot] : clock_->now();
        if (start.days - lastReference.days > 0.00003L) lastReference = start;
        startUtc = start.plusDays(-station.utcOffsetHours / 24);
    }
    const DateTime nowUtc = clock_->now().plusDays(-station.utcOffsetHours / 24);
    PassInfo pass = searchPass(elements[slot], station, startUtc, nowUtc, warningMinutes, model);
    pass.row.slot = slot;
    busy = false;
    return pass;
}

LiveFix PassSearch::currentPosition(int slot) {
    busy = true;
    const DateTime start = clock_->now();
    if (start.days - lastReference.days > 0.00003L) lastReference = start;
    const DateTime startUtc = start.plusDays(-station.utcOffsetHours / 24);

    const std::unique_ptr<OrbitTrack> track =
        makeOrbitTrack(model, elements[slot], station, startUtc.civilFields(true), searchStepMinutes / 1440);
    LiveFix fix;
    const SatPosition* placed = track->positionAt(0);
    if (!placed) {
        fix.modelError = track->error();
        busy = false;
        return fix;
    }
    const SatPosition& position = *placed;
    fix.elevationDeg = roundToTenth(position.elevationDeg);
    fix.azimuthDeg = roundToTenth(position.azimuthDeg);
    fix.latDeg = position.subLatDeg;
    fix.lonWest180 = position.lonWest180();
    fix.radiusKm = position.radiusKm;
    busy = false;
    return fix;
}

} // namespace orv
