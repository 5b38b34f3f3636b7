/*
 * Converts between the DX window's texts and a Station. dxEntryProblem checks that the fields are
 * filled in. dxObserver then splits the hemisphere letters off latitude and longitude, reads the
 * numbers with either decimal separator and applies the signs. placeDxAtLocator and placeDxAt go
 * the other way and write the texts from a locator or a point. Latitude is north positive and
 * longitude west positive throughout.
 */
#include "dx_location.h"

#include "numeric.h"

#include <cmath>

namespace orv {

namespace {

constexpr int coordinateDigits = 7;

bool readNumber(const std::string& text, long double& value) {
    // The '.' reading is tried first and the ',' reading only when it fails.
    return parseDecimal(text, '.', value) || parseDecimal(text, ',', value);
}

std::string hemisphereText(long double value, char positive, char negative, char decimalSeparator) {
    return std::string(1, value >= 0 ? positive : negative) +
           generalDecimal(std::fabs(value), coordinateDigits, decimalSeparator);
}

} // namespace

DxEntryProblem dxEntryProblem(const DxLocation& dx) {
    // Empty text and text of spaces only both count as blank; tabs are not skipped.
    auto blank = [](const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; };
    if (blank(dx.dxLocatorText) || blank(dx.dxLatText) || blank(dx.dxLonText))
        return DxEntryProblem::MissingLocation;
    if (blank(dx.dxAltitudeText)) return DxEntryProblem::MissingAltitude;
    return DxEntryProblem::None;
}

std::optional<HemisphereText> splitHemisphere(const std::string& text, char positive, char negative) {
    if (text.empty() || (text[0] != positive && text[0] != negative)) return std::nullopt;
    return HemisphereText{text[0] == positive, text.substr(1)};
}

std::optional<Station> dxObserver(const DxLocation& dx) {
    if (dxEntryProblem(dx) != DxEntryProblem::None) return std::nullopt;
    const auto lat = splitHemisphere(dx.dxLatText, 'N', 'S');
    const auto lon = splitHemisphere(dx.dxLonText, 'W', 'E');
    Station observer;
    if (!lat || !lon || !readNumber(lat->magnitude, observer.latitudeDeg) ||
        !readNumber(lon->magnitude, observer.longitudeWestDeg) ||
        !readNumber(dx.dxAltitudeText, observer.altitudeM))
        return std::nullopt;
    // The letter carries the sign: "S12.5" gives -12.5 and "E3" gives -3.
    if (!lat->positive) observer.latitudeDeg = -observer.latitudeDeg;
    if (!lon->positive) observer.longitudeWestDeg = -observer.longitudeWestDeg;
    observer.locator = dx.dxLocatorText;
    // The DX observer has no horizon mask: its minimum elevation is 0.
    observer.minElevationDeg = 0;
    return observer;
}

bool placeDxAtLocator(DxLocation& dx, const std::string& locator, char decimalSeparator) {
    const auto coordinates = locatorToCoordinates(locator, decimalSeparator);
    if (!coordinates) return false;
    dx.dxLatText = hemisphereText(coordinates->latitudeDeg, 'N', 'S', decimalSeparator);
    // The conversion gives east-positive longitude; negating it gives the west-positive value the
    // W/E text needs, so east 10.5 becomes -10.5 and is written "E10.5".
    dx.dxLonText = hemisphereText(-coordinates->eastLongitudeDeg, 'W', 'E', decimalSeparator);
    dx.dxLocatorText.clear();
    // The locator is stored upper-cased, as typed.
    for (char c : locator)
        dx.dxLocatorText += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return true;
}

void placeDxAt(DxLocation& dx, long double latitudeDeg, long double longitudeWestDeg, char decimalSeparator) {
    dx.dxLatText = hemisphereText(latitudeDeg, 'N', 'S', decimalSeparator);
    dx.dxLonText = hemisphereText(longitudeWestDeg, 'W', 'E', decimalSeparator);
    // The locator is built from the texts just written, so it matches what the window shows; west
    // is flagged for longitude >= 0 and south for latitude < 0, the same tests hemisphereText uses
    // for its letters.
    dx.dxLocatorText = locatorFromCoordinates(dx.dxLonText.substr(1), longitudeWestDeg >= 0,
                                              dx.dxLatText.substr(1), latitudeDeg < 0, decimalSeparator);
}

} // namespace orv
