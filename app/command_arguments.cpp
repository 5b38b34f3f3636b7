#include "command_arguments.h"

#include "engine/numeric.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace orv {

long double numberArgument(const std::string& option, const std::string& text, long double low,
                           long double high) {
    long double value = 0;
    if (!parseDecimal(text, '.', value) || !std::isfinite(value))
        throw UsageError{option + ": \"" + text + "\" is not a number"};
    if (value < low || value > high) {
        std::ostringstream range;
        range << option << ": " << text << " is out of range (" << static_cast<double>(low) << " to "
              << static_cast<double>(high) << ")";
        throw UsageError{range.str()};
    }
    return value;
}

DateTime instantArgument(const std::string& text) {
    int year, month, day, hour, minute;
    char tail;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%c", &year, &month, &day, &hour, &minute, &tail) != 5 ||
        year < 1957 || year > 2199 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59)
        throw UsageError{"--at: \"" + text + "\" is not a date and time of the form YYYY-MM-DD HH:MM"};
    const DateTime instant = DateTime::fromCivil(year, month, day, hour, minute);
    int y, m, d, h, mi, s;
    instant.civil(y, m, d, h, mi, s);
    if (d != day) throw UsageError{"--at: \"" + text + "\" is not a date of the calendar"};
    return instant;
}

std::string upperCased(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace orv
