/*
 * Turns degree, minute, second and millisecond fields of arc into decimal degrees: arcFieldValue
 * checks each field's text against the exclusive limit from arcFieldLimit, decimalDegrees sums the
 * fields, and decimalDegreesText writes the sum with six decimals.
 */
#include "degree_conversion.h"

#include "numeric.h"

#include <cstdio>

namespace orv {

int arcFieldLimit(ArcField field) {
    switch (field) {
    case ArcField::Degrees:
        return 180;
    case ArcField::Minutes:
    case ArcField::Seconds:
        return 60;
    case ArcField::Milliseconds:
        return 1000;
    }
    // Any other enum value gets limit 0, so arcFieldValue rejects every non-empty text for it.
    return 0;
}

std::optional<int> arcFieldValue(ArcField field, const std::string& text) {
    const int limit = arcFieldLimit(field);
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value >= limit) return std::nullopt; // also keeps a long text from overflowing
    }
    return value;
}

long double decimalDegrees(int degrees, int minutes, int seconds, int milliseconds) {
    // Example: 12° 30' 36" 500 ms gives 12 + 0.5 + 36.5/3600 ≈ 12.510139.
    return degrees + minutes / 60.0L + (seconds + milliseconds / 1000.0L) / 3600.0L;
}

std::string decimalDegreesText(long double degrees, char decimalSeparator) {
    return fixedDecimal(degrees, 6, decimalSeparator);
}

} // namespace orv
