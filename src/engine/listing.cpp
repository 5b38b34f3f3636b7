/*
 * Builds the per-minute pass listing and maps instants back to its rows. buildListing walks the
 * pass points one minute apart from AOS, stepping a UTC and a local clock together. It tests each
 * point's eclipse by the Sun's visibility at the local minute and turns the point into a row
 * through listingRowOf. listingRowOf takes the mode letter from the phase schedule and scales the
 * Doppler by that mode's receive frequency. rowAt and liveListingLine count whole minutes from the
 * first row to find a row index.
 */
#include "listing.h"

#include "numeric.h"
#include "sun.h"

#include <algorithm>
#include <cmath>

namespace orv {

char ListingModes::modeLetter(int phase256) const {
    // The whole schedule is scanned, so the last reached pair wins, and unset pairs (-1) are
    // skipped: with pairs (0,'A') and (128,'B'), phase 200 gives 'B' and phase 50 gives 'A'.
    char letter = ' ';
    for (const SchedulePair& pair : schedule)
        if (pair.thresholdPhase >= 0 && phase256 >= pair.thresholdPhase) letter = pair.letter;
    return letter;
}

std::optional<long long> ListingModes::receiveDoppler(char letter, long long dopplerInt) const {
    // A blank letter falls back to the last chosen mode, and an empty name gives no field.
    const std::string wanted = letter == ' ' ? lastModeName : std::string(1, letter);
    std::optional<long long> field;
    if (wanted.empty()) return field;
    for (const Mode& mode : modes)
        if (mode.name == wanted) field = roundToInt(dopplerInt * mode.receiveMHz / 1000);
    return field;
}

ListingRow listingRowOf(const PassPoint& point, DateTime minuteUtc, bool eclipsed,
                        const ListingModes& modes) {
    ListingRow row;
    row.minuteUtc = minuteUtc;
    row.elevationDeg = point.elevationDeg;
    row.azimuthDeg = point.azimuthDeg;
    row.rangeKm = point.rangeKm;
    row.altitudeKm = point.altitudeKmTimes10 / 10;
    row.latDeg = point.latDeg;
    row.lonWest180 = point.lonWest180;
    row.phase256 = point.phase256;
    row.eclipsed = eclipsed;
    row.modeLetter = modes.modeLetter(point.phase256);
    row.squintDeg = point.squintDeg;
    row.receiveDopplerHz = modes.receiveDoppler(row.modeLetter, point.dopplerInt);
    return row;
}

DateTime shownMinute(DateTime minuteUtc, long double offsetHours) {
    int year, month, day, hour, minute, second;
    // Half a second absorbs the rounding of the sum.
    minuteUtc.plusDays(offsetHours / 24 + 1.0L / 86400 / 2).civil(year, month, day, hour, minute, second);
    // The seconds are dropped, so the result lies on the whole minute.
    return DateTime::fromCivil(year, month, day, hour, minute);
}

DateTime Listing::shownMinuteOf(std::size_t row, bool utc) const {
    return shownMinute(rows[row].minuteUtc, utc ? 0 : utcOffsetHours);
}

std::optional<std::size_t> Listing::rowAt(DateTime minuteUtc) const {
    if (rows.empty()) return std::nullopt;
    // Rows are one minute apart from the first, so the rounded minute difference is the index: 2.4
    // minutes after the first row gives row 2.
    const long long index = roundToInt((minuteUtc.days - rows.front().minuteUtc.days) * 1440);
    if (index < 0 || index >= static_cast<long long>(rows.size())) return std::nullopt;
    return static_cast<std::size_t>(index);
}

bool pointEclipsed(const PassPoint& point, DateTime localTime, long double utcOffsetHours) {
    const long double rad = constants::degToRad;
    return !sunVisibility(point.altitudeKmTimes10 / 10, point.lonWest180 * rad, point.geocentricLatDeg * rad,
                          localTime, utcOffsetHours)
                .sunlit;
}

Listing buildListing(const PassInfo& pass, long double utcOffsetHours, const ListingModes& modes) {
    Listing listing;
    listing.utcOffsetHours = utcOffsetHours;
    // The local clock feeds the Sun test and the UTC clock the row; both advance by 1/1440 day per
    // point.
    DateTime local = pass.aosUtc.plusDays(utcOffsetHours / 24);
    DateTime utc = pass.aosUtc;
    listing.rows.reserve(pass.pointCount());
    for (const PassPoint& point : pass.points()) {
        const bool eclipsed = pointEclipsed(point, local, utcOffsetHours);
        listing.anyEclipse = listing.anyEclipse || eclipsed;
        listing.rows.push_back(listingRowOf(point, utc, eclipsed, modes));
        local = local.plusDays(1.0L / 1440);
        utc = utc.plusDays(1.0L / 1440);
    }
    return listing;
}

LiveLine liveListingLine(const Listing& listing, DateTime nowLocal) {
    LiveLine live;
    if (listing.rows.empty()) return live;
    const auto lineCount = static_cast<int>(listing.rows.size());
    const DateTime first = listing.shownMinuteOf(0, false);
    // The rows cover lineCount minutes from the first shown local minute; a later instant leaves
    // index -1.
    if (first.days + lineCount / 1440.0L < nowLocal.days) return live;
    live.nowInside = nowLocal.days >= first.days;
    if (live.nowInside)
        live.index = std::min(static_cast<int>(Int((nowLocal.days - first.days) * 1440)), lineCount - 1);
    return live;
}

} // namespace orv
