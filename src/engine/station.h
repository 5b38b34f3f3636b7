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
    std::string locator;              // 4, 6 or 8 upper-case characters, or empty
    long double minElevationDeg = 0;  // -5..20
};

// Coordinates of the centre of a locator's cell, as the station fields show them.
struct LocatorCoordinates {
    long double eastLongitudeDeg = 0; // east positive
    long double latitudeDeg = 0;      // north positive
    bool east = false;                // E box ticked (else W)
    bool north = false;               // N box ticked (else S)
    std::string longitudeText;        // magnitude, fixed notation, 3 decimals
    std::string latitudeText;
};

// A locator (either case) to the centre of the cell it names: a square (4 characters,
// "FN31"), a sub-square (6, "JN18CU") or an extended square (8, "JN18CU47"); nullopt
// unless it has one of those lengths, each character allowed at its place.
std::optional<LocatorCoordinates> locatorToCoordinates(const std::string& locator,
                                                       char decimalSeparator = '.');

// Coordinates (magnitudes with their boxes) to a locator; empty when a value is out
// of range for its box (W 0..180, E above 0 and below 180, N 0..89.99, S above 0 up to
// 89.99) or a field is empty or not a number.
std::string locatorFromCoordinates(const std::string& longitudeText, bool west,
                                   const std::string& latitudeText, bool south, char decimalSeparator = '.');

// Result of a rule applied to a field after the user typed.
struct FieldEdit {
    std::string text;
    int caret = 0;        // caret position after the rule (characters before it)
    bool beep = false;    // the field beeps
    bool changed = false; // the rule changed text or caret
};

// Normalises the decimal separator of a typed number: the first "," or "." becomes
// decimalSeparator. A text holding both beeps and stays unchanged.
FieldEdit VeriDec(const std::string& text, char decimalSeparator);

// The rules below take the field's text right after the user's change (upper-casing
// included) and the caret position after it; the window writes back text and caret
// when changed is set, beeps when beep is set, and runs them only for user edits.

// Locator field: the character just typed (before the caret) must suit its place
// ("A".."R", "0".."9", "A".."X", "0".."9" in pairs), else it is removed and the caret
// steps back; a ninth character typed at the end is removed; typed inside a full field it
// replaces the character after the caret. The window then calls locatorToCoordinates:
// nullopt empties the coordinate fields (an empty locator also sets them to 0).
FieldEdit locatorTyped(const std::string& text, int caret);

// Latitude and longitude fields: when the text does not parse, a "," or "." is swapped
// for decimalSeparator (caret after it) if the text lacks that separator, else the
// character before the caret is removed with a beep; repeated until the text parses or
// is empty. value holds the parsed magnitude, nullopt for an empty field.
FieldEdit numberTyped(const std::string& text, int caret, char decimalSeparator,
                      std::optional<long double>& value);

// Altitude field: "-" or empty means 0; otherwise as numberTyped; a value outside
// 0..8000 empties the field and gives 0.
FieldEdit altitudeTyped(const std::string& text, int caret, char decimalSeparator, long double& altitudeM);

// UTC offset field: empty, "-", "+" are ignored; outside -12..+12 beeps and empties;
// inside sets the offset. Either separator is accepted. Not a number: beeps, text kept,
// offset unchanged.
FieldEdit utcOffsetTyped(const std::string& text, int caret, char decimalSeparator,
                         long double& utcOffsetHours);

} // namespace orv
