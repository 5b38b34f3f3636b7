#pragma once
// Place-list entries of the HF beam window: one line of text whose fields (reference,
// name, latitude, longitude, optional note) are joined by the list's separator. Reading
// the coordinates of an entry, and changing the separator of a whole list.

#include <optional>
#include <string>
#include <vector>

namespace orv {

// What the reading of an entry found, field by field. It stops at the first field it
// cannot read; what it found before the stop still holds (a hemisphere box the window
// ticks, for example). The place is complete only when the longitude was read.
struct PlaceEntryReading {
    std::optional<bool> north;            // the latitude's letter: N (true) or S
    std::optional<long double> latitude;  // magnitude in degrees
    std::string latitudeText;             // the magnitude as shown, in the decimal separator
    std::optional<bool> east;             // the longitude's letter: E (true) or W
    std::optional<long double> longitude; // magnitude in degrees
    std::string longitudeText;
    bool complete() const { return longitude.has_value(); }
};

// Reads the latitude (third field) and longitude (fourth field) of an entry. Each ends
// in its hemisphere letter; the number before it is decimal degrees written with "," or
// "." (not both), read with decimalSeparator in its place.
PlaceEntryReading readPlaceEntry(const std::string& entry, const std::string& separator,
                                 char decimalSeparator);

// Replaces every occurrence of from by to in every entry, inside fields as well; false
// (and nothing changed) when the two separators are the same.
bool convertSeparator(std::vector<std::string>& entries, const std::string& from, const std::string& to);

} // namespace orv
