#pragma once
// The place lists' coordinates and entries: a coordinate is decimal degrees ending in its
// hemisphere letter ("35,88N", "14.42E"); an entry of the HF beam window's lists is one
// line of text whose fields (reference, name, latitude, longitude, optional note) are
// joined by the list's separator. Reading a coordinate, reading an entry's place, and
// changing the separator of a whole list. The DXCC list reads its coordinates here too.

#include <optional>
#include <string>
#include <vector>

namespace orv::data {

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

// A coordinate field: its side when it holds the positive or the negative letter, and its
// magnitude when the number before the last character is decimal degrees written with ","
// or "." (not both), given back as text in decimalSeparator.
struct CoordinateReading {
    std::optional<bool> positive; // N or E: true; S or W: false
    std::optional<long double> magnitude;
    std::string magnitudeText;
};
CoordinateReading readCoordinate(const std::string& field, char positiveLetter, char negativeLetter,
                                 char decimalSeparator);

// Reads the latitude (third field) and longitude (fourth field) of an entry. Each ends
// in its hemisphere letter; the number before it is decimal degrees written with "," or
// "." (not both), read with decimalSeparator in its place.
PlaceEntryReading readPlaceEntry(const std::string& entry, const std::string& separator,
                                 char decimalSeparator);

// Replaces every occurrence of from by to in every entry, inside fields as well; false
// (and nothing changed) when the two separators are the same.
bool convertSeparator(std::vector<std::string>& entries, const std::string& from, const std::string& to);

} // namespace orv::data
