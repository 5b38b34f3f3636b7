/*
 * Converts OMM decimal texts into the same long doubles the TLE column reader produces.
 * splitDecimal checks the text and reduces it to its significant digits and the position of the
 * point. When the number fits a TLE column, fixedPointValue and exponentFieldValue rebuild it from
 * integer digit strings scaled by the same power-of-ten literals. Otherwise they fall back to
 * std::from_chars. wholeNumber reads integer fields, and isoEpoch turns an ISO instant into a
 * year, a day of year and the TLE epoch text.
 */
#include "element_fields.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace orv {

namespace {

// The scales of the TLE reader's fraction columns, the same literals.
constexpr long double negativePowersOfTen[] = {1.0L,  1e-1L, 1e-2L, 1e-3L, 1e-4L,
                                               1e-5L, 1e-6L, 1e-7L, 1e-8L, 1e-9L};

// Decimal text split into its digits (leading zeros removed) and the place of the point
// among them: value = 0.digits × 10^point.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    long point = 0;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Example: "-0.0225e2" gives negative, digits "00225", one whole digit and exponent 2, so point 3.
// Dropping the two leading zeros leaves "225" with point 1, that is 0.225 × 10^1 = 2.25, made
// negative.
std::optional<DecimalDigits> splitDecimal(std::string_view text) {
    DecimalDigits d;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) d.negative = text[i++] == '-';
    std::size_t wholeDigits = 0, fractionDigits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++wholeDigits)
        d.digits += text[i];
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++fractionDigits)
            d.digits += text[i];
    if (wholeDigits + fractionDigits == 0) return std::nullopt;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        std::size_t exponentDigits = 0;
        for (; i < text.size() && isDigit(text[i]); ++i, ++exponentDigits)
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
        if (exponentDigits == 0) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    // Any character left over rejects the text, including a trailing blank.
    if (i != text.size()) return std::nullopt;
    d.point = static_cast<long>(wholeDigits) + exponent;
    std::size_t leading = 0;
    while (leading < d.digits.size() && d.digits[leading] == '0')
        ++leading;
    d.digits.erase(0, leading);
    d.point -= static_cast<long>(leading);
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    // A zero in any spelling ("0", "0.000", "00e5") ends with no digits and point 0.
    if (d.digits.empty()) d.point = 0;
    return d;
}

