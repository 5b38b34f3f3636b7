#pragma once
// The degree converter: degrees, minutes, seconds and milliseconds of arc to decimal
// degrees, with the limit of each field.

#include <array>
#include <optional>
#include <string>

namespace orv {

enum class ArcField { Degrees = 0, Minutes = 1, Seconds = 2, Milliseconds = 3 };

// The exclusive upper limit of a field: 180, 60, 60 and 1000.
int arcFieldLimit(ArcField field);

// The value of a field's text: an empty text counts 0; nullopt unless the text is an
// unsigned decimal integer below the field's limit.
std::optional<int> arcFieldValue(ArcField field, const std::string& text);

// Degrees + minutes/60 + (seconds + milliseconds/1000)/3600.
long double decimalDegrees(int degrees, int minutes, int seconds, int milliseconds);

// The result text: fixed-point with 6 decimals and the given separator.
std::string decimalDegreesText(long double degrees, char decimalSeparator);

} // namespace orv
