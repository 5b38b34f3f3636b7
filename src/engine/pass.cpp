#include "pass.h"

#include "numeric.h"
#include "propagator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orv {

namespace {

constexpr long double twoMinutesDays = 0.001388888888888888889L;
constexpr long double oneMinuteDays = 1.0L / 1440;

std::string twoDigits(long double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

long double snapToWhole(long double minutes) {
    const long double whole = std::round(minutes);
    return std::fabs(minutes - whole) < 1e-6L ? whole : minutes;
}

// Minute of an engine instant, with the seconds dropped.
DateTime minuteOf(const SatPosition& position) {
    CalendarTime t;
    t.dayNumber = position.dayNumber;
    t.dayFraction = position.dayFraction;
    Jour_Julien_inverse(t);
    t = civilTime(t.year, t.month, t.day, t.hour, t.minute);
    Jour_julien(t);
    return DateTime::fromDayNumber(t.dayNumber, t.dayFraction);
}

} // namespace

long double PassPoint::radiusKm() const {
    return altitudeKmTimes10 / 10 + constants::earthRadiusKm;
}

long double roundToTenth(long double degrees) {
    return roundHalfEven(degrees * 10) / 10;
}

PassPoint passPointOf(const SatPosition& position) {
    PassPoint point;
    point.elevationDeg = static_cast<int>(roundToInt(position.elevationDeg));
    point.azimuthDeg = static_cast<int>(roundToInt(position.azimuthDeg));
    point.rangeKm = roundToInt(position.rangeKm);
    point.altitudeKmTimes10 = (position.radiusKm - constants::earthRadiusKm) * 10;
    point.latDeg = position.subLatDeg;
    point.lonWest180 = position.lonWest180();
    point.phase256 = static_cast<int>(position.phase256);
    point.dopplerInt = roundToInt(-position.rangeRateKmS * dopplerScale * 10 * 100000 / speedOfLightKmS);
    point.squintDeg = static_cast<int>(roundToInt(position.squintDeg));
    return point;
}

std::string rowNamePrefix(const std::string& name) {
    std::string prefix = name.substr(0, 11);
    prefix.resize(11, ' ');
    return prefix + ":";
}

PassRow passRowText(const std::string& name, const PassInfo& pass, DateTime nowUtc, int warningMinutes) {
    const std::string prefix = rowNamePrefix(name);
    if (!pass.hasPass()) return {prefix + "##h## 00h00", RowColour::White};

    // Minutes computed from instants carry rounding noise; snapping it keeps a delay of
    // exactly 60 minutes from showing as 00h60 or 01h01, and a clock standing exactly on
    // the AOS minute from reading as "not yet visible".
    const long double delayMinutes = std::max(0.0L, snapToWhole((pass.aosUtc.days - nowUtc.days) * 1440));
    const bool visibleNow = delayMinutes == 0;
    const long double durationMinutes = std::max(
        0.0L, snapToWhole((pass.losUtc.days - (visibleNow ? nowUtc.days : pass.aosUtc.days)) * 1440));

    std::string delayText, durationText;
    if (pass.losUtc.days + oneMinuteDays - nowUtc.days < 0) {
        delayText = "##h##";
        durationText = "00h00";
    } else {
        // Minutes are counted up to the next whole minute, so that the countdown reaches
        // 00h00 at the AOS minute itself and a visible pass counts its current minute.
        long double dH = Int(delayMinutes / 60);
        long double dM = std::ceil(delayMinutes - dH * 60);
        if (dM >= 60) {
            dH += 1;
            dM = 0;
        }
        delayText = dH >= 100 ? "##h##" : twoDigits(dH) + "h" + twoDigits(dM);

        long double uH = Int(durationMinutes / 60);
        long double uM = visibleNow ? std::ceil(durationMinutes - uH * 60) + 1
                                    : roundHalfEven(durationMinutes - uH * 60) + 1;
        if (uM >= 60) {
            uH += 1;
            uM -= 60;
        }
        durationText = uH >= 48 ? "##h##" : twoDigits(uH) + "h" + twoDigits(uM);
    }

    PassRow row{prefix + delayText + " " + durationText, RowColour::White};
    if (visibleNow && delayText[0] != '#') {
        row.colour = RowColour::Lime;
    } else if (delayText[0] == '#') {
        row.colour = durationText == "00h00" ? RowColour::Silver : RowColour::White;
    } else {
        const int minutes = std::stoi(delayText.substr(0, 2)) * 60 + std::stoi(delayText.substr(3, 2));
        row.colour = warningMinutes >= minutes ? RowColour::Yellow : RowColour::White;
    }
    return row;
}

PassInfo searchPass(const ElementSet& elements, const Station& station, DateTime startUtc, DateTime nowUtc,
                    int warningMinutes) {
    const long double stepDays = searchStepMinutes / 1440;
    const long double horizonDays = searchHorizonHours / 24 + 0 / 1440.0L;

    Propagator propagator;
    propagator.setup(elements, station, startUtc.plusDays(-twoMinutesDays).civilFields(false), stepDays);

    PassInfo pass;
    int priming = -(primingSteps + 1);
    bool passStarted = false;
    long double offsetDays = 0;
    while (offsetDays < horizonDays) {
        const SatPosition& position = propagator.Calcul_position(offsetDays);
        if (priming < 0) ++priming;
        if (position.elevationDeg < station.minElevationDeg || priming < 0) {
            if (passStarted) offsetDays = horizonDays;
        } else if (pass.points.size() < maxPassPoints) {
            const DateTime minute = minuteOf(position);
            if (!passStarted) {
                pass.aosUtc = minute;
                passStarted = true;
            }
            pass.losUtc = minute;
            pass.points.push_back(passPointOf(position));
        }
        offsetDays += stepDays;
    }

    const PassRow row = passRowText(elements.name, pass, nowUtc, warningMinutes);
    pass.rowText = row.text;
    pass.colour = row.colour;
    return pass;
}

PassInfo PassSearch::visi_sat(int slot) {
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
    PassInfo pass = searchPass(elements[slot], station, startUtc, nowUtc, warningMinutes);
    busy = false;
    return pass;
}

LiveFix PassSearch::currentPosition(int slot) {
    busy = true;
    const DateTime start = clock_->now();
    if (start.days - lastReference.days > 0.00003L) lastReference = start;
    const DateTime startUtc = start.plusDays(-station.utcOffsetHours / 24);

    Propagator propagator;
    propagator.setup(elements[slot], station, startUtc.civilFields(true), searchStepMinutes / 1440);
    const SatPosition& position = propagator.Calcul_position(0);
    LiveFix fix;
    fix.elevationDeg = roundToTenth(position.elevationDeg);
    fix.azimuthDeg = roundToTenth(position.azimuthDeg);
    fix.latDeg = position.subLatDeg;
    fix.lonWest180 = position.lonWest180();
    fix.radiusKm = position.radiusKm;
    busy = false;
    return fix;
}

} // namespace orv
