#pragma once
// The observer's station, the Maidenhead locator, and the rules of the station
// fields of the initialisation panel written as plain text functions, so that the
// window only binds them to its controls.

#include <optional>
#include <string>

namespace orv {

struct Station {
    long double latitudeDeg = 0;      // north positive, magnitude 0..89.99
    long double longitudeWestDeg = 0; // WEST positive, east negative
    long double altitudeM = 0;        // 0..8000
    long double utcOffsetHours = 0;   // local time minus UTC, -12..+12
    std::string locator;              // 6 upper-case characters or empty
    long double minElevationDeg = 0;  // -5..20
};

// Coordinates of a locator's sub-square centre, as the station fields show them.
struct LocatorCoordinates {
    long double eastLongitudeDeg = 0; // east positive
    long double latitudeDeg = 0;      // north positive
    bool east = false;                // E box ticked (else W)
    bool north = false;               // N box ticked (else S)
    std::string longitudeText;        // magnitude, fixed notation, 3 decimals
    std::string latitudeText;
};

// A 6-character locator to the centre of its sub-square; nullopt for fewer characters.
std::optional<LocatorCoordinates> locatorToCoordinates(const std::string& locator,
                                                       char decimalSeparator = '.');

// Coordinates (magnitudes with their boxes) to a locator; empty when a value is out
// of range for its box or a field is empty.
std::string calcul_locator(const std::string& longitudeText, bool west, const std::string& latitudeText,
                           bool south, char decimalSeparator = '.');

// Result of a rule applied to a field after the user typed.
struct FieldEdit {
    std::string text;
    int caret = 0;       // caret position after the rule (characters before it)
    bool beep = false;   // the field beeps
    bool changed = false; // the rule changed text or caret
};

// Normalises the decimal separator of a typed number; beeps (text unchanged) when it
// holds both "," and ".".
FieldEdit VeriDec(const std::string& text, char decimalSeparator);

// Locator field after a keystroke: characters by position, at most 6, overwrite inside
// a full field. caret is the position after the typed character.
FieldEdit locatorTyped(const std::string& text, int caret);

// Latitude and longitude fields after a keystroke: the separator repair, or a beep and
// the character before the caret removed. value is set when the text parses.
FieldEdit numberTyped(const std::string& text, int caret, char decimalSeparator,
                      std::optional<long double>& value);

// Altitude field: "-" or empty means 0; out of 0..8000 empties the field (value 0).
FieldEdit altitudeTyped(const std::string& text, int caret, char decimalSeparator, long double& altitudeM);

// UTC offset field: empty, "-", "+" are ignored; out of -12..+12 beeps and empties;
// inside sets the offset. Not a number: beeps, text kept, offset unchanged.
FieldEdit utcOffsetTyped(const std::string& text, int caret, char decimalSeparator,
                         long double& utcOffsetHours);

} // namespace orv
