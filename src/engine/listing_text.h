#pragma once
// The listing's fixed-column text, 73 characters a line (numbers right-aligned with
// blanks): date and time 1-18, eclipse mark 19, elevation 20-22, azimuth 24-27, range
// 29-35, altitude 37-43, latitude 45-48, longitude 51-54, phase 56-59, mode letter 60,
// squint 62-65, receive Doppler 67-73. Every window, file and printout of the listing
// takes its text from here.

#include "listing.h"

#include <string>
#include <vector>

namespace orv {

inline constexpr std::size_t listingLineWidth = 73;

enum class HeaderStyle { Label, File };

// The column header of the listing, in local time or UTC. The label form doubles the
// ampersand for the toolkit's label; the file form is the second line of a saved listing.
std::string listingHeader(bool utc, HeaderStyle style);

// "dd MMM yyyy  hh:mm" of a shown minute.
std::string listingDateTime(DateTime shownTime);

// The date, time and eclipse mark of a row (its first 19 characters), as the map shows it.
std::string listingMinuteText(const ListingRow& row, DateTime shownTime);

// One listing line: shownTime is the minute printed (local or UTC).
std::string listingLine(const ListingRow& row, DateTime shownTime);

// Every line of a listing, in UTC or local time.
std::vector<std::string> listingLines(const Listing& listing, bool utc);

} // namespace orv
