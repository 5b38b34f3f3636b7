/*
 * Converts between number texts and values: decimal texts have their separator normalised by
 * VeriDec before parsing, integers go through std::from_chars, and output comes from
 * shortestDecimal with its "." replaced by the chosen separator.
 */
#include "decimal_text.h"

#include "engine/numeric.h"
#include "engine/station.h"

#include <charconv>

namespace orv::data {

std::string normaliseDecimal(const std::string& text, char decimalSeparator) {
    return VeriDec(text, decimalSeparator).text;
}

bool readDecimal(const std::string& text, long double& value) {
    return parseDecimal(normaliseDecimal(text, '.'), '.', value);
}

bool readInt(const std::string& text, int& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // One leading "+" is skipped because std::from_chars accepts only "-". So "+5" reads 5, while
    // "+" and "++5" fail.
    if (first != last && *first == '+') ++first;
    if (first == last || *first == '+') return false;
    int parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    // A trailing character ("12a") or an out-of-range value ("99999999999") fails, and value is
    // left untouched.
    if (error != std::errc() || end != last) return false;
    value = parsed;
    return true;
}

std::string formatDecimal(long double value, char decimalSeparator) {
    std::string text = shortestDecimal(value);
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
    return text;
}

} // namespace orv::data
