#pragma once
// The distant (DX) station: its location as the DX window keeps it (texts with their
// hemisphere letters, in the user's decimal separator), and the observer built from it.

#include "station.h"

#include <optional>
#include <string>

namespace orv {

struct DxLocation {
    std::string dxLocatorText;        // 4, 6 or 8 upper-case characters, or empty
    std::string dxLatText;            // "N" or "S" and the latitude in degrees as typed
    std::string dxLonText;            // "W" or "E" and the longitude in degrees as typed
    std::string dxAltitudeText = "0"; // metres, 0..8000
    std::string lastDxccEntry;        // the DXCC list entry last chosen, or empty
    std::string listSeparator = "\t"; // the DXCC list's field separator
    bool changedFromMap = false;      // placed by a right-click on the map, not yet shown
};

// What keeps a DX location from being computed.
enum class DxEntryProblem { None, MissingLocation, MissingAltitude };
DxEntryProblem dxEntryProblem(const DxLocation& dx);

// A hemisphere text ("N12.5") split into its letter and magnitude; nullopt unless the
// first character is one of the two letters.
struct HemisphereText {
    bool positive = true; // N or W
    std::string magnitude;
};
std::optional<HemisphereText> splitHemisphere(const std::string& text, char positive, char negative);

// The DX observer (west and north positive, minimum elevation 0); nullopt when a field
// is missing or is not a number. Either decimal separator is accepted.
std::optional<Station> dxObserver(const DxLocation& dx);

// Places the DX at the centre of a locator's cell, the coordinates written with 7
// significant digits; false (and nothing changed) for a locator that is not valid.
bool placeDxAtLocator(DxLocation& dx, const std::string& locator, char decimalSeparator);

// Places the DX at a point (latitude north positive, longitude west positive) with the
// locator of its sub-square, the coordinates written with 7 significant digits.
void placeDxAt(DxLocation& dx, long double latitudeDeg, long double longitudeWestDeg, char decimalSeparator);

} // namespace orv
