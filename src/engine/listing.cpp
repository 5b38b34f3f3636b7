#include "listing.h"

#include "numeric.h"
#include "sun.h"

#include <cmath>
#include <cstdlib>

namespace orv {

namespace {

std::string number(long long value, std::size_t width) {
    return fitRight(std::to_string(value), width);
}

std::string zeroPadded(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string hemisphere(long double value, char positive, char negative) {
    const long long magnitude = roundToInt(std::fabs(value));
    return std::to_string(magnitude) + (value >= 0 || magnitude == 0 ? positive : negative);
}

} // namespace

char ListingModes::modeLetter(int phase256) const {
    char letter = ' ';
    for (const SchedulePair& pair : schedule)
        if (pair.thresholdPhase >= 0 && phase256 >= pair.thresholdPhase) letter = pair.letter;
    return letter;
}

std::optional<long long> ListingModes::receiveDoppler(char letter, long long dopplerInt) const {
    const std::string wanted = letter == ' ' ? lastModeName : std::string(1, letter);
    std::optional<long long> field;
    if (wanted.empty()) return field;
    for (const Mode& mode : modes)
        if (mode.name == wanted) field = roundToInt(dopplerInt * mode.receiveMHz / 1000);
    return field;
}

std::string listingHeader(bool utc, HeaderStyle style) {
    const std::string columns = "  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP";
    if (style == HeaderStyle::Label) return (utc ? "  DATE &&  UTC  TIME" : "  DATE && LOCAL TIME") + columns;
    return (utc ? " DATE &  UTC  TIME" : " DATE & LOCAL TIME") + columns;
}

std::string listingDateTime(DateTime shownTime) {
    int year, month, day, hour, minute, second;
    shownTime.plusDays(1.0L / 86400 / 2).civil(year, month, day, hour, minute, second);
    return number(day, 2) + " " + std::string(monthAbbreviations[static_cast<std::size_t>(month - 1)]) + " " +
           number(year, 4) + "  " + zeroPadded(hour) + ":" + zeroPadded(minute);
}

std::string listingLine(const PassPoint& point, DateTime shownTime, bool eclipsed,
                        const ListingModes& modes) {
    std::string line;
    line.reserve(listingLineWidth);
    line += listingDateTime(shownTime);
    line += eclipsed ? "*" : " ";
    line += number(point.elevationDeg, 3) + " ";
    line += number(point.azimuthDeg, 4) + " ";
    line += number(point.rangeKm, 7) + " ";
    line += number(roundToInt(point.altitudeKmTimes10 / 10), 7) + " ";
    line += fitRight(hemisphere(point.latDeg, 'N', 'S'), 4) + "  ";
    line += fitRight(hemisphere(point.lonWest180, 'W', 'E'), 4) + " ";
    line += number(point.phase256, 4);
    const char letter = modes.modeLetter(point.phase256);
    line += letter;
    line += " ";
    line += number(point.squintDeg, 4) + " ";
    line += number(modes.receiveDoppler(letter, point.dopplerInt).value_or(0), 7);
    return line;
}

bool pointEclipsed(const PassPoint& point, DateTime localTime, long double utcOffsetHours) {
    const long double rad = constants::degToRad;
    return !visi_sun(point.altitudeKmTimes10 / 10, point.lonWest180 * rad, point.geocentricLatDeg * rad,
                     localTime, utcOffsetHours)
                .sunlit;
}

Listing buildListing(const PassInfo& pass, long double utcOffsetHours, const ListingModes& modes) {
    Listing listing;
    DateTime local = pass.aosUtc.plusDays(utcOffsetHours / 24);
    DateTime utc = pass.aosUtc;
    for (const PassPoint& point : pass.points()) {
        const bool eclipsed = pointEclipsed(point, local, utcOffsetHours);
        listing.anyEclipse = listing.anyEclipse || eclipsed;
        listing.localLines.push_back(listingLine(point, local, eclipsed, modes));
        listing.utcLines.push_back(listingLine(point, utc, eclipsed, modes));
        local = local.plusDays(1.0L / 1440);
        utc = utc.plusDays(1.0L / 1440);
    }
    return listing;
}

} // namespace orv
