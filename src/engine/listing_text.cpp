/*
 * Formats the pass listing as fixed-width text. Each line is the shown date and minute, an eclipse
 * mark, then right-aligned columns in the order of listingHeader's column titles. listingLines
 * pairs each row with its shown minute, UTC or local, from the listing.
 */
#include "listing_text.h"

#include "numeric.h"

#include <cmath>

namespace orv {

namespace {

std::string number(long long value, std::size_t width) {
    return fitRight(std::to_string(value), width);
}

std::string zeroPadded(int value) {
    // Pads to two digits for the hour and minute fields, so 7 becomes "07".
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// The nearest whole magnitude, then its hemisphere letter; zero takes the positive letter.
std::string hemisphere(long double value, char positive, char negative) {
    // A value such as -0.4 rounds to 0 and takes the positive letter, giving "0N" rather than
    // "0S"; -12.6 gives "13S".
    const long long magnitude = roundToInt(std::fabs(value));
    return std::to_string(magnitude) + (value >= 0 || magnitude == 0 ? positive : negative);
}

} // namespace

std::string listingHeader(bool utc, HeaderStyle style) {
    const std::string columns = "  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP";
    // The Label form writes "&&" where the other writes "&", and its date part is two characters
    // wider.
    if (style == HeaderStyle::Label) return (utc ? "  DATE &&  UTC  TIME" : "  DATE && LOCAL TIME") + columns;
    return (utc ? " DATE &  UTC  TIME" : " DATE & LOCAL TIME") + columns;
}

std::string listingDateTime(DateTime shownTime) {
    int year, month, day, hour, minute, second;
    // Half a second lifts a time just below a minute boundary onto it before the civil fields are
    // cut to whole minutes.
    shownTime.plusDays(1.0L / 86400 / 2).civil(year, month, day, hour, minute, second);
    return number(day, 2) + " " + std::string(monthAbbreviations[static_cast<std::size_t>(month - 1)]) + " " +
           number(year, 4) + "  " + zeroPadded(hour) + ":" + zeroPadded(minute);
}

std::string listingMinuteText(const ListingRow& row, DateTime shownTime) {
    return listingDateTime(shownTime) + (row.eclipsed ? "*" : " ");
}

std::string listingLine(const ListingRow& row, DateTime shownTime) {
    std::string line;
    line.reserve(listingLineWidth);
    line += listingMinuteText(row, shownTime);
    line += number(row.elevationDeg, 3) + " ";
    line += number(row.azimuthDeg, 4) + " ";
    line += number(row.rangeKm, 7) + " ";
    line += number(roundToInt(row.altitudeKm), 7) + " ";
    line += fitRight(hemisphere(row.latDeg, 'N', 'S'), 4) + "  ";
    line += fitRight(hemisphere(row.lonWest180, 'W', 'E'), 4) + " ";
    line += number(row.phase256, 4);
    // The mode letter follows the phase directly, with no separating blank.
    line += row.modeLetter;
    line += " ";
    line += number(row.squintDeg, 4) + " ";
    // A row with no applicable mode prints a Doppler of 0.
    line += number(row.receiveDopplerHz.value_or(0), 7);
    return line;
}

std::vector<std::string> listingLines(const Listing& listing, bool utc) {
    std::vector<std::string> lines;
    lines.reserve(listing.rows.size());
    for (std::size_t k = 0; k < listing.rows.size(); ++k)
        lines.push_back(listingLine(listing.rows[k], listing.shownMinuteOf(k, utc)));
    return lines;
}

} // namespace orv
