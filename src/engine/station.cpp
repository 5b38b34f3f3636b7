#include "station.h"

#include "numeric.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace orv {

namespace {

// Field, square, sub-square and extended square: a locator has 4, 6 or 8 characters.
constexpr std::size_t locatorLength = 8;

// Characters allowed at a 0-based locator position: field, square, sub-square and
// extended-square pairs.
bool locatorCharAllowed(char c, std::size_t position) {
    switch (position) {
    case 0:
    case 1:
        return c >= 'A' && c <= 'R';
    case 2:
    case 3:
    case 6:
    case 7:
        return c >= '0' && c <= '9';
    case 4:
    case 5:
        return c >= 'A' && c <= 'X';
    default:
        return false;
    }
}

std::string fixed3(long double value, char decimalSeparator) {
    return fixedDecimal(value, 3, decimalSeparator);
}

int clampCaret(int caret, std::size_t length) {
    return std::clamp(caret, 0, static_cast<int>(length));
}

// The latitude/longitude rule, shared by the altitude field: after a failed parse the
// foreign separator is swapped for the locale's, else the character before the caret
// goes with a beep. Each round removes a character or swaps the only separator, so the
// loop ends.
FieldEdit repairNumber(const std::string& text, int caret, char decimalSeparator,
                       std::optional<long double>& value) {
    FieldEdit edit{text, clampCaret(caret, text.size()), false, false};
    value.reset();
    while (!edit.text.empty()) {
        long double parsed = 0;
        if (parseDecimal(edit.text, decimalSeparator, parsed)) {
            value = parsed;
            break;
        }
        const std::size_t foreign = edit.text.find_first_of(",.");
        if (foreign != std::string::npos && edit.text.find(decimalSeparator) == std::string::npos) {
            edit.text[foreign] = decimalSeparator;
            edit.caret = static_cast<int>(foreign) + 1;
        } else {
            edit.beep = true;
            if (edit.caret > 0) {
                edit.text.erase(static_cast<std::size_t>(edit.caret) - 1, 1);
                --edit.caret;
            } else {
                edit.text.erase(0, 1);
            }
        }
        edit.changed = true;
    }
    return edit;
}

} // namespace

std::optional<LocatorCoordinates> locatorToCoordinates(const std::string& locator, char decimalSeparator) {
    const std::size_t length = locator.size();
    if (length != 4 && length != 6 && length != 8) return std::nullopt;
    int digits[locatorLength] = {};
    for (std::size_t i = 0; i < length; ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(locator[i])));
        if (!locatorCharAllowed(c, i)) return std::nullopt;
        digits[i] = (i == 4 || i == 5 || i < 2) ? c - 'A' : c - '0';
    }
    LocatorCoordinates result;
    // The centre of the smallest cell the locator names.
    if (length == 4) {
        result.eastLongitudeDeg = 20.0L * digits[0] + 2.0L * digits[2] + 1.0L - 180.0L;
        result.latitudeDeg = 10.0L * digits[1] + digits[3] + 0.5L - 90.0L;
    } else if (length == 6) {
        result.eastLongitudeDeg =
            20.0L * digits[0] + 2.0L * digits[2] + digits[4] / 12.0L + 1.0L / 24.0L - 180.0L;
        result.latitudeDeg = 10.0L * digits[1] + digits[3] + digits[5] / 24.0L + 1.0L / 48.0L - 90.0L;
    } else {
        result.eastLongitudeDeg = 20.0L * digits[0] + 2.0L * digits[2] + digits[4] / 12.0L +
                                  digits[6] / 120.0L + 1.0L / 240.0L - 180.0L;
        result.latitudeDeg =
            10.0L * digits[1] + digits[3] + digits[5] / 24.0L + digits[7] / 240.0L + 1.0L / 480.0L - 90.0L;
    }
    result.east = result.eastLongitudeDeg >= 0;
    result.north = result.latitudeDeg >= 0;
    result.longitudeText = fixed3(std::fabs(result.eastLongitudeDeg), decimalSeparator);
    result.latitudeText = fixed3(std::fabs(result.latitudeDeg), decimalSeparator);
    return result;
}

