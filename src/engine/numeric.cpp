#include "numeric.h"

#include <cctype>
#include <charconv>

namespace orv {

// Both conversions ignore the C library's locale: the windows' toolkit sets LC_NUMERIC
// from the system, and a German or French one would turn "48.85" into an error.
std::string shortestDecimal(long double value) {
    return generalDecimal(value, 15);
}

std::string generalDecimal(long double value, int significantDigits, char decimalSeparator) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significantDigits);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
    return text;
}

std::string fixedDecimal(long double value, int decimals, char decimalSeparator) {
    char buffer[128];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return std::string(static_cast<std::size_t>(decimals) + 1, '#');
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
    return text;
}

bool parseDecimal(const std::string& text, char decimalSeparator, long double& value) {
    if (text.empty()) return false;
    std::string normalised = text;
    for (char& c : normalised) {
        if (c == decimalSeparator)
            c = '.';
        else if (c == '.' || c == ',' || c == ' ' || c == '\t')
            return false;
    }
    // strtold alone would accept "inf", "nan" or hexadecimal input.
    for (char c : normalised)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' ||
              c == 'E'))
            return false;
    // from_chars takes no leading "+".
    const char* first = normalised.c_str();
    const char* last = first + normalised.size();
    if (*first == '+') ++first;
    long double parsed = 0;
    const auto result = std::from_chars(first, last, parsed);
    if (result.ec != std::errc() || result.ptr != last) return false;
    value = parsed;
    return true;
}

std::string fitRight(const std::string& text, std::size_t width) {
    if (text.size() > width) return std::string(width, '#');
    return std::string(width - text.size(), ' ') + text;
}

} // namespace orv