std::uint64_t digitsValue(std::string_view digits) {
    std::uint64_t value = 0;
    for (char c : digits)
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

// The nearest long double to the text (which splitDecimal accepted).
std::optional<long double> nearestValue(std::string_view text) {
    // std::from_chars does not accept a leading '+', so it is stripped here; the sign was already
    // validated by splitDecimal.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A text out of the long double's range makes from_chars report an error, and the result is
    // nullopt.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<long double> fixedPointValue(std::string_view text, int fractionDigits) {
    const auto d = splitDecimal(text);
    if (!d) return std::nullopt;
    // The sign of a zero is kept: "-0.0" gives -0.0.
    if (d->digits.empty()) return d->negative ? -0.0L : 0.0L;
    const long wholeCount = d->point;
    const long fractionCount = static_cast<long>(d->digits.size()) - d->point;
    // More than 18 whole digits could overflow the uint64 in digitsValue, and more decimals than
    // the column holds cannot be scaled the TLE's way; both take the nearest value instead.
    // fractionDigits must be 0..9, the range of negativePowersOfTen.
    if (wholeCount > 18 || fractionCount > fractionDigits) return nearestValue(text);
    // The whole part's digits and the fraction's, padded to the column's width.
    std::string whole, fraction;
    // Example with fractionDigits 4: "98.7654" has digits "987654" and point 2, so whole is "98"
    // and fraction "7654", giving 98 + 7654 × 1e-4, as the TLE reads an angle. "1200" gives digits
    // "12" and point 4, padded to whole "1200".
    if (wholeCount > 0) {
        whole = d->digits.substr(0, static_cast<std::size_t>(std::min<long>(wholeCount, d->digits.size())));
        whole.append(static_cast<std::size_t>(wholeCount) - whole.size(), '0');
    }
    if (fractionCount > 0) {
        const long skipped = std::max<long>(wholeCount, 0);
        // A point left of the digits means leading zeros in the fraction: "0.0012" with 7 decimals
        // gives digits "12" and point -2, so fraction "0012", padded to "0012000", and 12000 ×
        // 1e-7.
        fraction.assign(static_cast<std::size_t>(std::max<long>(-wholeCount, 0)), '0');
        fraction += d->digits.substr(static_cast<std::size_t>(skipped));
    }
    fraction.append(static_cast<std::size_t>(fractionDigits) - fraction.size(), '0');
    const long double value =
        static_cast<long double>(digitsValue(whole)) +
        static_cast<long double>(digitsValue(fraction)) * negativePowersOfTen[fractionDigits];
    return d->negative ? -value : value;
}

std::optional<long double> exponentFieldValue(std::string_view text) {
    const auto d = splitDecimal(text);
    if (!d) return std::nullopt;
    if (d->digits.empty()) return d->negative ? -0.0L : 0.0L;
    // A single exponent digit and a five-digit mantissa bound the TLE form: point -9..9, at most
    // five digits.
    if (d->digits.size() > 5 || d->point < -9 || d->point > 9) return nearestValue(text);
    std::string mantissa = d->digits;
    // The mantissa is padded to five digits: "-.22483E-4" gives 22483 × 1e-5 × 10^-4, and "5e-3"
    // (point -2) gives 50000 × 1e-5 × 10^-2 = 0.005.
    mantissa.append(5 - mantissa.size(), '0');
    const long double value = static_cast<long double>(digitsValue(mantissa)) * 1e-5L *
                              std::pow(10.0L, static_cast<long double>(d->point));
    return d->negative ? -value : value;
}

std::optional<long> wholeNumber(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    // Leading zeros are stripped down to one digit, so "000" becomes "0"; a lone sign is left
    // empty and rejected below.
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    // Nine digits keep the value below 10^9, within any long.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const long value = static_cast<long>(digitsValue(text));
    return negative ? -value : value;
}

std::optional<EpochValue> isoEpoch(std::string_view text) {
    // A trailing 'Z' or 'z' is optional and removed before the fixed positions are read.
    if (!text.empty() && (text.back() == 'Z' || text.back() == 'z')) text.remove_suffix(1);
    const auto number = [&](std::size_t first, std::size_t count) -> std::optional<int> {
        if (first + count > text.size()) return std::nullopt;
        int value = 0;
        for (std::size_t i = first; i < first + count; ++i) {
            if (!isDigit(text[i])) return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto year = number(0, 4);
    // Eight characters are the shortest date part, "YYYY-DDD"; the time is checked later.
    if (!year || *year < 1900 || text.size() < 8 || text[4] != '-') return std::nullopt;
    const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
    int dayOfYear = 0;
    std::size_t timeStart = 0;
    // The calendar form has a '-' at index 7 ("2024-03-05"); the day-of-year form has a digit
    // there ("2024-065").
    if (text.size() > 8 && text[7] == '-') {
        const auto month = number(5, 2), day = number(8, 2);
        constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (!month || !day || *month < 1 || *month > 12) return std::nullopt;
        const int inMonth = monthDays[*month - 1] + (*month == 2 && leap ? 1 : 0);
        if (*day < 1 || *day > inMonth) return std::nullopt;
        for (int m = 1; m < *month; ++m)
            dayOfYear += monthDays[m - 1] + (m == 2 && leap ? 1 : 0);
        dayOfYear += *day;
        timeStart = 10;
    } else {
        const auto day = number(5, 3);
        if (!day || *day < 1 || *day > (leap ? 366 : 365)) return std::nullopt;
        dayOfYear = *day;
        timeStart = 8;
    }
    if (timeStart >= text.size() || (text[timeStart] != 'T' && text[timeStart] != 't')) return std::nullopt;
    const std::size_t t = timeStart + 1;
    const auto hour = number(t, 2), minute = number(t + 3, 2), second = number(t + 6, 2);
    // The three numbers are checked first, which guarantees the text reaches t+8, so indexing the
    // colons at t+2 and t+5 stays in range.
    if (!hour || !minute || !second || text[t + 2] != ':' || text[t + 5] != ':' || *hour > 23 ||
        *minute > 59 || *second > 59)
        return std::nullopt;
    // Nanoseconds of the fraction of the second; digits past the ninth are dropped.
    std::int64_t nanoseconds = 0;
    std::size_t i = t + 8;
    if (i < text.size()) {
        // After the seconds, only a '.' followed by at least one digit may come.
        if (text[i] != '.' || i + 1 == text.size()) return std::nullopt;
        int place = 0;
        for (++i; i < text.size(); ++i, ++place) {
            if (!isDigit(text[i])) return std::nullopt;
            if (place < 9) nanoseconds = nanoseconds * 10 + (text[i] - '0');
        }
        // Short fractions are scaled to nanoseconds: ".5" becomes 500000000.
        for (; place < 9; ++place)
            nanoseconds *= 10;
    }
    // 1e-8 day is 86400 × 10^9 × 10^-8 = 864000 ns, the unit of the TLE's eight fraction digits.
    constexpr std::int64_t nanosecondsPerTleUnit = 864'000; // 1e-8 day
    constexpr long double nanosecondsPerDay = 86'400'000'000'000.0L;
    const std::int64_t ofDay = ((*hour * 60 + *minute) * 60 + *second) * 1'000'000'000LL + nanoseconds;
    EpochValue epoch;
    epoch.year = *year;
    std::int64_t units = ofDay / nanosecondsPerTleUnit;
    // An exact unit count reproduces the TLE reader's day + digits × 1e-8: 12:00:00 is 50000000
    // units, giving day + 0.5.
    if (ofDay % nanosecondsPerTleUnit == 0) {
        epoch.dayOfYear = static_cast<long double>(dayOfYear) + static_cast<long double>(units) * 1e-8L;
    } else {
        epoch.dayOfYear =
            static_cast<long double>(dayOfYear) + static_cast<long double>(ofDay) / nanosecondsPerDay;
        // Otherwise the text is rounded to the nearest unit. The cap keeps it at eight digits when
        // a time just before midnight would round up to 100000000, so the day never rolls over.
        units = std::min<std::int64_t>(std::llround(static_cast<double>(ofDay) / nanosecondsPerTleUnit),
                                       99'999'999);
    }
    std::string digits = std::to_string(units);
    digits.insert(0, 8 - digits.size(), '0');
    // Two-digit year and three-digit day, zero padded: 2024 day 61 gives "24061", and 2005 day 5
    // gives "05005".
    std::string yearAndDay = std::to_string(*year % 100 * 1000 + dayOfYear);
    yearAndDay.insert(0, 5 - yearAndDay.size(), '0');
    epoch.tleText = yearAndDay + "." + digits + " ";
    return epoch;
}

} // namespace orv
