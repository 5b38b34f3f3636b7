#pragma once
// Number helpers shared by the whole engine: truncation, display rounding and
// the stored constants every computation uses.

#include <cmath>
#include <string>

namespace orv {

// Whole part by truncation toward zero.
inline long double Int(long double x) {
    return std::trunc(x);
}

// Nearest integer, ties to even: the rounding of every displayed or commanded value.
inline long double roundHalfEven(long double x) {
    const long double r = std::round(x);
    if (std::fabs(x - std::trunc(x)) == 0.5L) return 2.0L * std::round(x / 2.0L);
    return r;
}
inline long long roundToInt(long double x) {
    return static_cast<long long>(roundHalfEven(x));
}

namespace constants {
inline constexpr long double twoPi = 6.2831853072L;
inline constexpr long double pi = 3.1415926536L;
inline constexpr long double degToRad = 0.01745329252L;
inline constexpr long double earthRadiusKm = 6378.137L;
inline constexpr long double keplerK = 75371227300000.0L;
inline constexpr long double siderealRate = 1.0027379093L;
inline constexpr long double precessionK = 9.95L;
inline constexpr long double earthFlattening = 0.0033528109296271807L;
inline constexpr long double speedOfLightKmS = 299792.458L;
} // namespace constants

// General format with up to 15 significant digits, '.' as separator.
std::string shortestDecimal(long double value);

// General format with up to the given number of significant digits and decimal separator.
std::string generalDecimal(long double value, int significantDigits, char decimalSeparator = '.');

// Fixed notation with the given number of decimals and decimal separator.
std::string fixedDecimal(long double value, int decimals, char decimalSeparator = '.');

// Parses a whole text as a decimal number with the given separator; false on failure.
bool parseDecimal(const std::string& text, char decimalSeparator, long double& value);

// Text right-aligned in a field of the given width; "#" repeated when it does not fit.
std::string fitRight(const std::string& text, std::size_t width);

} // namespace orv
