#pragma once
// The numbers of an OMM element set, read from their decimal text so that a value the
// TLE's fixed columns could carry gives the very bits the TLE reader gives: an OMM file
// written from a TLE then predicts byte for byte what the TLE predicts.

#include <optional>
#include <string>
#include <string_view>

namespace orv {

// A decimal number: [+-]digits[.digits][(e|E)[+-]digits], with digits on at least one side
// of the point (".5", "5.", "-.22483E-4"). Written with at most fractionDigits decimals
// (the TLE column's), it is converted as the TLE's columns are: the whole part plus the
// fraction's digits times 10^-fractionDigits. With more decimals, the nearest long double.
std::optional<long double> fixedPointValue(std::string_view text, int fractionDigits);

// A number of the TLE's exponent columns (BSTAR, the second time-rate): with at most five
// significant digits it is converted as the TLE's are (five-digit mantissa × 1e-5 ×
// 10^exponent); otherwise the nearest long double.
std::optional<long double> exponentFieldValue(std::string_view text);

// A whole number of at most nine digits, with an optional sign.
std::optional<long> wholeNumber(std::string_view text);

struct EpochValue {
    int year = 0;
    long double dayOfYear = 0; // 1.0 is 1 January, 0 h
    std::string tleText;       // YYDDD.DDDDDDDD and a blank, as a TLE prints it
};

// An epoch written as an ISO instant in UTC: YYYY-MM-DDThh:mm:ss[.f...][Z] or the
// day-of-year form YYYY-DDDThh:mm:ss[.f...][Z]. A time that is a whole number of 1e-8 days,
// as every TLE epoch is, is converted as the TLE's digits are.
std::optional<EpochValue> isoEpoch(std::string_view text);

} // namespace orv