std::string locatorFromCoordinates(const std::string& longitudeText, bool west,
                                   const std::string& latitudeText, bool south, char decimalSeparator) {
    long double lon = 0;
    long double lat = 0;
    if (!parseDecimal(longitudeText, decimalSeparator, lon) ||
        !parseDecimal(latitudeText, decimalSeparator, lat))
        return {};
    const bool lonInRange = west ? (lon >= 0 && lon <= 180) : (lon > 0 && lon < 180);
    const bool latInRange = south ? (lat > 0 && lat <= 89.99L) : (lat >= 0 && lat <= 89.99L);
    if (!lonInRange || !latInRange) return {};

    const long double x = west ? 180 - lon : lon + 180;
    const long double y = south ? 90 - lat : lat + 90;
    const long double c1 = Int(x / 20);
    const long double c3 = Int((x - 20 * c1) / 2);
    const long double c5 = Int((x - 20 * c1 - 2 * c3) * 12);
    const long double c2 = Int(y / 10);
    const long double c4 = Int(y - 10 * c2);
    const long double c6 = Int((y - 10 * c2 - c4) * 24);
    // Rounding at a square's edge must not step outside the letter ranges.
    const auto letter = [](char base, long double c, int last) {
        return static_cast<char>(base + std::clamp(static_cast<int>(c), 0, last));
    };
    return {letter('A', c1, 17), letter('A', c2, 17), letter('0', c3, 9),
            letter('0', c4, 9),  letter('A', c5, 23), letter('A', c6, 23)};
}

FieldEdit VeriDec(const std::string& text, char decimalSeparator) {
    FieldEdit edit{text, static_cast<int>(text.size()), false, false};
    const bool comma = text.find(',') != std::string::npos;
    const bool point = text.find('.') != std::string::npos;
    if (comma && point) {
        edit.beep = true;
        return edit;
    }
    const std::size_t at = text.find_first_of(",.");
    if (at != std::string::npos && text[at] != decimalSeparator) {
        edit.text[at] = decimalSeparator;
        edit.changed = true;
    }
    return edit;
}

FieldEdit locatorTyped(const std::string& text, int caret) {
    FieldEdit edit{text, clampCaret(caret, text.size()), false, false};
    for (char& c : edit.text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    edit.changed = edit.text != text || edit.caret != caret;

    // The character just typed sits before the caret; past the eighth place nothing is allowed.
    if (edit.caret > 0) {
        const std::size_t typed = static_cast<std::size_t>(edit.caret) - 1;
        if (!locatorCharAllowed(edit.text[typed], typed)) {
            edit.text.erase(typed, 1);
            --edit.caret;
            edit.changed = true;
        }
    }
    // Typing inside a full field overwrites the character after the caret; what still
    // overflows (a paste) is cut at the end.
    if (edit.text.size() > locatorLength) {
        const std::size_t excess = edit.text.size() - locatorLength;
        edit.text.erase(static_cast<std::size_t>(edit.caret),
                        std::min(excess, edit.text.size() - static_cast<std::size_t>(edit.caret)));
        edit.text.resize(std::min(edit.text.size(), locatorLength));
        edit.caret = clampCaret(edit.caret, edit.text.size());
        edit.changed = true;
    }
    return edit;
}

FieldEdit numberTyped(const std::string& text, int caret, char decimalSeparator,
                      std::optional<long double>& value) {
    return repairNumber(text, caret, decimalSeparator, value);
}

FieldEdit altitudeTyped(const std::string& text, int caret, char decimalSeparator, long double& altitudeM) {
    if (text.empty() || text == "-") {
        altitudeM = 0;
        return FieldEdit{text, clampCaret(caret, text.size()), false, false};
    }
    std::optional<long double> value;
    FieldEdit edit = repairNumber(text, caret, decimalSeparator, value);
    if (!value || *value < 0 || *value > 8000) {
        if (value) {
            edit.text.clear();
            edit.caret = 0;
            edit.changed = true;
        }
        altitudeM = 0;
        return edit;
    }
    altitudeM = *value;
    return edit;
}

FieldEdit utcOffsetTyped(const std::string& text, int caret, char decimalSeparator,
                         long double& utcOffsetHours) {
    FieldEdit edit{text, clampCaret(caret, text.size()), false, false};
    if (text.empty() || text == "-" || text == "+") return edit;
    // Both separators are accepted, as in every number field; the text itself is kept.
    const FieldEdit normalised = VeriDec(text, decimalSeparator);
    long double offset = 0;
    if (normalised.beep || !parseDecimal(normalised.text, decimalSeparator, offset)) {
        edit.beep = true;
        return edit;
    }
    if (offset < -12 || offset > 12) {
        edit.text.clear();
        edit.caret = 0;
        edit.beep = true;
        edit.changed = true;
        return edit;
    }
    utcOffsetHours = offset;
    return edit;
}

} // namespace orv
