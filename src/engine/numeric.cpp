#include "numeric.h"

#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <cerrno>

namespace orv {

std::string shortestDecimal(long double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
    return buffer;
}

bool parseDecimal(const std::string& text, char decimalSeparator, long double& value) {
    if (text.empty()) return false;
    std::string normalised = text;
    for (char& c : normalised) {
        if (c == decimalSeparator) c = '.';
        else if (c == '.' || c == ',' || c == ' ' || c == '\t') return false;
    }
    // strtold alone would accept "inf", "nan" or hexadecimal input.
    for (char c : normalised)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' ||
              c == 'E'))
            return false;
    errno = 0;
    char* end = nullptr;
    const long double parsed = std::strtold(normalised.c_str(), &end);
    if (end != normalised.c_str() + normalised.size() || errno == ERANGE) return false;
    value = parsed;
    return true;
}

std::string fitRight(const std::string& text, std::size_t width) {
    if (text.size() > width) return std::string(width, '#');
    return std::string(width - text.size(), ' ') + text;
}

} // namespace orv
